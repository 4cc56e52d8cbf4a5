#include "optimo/cuencas.h"

#include "optimo/azar.h"
#include "optimo/inicios.h"
#include "optimo/minimax.h"
#include "optimo/simplex.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace zk::optimo {

namespace {

// Hops leave from the best two basins met so far.
constexpr std::size_t fuentesMax = 2;
// Drawn hops of one round, refined side by side: a fixed count, so that the rounds are the same
// however many cores share them.
constexpr std::size_t porRonda = 8;
// Each hop's refinement: enough for most to settle in the basin they land in.
constexpr std::size_t refinoMinimo = 300, refinoMaximo = 1200;
constexpr double aparte = 1.5; // m, a short hop
// The screened hops: rounds while they find a lower basin, the best few of each refined.
constexpr std::size_t vueltasCriba = 3, elegidosCriba = 16, sitiosMaximos = 400;

bool menor(const Pieza& a, const Pieza& b) { return a.s.f < b.s.f; }

// The same basin: every coordinate within a metre, whatever the conductor.
bool misma(const Pieza& a, const Pieza& b, std::size_t coordenadas)
{
    for (std::size_t i = 0; i < coordenadas; ++i)
        if (std::abs(a.s.v[i] - b.s.v[i]) > 1.0) return false;
    return true;
}

// The best `cuantos` of `piezas`, no two in the same basin.
std::vector<Pieza> distintas(std::vector<Pieza> piezas, std::size_t coordenadas, std::size_t cuantos)
{
    std::stable_sort(piezas.begin(), piezas.end(), menor);
    std::vector<Pieza> r;
    for (Pieza& p : piezas) {
        if (r.size() == cuantos) break;
        if (std::isfinite(p.s.f) && std::none_of(r.begin(), r.end(), [&](const Pieza& e) { return misma(e, p, coordenadas); }))
            r.push_back(std::move(p));
    }
    return r;
}

// The work spent on `o` since `antes`.
Trabajo desde(const Objetivo& o, const Trabajo& antes)
{
    return {o.trabajo().evaluaciones - antes.evaluaciones, o.trabajo().puntos - antes.puntos};
}

// The box within the line's reach: 10 m beyond the outermost phases.
Caja cerca(const Objetivo& o)
{
    const Caja& c = o.caja();
    double xa = c.xMax, xb = c.xMin;
    for (const campo::Fase& f : o.problema().fases) xa = std::min(xa, f.p.x), xb = std::max(xb, f.p.x);
    return {std::max(c.xMin, xa - 10), std::min(c.xMax, xb + 10), c.yMin, c.yMax};
}

// The design `s` thrown elsewhere by the hop drawn from `azar`, on free ground: one conductor
// onto a bound, or anywhere (within the line's reach or in the whole box), after its meshes are
// joined otherwise or not; or one or two conductors a short way aside.
std::vector<double> salta(Objetivo& o, const Diseno& s, std::size_t k, const std::vector<Punto>& bordes, Azar& azar)
{
    const std::size_t n = std::size_t(o.conductores());
    std::vector<double> v = s.v;
    const std::size_t tipo = azar.indice(4);
    if (tipo == 3) {
        const std::vector<Diseno> otros = variantes(o, {s}, k);
        if (!otros.empty()) v = otros[azar.indice(otros.size())].v;
    }
    if (tipo == 2) {
        const std::size_t cuantos = 1 + azar.indice(2);
        for (std::size_t m = 0; m < cuantos; ++m) {
            const std::size_t j = azar.indice(n);
            v[2 * j] += azar.uniforme(-aparte, aparte);
            v[2 * j + 1] += azar.uniforme(-aparte, aparte);
        }
    } else {
        const std::size_t j = azar.indice(n);
        const Caja c = azar.indice(2) ? cerca(o) : o.caja();
        Punto q{azar.uniforme(c.xMin, c.xMax), azar.uniforme(c.yMin, c.yMax)};
        if (tipo == 1 && !bordes.empty()) q = bordes[azar.indice(bordes.size())];
        v[2 * j] = q.x;
        v[2 * j + 1] = q.y;
    }
    return o.proyecta(std::move(v));
}

// Places a conductor may be thrown to: the bounds' own places and a grid over the whole box of
// about `cuantos` more.
std::vector<Punto> lugares(const Caja& c, const std::vector<Punto>& bordes, std::size_t cuantos)
{
    std::vector<Punto> r = bordes;
    const double ancho = c.xMax - c.xMin, alto = c.yMax - c.yMin;
    const std::size_t filas =
        std::clamp<std::size_t>(std::size_t(std::sqrt(double(cuantos) * alto / std::max(ancho, 1e-9))), 1, cuantos);
    const std::size_t columnas = std::max<std::size_t>(1, cuantos / filas);
    for (std::size_t i = 0; i < columnas; ++i)
        for (std::size_t j = 0; j < filas; ++j)
            r.push_back({c.xMin + ancho * (double(i) + 0.5) / double(columnas), c.yMin + alto * (double(j) + 0.5) / double(filas)});
    return r;
}

// Every layout of each source with each conductor thrown to each place, judged once: the best
// distinct `cuantos` of them.
std::vector<Pieza> cribaSaltos(Objetivo& o, const std::vector<Pieza>& fuentes, const std::vector<Punto>& sitios,
                               std::size_t cuantos)
{
    const std::size_t n = std::size_t(o.conductores());
    std::vector<Pieza> r;
    for (const Pieza& f : fuentes) {
        std::vector<Diseno> disposiciones{f.s};
        for (Diseno& d : variantes(o, {f.s}, f.k)) disposiciones.push_back(std::move(d));
        for (const Diseno& d : disposiciones)
            for (std::size_t j = 0; j < n; ++j)
                for (const Punto& q : sitios) {
                    Diseno s{d.v};
                    s.v[2 * j] = q.x;
                    s.v[2 * j + 1] = q.y;
                    // A throw into a forbidden place costs no evaluation.
                    if (!o.admite(s.v)) continue;
                    s.f = o.evalua(s.v, f.k);
                    if (std::isfinite(s.f)) r.push_back({std::move(s), f.k, {}});
                }
    }
    return distintas(std::move(r), 2 * n, cuantos);
}

class Saltos {
public:
    Saltos(const Objetivo& base, std::vector<Pieza> mejores)
        : base_(base), coords_(2 * std::size_t(base.conductores())), bordes_(anclas(base.problema(), base.caja()))
    {
        hallados_ = std::move(mejores);
        renueva();
    }

