#pragma once
// The optimiser's whole road on a problem as its files write it, in a folder of its own, and the
// tests' own judge of what it answers.
#include "juez_optimo.h"
#include "optimo/respuesta.h"
#include "optimo_limites.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace zk::optimo {

// The judge's view of the files.
inline juez::Problema juezDe(const Escrito& e)
{
    return juez::leeProblema(e.optimizar, e.postes, e.circulos ? &*e.circulos : nullptr, e.candidatos);
}

// The answer line, judged against the files: every rule it breaks fails the test.
inline juez::Respuesta juzga(const Escrito& e, const std::string& optimo)
{
    const juez::Respuesta r = juez::leeRespuesta(optimo);
    EXPECT_EQ(r.conductores, e.conductores) << optimo;
    EXPECT_EQ(juez::enUna(juez::faltas(juezDe(e), r)), "") << optimo;
    return r;
}

// The field of the line with the answer's loop, through the library as the field engine does:
// the largest of the whole profile.
inline double maximoCon(const Problema& p, const Solucion& s, bool conLazo)
{
    campo::Entrada e;
    e.fases = p.fases;
    e.datos = corredor(p);
    if (conLazo) {
        campo::LazoPasivo l;
        l.g.conductores = s.conductores;
        l.g.c = s.c;
        l.resistencia = p.candidatos[s.candidato].resistenciaPorMetro;
        l.rgm = p.candidatos[s.candidato].radio;
        l.compensacion = s.factores;
        l.porFactor = true;
        e.pasivos.push_back(l);
    }
    double m = 0;
    for (const auto& q : campo::perfil(e)) m = std::max(m, q.bTotal);
    return m;
}

struct Resuelto {
    int codigo = -1;
    std::string optimo, error;
};

// The program's own road (files read, searched, answer written) in a new folder.
inline Resuelto resuelve(const Escrito& e)
{
    QTemporaryDir dir;
    const std::filesystem::path carpeta(dir.path().toStdString());
    std::filesystem::create_directories(carpeta / "optimiza");
    const auto escribe = [&](const char* nombre, const std::string& texto) {
        std::ofstream(carpeta / nombre, std::ios::binary) << texto;
    };
    escribe("optimizar.txt", e.optimizar);
    escribe("optimiza/opt1.txt", e.candidatos);
    escribe("optimiza/optpostes.txt", e.postes);
    std::vector<std::string> args{std::to_string(e.conductores), "optimiza/opt1.txt", "optimiza/optpostes.txt"};
    if (e.circulos) {
        escribe("optimiza/circulos.txt", *e.circulos);
        args.push_back("optimiza/circulos.txt");
    }
    Resuelto r;
    r.codigo = ejecutaOptimizador(args, carpeta, carpeta, &r.error);
    std::ifstream f(carpeta / "optimo.txt", std::ios::binary);
    std::stringstream s;
    s << f.rdbuf();
    r.optimo = s.str();
    return r;
}

} // namespace zk::optimo
