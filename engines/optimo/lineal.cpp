/*
 * Solves the programme in one flat tableau whose slack columns form the first basis. Each pass
 * brings one column into the basis and drops one row's variable, until no reduced cost is
 * negative; the solution is then read from the last column.
 */
#include "optimo/lineal.h"

#include <algorithm>
#include <cmath>

namespace zk::optimo {

namespace {

// Entries this small against their row's size are rounding, not a direction.
constexpr double cero = 1e-12;

} // namespace

std::optional<std::vector<double>> resuelve(const ProgramaLineal& p)
{
    const std::size_t m = p.a.size(), n = p.variables, columnas = n + m + 1;
    // Rows 0..m-1 the constraints with their slacks, row m the objective (reduced costs).
    std::vector<double> t((m + 1) * columnas, 0.0);
    const auto celda = [&](std::size_t fila, std::size_t col) -> double& { return t[fila * columnas + col]; };
    std::vector<std::size_t> base(m);
    for (std::size_t i = 0; i < m; ++i) {
        for (std::size_t j = 0; j < n; ++j) celda(i, j) = p.a[i][j];
        celda(i, n + i) = 1;
        // A negative bound is taken as 0, so the starting basis is feasible.
        celda(i, columnas - 1) = std::max(0.0, p.b[i]);
        base[i] = n + i;
    }
    // Costs go in negated: a negative entry in row m marks a variable whose growth raises the
    // objective.
    for (std::size_t j = 0; j < n; ++j) celda(m, j) = -p.c[j];
    double escala = 0;
    for (double v : t) escala = std::max(escala, std::abs(v));
    const double tolerancia = cero * std::max(1.0, escala);
    for (std::size_t pivotes = 0; pivotes < 50 * (m + n) + 100; ++pivotes) {
        // Bland: the first column that improves, the first row of the least ratio.
        std::size_t entra = columnas;
        for (std::size_t j = 0; j + 1 < columnas; ++j)
            if (celda(m, j) < -tolerancia) {
                entra = j;
                break;
            }
        if (entra == columnas) {
            std::vector<double> x(n, 0.0);
            // Variables outside the basis stay 0; a base index of n or more is a slack.
            for (std::size_t i = 0; i < m; ++i)
                if (base[i] < n) x[base[i]] = celda(i, columnas - 1);
            return x;
        }
        std::size_t sale = m;
        double mejor = 0;
        for (std::size_t i = 0; i < m; ++i) {
            const double a = celda(i, entra);
            if (a <= tolerancia) continue;
            const double razon = celda(i, columnas - 1) / a;
            // Only the least ratio keeps every right-hand side nonnegative: with x <= 4 and 2x <=
            // 6 the ratios are 4 and 3, so the second row leaves and x = 3. Ties go to the lowest
            // variable index, as Bland's rule needs.
            if (sale == m || razon < mejor || (razon == mejor && base[i] < base[sale])) {
                sale = i;
                mejor = razon;
            }
        }
        // No row limits the entering variable: unbounded.
        if (sale == m) return std::nullopt;
        const double piv = celda(sale, entra);
        for (std::size_t j = 0; j < columnas; ++j) celda(sale, j) /= piv;
        for (std::size_t i = 0; i <= m; ++i) {
            if (i == sale) continue;
            // Copied first, since the loop below overwrites this entry.
            const double f = celda(i, entra);
            if (f == 0) continue;
            for (std::size_t j = 0; j < columnas; ++j) celda(i, j) -= f * celda(sale, j);
        }
        base[sale] = entra;
    }
    return std::nullopt;
}

} // namespace zk::optimo