    // Rounds of screened hops while they find a lower basin, within `evaluaciones`.
    void cribados(std::size_t evaluaciones)
    {
        const std::size_t n = std::size_t(base_.conductores());
        // Each source's layouts: itself, its mirror and its other meshes.
        const std::size_t disposiciones = 1 + (n == 2 ? 1 : 3);
        const std::size_t porVuelta = evaluaciones / vueltasCriba;
        // A throw far from its basin's bottom needs a long refinement to show where it leads.
        const std::size_t refino = std::clamp<std::size_t>(porVuelta / elegidosCriba / 2, refinoMinimo, refinoMaximo);
        const std::size_t elegidos = std::clamp<std::size_t>(porVuelta / (refino * 3 / 2), 1, elegidosCriba);
        for (std::size_t vuelta = 0; vuelta < vueltasCriba; ++vuelta) {
            const std::size_t sitios = std::min(sitiosMaximos, porVuelta / 4 / (fuentes_.size() * disposiciones * n));
            if (sitios == 0) return;
            const double antes = fuentes_.front().s.f;
            Objetivo o = base_;
            const Trabajo t0 = o.trabajo();
            const std::vector<Pieza> elegidas = cribaSaltos(o, fuentes_, lugares(o.caja(), bordes_, sitios), elegidos);
            trabajo_ += desde(o, t0);
            refina(elegidas, refino);
            if (!(fuentes_.front().s.f < antes)) return;
        }
    }

    // Rounds of drawn hops, within `evaluaciones`.
    void dibujados(std::size_t evaluaciones)
    {
        const std::size_t refino = refinoDe(evaluaciones);
        const std::size_t rondas = std::max<std::size_t>(1, evaluaciones / (porRonda * refino * 3 / 2));
        for (std::size_t ronda = 0; ronda < rondas; ++ronda) {
            std::vector<Pieza> saltos = reparte(base_, porRonda, [&](Objetivo& o, std::size_t i) {
                const Pieza& f = fuentes_[i % fuentes_.size()];
                Azar azar(0xC0E1CA5ull + ronda * porRonda + i);
                Diseno d{salta(o, f.s, f.k, bordes_, azar)};
                d.f = o.evalua(d.v, f.k);
                return Pieza{std::move(d), f.k, {}};
            });
            for (const Pieza& p : saltos) trabajo_ += p.trabajo;
            std::vector<Pieza> libres;
            for (Pieza& p : saltos)
                if (std::isfinite(p.s.f)) libres.push_back(std::move(p));
            refina(libres, refino);
        }
    }

    Cuencas fin()
    {
        Cuencas r;
        std::stable_sort(hallados_.begin(), hallados_.end(), menor);
        // Each basin once with each conductor.
        for (Pieza& p : hallados_)
            if (std::none_of(r.piezas.begin(), r.piezas.end(), [&](const Pieza& f) { return f.k == p.k && misma(f, p, coords_); }))
                r.piezas.push_back(std::move(p));
        for (Pieza& p : r.piezas) p.trabajo = {};
        r.trabajo = trabajo_;
        return r;
    }

    bool vacio() const { return fuentes_.empty(); }

private:
    static std::size_t refinoDe(std::size_t evaluaciones)
    {
        return std::clamp<std::size_t>(evaluaciones / porRonda / 12, refinoMinimo, refinoMaximo);
    }

    // Each piece refined by the simplex and the minimax step, side by side.
    void refina(const std::vector<Pieza>& piezas, std::size_t refino)
    {
        std::vector<Pieza> r = reparte(base_, piezas.size(), [&](Objetivo& o, std::size_t i) {
            const Diseno s = simplex(o, piezas[i].s, piezas[i].k, 1.0, refino);
            return Pieza{minimax(o, s, piezas[i].k, refino / 2), piezas[i].k, {}};
        });
        for (Pieza& p : r) {
            trabajo_ += p.trabajo;
            if (std::isfinite(p.s.f)) hallados_.push_back(std::move(p));
        }
        renueva();
    }

    void renueva() { fuentes_ = distintas(hallados_, coords_, fuentesMax); }

    const Objetivo& base_;
    std::size_t coords_;
    std::vector<Punto> bordes_;
    std::vector<Pieza> hallados_, fuentes_;
    Trabajo trabajo_;
};

} // namespace

Cuencas saltaCuencas(const Objetivo& o, std::vector<Pieza> mejores, std::size_t evaluaciones)
{
    Saltos s(o, std::move(mejores));
    if (!s.vacio()) {
        const std::size_t cribados = evaluaciones * 3 / 5;
        s.cribados(cribados);
        s.dibujados(evaluaciones - cribados);
    }
    return s.fin();
}

} // namespace zk::optimo
