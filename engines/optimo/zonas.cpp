/*
 * Turns a problem into the places a loop conductor may stand and judges designs against them. The
 * constructor takes the calculation line and the height band from the problem and maps the grown
 * areas over that rectangle once; each conductor is then tested against the rectangle, the map and
 * the conductors before it. The members initialise in their declared order, which matters because
 * the map is built from the other three.
 */
#include "optimo/zonas.h"

#include <algorithm>
#include <cmath>

namespace zk::optimo {

namespace {

double distancia(Punto a, Punto b) { return std::hypot(a.x - b.x, a.y - b.y); }

} // namespace

campo::Datos corredor(const Problema& p)
{
    campo::Datos d;
    d.frecuencia = p.frecuencia;
    d.altura = 1;
    double xMin = p.fases.front().p.x, xMax = xMin;
    for (const campo::Fase& f : p.fases) {
        xMin = std::min(xMin, f.p.x);
        xMax = std::max(xMax, f.p.x);
    }
    d.primero = xMin - margenCorredor;
    d.ultimo = xMax + margenCorredor;
    d.paso = 0.5;
    return d;
}

namespace {

// The problem's areas grown by the clearance (the default circles round the phases as they
// are), over where a loop conductor may stand.
MapaAreas mapa(const Problema& p, const campo::Datos& d, double suelo, double techo)
{
    // No height is allowed (the search refuses the problem): nothing to map.
    if (!(suelo <= techo)) return MapaAreas({d.primero, d.ultimo, suelo, suelo}, {}, {});
    std::vector<Rectangulo> rectangulos;
    for (const Rectangulo& r : p.rectangulos)
        rectangulos.push_back({r.izquierda - holgura, r.derecha + holgura, r.abajo - holgura, r.arriba + holgura});
    std::vector<Circulo> circulos;
    for (const Circulo& c : p.circulos) circulos.push_back({c.centro, radioGuardado(c)});
    return MapaAreas({d.primero, d.ultimo, suelo, techo}, rectangulos, circulos);
}

double suelo(const Problema& p)
{
    // The ground counts as a restriction at height 0, so with none the floor is 0.3 m;
    // restrictions at 4 and 6 m give 6.3 m.
    double s = holgura;
    for (double r : p.restricciones) s = std::max(s, r + holgura);
    return s;
}

} // namespace

Zonas::Zonas(const Problema& p)
    : d_(corredor(p)), suelo_(suelo(p)), techo_(p.alturaMaxima), mapa_(mapa(p, d_, suelo_, techo_))
{
}

bool Zonas::libre(Punto c) const
{
    const double e = toleranciaCota;
    // Written as a negated range so that a NaN coordinate, which fails every comparison, is
    // refused.
    if (!(c.x >= d_.primero - e && c.x <= d_.ultimo + e)) return false;
    if (!(c.y >= suelo_ - e && c.y <= techo_ + e)) return false;
    return !mapa_.prohibido(c);
}

bool Zonas::admite(const Solucion& s) const
{
    for (int i = 0; i < s.conductores; ++i) {
        if (!libre(s.c[i])) return false;
        for (int j = 0; j < i; ++j)
            if (distancia(s.c[i], s.c[j]) < separacionMinima) return false;
    }
    return true;
}

bool admisible(const Problema& p, const Solucion& s) { return Zonas(p).admite(s); }

} // namespace zk::optimo
