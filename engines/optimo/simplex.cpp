#include "optimo/simplex.h"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace zk::optimo {

namespace {

// Below a half centimetre the grid's rounding makes the field flat: the simplex has converged.
constexpr double pasoMinimo = 0.005; // m
// The factors' share of a step, per metre of the coordinates'.
constexpr double factorPorMetro = 0.05;

// The penalised objective and the best free design it has met.
class Penalizado {
public:
    Penalizado(Objetivo& o, std::size_t k, std::size_t limite) : o_(o), k_(k), limite_(limite)
    {
        // A metre past a bound costs a tenth of the line's field: steep enough to come back, and
        // the projection already stands on the bound.
        peso_ = 0.1 * o.campoLinea();
    }
    double operator()(const std::vector<double>& v)
    {
        ++usadas_;
        const std::vector<double> w = o_.proyecta(v);
        const double f = o_.evalua(w, k_);
        if (f < mejor_.f) mejor_ = {w, f};
        if (!std::isfinite(f)) return infinito;
        double d = 0;
        for (std::size_t i = 0; i < v.size(); ++i) d += std::abs(v[i] - w[i]);
        return f + peso_ * d;
    }
    bool agotado() const { return usadas_ >= limite_; }
    const Diseno& mejor() const { return mejor_; }
    void ofrece(const Diseno& s)
    {
        if (s.f < mejor_.f) mejor_ = s;
    }

private:
    Objetivo& o_;
    std::size_t k_, limite_, usadas_ = 0;
    double peso_ = 0;
    Diseno mejor_;
};

// One simplex run from x0 with steps `escala` (one per coordinate), adaptive coefficients for
// its dimension (Gao and Han), until it shrinks below the grid or the budget ends.
void corre(Penalizado& f, const std::vector<double>& x0, const std::vector<double>& escala)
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

} // namespace

Diseno simplex(Objetivo& o, Diseno s, std::size_t k, double paso, std::size_t evaluaciones)
{
    if (!std::isfinite(s.f)) return s;
    const std::size_t coords = 2 * std::size_t(o.conductores());
    Penalizado f(o, k, evaluaciones);
    f.ofrece(s);
    // Restarted at the best point, the simplex takes the directions anew; at a step that no
    // longer lowers the field, a half one, down to a few centimetres.
    int sinMejora = 0;
    while (!f.agotado() && paso >= 0.02) {
        const double antes = f.mejor().f;
        std::vector<double> escala(s.v.size());
        for (std::size_t i = 0; i < escala.size(); ++i) escala[i] = i < coords ? paso : std::min(0.25, paso * factorPorMetro * 4);
        corre(f, f.mejor().v, escala);
        if (!(f.mejor().f < antes * (1 - 1e-6))) {
            paso /= 2;
            sinMejora = 0;
        } else if (++sinMejora >= 3) {
            paso /= 2;
            sinMejora = 0;
        }
    }
    return f.mejor();
}

} // namespace zk::optimo
