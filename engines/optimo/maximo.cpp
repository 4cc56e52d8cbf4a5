#include "optimo/maximo.h"

#include <xmmintrin.h>

#include <algorithm>
#include <cmath>
#include <span>

namespace zk::optimo {

namespace {

constexpr std::size_t puntosPorTramo = 256;
// The room a bound is given over the field sums it bounds, far above their rounding (a few
// ulps per wire).
constexpr double holguraCota = 1e-6;
// Up to here no field sum can overflow, so every point gives a number and the bounds hold;
// beyond it every stretch is computed.
constexpr double cotaFiable = 1e100;

// Numbers below 2.2e-308 are taken as 0 while the field is summed: they are far below anything
// a field shows, and the processor computes them at a fraction of its speed (a current of
// 1e-150 A or a frequency of 1e-300 Hz would make a search of minutes). No other value changes.
class SinSubnormales {
public:
    SinSubnormales() : antes_(_mm_getcsr()) { _mm_setcsr(antes_ | ceroAlSalir | ceroAlEntrar); }
    ~SinSubnormales() { _mm_setcsr(antes_); }
    SinSubnormales(const SinSubnormales&) = delete;
    SinSubnormales& operator=(const SinSubnormales&) = delete;

private:
    static constexpr unsigned ceroAlSalir = 0x8000, ceroAlEntrar = 0x0040;
    unsigned antes_;
};

} // namespace

MaximoCorredor::MaximoCorredor(const campo::Datos& d, const std::vector<campo::Hilo>& linea)
    : d_(d), puntos_(campo::numeroPuntos(d)), sumasLinea_(4 * puntos_), salida_(std::min(puntos_, puntosPorTramo))
{
    const SinSubnormales sinSubnormales;
    const campo::Fuentes soloLinea{linea, {}};
    for (std::size_t desde = 0; desde < puntos_; desde += puntosPorTramo) {
        const std::size_t n = std::min(puntosPorTramo, puntos_ - desde);
        const std::span<campo::PuntoPerfil> s(salida_.data(), n);
        campo::perfilGuardandoLinea(soloLinea, d, desde, std::span(sumasLinea_).subspan(4 * desde, 4 * n), s);
        double m = 0;
        for (const campo::PuntoPerfil& q : s) m = std::max(m, q.bLinea);
        maximoLinea_ = std::max(maximoLinea_, m);
        // The X of the stretch's ends as the profile computes them.
        tramos_.push_back({d.primero + static_cast<double>(desde) * d.paso,
                           d.primero + static_cast<double>(desde + n - 1) * d.paso, m});
    }
    cota_.resize(tramos_.size());
}

double MaximoCorredor::maximoTramo(std::size_t t)
{
    const std::size_t desde = t * puntosPorTramo, n = std::min(puntosPorTramo, puntos_ - desde);
    const std::span<campo::PuntoPerfil> s(salida_.data(), n);
    campo::perfilConLinea(lazos_, d_, desde, std::span<const double>(sumasLinea_).subspan(4 * desde, 4 * n), s);
    calculados_ += n;
    double m = 0;
    for (const campo::PuntoPerfil& q : s) m = std::max(m, q.bTotal);
    return m;
}

bool MaximoCorredor::cotas()
{
    double total = maximoLinea_;
    for (std::size_t t = 0; t < tramos_.size(); ++t) cota_[t] = tramos_[t].linea;
    for (const campo::Hilo& h : lazos_.lazos) {
        // |B| of a wire at distance r is a / r, and a / the floor within it.
        const double a = campo::microteslaPorAmperio * std::abs(h.i);
        total += a / campo::distanciaMinima;
        if (!(total <= cotaFiable)) return false;
        const double dy = h.p.y - d_.altura, dy2 = dy * dy;
        for (std::size_t t = 0; t < tramos_.size(); ++t) {
            const double dx = std::max({0.0, tramos_[t].desde - h.p.x, h.p.x - tramos_[t].hasta});
            cota_[t] += a / std::max(std::sqrt(dx * dx + dy2), campo::distanciaMinima);
        }
    }
    return true;
}

double MaximoCorredor::maximo(const std::vector<campo::Hilo>& lazos)
{
    const SinSubnormales sinSubnormales;
    lazos_.lazos = lazos;
    calculados_ = 0;
    double m = 0;
    if (!cotas()) {
        for (std::size_t t = 0; t < tramos_.size(); ++t) m = std::max(m, maximoTramo(t));
        return m;
    }
    // The stretch that could hold the most first: its field is the bar the others must pass.
    const auto primero = static_cast<std::size_t>(std::max_element(cota_.begin(), cota_.end()) - cota_.begin());
    m = maximoTramo(primero);
    for (std::size_t t = 0; t < tramos_.size(); ++t)
        if (t != primero && cota_[t] * (1 + holguraCota) > m) m = std::max(m, maximoTramo(t));
    return m;
}

} // namespace zk::optimo
