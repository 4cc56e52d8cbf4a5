#include "optimo/suave.h"

#include "optimo/nelder_mead.h"

#include <algorithm>
#include <cmath>

namespace zk::optimo {

namespace {

// Whole profiles at every step: as for the minimax step, only up to this many points, and
// within this many wire-point products, since a whole profile sums every phase where the
// search's own evaluations take the line's sums once computed (a thousand phases cost a
// thousand times more).
constexpr std::size_t maxPuntos = 20000;
constexpr double maxProductos = 1e8;
// The smoothing, as a share of the field: each step a third of the one before.
constexpr double suavizados[] = {1e-2, 3e-3, 1e-3};
constexpr double pasoInicial = 0.25; // m
constexpr double pasoFactores = 0.05;
// Converged well below the grid: the end is rounded anyway.
constexpr double pasoMinimo = 0.001; // m

// The smooth largest field of a design's projection, plus a penalty for the distance
// projected as the simplex's own, so that it can slide along a bound.
class Suavizado {
public:
    Suavizado(Objetivo& o, std::size_t k, std::size_t limite) : o_(o), k_(k), limite_(limite), peso_(0.1 * o.campoLinea()) {}
    void suaviza(double t) { t_ = t; }
    double operator()(const std::vector<double>& v)
    {
        ++usadas_;
        const std::vector<double> w = o_.proyecta(v);
        if (!o_.admiteContinuo(w) || !o_.campos(w, k_, {}, perfil_)) return infinito;
        const double m = *std::max_element(perfil_.begin(), perfil_.end());
        double suma = 0;
        for (const double b : perfil_) suma += std::exp((b - m) / t_);
        double d = 0;
        for (std::size_t i = 0; i < v.size(); ++i) d += std::abs(v[i] - w[i]);
        const double f = m + t_ * std::log(suma) + peso_ * d;
        if (f < mejorValor_) mejorValor_ = f, mejor_ = w;
        return f;
    }
    bool agotado() const { return usadas_ >= limite_; }
    // The lowest point met at the current smoothing, projected.
    const std::vector<double>& mejor() const { return mejor_; }
    void desde(const std::vector<double>& v)
    {
        mejor_ = v;
        mejorValor_ = infinito;
    }

private:
    Objetivo& o_;
    std::size_t k_, limite_, usadas_ = 0;
    double peso_, t_ = 1, mejorValor_ = infinito;
    std::vector<double> mejor_, perfil_;
};

} // namespace

Diseno mejorRedondeo(Objetivo& o, const std::vector<double>& v, std::size_t k)
{
    const std::size_t coords = 2 * std::size_t(o.conductores());
    Diseno r;
    for (std::size_t m = 0; m < (std::size_t(1) << coords); ++m) {
        std::vector<double> w = v;
        for (std::size_t i = 0; i < coords; ++i) w[i] = ((m >> i & 1) ? std::ceil(v[i] * 100) : std::floor(v[i] * 100)) / 100;
        for (std::size_t i = coords; i < w.size(); ++i) w[i] = std::round(std::clamp(v[i], 0.0, 1.0) * 1000) / 1000;
        if (!o.admite(w)) continue;
        const double f = o.evalua(w, k);
        if (f < r.f) r = {std::move(w), f};
    }
    return r;
}

Diseno suave(Objetivo& o, Diseno s, std::size_t k, std::size_t evaluaciones)
{
    const std::size_t puntos = campo::numeroPuntos(o.datos());
    if (!std::isfinite(s.f) || puntos > maxPuntos) return s;
    const std::size_t coords = 2 * std::size_t(o.conductores());
    const double porPerfil = double(puntos) * double(o.problema().fases.size() + coords / 2);
    evaluaciones = std::min(evaluaciones, std::size_t(maxProductos / porPerfil));
    // Rounding the end spends up to 2^coords evaluations.
    const std::size_t redondeos = std::size_t(1) << coords;
    if (evaluaciones <= redondeos) return s;
    Suavizado f(o, k, evaluaciones - redondeos);
    std::vector<double> x = s.v, escala(s.v.size());
    for (std::size_t i = 0; i < escala.size(); ++i) escala[i] = i < coords ? pasoInicial : pasoFactores;
    for (const double t : suavizados) {
        if (f.agotado()) break;
        f.suaviza(t * s.f);
        f.desde(x);
        correSimplex(f, x, escala, pasoMinimo);
        x = f.mejor();
        for (double& e : escala) e /= 3;
    }
    Diseno r = mejorRedondeo(o, x, k);
    return r.f < s.f ? r : s;
}

} // namespace zk::optimo
