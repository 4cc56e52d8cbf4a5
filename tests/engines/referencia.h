#pragma once
// The field of a line and its loops worked out here on its own, from the physics the engines
// promise, to judge what the real programs write: a wire's field summed by hand, and the
// passive loops solved conductor by conductor (equal voltages on conductors joined at both
// ends, no net current in a joined group), not by meshes as the engines solve them.
#include <algorithm>
#include <array>
#include <cmath>
#include <complex>
#include <cstddef>
#include <numbers>
#include <stdexcept>
#include <utility>
#include <vector>

namespace zk::referencia {

using C = std::complex<double>;
constexpr double pi = std::numbers::pi;
constexpr double mu0 = 4 * pi * 1e-7;

struct P {
    double x, y;
};

struct Hilo {
    P p;
    C i;  // A rms
};

inline C fasor(double modulo, double grados) { return std::polar(modulo, grados * pi / 180); }

inline double d(P a, P b) { return std::hypot(a.x - b.x, a.y - b.y); }

// B (uT phasors, x and y) at q of the wires: mu0 I / (2 pi r) across the radius.
inline std::array<C, 2> vector(const std::vector<Hilo>& hilos, P q)
{
    std::array<C, 2> b{};
    for (const Hilo& h : hilos) {
        const double dx = q.x - h.p.x, dy = q.y - h.p.y, r2 = dx * dx + dy * dy;
        b[0] += 1e6 * mu0 * h.i / (2 * pi) * (-dy / r2);
        b[1] += 1e6 * mu0 * h.i / (2 * pi) * (dx / r2);
    }
    return b;
}

// |B| in uT, the rms of both components.
inline double campo(const std::vector<Hilo>& hilos, P q)
{
    const auto b = vector(hilos, q);
    return std::sqrt(std::norm(b[0]) + std::norm(b[1]));
}

// Conductor currents of a loop from its mesh currents: the engines' one convention.
inline std::vector<C> conductores(int n, C i1, C i2)
{
    if (n == 2) return {i1, -i1};
    if (n == 3) return {i1, i2 - i1, -i2};
    return {i1, -i1, i2, -i2};
}

// a x = b, a small square system by Gauss-Jordan with the largest pivot of each column.
inline std::vector<C> resuelve(std::vector<std::vector<C>> a, std::vector<C> b)
{
    const std::size_t n = b.size();
    for (std::size_t c = 0; c < n; ++c) {
        std::size_t m = c;
        for (std::size_t f = c; f < n; ++f)
            if (std::abs(a[f][c]) > std::abs(a[m][c])) m = f;
        std::swap(a[c], a[m]);
        std::swap(b[c], b[m]);
        if (std::abs(a[c][c]) == 0) throw std::runtime_error("singular");
        for (std::size_t f = 0; f < n; ++f) {
            if (f == c) continue;
            const C k = a[f][c] / a[c][c];
            for (std::size_t j = c; j < n; ++j) a[f][j] -= k * a[c][j];
            b[f] -= k * b[c];
        }
    }
    for (std::size_t f = 0; f < n; ++f) b[f] /= a[f][f];
    return b;
}

struct Pasivo {
    std::vector<P> c;            // 2, 3 or 4 conductors
    double r = 0;                // ohm per metre of conductor
    double rgm = 0;              // m
    std::array<double, 3> comp{};
    bool factor = false;
};

// Series reactance (ohm/m) on each conductor. An element in a mesh of two conductors acts the
// same on either of them: here it sits on the return one.
inline std::vector<double> reactancias(const Pasivo& l, double omega)
{
    const std::size_t n = l.c.size();
    std::vector<double> x(n, 0.0);
    const auto malla = [&](std::size_t a, std::size_t b) { return omega * mu0 / pi * std::log(d(l.c[a], l.c[b]) / l.rgm); };
    if (n == 3) {
        const double d12 = d(l.c[0], l.c[1]), d23 = d(l.c[1], l.c[2]);
        const double D[] = {d12, std::sqrt(d12 * d23), d23};
        for (std::size_t k = 0; k < 3; ++k)
            x[k] = l.factor ? l.comp[k] * omega * mu0 / (2 * pi) * std::log(D[k] / l.rgm) : l.comp[k] / 1000;
    } else {
        x[1] = l.factor ? l.comp[0] * malla(0, 1) : l.comp[0] / 1000;
        if (n == 4) x[3] = l.factor ? l.comp[2] * malla(2, 3) : l.comp[2] / 1000;
    }
    return x;
}

// Conductor currents of every passive loop, all solved together: on each conductor k of a
// joined group g, sum_l Z_kl i_l + j w sum_s M_ks I_s = u_g; in each group the currents add
// to nothing. Groups: the three conductors of a 3-conductor loop, each pair of the others.
inline std::vector<Hilo> inducidos(const std::vector<Pasivo>& lazos, const std::vector<Hilo>& fuentes, double f)
{
    const double w = 2 * pi * f, k = mu0 / (2 * pi);
    std::vector<P> pos;
    std::vector<C> propia;
    std::vector<std::size_t> grupo;
    std::size_t grupos = 0;
    for (const Pasivo& l : lazos) {
        const auto x = reactancias(l, w);
        for (std::size_t i = 0; i < l.c.size(); ++i) {
            pos.push_back(l.c[i]);
            propia.push_back({l.r, w * k * std::log(1 / l.rgm) - x[i]});
            grupo.push_back(grupos + (l.c.size() == 3 ? 0 : i / 2));
        }
        grupos += l.c.size() == 3 ? 1 : l.c.size() / 2;
    }
    const std::size_t n = pos.size(), m = n + grupos;
    std::vector<std::vector<C>> a(m, std::vector<C>(m, 0.0));
    std::vector<C> b(m, 0.0);
    for (std::size_t i = 0; i < n; ++i) {
        for (std::size_t j = 0; j < n; ++j) a[i][j] = i == j ? propia[i] : C(0, w * k * std::log(1 / d(pos[i], pos[j])));
        a[i][n + grupo[i]] = -1;
        for (const Hilo& s : fuentes) b[i] -= C(0, w * k * std::log(1 / d(pos[i], s.p))) * s.i;
        a[n + grupo[i]][i] = 1;
    }
    const auto x = resuelve(a, b);
    std::vector<Hilo> r;
    for (std::size_t i = 0; i < n; ++i) r.push_back({pos[i], x[i]});
    return r;
}

// One point of a profile as the engines report it.
struct Valores {
    double linea, lazos, total, fa;
};

inline Valores valores(const std::vector<Hilo>& linea, const std::vector<Hilo>& lazos, P q)
{
    std::vector<Hilo> todo = linea;
    todo.insert(todo.end(), lazos.begin(), lazos.end());
    const double bl = campo(linea, q), bt = campo(todo, q);
    return {bl, campo(lazos, q), bt, bl == 0 ? 1 : bt / bl};
}

} // namespace zk::referencia
