#pragma once
// Where a loop may stand and what a design of it is: the clearances, the calculation line, the
// forbidden places gathered once, and a design on the answer's grid.
#include "optimo/mapa.h"
#include "optimo/problema.h"

#include <array>
#include <cstddef>
#include <optional>

namespace zk::optimo {

// Distance every loop conductor keeps from each forbidden edge, the ground included, so that
// the canvas, a pixel being about 0.1 m at the usual scales, sees it on free ground.
inline constexpr double holgura = 0.3; // m
// Loop conductors closer than this to each other are no design.
inline constexpr double separacionMinima = 0.5; // m
// A coordinate on the centimetre grid is a few ulps off its decimal (42.3 m is 4230 · 0.01 =
// 42.300000000000004): the line's ends and the heights allowed are judged with this room, the
// room the answer's readers give, so the grid's last centimetre is not lost.
inline constexpr double toleranciaCota = 1e-9; // m

// How far from a forbidden circle's centre a loop conductor keeps.
inline double radioGuardado(const Circulo& c) { return c.sinHolgura ? c.radio : c.radio + holgura; }

struct Solucion {
    int conductores = 2;
    std::array<Punto, 4> c{};            // rounded to the centimetre
    std::array<double, 3> factores{};    // compensation factors 0..1, rounded to 0.001
    std::size_t candidato = 0;           // index into Problema::candidatos
    double campoMaximo = 0;              // uT, largest total field along the corridor
    double campoLinea = 0;               // uT, largest field of the line alone
    std::size_t evaluaciones = 0;        // field profiles the search computed
    std::size_t puntos = 0;              // points of them computed, over every stretch not left out
};

// The calculation line: 1 m above the ground, the phases' X span plus 30 m each side.
campo::Datos corredor(const Problema& p);

// Where a loop conductor may stand, gathered once from a problem: the search asks it for
// every draw, so a check looks only at the areas near the conductor (MapaAreas).
class Zonas {
public:
    explicit Zonas(const Problema& p);
    // Whether every conductor of `s` keeps every constraint.
    bool admite(const Solucion& s) const;
    // Where c, inside a forbidden area, leaves it (MapaAreas::salida); nothing where it is in none.
    std::optional<Punto> salida(Punto c, const Rectangulo& recinto, double margen) const
    {
        return mapa_.salida(c, recinto, margen);
    }
    // The most forbidden areas one conductor's check looks at.
    std::size_t mayorVisita() const { return mapa_.mayorVisita(); }

private:
    bool libre(Punto c) const;

    campo::Datos d_;
    double suelo_ = 0, techo_ = 0;         // heights allowed: the ground or the highest restriction, the tallest tower
    MapaAreas mapa_;                       // the areas, grown by the clearance
};

// Whether every conductor of `s` keeps every constraint of `p`.
bool admisible(const Problema& p, const Solucion& s);

} // namespace zk::optimo
