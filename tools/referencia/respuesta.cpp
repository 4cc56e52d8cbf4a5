/*
 * Turns a design vector into a semicolon-separated answer line, and a parsed answer back into a
 * candidate index and vector. Both directions share one layout: x and y of each conductor in turn,
 * then the factors.
 */
#include "respuesta.h"

#include <algorithm>
#include <cstdio>
#include <stdexcept>

namespace zk::referencia {

namespace {

// Rounding can leave a bare minus sign: -0.004 to two decimals prints as "-0.00", which becomes
// "0,00". The sign goes only when no nonzero digit remains.
std::string conComa(double v, int decimales)
{
    char b[64];
    std::snprintf(b, sizeof b, "%.*f", decimales, v);
    std::string s = b;
    if (s.find_first_not_of("-0.") == std::string::npos && s.front() == '-') s.erase(0, 1);
    std::replace(s.begin(), s.end(), '.', ',');
    return s;
}

} // namespace

std::string lineaRespuesta(const Caso& caso, std::size_t candidato, const Vector& v)
{
    const int n = caso.conductores;
    std::string l = std::to_string(n) + ";";
    for (int i = 0; i < 2 * n; ++i) l += conComa(v[i], 2) + ";";
    l += "1;";
    const int k = numeroFactores(n);
    for (int i = 0; i < k; ++i) l += conComa(v[2 * n + i], 3) + (n == 2 ? ";:" : ":");
    return l + caso.candidatos[candidato].texto + ";";
}

Leida diseno(const Caso& caso, const juez::Respuesta& r)
{
    Leida d;
    const auto k = std::find_if(caso.candidatos.begin(), caso.candidatos.end(),
                                [&](const Conductor& c) { return c.texto == r.conductor; });
    // The match is on the exact texto, so any difference in spelling or spacing throws.
    if (k == caso.candidatos.end()) throw std::invalid_argument("the answer's conductor \"" + r.conductor + "\" is no candidate");
    if (r.conductores != caso.conductores || int(r.factores.size()) != numeroFactores(caso.conductores))
        throw std::invalid_argument("the answer has " + std::to_string(r.conductores) + " conductors, not " +
                                    std::to_string(caso.conductores));
    d.candidato = std::size_t(k - caso.candidatos.begin());
    for (const juez::Punto& p : r.c) d.v.insert(d.v.end(), {p.x, p.y});
    // Factors must follow all the coordinates, since lineaRespuesta reads them from index 2n on.
    d.v.insert(d.v.end(), r.factores.begin(), r.factores.end());
    return d;
}

} // namespace zk::referencia
