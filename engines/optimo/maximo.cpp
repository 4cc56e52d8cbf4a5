#include "optimo/maximo.h"

#include <xmmintrin.h>

#include <algorithm>
#include <cmath>
#include <limits>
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
// Numbers below the smallest normal one are taken as 0 while the field is summed (below), the
// squares of a size below about 1.5e-154 uT among them: room far above what that can move a
// size, for the bound by a stretch's ends.
constexpr double holguraAbsoluta = 1e-150; // uT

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
        Tramo t;
        t.desde = d.primero + static_cast<double>(desde) * d.paso;
        t.hasta = d.primero + static_cast<double>(desde + n - 1) * d.paso;
        t.linea = m;
        t.primero = desde;
        t.ultimo = desde + n - 1;
        t.curvaLinea = 0;
        const double* l0 = &sumasLinea_[4 * t.primero];
        const double* l1 = &sumasLinea_[4 * t.ultimo];
        for (std::size_t i = desde + 1; i + 1 < desde + n; ++i) {
            const double u = (d.primero + static_cast<double>(i) * d.paso - t.desde) / (t.hasta - t.desde);
            const double* s = &sumasLinea_[4 * i];
            double e2 = 0;
            for (int j = 0; j < 4; ++j) {
                const double e = s[j] - (l0[j] + (l1[j] - l0[j]) * u);
                e2 += e * e;
            }
            // A sum that is no number leaves no bound.
            const double e = std::sqrt(e2);
            if (!(e <= t.curvaLinea)) t.curvaLinea = std::isnan(e) ? std::numeric_limits<double>::infinity() : e;
        }
        tramos_.push_back(t);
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

// On the stretch [x0, x1] the field F = L + sum B_k strays from the line joining F(x0) and F(x1),
// whose size stays below the larger end's, by at most (x1 - x0)² / 8 times the most F'' has. A
// wire's field of size a / r has |B_k''| = 2 a / r³, and strays by no more than twice its size;
// the line's sums stray by what they were measured to. A wire within the floor's height of the
// line, whose floor bends its field, counts with its whole size instead.
double MaximoCorredor::cotaExtremos(std::size_t t) const
{
    const Tramo& k = tramos_[t];
    double f0[4], f1[4];
    std::copy_n(&sumasLinea_[4 * k.primero], 4, f0);
    std::copy_n(&sumasLinea_[4 * k.ultimo], 4, f1);
    const double largo2 = (k.hasta - k.desde) * (k.hasta - k.desde);
    double resto = k.curvaLinea;
    for (const campo::Hilo& h : lazos_.lazos) {
        const double a = campo::microteslaPorAmperio * std::abs(h.i);
        const double dy = d_.altura - h.p.y;
        const double dx = std::max({0.0, k.desde - h.p.x, h.p.x - k.hasta});
        const double r = std::max(std::sqrt(dx * dx + dy * dy), campo::distanciaMinima);
        if (!(std::abs(dy) >= campo::distanciaMinima)) {
            resto += a / r;
            continue;
        }
        const double cr = campo::microteslaPorAmperio * h.i.real(), ci = campo::microteslaPorAmperio * h.i.imag();
        const auto suma = [&](double x, double* f) {
            const double cx = x - h.p.x, inv = 1 / (cx * cx + dy * dy);
            f[0] -= dy * inv * cr;
            f[1] -= dy * inv * ci;
            f[2] += cx * inv * cr;
            f[3] += cx * inv * ci;
        };
        suma(k.desde, f0);
        suma(k.hasta, f1);
        resto += std::min(a * largo2 / (4 * r * r * r), 2 * a / r);
    }
    const auto modulo = [](const double* f) { return std::sqrt(f[0] * f[0] + f[1] * f[1] + f[2] * f[2] + f[3] * f[3]); };
    return std::max(modulo(f0), modulo(f1)) + resto;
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
    // Those the size bound keeps in are judged by their ends too, with the same room over the
    // sums' rounding, and computed by the smaller bound, largest first.
    pendientes_.clear();
    for (std::size_t t = 0; t < tramos_.size(); ++t) {
        const double porTamano = cota_[t] * (1 + holguraCota);
        if (t == primero || !(porTamano > m)) continue;
        const double c = cotaExtremos(t) + holguraCota * cota_[t] + holguraAbsoluta;
        if (!(c <= m)) pendientes_.emplace_back(std::isnan(c) ? porTamano : std::min(c, porTamano), t);
    }
    std::make_heap(pendientes_.begin(), pendientes_.end());
    while (!pendientes_.empty() && pendientes_.front().first > m) {
        std::pop_heap(pendientes_.begin(), pendientes_.end());
        m = std::max(m, maximoTramo(pendientes_.back().second));
        pendientes_.pop_back();
    }
    return m;
}

} // namespace zk::optimo
