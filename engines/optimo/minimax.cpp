#include "optimo/minimax.h"

#include "optimo/lineal.h"

#include <algorithm>
#include <cmath>

namespace zk::optimo {

namespace {

// Whole profiles at every step: only where they cost what a realistic corridor's do.
constexpr std::size_t maxPuntos = 20000;
// The peaks linearised: every local maximum within this share of the largest, with the points
// beside it, since a peak moves from point to point as the design does.
constexpr double alturaPico = 0.8;
constexpr std::size_t maxPicos = 60;
// Finite-difference steps: far below the grid, far above the field's rounding.
constexpr double paso = 1e-5;
// The trust region, m; the factors' is this share of it per metre.
constexpr double regionInicial = 0.5, regionMaxima = 4, regionMinima = 1e-3;
constexpr double factorPorMetro = 0.2;
constexpr std::size_t maxPasos = 300;
// The bounds nearest each conductor that a step linearises: where thousands of areas crowd one
// place, the others are only checked, and a step into one of them is refused as any other.
constexpr std::size_t maxCotasPorConductor = 8;

struct Fila {
    std::vector<double> a; // on the step d, `dim` wide
    double b;              // >= 0
};

class Linealizacion {
public:
    Linealizacion(const Objetivo& o, const std::vector<double>& v, double region) : o_(o), v_(v), region_(region) {}

    // Every bound within reach of the region, as a half-plane that lies outside the area.
    std::vector<Fila> cotas() const
    {
        std::vector<Fila> r;
        const Problema& p = o_.problema();
        const std::size_t n = std::size_t(o_.conductores()), dim = v_.size();
        const double alcance = 1.5 * region_ + 0.02;
        for (std::size_t i = 0; i < n; ++i) {
            const std::size_t desde = r.size();
            const Punto q{v_[2 * i], v_[2 * i + 1]};
            for (const Circulo& c : p.circulos) {
                const double radio = radioGuardado(c) + margenBorde;
                const double dx = q.x - c.centro.x, dy = q.y - c.centro.y, dist = std::hypot(dx, dy);
                if (!(dist > 0) || dist - radio > alcance) continue;
                Fila f{std::vector<double>(dim, 0.0), std::max(0.0, dist - radio)};
                f.a[2 * i] = -dx / dist;
                f.a[2 * i + 1] = -dy / dist;
                r.push_back(std::move(f));
            }
            for (const Rectangulo& k : p.rectangulos) {
                const double iz = k.izquierda - holgura - margenBorde, de = k.derecha + holgura + margenBorde;
                const double ab = k.abajo - holgura - margenBorde, ar = k.arriba + holgura + margenBorde;
                // The side the conductor is most clearly beyond keeps it out.
                const double holguras[4] = {iz - q.x, q.x - de, ab - q.y, q.y - ar};
                const std::size_t lado = std::size_t(std::max_element(holguras, holguras + 4) - holguras);
                if (holguras[lado] > alcance) continue;
                Fila f{std::vector<double>(dim, 0.0), std::max(0.0, holguras[lado])};
                f.a[2 * i + (lado >= 2)] = (lado % 2 == 0) ? 1 : -1;
                r.push_back(std::move(f));
            }
            if (r.size() - desde > maxCotasPorConductor) {
                std::stable_sort(r.begin() + std::ptrdiff_t(desde), r.end(), [](const Fila& a, const Fila& b) { return a.b < b.b; });
                r.resize(desde + maxCotasPorConductor);
            }
            for (std::size_t j = 0; j < i; ++j) {
                const double dx = v_[2 * i] - v_[2 * j], dy = v_[2 * i + 1] - v_[2 * j + 1], dist = std::hypot(dx, dy);
                const double minima = separacionMinima + margenSeparacion;
                if (!(dist > 0) || dist - minima > 3 * region_) continue;
                Fila f{std::vector<double>(dim, 0.0), std::max(0.0, dist - minima)};
                f.a[2 * i] = -dx / dist;
                f.a[2 * i + 1] = -dy / dist;
                f.a[2 * j] = dx / dist;
                f.a[2 * j + 1] = dy / dist;
                r.push_back(std::move(f));
            }
        }
        return r;
    }

