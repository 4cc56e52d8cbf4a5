#include "optimo/rejilla.h"

#include <cmath>

namespace zk::optimo {

namespace {

// Steps doubled up to a thousand kilometres: the widest corridor and the tallest tower.
constexpr int maxDoblados = 37;

std::vector<double> enRejilla(const Objetivo& o, const std::vector<double>& v, std::size_t k)
{
    const Solucion s = o.solucion(v, k);
    std::vector<double> r(v.size());
    const std::size_t n = std::size_t(s.conductores);
    for (std::size_t i = 0; i < n; ++i) {
        r[2 * i] = s.c[i].x;
        r[2 * i + 1] = s.c[i].y;
    }
    for (std::size_t j = 0; j < o.compensaciones().size(); ++j) r[2 * n + j] = s.factores[o.compensaciones()[j]];
    return r;
}

} // namespace

Diseno rejilla(Objetivo& o, Diseno s, std::size_t k, std::size_t evaluaciones)
{
    if (!std::isfinite(s.f)) return s;
    const std::size_t inicio = o.trabajo().evaluaciones;
    const auto agotado = [&] { return o.trabajo().evaluaciones - inicio >= evaluaciones; };
    s.v = enRejilla(o, s.v, k);
    const std::size_t coords = 2 * std::size_t(o.conductores());
    for (bool mejora = true; mejora && !agotado();) {
        mejora = false;
        for (std::size_t i = 0; i < s.v.size(); ++i)
            for (double signo : {1.0, -1.0}) {
                const double unidad = signo * (i < coords ? 0.01 : 0.001);
                // Pushed on with doubled steps while the field keeps falling, so that a long
                // slope costs a few evaluations, not one a centimetre.
                for (int doble = 0; doble <= maxDoblados; ++doble) {
                    std::vector<double> v = s.v;
                    v[i] += unidad * std::ldexp(1.0, doble);
                    v = enRejilla(o, v, k);
                    if (v == s.v) break;
                    const double f = o.evalua(v, k);
                    if (!(f < s.f)) break;
                    s = {std::move(v), f};
                    mejora = true;
                }
            }
    }
    return s;
}

} // namespace zk::optimo
