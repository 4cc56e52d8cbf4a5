#include "optimo/rejilla.h"

#include <cmath>

namespace zk::optimo {

namespace {

// A line far from any bound rounds back to the same design: it takes no more than this many
// doublings of its step.
constexpr int maxDoblados = 12;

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

Diseno rejilla(Objetivo& o, Diseno s, std::size_t k)
{
    if (!std::isfinite(s.f)) return s;
    s.v = enRejilla(o, s.v, k);
    const std::size_t coords = 2 * std::size_t(o.conductores());
    for (bool mejora = true; mejora;) {
        mejora = false;
        for (std::size_t i = 0; i < s.v.size(); ++i)
            for (double signo : {1.0, -1.0}) {
                const double unidad = signo * (i < coords ? 0.01 : 0.001);
                // Pushed on with doubled steps while the field keeps falling, so that a long
                // slope costs a few evaluations, not one a centimetre.
                for (int doble = 0; doble <= maxDoblados; ++doble) {
                    std::vector<double> v = s.v;
                    v[i] += unidad * double(1 << doble);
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
