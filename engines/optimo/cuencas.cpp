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
constexpr std::size_t refinoMinimo = 300, refinoMaximo = 600;
constexpr double aparte = 1.5; // m, a short hop

bool menor(const Pieza& a, const Pieza& b) { return a.s.f < b.s.f; }

// The same basin, whatever the conductor.
bool misma(const Pieza& a, const Pieza& b, std::size_t coordenadas) { return juntos(a.s.v, b.s.v, coordenadas); }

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
// joined otherwise or not; two conductors at once, which reaches a loop that shares a single
// place with `s`; or one or two conductors a short way aside.
std::vector<double> lanzado(Objetivo& o, const Diseno& s, std::size_t k, const std::vector<Punto>& bordes, Azar& azar)
{
    const std::size_t n = std::size_t(o.conductores());
    std::vector<double> v = s.v;
    const std::size_t tipo = azar.indice(6);
    if (tipo == 3) {
        const std::vector<Diseno> otros = variantes(o, {s}, k);
        if (!otros.empty()) v = otros[azar.indice(otros.size())].v;
    }
    const auto lanza = [&](std::size_t j, bool enBorde) {
        const Caja c = azar.indice(2) ? cerca(o) : o.caja();
        Punto q{azar.uniforme(c.xMin, c.xMax), azar.uniforme(c.yMin, c.yMax)};
        if (enBorde && !bordes.empty()) q = bordes[azar.indice(bordes.size())];
        v[2 * j] = q.x;
        v[2 * j + 1] = q.y;
    };
    if (tipo == 2) {
        const std::size_t cuantos = 1 + azar.indice(2);
        for (std::size_t m = 0; m < cuantos; ++m) {
            const std::size_t j = azar.indice(n);
            v[2 * j] += azar.uniforme(-aparte, aparte);
            v[2 * j + 1] += azar.uniforme(-aparte, aparte);
        }
    } else if (tipo == 5) {
        // Along the bound it leans on: only its abscissa or only its height drawn anew.
        const std::size_t j = azar.indice(n), eje = azar.indice(2);
        const Caja c = azar.indice(2) ? cerca(o) : o.caja();
        v[2 * j + eje] = eje == 0 ? azar.uniforme(c.xMin, c.xMax) : azar.uniforme(c.yMin, c.yMax);
    } else if (tipo == 4 && n > 2) {
        const std::size_t j = azar.indice(n), otro = (j + 1 + azar.indice(n - 1)) % n;
        lanza(j, azar.indice(2) == 0);
        lanza(otro, azar.indice(2) == 0);
    } else {
        lanza(azar.indice(n), tipo == 1);
    }
    return o.proyecta(std::move(v));
}

class Saltos {
public:
    Saltos(const Objetivo& base, std::vector<Pieza> mejores)
        : base_(base), coords_(2 * std::size_t(base.conductores())), bordes_(anclas(base.problema(), base.caja()))
    {
        hallados_ = std::move(mejores);
        renueva();
    }

    // Rounds of hops, within `evaluaciones`: where those are few, fewer refined more briefly.
    void salta(std::size_t evaluaciones)
    {
        std::size_t refino = std::clamp<std::size_t>(evaluaciones / porRonda / 12, refinoMinimo, refinoMaximo);
        if (evaluaciones < porRonda * refino * 3 / 2) refino = evaluaciones * 2 / 3 / porRonda;
        // Too brief to leave the basin it lands in: no hop at all.
        if (refino < refinoMinimo / 10) return;
        const std::size_t rondas = evaluaciones / (porRonda * refino * 3 / 2);
        for (std::size_t ronda = 0; ronda < rondas; ++ronda) {
            std::vector<Pieza> saltos = reparte(base_, porRonda, [&](Objetivo& o, std::size_t i) {
                const Pieza& f = fuentes_[i % fuentes_.size()];
                Azar azar(0xC0E1CA5ull + ronda * porRonda + i);
                Diseno d{lanzado(o, f.s, f.k, bordes_, azar)};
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
    if (!s.vacio()) s.salta(evaluaciones);
    return s.fin();
}

} // namespace zk::optimo
