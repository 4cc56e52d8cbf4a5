#include "optimo/colocacion.h"

#include <algorithm>
#include <cmath>
#include <tuple>
#include <vector>

namespace zk::optimo {

namespace {

double nanometro(double v) { return std::round(v * 1e9) / 1e9; }

Problema trasladado(const Problema& p, double signo, double desplazamiento)
{
    Problema r = p;
    const auto x = [&](double v) { return nanometro(signo * v - desplazamiento); };
    for (campo::Fase& f : r.fases) f.p.x = x(f.p.x);
    for (Rectangulo& k : r.rectangulos) {
        const double a = x(k.izquierda), b = x(k.derecha);
        k.izquierda = std::min(a, b);
        k.derecha = std::max(a, b);
    }
    for (Circulo& c : r.circulos) c.centro.x = x(c.centro.x);
    return r;
}

// Everything the search's places depend on, in an order of its own.
using Firma = std::vector<std::tuple<int, double, double, double, double>>;

Firma firma(const Problema& p)
{
    Firma r;
    for (const campo::Fase& f : p.fases) r.emplace_back(0, f.p.x, f.p.y, f.intensidad, f.fase);
    for (const Rectangulo& k : p.rectangulos) r.emplace_back(1, k.izquierda, k.derecha, k.abajo, k.arriba);
    for (const Circulo& c : p.circulos) r.emplace_back(2, c.centro.x, c.centro.y, c.radio, c.sinHolgura ? 1 : 0);
    std::sort(r.begin(), r.end());
    return r;
}

} // namespace

Colocacion colocacion(const Problema& p)
{
    // Each way round, the phase farthest to the left to the centimetre: a move along the line by
    // whole centimetres moves it as much, and the mirror image's is the other way's.
    const auto primera = [&](double signo) {
        double m = signo * p.fases.front().p.x;
        for (const campo::Fase& f : p.fases) m = std::min(m, signo * f.p.x);
        return std::round(m * 100) / 100;
    };
    const Colocacion derecho{primera(1), false}, espejo{primera(-1), true};
    return firma(colocado(p, espejo)) < firma(colocado(p, derecho)) ? espejo : derecho;
}

Problema colocado(const Problema& p, const Colocacion& c) { return trasladado(p, c.espejo ? -1 : 1, c.desplazamiento); }

Solucion devuelta(Solucion s, const Colocacion& c)
{
    // In whole centimetres, so that the place is the decimal the answer writes.
    const double centimetros = std::round(c.desplazamiento * 100);
    for (int i = 0; i < s.conductores; ++i) {
        const double x = std::round(s.c[i].x * 100) + centimetros;
        s.c[i].x = (c.espejo ? -x : x) / 100;
    }
    return s;
}

} // namespace zk::optimo
