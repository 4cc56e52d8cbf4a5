#pragma once
// The realistic problems stored with the lowest field known, and the moves of an answer on its
// grid that the bounds allow, for the tests that hold the search to its level.
#include "optimo/respuesta.h"
#include "entorno_optimo.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <iomanip>
#include <sstream>
#include <string>
#include <vector>

namespace zk::optimo {

inline const std::filesystem::path kRealistas = std::filesystem::path(ZK_DATOS_PRUEBA) / "realistas";

inline std::string leeArchivo(const std::filesystem::path& ruta)
{
    std::ifstream f(ruta, std::ios::binary);
    std::stringstream s;
    s << f.rdbuf();
    return s.str();
}

// A realistic problem as the system leaves it for the optimiser, and the largest field of the
// best loop the reference search found for it.
struct Realista {
    std::string nombre;
    Escrito escrito;
    double referencia = 0; // uT
};

inline Realista leeRealista(const std::string& nombre)
{
    const std::filesystem::path d = kRealistas / nombre;
    Realista r{nombre, {}, 0};
    std::istringstream referencia(leeArchivo(d / "referencia.txt"));
    std::string clave;
    referencia >> r.escrito.conductores >> clave >> r.referencia;
    r.escrito.optimizar = leeArchivo(d / "optimizar.txt");
    r.escrito.candidatos = leeArchivo(d / "optimiza" / "opt7.txt");
    r.escrito.postes = leeArchivo(d / "optimiza" / "optpostes.txt");
    if (std::filesystem::exists(d / "optimiza" / "circulos.txt")) r.escrito.circulos = leeArchivo(d / "optimiza" / "circulos.txt");
    return r;
}

inline std::vector<std::string> realistas()
{
    std::vector<std::string> r;
    for (const auto& e : std::filesystem::directory_iterator(kRealistas))
        if (e.is_directory()) r.push_back(e.path().filename().string());
    std::sort(r.begin(), r.end());
    return r;
}

// The answer read back as a design of the problem: the judge's reading of its conductors and
// factors, the candidate by its name, R' and radius as listed.
inline Solucion comoSolucion(const Escrito& e, const juez::Respuesta& r)
{
    Solucion s;
    s.conductores = r.conductores;
    for (std::size_t i = 0; i < r.c.size(); ++i) s.c[i] = {r.c[i].x, r.c[i].y};
    const std::vector<int> comps = r.conductores == 2 ? std::vector<int>{0}
                                   : r.conductores == 3 ? std::vector<int>{0, 1, 2}
                                                        : std::vector<int>{0, 2};
    for (std::size_t j = 0; j < comps.size(); ++j) s.factores[comps[j]] = r.factores.at(j);
    const std::vector<std::string> listados = juezDe(e).candidatos;
    s.candidato = std::size_t(std::find(listados.begin(), listados.end(), r.conductor) - listados.begin());
    return s;
}

// The judge's bounds a hair tighter, so that a move it takes is free for any exact reading.
inline juez::Problema estricto(juez::Problema p)
{
    const double e = 2 * juez::kTolerancia;
    p.suelo += e;
    p.techo -= e;
    p.desde += e;
    p.hasta -= e;
    for (juez::Caja& k : p.cajas) k = {k.izquierda - e, k.derecha + e, k.abajo - e, k.arriba + e};
    for (juez::Aro& a : p.aros) a.radio += e;
    return p;
}

// Every single move of the answer on its grid that the bounds allow: a coordinate by a
// centimetre, a factor by 0.001, each way.
inline std::vector<Solucion> vecinos(const Escrito& e, const Solucion& s)
{
    const juez::Problema limites = estricto(juezDe(e));
    std::vector<Solucion> r;
    const Problema p = leido(e);
    const auto admite = [&](const Solucion& t) {
        return juez::faltas(limites, juez::leeRespuesta(lineaOptimo(p, t))).empty();
    };
    for (int i = 0; i < s.conductores; ++i)
        for (int eje = 0; eje < 2; ++eje)
            for (double paso : {0.01, -0.01}) {
                Solucion t = s;
                double& v = eje == 0 ? t.c[i].x : t.c[i].y;
                v = std::round((v + paso) * 100) / 100;
                if (admite(t)) r.push_back(t);
            }
    for (std::size_t j = 0; j < 3; ++j) {
        if (s.conductores == 2 && j > 0) break;
        if (s.conductores == 4 && j == 1) continue;
        for (double paso : {0.001, -0.001}) {
            Solucion t = s;
            t.factores[j] = std::round((t.factores[j] + paso) * 1000) / 1000;
            if (t.factores[j] >= 0 && t.factores[j] <= 1) r.push_back(t);
        }
    }
    return r;
}

// The answer's field, computed by the field library over the whole line; the answer must keep
// every bound and no single move on its grid may lower that field, each judged from the files.
inline double juzgaEnSuRejilla(const Escrito& e, const std::string& optimo)
{
    const juez::Respuesta respuesta = juzga(e, optimo);
    const Problema p = leido(e);
    const Solucion s = comoSolucion(e, respuesta);
    if (s.candidato >= p.candidatos.size()) {
        ADD_FAILURE() << "no candidate: " << optimo;
        return NAN;
    }
    const double campo = maximoCon(p, s, true);
    for (const Solucion& t : vecinos(e, s)) {
        const double vecino = maximoCon(p, t, true);
        EXPECT_GE(vecino, campo) << std::setprecision(17) << "by " << (campo - vecino) / campo << ", the move to "
                                 << lineaOptimo(p, t) << "lowers " << optimo;
    }
    return campo;
}

} // namespace zk::optimo