    // The step's bounds: the trust region within the box and the factors' range.
    void limites(std::vector<double>& menor, std::vector<double>& mayor) const
    {
        const Caja& c = o_.caja();
        const std::size_t coords = 2 * std::size_t(o_.conductores());
        menor.assign(v_.size(), 0.0);
        mayor.assign(v_.size(), 0.0);
        for (std::size_t i = 0; i < v_.size(); ++i) {
            const double r = i < coords ? region_ : region_ * factorPorMetro;
            const double lo = i < coords ? (i % 2 ? c.yMin : c.xMin) : 0.0;
            const double hi = i < coords ? (i % 2 ? c.yMax : c.xMax) : 1.0;
            menor[i] = std::min(0.0, std::max(-r, lo - v_[i]));
            mayor[i] = std::max(0.0, std::min(r, hi - v_[i]));
        }
    }

private:
    const Objetivo& o_;
    const std::vector<double>& v_;
    double region_;
};

// The active points of a profile: its local maxima near the largest, with their neighbours.
std::vector<std::size_t> picos(const std::vector<double>& perfil, double mayor)
{
    std::vector<std::size_t> r;
    const std::size_t n = perfil.size();
    for (std::size_t j = 0; j < n; ++j) {
        if (!(perfil[j] >= alturaPico * mayor)) continue;
        if ((j > 0 && perfil[j - 1] > perfil[j]) || (j + 1 < n && perfil[j + 1] > perfil[j])) continue;
        for (std::size_t q = j > 0 ? j - 1 : 0; q <= std::min(n - 1, j + 1); ++q) r.push_back(q);
    }
    std::sort(r.begin(), r.end());
    r.erase(std::unique(r.begin(), r.end()), r.end());
    if (r.size() > maxPicos) {
        std::stable_sort(r.begin(), r.end(), [&](std::size_t a, std::size_t b) { return perfil[a] > perfil[b]; });
        r.resize(maxPicos);
        std::sort(r.begin(), r.end());
    }
    return r;
}

} // namespace

Diseno minimax(Objetivo& o, Diseno s, std::size_t k, std::size_t evaluaciones)
{
    if (!std::isfinite(s.f) || campo::numeroPuntos(o.datos()) > maxPuntos) return s;
    const std::size_t dim = s.v.size(), inicio = o.trabajo().evaluaciones;
    const auto agotado = [&] { return o.trabajo().evaluaciones - inicio >= evaluaciones; };
    std::vector<double> v = s.v, perfil, base, movido;
    Diseno mejor = s;
    double region = regionInicial;
    for (std::size_t iter = 0; iter < maxPasos && region >= regionMinima && !agotado(); ++iter) {
        if (!o.campos(v, k, {}, perfil)) break;
        const double f = *std::max_element(perfil.begin(), perfil.end());
        const std::vector<std::size_t> activos = picos(perfil, f);
        if (!o.campos(v, k, activos, base)) break;
        // The gradient of each active point's field, a variable at a time.
        std::vector<std::vector<double>> g(activos.size(), std::vector<double>(dim));
        bool calculado = true;
        for (std::size_t i = 0; i < dim && calculado; ++i) {
            std::vector<double> w = v;
            const double h = (i >= dim - o.compensaciones().size() && w[i] + paso > 1) ? -paso : paso;
            w[i] += h;
            calculado = o.campos(w, k, activos, movido);
            for (std::size_t j = 0; j < activos.size() && calculado; ++j) g[j][i] = (movido[j] - base[j]) / h;
        }
        if (!calculado) break;

        // Variables: the step's positive and negative parts, and how far the largest peak falls.
        const Linealizacion lin(o, v, region);
        std::vector<double> menor, mayor;
        lin.limites(menor, mayor);
        ProgramaLineal lp;
        lp.variables = 2 * dim + 1;
        lp.c.assign(lp.variables, 0.0);
        lp.c.back() = 1;
        const auto fila = [&](const std::vector<double>& a, double caida, double b) {
            std::vector<double> r(lp.variables, 0.0);
            for (std::size_t i = 0; i < dim; ++i) {
                r[i] = a[i];
                r[dim + i] = -a[i];
            }
            r.back() = caida;
            lp.a.push_back(std::move(r));
            lp.b.push_back(std::max(0.0, b));
        };
        for (std::size_t j = 0; j < activos.size(); ++j) fila(g[j], 1, f - base[j]);
        for (std::size_t i = 0; i < dim; ++i) {
            std::vector<double> e(dim, 0.0);
            e[i] = 1;
            fila(e, 0, mayor[i]);
            e[i] = -1;
            fila(e, 0, -menor[i]);
        }
        for (const Fila& c : lin.cotas()) fila(c.a, 0, c.b);
        const std::optional<std::vector<double>> x = resuelve(lp);
        if (!x) break;
        const double prevista = x->back();
        if (!(prevista > 1e-9 * f)) {
            region /= 4;
            continue;
        }
        std::vector<double> nuevo = v;
        for (std::size_t i = 0; i < dim; ++i) nuevo[i] += (*x)[i] - (*x)[dim + i];
        const double fn = o.admiteContinuo(nuevo) ? o.evaluaContinuo(nuevo, k) : infinito;
        const double razon = (f - fn) / prevista;
        if (fn < f && razon > 0.05) {
            v = std::move(nuevo);
            if (razon > 0.6) region = std::min(2 * region, regionMaxima);
            const double enRejilla = o.evalua(v, k);
            if (enRejilla < mejor.f) mejor = {v, enRejilla};
        } else {
            region /= 2;
        }
    }
    return mejor;
}

} // namespace zk::optimo
