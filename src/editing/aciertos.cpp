/*
 * Decides whether a canvas point lands on an element or a loop. The record's metres are brought
 * into canvas twips with the scale and left bound held in the point, and the comparison is made
 * there. Conductors go by the distance to their centres, restrictions by height alone and
 * obstacles by their outline.
 */
#include "aciertos.h"

#include "platform/numeros.h"

#include <cmath>

namespace zk::aciertos {

namespace {

double distancia(const PuntoLienzo& p, double xm, double ym)
{
    const double dx = p.xLienzo(xm) - p.x, dy = p.hLienzo(ym) - p.h;
    return std::sqrt(dx * dx + dy * dy);
}

// Simplex conductors are hit up to 100 twips included; bundle conductors only below 100.
bool algunCentro(const PuntoLienzo& p, const Subconductores& subs, bool incluyeLimite)
{
    for (const Subconductor& s : subs) {
        const double d = distanciaRedondeada(p, s.x, s.y);
        // The distance is already whole here: 100.5 rounds to 100 and hits a simplex conductor,
        // while 99.5 rounds to 100 and misses a bundle.
        if (incluyeLimite ? d <= 100 : d < 100) return true;
    }
    return false;
}

// Distances to the conductors the loop has; false when it has no such number of them or a
// coordinate does not parse.
template <class Prueba>
bool algunConductor(const PuntoLienzo& p, const Lazo& l, Prueba prueba)
{
    const int cuantos = l.conductores();
    const QString* xs[4] = {&l.x1, &l.x2, &l.x3, &l.x4};
    const QString* ys[4] = {&l.y1, &l.y2, &l.y3, &l.y4};
    bool hit = false;
    for (int i = 0; i < cuantos; ++i) {
        // A pair that does not parse is passed over; the loop can still be hit on its other
        // conductors.
        const auto x = num::aFloat(*xs[i]), y = num::aFloat(*ys[i]);
        if (x && y && prueba(distancia(p, *x, *y))) hit = true;
    }
    return hit;
}

} // namespace

double distanciaRedondeada(const PuntoLienzo& p, double xm, double ym) { return num::redondea(distancia(p, xm, ym)); }

bool toca(const PuntoLienzo& p, const RestriccionHorizontal& r)
{
    return std::fabs(float(p.h - double(r.y * p.escala))) < 100;
}

bool toca(const PuntoLienzo& p, const FaseSimplex& f) { return algunCentro(p, subconductores(f), true); }
bool toca(const PuntoLienzo& p, const FaseDuplex& f) { return algunCentro(p, subconductores(f), false); }
bool toca(const PuntoLienzo& p, const FaseTriplex& f) { return algunCentro(p, subconductores(f), false); }
bool toca(const PuntoLienzo& p, const FaseCuadruplex& f) { return algunCentro(p, subconductores(f), false); }

bool toca(const PuntoLienzo& p, const ObstaculoNormal& o)
{
    const float L = (o.x - p.xminima) * p.escala, R = (o.x + o.anchura - p.xminima) * p.escala;
    const float T = p.escala * o.altura;
    // The sides are excluded and the top included, with no lower limit, so a point below the
    // ground line between the sides also hits.
    return L < p.x && p.x < R && p.h <= T;
}

bool toca(const PuntoLienzo& p, const ObstaculoElevado& o)
{
    const float L = (o.x - p.xminima) * p.escala, R = (o.x + o.anchura - p.xminima) * p.escala;
    // With distanciaSuelo 2, inferior 1, altura 3 and 100 twips per metre, the body runs from 300
    // to 600.
    const float B = (o.distanciaSuelo + o.inferior) * p.escala;
    const float T = (o.distanciaSuelo + o.inferior + o.altura) * p.escala;
    return L <= p.x && p.x <= R && B <= p.h && p.h <= T;
}

bool tocaLazoParaEditar(const PuntoLienzo& p, const Lazo& l)
{
    // At 149.5 twips the rounding gives 150 and the editor misses, where the deleter still hits.
    return algunConductor(p, l, [](double d) { return num::redondea(d) < 150; });
}

bool tocaLazoParaBorrar(const PuntoLienzo& p, const Lazo& l)
{
    return algunConductor(p, l, [](double d) { return float(d) < 150; });
}

} // namespace zk::aciertos
