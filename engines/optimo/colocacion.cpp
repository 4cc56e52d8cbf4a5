#include "optimo/colocacion.h"

#include <algorithm>
#include <cmath>

namespace zk::optimo {

namespace {

double nanometro(double v) { return std::round(v * 1e9) / 1e9; }

} // namespace

Colocacion colocacion(const Problema& p)
{
    // The phases' ends in whole centimetres: a move along the line by whole centimetres moves
    // both, and their middle, as much.
    double a = p.fases.front().p.x, b = a;
    for (const campo::Fase& f : p.fases) {
        a = std::min(a, f.p.x);
        b = std::max(b, f.p.x);
    }
    return {std::floor((std::round(a * 100) + std::round(b * 100)) / 2) / 100};
}

Problema colocado(const Problema& p, const Colocacion& c)
{
    Problema r = p;
    const auto x = [&](double v) { return nanometro(v - c.desplazamiento); };
    for (campo::Fase& f : r.fases) f.p.x = x(f.p.x);
    for (Rectangulo& k : r.rectangulos) {
        k.izquierda = x(k.izquierda);
        k.derecha = x(k.derecha);
    }
    for (Circulo& k : r.circulos) k.centro.x = x(k.centro.x);
    return r;
}

Solucion devuelta(Solucion s, const Colocacion& c)
{
    // In whole centimetres, so that the place is the decimal the answer writes.
    const double centimetros = std::round(c.desplazamiento * 100);
    for (int i = 0; i < s.conductores; ++i) s.c[i].x = (std::round(s.c[i].x * 100) + centimetros) / 100;
    return s;
}

} // namespace zk::optimo
