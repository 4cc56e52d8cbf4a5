#include "optimo/simplex.h"

#include "optimo/nelder_mead.h"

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
        correSimplex(f, f.mejor().v, escala, pasoMinimo);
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
