/*
 * Polls a design along a fixed list of unit moves, built once per call. An improvement becomes the
 * base for the next direction at once, and a sweep without one halves both steps.
 */
#include "optimo/patron.h"

#include <algorithm>
#include <vector>

namespace zk::optimo {

namespace {

// Opposite moves are left to the caller's sign loop. Two conductors and one factor (dim 5) give 5
// + 4 + 2 = 11 directions.
std::vector<std::vector<double>> direcciones(std::size_t conductores, std::size_t dim)
{
    std::vector<std::vector<double>> r;
    for (std::size_t i = 0; i < dim; ++i) {
        r.emplace_back(dim, 0.0);
        r.back()[i] = 1;
    }
    for (std::size_t c = 0; c < conductores; ++c)
        for (double dy : {1.0, -1.0}) {
            r.emplace_back(dim, 0.0);
            r.back()[2 * c] = 1;
            r.back()[2 * c + 1] = dy;
        }
    for (std::size_t eje : {0u, 1u}) {
        r.emplace_back(dim, 0.0);
        for (std::size_t c = 0; c < conductores; ++c) r.back()[2 * c + eje] = 1;
    }
    return r;
}

} // namespace

Diseno patron(Objetivo& o, Diseno s, std::size_t k, double paso, std::size_t evaluaciones)
{
    const std::size_t n = std::size_t(o.conductores()), coords = 2 * n;
    const std::vector<std::vector<double>> dirs = direcciones(n, s.v.size());
    double pasoCoord = paso, pasoFactor = 0.25;
    std::size_t gastadas = 0;
    // Given enough evaluations, a first step of 0.08 m is swept at 0.08, 0.04, 0.02 and 0.01 m.
    while (gastadas < evaluaciones && pasoCoord >= 0.01) {
        bool mejora = false;
        for (const std::vector<double>& d : dirs) {
            if (gastadas >= evaluaciones) break;
            for (double signo : {1.0, -1.0}) {
                std::vector<double> v = s.v;
                for (std::size_t i = 0; i < v.size(); ++i) {
                    v[i] += signo * d[i] * (i < coords ? pasoCoord : pasoFactor);
                    if (i >= coords) v[i] = std::clamp(v[i], 0.0, 1.0);
                }
                // A factor already at 0 or 1 may be clamped back to itself; that costs no
                // evaluation.
                if (v == s.v) continue;
                const double f = o.evalua(v, k);
                ++gastadas;
                // Strictly lower, so ties and infinite values never replace the base.
                if (f < s.f) {
                    s = {std::move(v), f};
                    mejora = true;
                    break;
                }
            }
        }
        if (!mejora) {
            pasoCoord /= 2;
            pasoFactor /= 2;
        }
    }
    return s;
}

} // namespace zk::optimo
