// The reference search of the loop optimiser's problem, run in the problem's folder:
//   referencia_lazo <2|3|4> <conductor candidates> <tower candidates> [circles] [--esfuerzo K] [--hilos H]
//     prints "campo <largest field, uT>" and the answer line;
//   referencia_lazo --evalua <answer file> <2|3|4> <conductor candidates> <tower candidates> [circles]
//     prints "campo <field>" of that answer by the same objective, and the judge's faults, if
//     any, as "falta: ..." lines (exit 1).
#include "respuesta.h"

#include <cstdio>
#include <cstdlib>
#include <exception>
#include <filesystem>
#include <iostream>
#include <string>
#include <vector>

namespace {

using namespace zk::referencia;

struct Orden {
    std::string evalua; // the answer file, in that mode
    int conductores = 0;
    std::string candidatos, postes, circulos;
    Ajuste ajuste;
};

[[noreturn]] void uso()
{
    std::cerr << "usage: referencia_lazo [--evalua ANSWER] <2|3|4> <conductor candidates> <tower candidates> "
                 "[circles] [--esfuerzo K] [--hilos H]\n";
    std::exit(2);
}

Orden leeOrden(int argc, char** argv)
{
    Orden o;
    std::vector<std::string> libres;
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        const bool conValor = a == "--evalua" || a == "--esfuerzo" || a == "--hilos";
        if (conValor && i + 1 >= argc) uso();
        if (a == "--evalua") o.evalua = argv[++i];
        else if (a == "--esfuerzo") o.ajuste.esfuerzo = std::atof(argv[++i]);
        else if (a == "--hilos") o.ajuste.hilos = std::atoi(argv[++i]);
        else libres.push_back(a);
    }
    if (libres.size() < 3 || libres.size() > 4 || (libres[0] != "2" && libres[0] != "3" && libres[0] != "4") ||
        !(o.ajuste.esfuerzo > 0))
        uso();
    o.conductores = libres[0][0] - '0';
    o.candidatos = libres[1];
    o.postes = libres[2];
    if (libres.size() == 4) o.circulos = libres[3];
    return o;
}

// The field of an answer line, as judged: its faults go on `faltas`.
double campoDe(const Caso& caso, const std::string& linea, std::vector<std::string>& faltas)
{
    const zk::juez::Respuesta r = zk::juez::leeRespuesta(linea);
    faltas = zk::juez::faltas(caso.cotas, r);
    const Leida d = diseno(caso, r);
    return Objetivo(caso, d.candidato).campoCompleto(d.v);
}

int evalua(const Caso& caso, const std::string& archivo)
{
    std::vector<std::string> faltas;
    const double f = campoDe(caso, leeArchivo(archivo), faltas);
    std::printf("campo %.9g\n", f);
    for (const std::string& s : faltas) std::printf("falta: %s\n", s.c_str());
    return faltas.empty() ? 0 : 1;
}

int buscaYEscribe(const Caso& caso, const Ajuste& ajuste)
{
    const Resultado r = busca(caso, ajuste);
    const std::string linea = lineaRespuesta(caso, r.candidato, r.v);
    // The answer read back as any other: a fault, or a field other than the one found, is a
    // fault of this program, never to be passed off as a reference.
    std::vector<std::string> faltas;
    const double leido = campoDe(caso, linea, faltas);
    if (!faltas.empty() || leido != r.campo) {
        std::cerr << "the reference's own answer fails its check: " << linea << "\n" << zk::juez::enUna(faltas)
                  << "field " << r.campo << " found, " << leido << " read back\n";
        return 3;
    }
    std::printf("campo %.9g\n%s\n", r.campo, linea.c_str());
    return 0;
}

} // namespace

int main(int argc, char** argv)
{
    const Orden o = leeOrden(argc, argv);
    try {
        const Caso caso = leeCaso(std::filesystem::current_path(), o.conductores, o.candidatos, o.postes, o.circulos);
        return o.evalua.empty() ? buscaYEscribe(caso, o.ajuste) : evalua(caso, o.evalua);
    } catch (const std::exception& e) {
        std::cerr << "referencia_lazo: " << e.what() << "\n";
        return 2;
    }
}
