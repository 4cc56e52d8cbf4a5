/*
 * Builds starting designs for the search as flat vectors of coordinates followed by factors. Some
 * are drawn at random from places the bounds make, others are derived from a design or from loops
 * of two by permuting, mirroring, combining or moving conductors. Random places can fall outside
 * the search box, so the functions that draw them clamp the finished vector with enCaja. Clamping
 * does not take a conductor out of a circle or rectangle, so a start may still break the bounds.
 */
#include "inicios.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numeric>

namespace zk::referencia {

// Two of the seven draws go to the circles and one each to floor, ceiling, span ends and
// rectangles. The seventh, and draws for circles or rectangles the problem lacks, fall through to
// the phases, so p.fases must not be empty. The point is not clamped: the lower edge of a circle
// can lie below the floor.
juez::Punto sitioEnCotas(const juez::Problema& p, Azar& azar)
{
    const double x = azar.uniforme(p.desde, p.hasta);
    switch (azar.entero(7)) {
    case 0:
    case 1: {
        if (p.aros.empty()) break;
        const juez::Aro& a = p.aros[azar.entero(int(p.aros.size()))];
        // Mostly the lower half, where the loop meets the field on its way to the ground.
        const double angulo = azar.uniforme() < 0.7 ? azar.uniforme(-3.14159265, 0) : azar.uniforme(0, 3.14159265);
        return {a.centro.x + a.radio * std::cos(angulo), a.centro.y + a.radio * std::sin(angulo)};
    }
    case 2: return {x, p.suelo};
    case 3: return {x, p.techo};
    // Half of these stand at the ceiling, the rest at any height between floor and ceiling.
    case 4: return {azar.entero(2) ? p.desde : p.hasta, azar.uniforme() < 0.5 ? p.techo : azar.uniforme(p.suelo, p.techo)};
    case 5: {
        if (p.cajas.empty()) break;
        const juez::Caja& k = p.cajas[azar.entero(int(p.cajas.size()))];
        // Each branch returns, so control never runs on into the outer default from here.
        switch (azar.entero(4)) {
        case 0: return {azar.uniforme(k.izquierda, k.derecha), k.arriba};
        case 1: return {k.izquierda, azar.uniforme(k.abajo, k.arriba)};
        case 2: return {k.derecha, azar.uniforme(k.abajo, k.arriba)};
        default: return {azar.uniforme(k.izquierda, k.derecha), k.abajo};
        }
    }
    default: break;
    }
    // Beside a phase, at its height or just under it.
    const juez::Punto& f = p.fases[azar.entero(int(p.fases.size()))];
    return {f.x + azar.uniforme(-3, 3), f.y - azar.uniforme(0, 3)};
}

Vector enLasCotas(const Objetivo& o, Azar& azar)
{
    const int n = o.caso().conductores;
    Vector v(o.dimension());
    for (int i = 0; i < n; ++i) {
        // About four conductors in five go on the bounds; the rest keep some spread over the box.
        const juez::Punto s = azar.uniforme() < 0.8 ? sitioEnCotas(o.caso().cotas, azar)
                                                   : juez::Punto{azar.uniforme(o.bajo(2 * i), o.alto(2 * i)),
                                                                 azar.uniforme(o.bajo(2 * i + 1), o.alto(2 * i + 1))};
        v[2 * i] = s.x;
        v[2 * i + 1] = s.y;
    }
    for (int i = 2 * n; i < o.dimension(); ++i) v[i] = azar.uniforme();
    return o.enCaja(std::move(v));
}

namespace {

// The design with its conductors in the order given; for 3 each factor follows the conductor
// it sits on, for 4 each mesh keeps its own.
Vector reordenado(int n, const Vector& v, const std::array<int, 4>& orden)
{
    // Starting from a copy keeps the factors in place for 2 and 4. For 3 with order {1, 0, 2}, the
    // conductors and their factors both come out as second, first, third.
    Vector r = v;
    for (int i = 0; i < n; ++i) {
        r[2 * i] = v[2 * orden[i]];
        r[2 * i + 1] = v[2 * orden[i] + 1];
        if (n == 3) r[2 * n + i] = v[2 * n + orden[i]];
    }
    return r;
}

Vector espejo(const Objetivo& o, Vector v)
{
    // This is twice the middle, so one subtraction mirrors a point: on a span from 0 to 40, x = 10
    // goes to 30.
    const double medio = o.caso().cotas.desde + o.caso().cotas.hasta;
    for (int i = 0; i < o.caso().conductores; ++i) v[2 * i] = medio - v[2 * i];
    return v;
}

} // namespace

std::vector<Vector> otrasMallas(const Objetivo& o, const Vector& v)
{
    const int n = o.caso().conductores;
    std::vector<Vector> r;
    std::array<int, 4> orden{0, 1, 2, 3};
    // The order must start sorted for next_permutation to visit the rest, and advancing before the
    // first use leaves out v's own order. For 3 this keeps {0, 2, 1} and {1, 0, 2}; for 4, {0, 2,
    // 1, 3} and {0, 3, 1, 2}; for 2, nothing.
    while (std::next_permutation(orden.begin(), orden.begin() + n)) {
        // Reversed orders are the same meshes for 2 and 4 (and for 3 the same shared one).
        if (n == 4 && !(orden[0] == 0 && orden[2] < orden[3])) continue;
        if (n < 4 && orden[n - 1] < orden[0]) continue;
        r.push_back(reordenado(n, v, orden));
    }
    return r;
}

std::vector<Vector> otrasDisposiciones(const Objetivo& o, const Vector& v)
{
    std::vector<Vector> r = otrasMallas(o, v);
    // The count is taken before the loop because r grows inside it; otherwise the mirrored designs
    // would be mirrored again without end. For 3 or 4 conductors the result holds five designs,
    // for 2 just v's mirror image.
    for (std::size_t k = 0, m = r.size(); k < m; ++k) r.push_back(espejo(o, r[k]));
    r.push_back(espejo(o, v));
    for (Vector& w : r) w = o.enCaja(std::move(w));
    return r;
}

// Needs 3 or 4 conductors, since a vector for 2 has no v[5]. The number of designs grows with the
// square of the pairs: five pairs give 60 designs for 4 conductors and 80 for 3.
std::vector<Vector> desdeParejas(const Objetivo& o, const std::vector<Vector>& parejas, Azar& azar)
{
    const int n = o.caso().conductores;
    std::vector<Vector> r;
    const auto disena = [&](std::array<juez::Punto, 4> c, double f1, double f2) {
        Vector v(o.dimension());
        for (int i = 0; i < n; ++i) v[2 * i] = c[i].x, v[2 * i + 1] = c[i].y;
        // Three conductors take only the first three points, and the middle factor is the mean of
        // the outer two: 0.8 and 0.4 give 0.6.
        if (n == 3) v[6] = f1, v[7] = (f1 + f2) / 2, v[8] = f2;
        else v[4] = f1, v[5] = f2;
        r.push_back(o.enCaja(std::move(v)));
    };
    const auto punto = [](const Vector& p, int i) { return juez::Punto{p[2 * i], p[2 * i + 1]}; };
    // Just beyond the conductors' spacing, in four directions.
    const std::array<juez::Punto, 4> cerca{{{0.6, 0}, {-0.6, 0}, {0, 0.6}, {0, -0.6}}};
    for (const Vector& p : parejas) {
        const juez::Punto a = punto(p, 0), b = punto(p, 1);
        for (const juez::Punto& d : cerca) {
            const juez::Punto a2{a.x + d.x, a.y + d.y}, b2{b.x + d.x, b.y + d.y};
            disena({a, b, a2, b2}, p[4], p[4]);
        }
        for (int k = 0; k < 4; ++k) {
            const juez::Punto s = sitioEnCotas(o.caso().cotas, azar), t = sitioEnCotas(o.caso().cotas, azar);
            disena({a, b, s, t}, p[4], azar.uniforme());
        }
        for (const Vector& q : parejas) {
            // Compared by address, so two equal pairs at different positions are still combined.
            if (&q == &p) continue;
            disena({a, b, punto(q, 0), punto(q, 1)}, p[4], q[4]);
            // With 3 conductors only the first point of q is used, so swapping q's points brings
            // in its other conductor. With 4 the swap would give the same mesh again.
            if (n == 3) disena({a, b, punto(q, 1), punto(q, 0)}, p[4], q[4]);
        }
    }
    return r;
}

// For 4, conductors 0 and 1 share index 8, and 2 and 3 share index 9.
int factorDe(int n, int i) { return 2 * n + (n == 3 ? i : n == 4 ? i / 2 : 0); }

std::vector<Vector> reubicados(const Objetivo& o, const Vector& v, int i, std::size_t cuantos)
{
    const int n = o.caso().conductores;
    const int factor = factorDe(n, i);
    constexpr int columnas = 80, filas = 28;
    std::vector<std::pair<double, Vector>> todos;
    // Both ends of each axis are included, so this evaluates and stores 81 * 29 * 3 = 7047
    // designs.
    for (int a = 0; a <= columnas; ++a)
        for (int b = 0; b <= filas; ++b)
            for (double f : {0.3, 0.65, 1.0}) {
                Vector w = v;
                w[2 * i] = o.bajo(2 * i) + (o.alto(2 * i) - o.bajo(2 * i)) * a / columnas;
                w[2 * i + 1] = o.bajo(2 * i + 1) + (o.alto(2 * i + 1) - o.bajo(2 * i + 1)) * b / filas;
                w[factor] = f;
                const double valor = o.penalizado(w);
                todos.emplace_back(valor, std::move(w));
            }
    // The stable sort leaves ties in grid order, so equal inputs give the same list.
    std::stable_sort(todos.begin(), todos.end(), [](const auto& x, const auto& y) { return x.first < y.first; });
    std::vector<Vector> r;
    for (auto& [valor, w] : todos) {
        if (r.size() == cuantos) break;
        // Only conductor i differs in place, so its distance of more than 2 m decides. The factor
        // is ignored: of the three designs at one place, at most the best is kept. Fewer than
        // cuantos may come back.
        const bool lejos = std::all_of(r.begin(), r.end(), [&](const Vector& q) {
            return std::hypot(q[2 * i] - w[2 * i], q[2 * i + 1] - w[2 * i + 1]) > 2;
        });
        if (lejos) r.push_back(std::move(w));
    }
    return r;
}

Vector salto(const Objetivo& o, const Vector& v, Azar& azar)
{
    const int n = o.caso().conductores;
    Vector r = v;
    const int movidos = 1 + azar.entero(2), primero = azar.entero(n);
    for (int k = 0; k < movidos; ++k) {
        // The offset lies between 1 and n - 1, so a second move never hits the first conductor
        // again: with n = 4, primero = 3 and an offset of 2 it is conductor 1. This needs at least
        // two conductors.
        const int i = (primero + k * (1 + azar.entero(n - 1))) % n;
        const double u = azar.uniforme();
        if (u < 0.4) {
            const juez::Punto s = sitioEnCotas(o.caso().cotas, azar);
            r[2 * i] = s.x, r[2 * i + 1] = s.y;
        } else if (u < 0.7) {
            r[2 * i] = azar.normal(r[2 * i], 1.5);
            r[2 * i + 1] = azar.normal(r[2 * i + 1], 1.5);
        } else {
            r[2 * i] = azar.uniforme(o.bajo(2 * i), o.alto(2 * i));
            r[2 * i + 1] = azar.uniforme(o.bajo(2 * i + 1), o.alto(2 * i + 1));
        }
        // A mesh left idle (its factor near 0) shows nothing of where its conductor stands.
        if (azar.uniforme() < 0.5) r[factorDe(n, i)] = azar.uniforme();
    }
    return o.enCaja(std::move(r));
}

} // namespace zk::referencia
