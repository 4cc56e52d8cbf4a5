#pragma once
// The Nelder-Mead simplex itself, shared by the methods that move a design continuously.
#include "optimo/objetivo.h"

#include <algorithm>
#include <cmath>
#include <numeric>
#include <vector>

namespace zk::optimo {

// One simplex run from x0 with steps `escala` (one per coordinate), adaptive coefficients for
// its dimension (Gao and Han), until every vertex is within `pasoMinimo` (in the first
// coordinate's units) of the best or `f` says its budget has ended. `f(x)` gives a value,
// infinite where x cannot be judged; `f.agotado()` whether the budget has ended.
template <class Funcion>
void correSimplex(Funcion& f, const std::vector<double>& x0, const std::vector<double>& escala, double pasoMinimo)
{
    const std::size_t n = x0.size();
    const double dn = double(n);
    const double refl = 1, expa = 1 + 2 / dn, contr = 0.75 - 1 / (2 * dn), enco = 1 - 1 / dn;
    std::vector<std::vector<double>> x(n + 1, x0);
    std::vector<double> fx(n + 1);
    fx[0] = f(x0);
    for (std::size_t i = 0; i < n && !f.agotado(); ++i) {
        x[i + 1][i] += escala[i];
        fx[i + 1] = f(x[i + 1]);
        // A vertex past what projection can mend: the other way.
        if (!std::isfinite(fx[i + 1]) && !f.agotado()) {
            x[i + 1][i] = x0[i] - escala[i];
            fx[i + 1] = f(x[i + 1]);
        }
    }
    std::vector<std::size_t> orden(n + 1);
    std::vector<double> centro(n), xr(n), xe(n), xc(n);
    while (!f.agotado()) {
        std::iota(orden.begin(), orden.end(), 0);
        std::stable_sort(orden.begin(), orden.end(), [&](std::size_t a, std::size_t b) { return fx[a] < fx[b]; });
        const std::size_t mejor = orden[0], peor = orden[n], segundo = orden[n - 1];
        // Converged: every vertex within the grid's rounding of the best.
        bool junto = true;
        for (std::size_t j = 0; j <= n && junto; ++j)
            for (std::size_t i = 0; i < n; ++i)
                if (std::abs(x[j][i] - x[mejor][i]) > pasoMinimo * (escala[i] / escala[0])) {
                    junto = false;
                    break;
                }
        if (junto) return;
        std::fill(centro.begin(), centro.end(), 0.0);
        for (std::size_t j = 0; j <= n; ++j)
            if (j != peor)
                for (std::size_t i = 0; i < n; ++i) centro[i] += x[j][i] / dn;
        for (std::size_t i = 0; i < n; ++i) xr[i] = centro[i] + refl * (centro[i] - x[peor][i]);
        const double fr = f(xr);
        if (fr < fx[mejor]) {
            for (std::size_t i = 0; i < n; ++i) xe[i] = centro[i] + expa * (xr[i] - centro[i]);
            const double fe = f.agotado() ? infinito : f(xe);
            if (fe < fr) {
                x[peor] = xe;
                fx[peor] = fe;
            } else {
                x[peor] = xr;
                fx[peor] = fr;
            }
            continue;
        }
        if (fr < fx[segundo]) {
            x[peor] = xr;
            fx[peor] = fr;
            continue;
        }
        const bool fuera = fr < fx[peor];
        for (std::size_t i = 0; i < n; ++i)
            xc[i] = fuera ? centro[i] + contr * (xr[i] - centro[i]) : centro[i] - contr * (centro[i] - x[peor][i]);
        const double fc = f.agotado() ? infinito : f(xc);
        if (fc < std::min(fr, fx[peor])) {
            x[peor] = xc;
            fx[peor] = fc;
            continue;
        }
        for (std::size_t j = 0; j <= n && !f.agotado(); ++j) {
            if (j == mejor) continue;
            for (std::size_t i = 0; i < n; ++i) x[j][i] = x[mejor][i] + enco * (x[j][i] - x[mejor][i]);
            fx[j] = f(x[j]);
        }
    }
}

} // namespace zk::optimo
