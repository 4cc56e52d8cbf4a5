/*
 * Refines a start into a design on the answer grid that keeps the bounds. The polish runs a
 * simplex over smooth maxima of falling width, then over the penalised largest field, and passes
 * the lowest point to the grid stage. There it is rounded, repaired if needed, and improved by
 * integer steps. The simplex works in unit-cube coordinates, while designs passed between stages
 * are in metres and factors. Values of grid designs are plain fields, since these have no excess.
 */
#include "pulido.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numeric>

namespace zk::referencia {

namespace {

constexpr double infinito = std::numeric_limits<double>::infinity();

// Nelder-Mead works in the box scaled to a unit cube, so one simplex suits metres and factors.
class Escalado {
public:
    // Both arguments are kept by reference and must outlive this object.
    Escalado(const Objetivo& o, const Funcion& f) : o_(o), f_(f) {}
    // The minimum width keeps aCubo from dividing by zero when the two limits coincide.
    double ancho(int i) const { return std::max(o_.alto(i) - o_.bajo(i), 1e-9); }
    Vector aCaja(const Vector& u) const
    {
        Vector v(u.size());
        for (std::size_t i = 0; i < u.size(); ++i) v[i] = o_.bajo(int(i)) + u[i] * ancho(int(i));
        return o_.enCaja(std::move(v));
    }
    Vector aCubo(const Vector& v) const
    {
        Vector u(v.size());
        for (std::size_t i = 0; i < v.size(); ++i) u[i] = (v[i] - o_.bajo(int(i))) / ancho(int(i));
        return u;
    }
    double valor(const Vector& u) const { return f_(aCaja(u)); }

private:
    const Objetivo& o_;
    const Funcion& f_;
};

// The budget is checked only between iterations, so the last one may overrun it, by d + 2
// evaluations when it shrinks the simplex.
Miembro unaVez(const Escalado& e, const Vector& inicio, double lado, int evaluaciones)
{
    const int d = int(inicio.size());
    std::vector<Vector> s(d + 1, inicio);
    std::vector<double> f(d + 1);
    // Each further vertex steps along one axis, turning back where it would leave the cube: with a
    // side of 0.05, 0.98 goes to 0.93. Clamping there instead could flatten the simplex.
    for (int i = 0; i < d; ++i) s[i + 1][i] += s[i + 1][i] + lado <= 1 ? lado : -lado;
    for (int i = 0; i <= d; ++i) f[i] = e.valor(s[i]);
    int usadas = d + 1;
    std::vector<int> orden(d + 1);
    // A negative t goes through c to the far side of p. With c = 0.5 and p = 0.3, t = -1 reflects
    // to 0.7, t = -2 expands to 0.9 and t = 0.5 contracts to 0.4.
    const auto punto = [&](const Vector& c, const Vector& p, double t) {
        Vector r(d);
        for (int i = 0; i < d; ++i) r[i] = std::clamp(c[i] + t * (p[i] - c[i]), 0.0, 1.0);
        return r;
    };
    while (usadas < evaluaciones) {
        std::iota(orden.begin(), orden.end(), 0);
        std::stable_sort(orden.begin(), orden.end(), [&](int a, int b) { return f[a] < f[b]; });
        const int mejor = orden[0], peor = orden[d], segundo = orden[d - 1];
        double diametro = 0;
        for (int k = 1; k <= d; ++k)
            for (int i = 0; i < d; ++i) diametro = std::max(diametro, std::abs(s[orden[k]][i] - s[mejor][i]));
        // The size is measured as a fraction of the box, so 1e-7 of a 40 m span is 4 micrometres,
        // far below the 1 cm grid.
        if (diametro < 1e-7) break;
        Vector c(d, 0.0);
        // The centroid leaves out orden[d], the worst vertex, which is the one about to be
        // replaced.
        for (int k = 0; k < d; ++k)
            for (int i = 0; i < d; ++i) c[i] += s[orden[k]][i] / d;
        const Vector r = punto(c, s[peor], -1);
        const double fr = e.valor(r);
        ++usadas;
        if (fr < f[mejor]) {
            const Vector x = punto(c, s[peor], -2);
            const double fx = e.valor(x);
            ++usadas;
            if (fx < fr) s[peor] = x, f[peor] = fx;
            else s[peor] = r, f[peor] = fr;
        } else if (fr < f[segundo]) {
            s[peor] = r, f[peor] = fr;
        } else {
            // If the reflected point at least beats the worst vertex, the contraction stays on its
            // side; otherwise it goes towards the worst vertex. The new point must beat whichever
            // of the two it started from.
            const bool fuera = fr < f[peor];
            const Vector k = punto(c, fuera ? r : s[peor], 0.5);
            const double fk = e.valor(k);
            ++usadas;
            if (fk < (fuera ? fr : f[peor])) {
                s[peor] = k, f[peor] = fk;
            } else {
                // Shrinking halfway towards the best vertex leaves that vertex untouched, so the
                // lowest value found is never lost.
                for (int j = 0; j <= d; ++j) {
                    if (j == mejor) continue;
                    s[j] = punto(s[mejor], s[j], 0.5);
                    f[j] = e.valor(s[j]);
                    ++usadas;
                }
            }
        }
    }
    // The order was sorted before the last replacement, so the best vertex has to be looked up
    // again.
    const int mejor = int(std::min_element(f.begin(), f.end()) - f.begin());
    return {s[mejor], f[mejor]};
}

// Rounded down or up in each coordinate (the bounds' edges are seldom on the grid, and the
// nearest point may fall inside); factors to the nearest thousandth.
std::optional<Miembro> mejorRedondeo(const Objetivo& o, const Vector& v)
{
    const int n = o.caso().conductores, d = o.dimension();
    Vector base(d);
    for (int i = 0; i < d; ++i) {
        const double paso = pasoRejilla(n, i);
        // A coordinate of 12.347 gives 1234, from which the loop below tries 12.34 and 12.35.
        base[i] = i < 2 * n ? std::floor(v[i] / paso) : std::round(v[i] / paso);
    }
    std::optional<Miembro> mejor;
    // Each bit of m rounds one coordinate up, which makes 16, 64 or 256 combinations for 2, 3 or 4
    // conductors.
    for (int m = 0; m < (1 << (2 * n)); ++m) {
        Vector r(d);
        for (int i = 0; i < d; ++i) {
            const double k = base[i] + (i < 2 * n && (m >> i & 1) ? 1 : 0);
            // Dividing a whole number by 100 or 1000 gives the double nearest to the decimal, the
            // same one that reading the written text gives. Multiplying by 0.01 might not.
            r[i] = i < 2 * n ? k / 100 : std::clamp(k, 0.0, 1000.0) / 1000;
        }
        // The cheap bounds test comes first and spares a field evaluation.
        if (o.exceso(r) > 0) continue;
        const double f = o.campo(r);
        if (f < infinito && (!mejor || f < mejor->valor)) mejor = Miembro{std::move(r), f};
    }
    return mejor;
}

// A grid value moved by k steps, computed from the integer so that it reads back the same.
double mueve(int n, int i, double valor, int k)
{
    // Coordinates are not clamped here, so callers must check exceso after a move. Factors are:
    // 0.998 moved by 4 steps stops at 1.
    if (i < 2 * n) return (std::round(valor * 100) + k) / 100;
    return std::clamp(std::round(valor * 1000) + k, 0.0, 1000.0) / 1000;
}

bool enLaRejilla(const Objetivo& o, const Vector& v)
{
    for (int i = 0; i < o.dimension(); ++i)
        if (v[i] != mueve(o.caso().conductores, i, v[i], 0)) return false;
    return true;
}

// Off the grid's bounds, a repair: steps on the penalised objective until the bounds are kept.
std::optional<Vector> repara(const Objetivo& o, Vector r)
{
    const int n = o.caso().conductores;
    // Each round tries the 1 cm moves of single coordinates and takes the one that lowers the
    // excess most, without looking at the field. The limit of 2000 rounds allows at most 20 m of
    // movement in total.
    for (int vuelta = 0; vuelta < 2000 && o.exceso(r) > 0; ++vuelta) {
        double mejor = o.exceso(r);
        Vector elegido;
        for (int i = 0; i < 2 * n; ++i)
            for (int k : {-1, 1}) {
                Vector t = r;
                t[i] = mueve(n, i, t[i], k);
                const double e = o.exceso(t);
                if (e < mejor) mejor = e, elegido = std::move(t);
            }
        // No single move helps, for example when a conductor is wedged between two limits, so the
        // repair gives up.
        if (elegido.empty()) return std::nullopt;
        r = std::move(elegido);
    }
    if (o.exceso(r) > 0) return std::nullopt;
    return r;
}

} // namespace

Miembro nelderMead(const Objetivo& o, Miembro inicio, int evaluaciones, int reinicios)
{
    return nelderMead(o, [&](std::span<const double> v) { return o.penalizado(v); }, std::move(inicio), evaluaciones,
                      reinicios);
}

// inicio.valor must be the value of f at inicio.v, because the results of the restarts are
// compared with it.
Miembro nelderMead(const Objetivo& o, const Funcion& f, Miembro inicio, int evaluaciones, int reinicios)
{
    const Escalado e(o, f);
    Miembro mejor = std::move(inicio);
    Vector u = e.aCubo(mejor.v);
    double lado = 0.05;
    for (int r = 0; r < reinicios; ++r) {
        const Miembro m = unaVez(e, u, lado, evaluaciones);
        if (m.valor < mejor.valor - 1e-12 * std::abs(mejor.valor)) {
            mejor = {e.aCaja(m.v), m.valor};
            // The next restart builds a fresh simplex around the new best point at the same side,
            // which frees a simplex that had collapsed.
            u = m.v;
        } else if ((lado /= 4) < 1e-4) {
            break;
        }
    }
    return mejor;
}

// The evaluations given are not the total. The smooth stages may use 4 * 2 restarts and the last
// stage 12, each of a third, so 3000 allows about 20000.
std::optional<Miembro> pule(const Objetivo& o, const Vector& inicio, int evaluaciones)
{
    // Short restarts, many of them on the largest field: a restart that gains nothing ends it.
    const int porReinicio = evaluaciones / 3;
    Vector v = o.enCaja(inicio);
    // Widths are relative to the field at the start: with 2 uT, t = 2e-2 smooths over 0.04 uT. The
    // line's own field stands in when the start is refused.
    const double escala = o.campo(v) < infinito ? o.campo(v) : o.campoLinea();
    // The last stage starts from the lowest of them all, the start included: a smooth valley's
    // floor may stand above a point the largest field prefers.
    Miembro mejor{v, o.penalizado(v)};
    // Tightened in steps: each smooth valley's floor starts the next, narrower one.
    for (double t : {2e-2, 5e-3, 1e-3, 2e-4}) {
        const Funcion suave = [&, t](std::span<const double> w) { return o.suave(w, t * escala); };
        v = nelderMead(o, suave, {v, suave(v)}, porReinicio, 2).v;
        // The smooth chain goes on from v even when v is no gain on the penalised field; mejor
        // keeps the lowest point apart from it.
        if (const double p = o.penalizado(v); p < mejor.valor) mejor = {v, p};
    }
    std::optional<Miembro> r = enRejilla(o, nelderMead(o, std::move(mejor), porReinicio, 12).v);
    // A start already on the grid may lie below every grid point of the valley the polish
    // found, whose floor off the grid is lower.
    if (enLaRejilla(o, inicio) && o.exceso(inicio) == 0)
        if (const double f = o.campo(inicio); f < infinito && (!r || f < r->valor)) r = Miembro{inicio, f};
    return r;
}

std::optional<Miembro> enRejilla(const Objetivo& o, const Vector& v)
{
    const int n = o.caso().conductores, d = o.dimension();
    std::optional<Miembro> m = mejorRedondeo(o, v);
    // None of the roundings kept the bounds with a finite field, so the nearest grid point is
    // repaired instead.
    if (!m) {
        Vector r(d);
        for (int i = 0; i < d; ++i) r[i] = mueve(n, i, v[i], 0);
        const std::optional<Vector> reparado = repara(o, std::move(r));
        if (!reparado) return std::nullopt;
        const double f = o.campo(*reparado);
        if (!(f < infinito)) return std::nullopt;
        m = Miembro{*reparado, f};
    }
    // Only a strictly lower field is accepted. As the grid within the bounds is finite, the sweeps
    // below must come to an end.
    const auto prueba = [&](Vector t) {
        if (o.exceso(t) > 0) return false;
        const double f = o.campo(t);
        if (!(f < m->valor)) return false;
        *m = {std::move(t), f};
        return true;
    };
    // Steps run from 64 grid units, 0.64 m or 0.064 of a factor, down to one.
    for (int paso : {64, 32, 16, 8, 4, 2, 1}) {
        for (bool mejora = true; mejora;) {
            mejora = false;
            for (int i = 0; i < d; ++i)
                for (int k : {-paso, paso}) {
                    // Each trial starts from the current best, so gains within one sweep build on
                    // each other.
                    Vector t = m->v;
                    t[i] = mueve(n, i, t[i], k);
                    mejora |= prueba(std::move(t));
                }
            // Pairs cost far more, 180 trials for 4 conductors against 20 single ones, so they
            // wait until single moves fail. They can slide a conductor along a slanted or round
            // edge where moving one coordinate would break the bounds or raise the field.
            if (mejora) continue;
            for (int i = 0; i < d; ++i)
                for (int j = i + 1; j < d; ++j)
                    for (int ki : {-paso, paso})
                        for (int kj : {-paso, paso}) {
                            Vector t = m->v;
                            t[i] = mueve(n, i, t[i], ki);
                            t[j] = mueve(n, j, t[j], kj);
                            mejora |= prueba(std::move(t));
                        }
        }
    }
    return m;
}

} // namespace zk::referencia
