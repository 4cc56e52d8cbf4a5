/*
 * Builds the search's Caso from the input files. leeCaso loads the texts, has the judge turn them
 * into bounds, then passes optimizar.txt and the candidate list to two small parsers for the
 * numbers the judge leaves out. Failures leave as exceptions, so a returned case has at least one
 * phase and one candidate.
 */
#include "caso.h"

#include <fstream>
#include <sstream>
#include <stdexcept>

namespace zk::referencia {

namespace {

using juez::detalle::campos;
using juez::detalle::lineas;
using juez::detalle::numero;

void leeLinea(std::string_view optimizar, Caso& c)
{
    // Phase rows count only between the two headers; other lines outside that section are skipped,
    // and without an "f=" line the default frequency stays.
    bool enFases = false;
    for (std::string_view l : lineas(optimizar)) {
        if (l.starts_with("f=")) {
            c.frecuencia = numero(campos(l.substr(2)).at(0));
        } else if (l == "Conductores:") {
            enFases = true;
        } else if (l == "Obstaculos:") {
            enFases = false;
        } else if (enFases) {
            const auto f = campos(l);
            c.fases.push_back({{numero(f.at(0)), numero(f.at(1))}, numero(f.at(2)), numero(f.at(3))});
        }
    }
    if (c.fases.empty()) throw std::invalid_argument("optimizar.txt lists no phase");
}

void leeCandidatos(std::string_view texto, Caso& c)
{
    for (std::string_view l : lineas(texto)) {
        const auto f = campos(l);
        Conductor k;
        // The first three fields are rejoined unchanged, because the judge compares this text;
        // reformatting a number would break the match.
        k.texto = std::string(f.at(0)) + ";" + std::string(f.at(1)) + ";" + std::string(f.at(2));
        // The list gives resistance per kilometre: 0.12 becomes 0.00012 ohm/m.
        k.resistencia = numero(f.at(1)) / 1000;
        k.rgm = numero(f.at(2));
        c.candidatos.push_back(std::move(k));
    }
    if (c.candidatos.empty()) throw std::invalid_argument("no candidate conductor");
}

} // namespace

std::string leeArchivo(const std::filesystem::path& ruta)
{
    // Binary mode keeps the bytes as stored, with no line-end translation.
    std::ifstream f(ruta, std::ios::binary);
    if (!f) throw std::runtime_error("cannot read " + ruta.string());
    std::stringstream s;
    s << f.rdbuf();
    return s.str();
}

Caso leeCaso(const std::filesystem::path& carpeta, int conductores, const std::string& candidatos,
             const std::string& postes, const std::string& circulos)
{
    Caso c;
    c.conductores = conductores;
    const std::string optimizar = leeArchivo(carpeta / "optimizar.txt");
    const std::string lista = leeArchivo(carpeta / candidatos);
    const std::string aros = circulos.empty() ? std::string() : leeArchivo(carpeta / circulos);
    // A null pointer tells the judge there is no circles file, which differs from an empty one.
    c.cotas = juez::leeProblema(optimizar, leeArchivo(carpeta / postes), circulos.empty() ? nullptr : &aros, lista);
    leeLinea(optimizar, c);
    leeCandidatos(lista, c);
    return c;
}

} // namespace zk::referencia
