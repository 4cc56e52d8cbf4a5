/*
 * Makes the starting designs of the searches and thins them out. Starts come from loops around the
 * phases, a grid of flat loops and random draws, and only those with a finite field are kept.
 * Other functions derive new designs from given ones by mirroring, reordering or sending a
 * conductor to a corner, projecting each onto free ground before evaluating it. The selectors sort
 * by field and compare coordinates, so a design must carry the field of the conductor in use
 * before it reaches them.
 */
#include "optimo/inicios.h"

#include "optimo/azar.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace zk::optimo {

namespace {

// Sorted by abscissa and then by height, so that the first and last are the outermost phases and
// the order of the input does not matter.
std::vector<Punto> fasesOrdenadas(const Problema& p)
{
    std::vector<Punto> r;
    for (const campo::Fase& f : p.fases) r.push_back(f.p);
    std::sort(r.begin(), r.end(), [](const Punto& a, const Punto& b) { return a.x < b.x || (a.x == b.x && a.y < b.y); });
    return r;
}

} // namespace

// Points just outside the guarded edge of the areas, eight to each one taken, together with points
// on the edges of the box. Those beyond the box are dropped, but one may still lie within a
// neighbouring area, so designs built on them need projecting. Needs at least one phase.
std::vector<Punto> anclas(const Problema& p, const Caja& c)
{
    std::vector<Punto> r;
    const double margen = 0.01;
    // The circles crowd in thousands only in inputs at the bounds: a few hundred anchors do.
    const std::size_t salto = std::max<std::size_t>(1, p.circulos.size() / 64);
    for (std::size_t i = 0; i < p.circulos.size(); i += salto) {
        const Circulo& k = p.circulos[i];
        const double radio = radioGuardado(k) + margen;
        for (int a = 0; a < 8; ++a) {
            const double ang = campo::pi * a / 4;
            r.push_back({k.centro.x + radio * std::cos(ang), k.centro.y + radio * std::sin(ang)});
        }
    }
    const std::size_t saltoR = std::max<std::size_t>(1, p.rectangulos.size() / 32);
    for (std::size_t i = 0; i < p.rectangulos.size(); i += saltoR) {
        const Rectangulo& k = p.rectangulos[i];
        const double iz = k.izquierda - holgura - margen, de = k.derecha + holgura + margen;
        const double ab = k.abajo - holgura - margen, ar = k.arriba + holgura + margen;
        for (Punto q : {Punto{iz, ab}, Punto{iz, ar}, Punto{de, ab}, Punto{de, ar}, Punto{(iz + de) / 2, ar},
                        Punto{(iz + de) / 2, ab}, Punto{iz, (ab + ar) / 2}, Punto{de, (ab + ar) / 2}})
            r.push_back(q);
    }
    const std::vector<Punto> fases = fasesOrdenadas(p);
    const std::size_t saltoF = std::max<std::size_t>(1, fases.size() / 32);
    for (std::size_t i = 0; i < fases.size(); i += saltoF) {
        r.push_back({fases[i].x, c.yMin});
        r.push_back({fases[i].x, c.yMax});
    }
    for (double y : {c.yMin, c.yMax, fases.front().y}) {
        r.push_back({c.xMin, y});
        r.push_back({c.xMax, y});
    }
    std::vector<Punto> dentro;
    for (Punto q : r)
        if (q.x >= c.xMin && q.x <= c.xMax && q.y >= c.yMin && q.y <= c.yMax) dentro.push_back(q);
    return dentro;
}

// Starts in the order they are found, not sorted. The loops around the phases come first whatever
// `cuantas` is, so a very small request can be exceeded. Needs two conductors or more, since
// places are spread over n - 1 intervals.
std::vector<Diseno> muestras(Objetivo& o, std::size_t cuantas, std::size_t k, Siembra siembra)
{
    const Problema& p = o.problema();
    const int n = o.conductores();
    const std::size_t dim = o.dimension(), comps = o.compensaciones().size();
    const Caja& caja = o.caja();
    std::vector<Diseno> r;
    auto prueba = [&](std::vector<double> v) {
        Diseno s{std::move(v)};
        s.f = o.evalua(s.v, k);
        if (std::isfinite(s.f)) r.push_back(std::move(s));
    };

    const std::vector<Punto> fases = fasesOrdenadas(p);
    double radio = 0;
    for (const Circulo& c : p.circulos) radio = std::max(radio, radioGuardado(c));
    // Clears the widest guarded circle by 0.2 m when that circle is centred on a phase.
    const double aparte = radio + 0.2;
    for (double dy : {-aparte, aparte, 0.0}) {
        // `fc` fills the whole vector, but the coordinates are overwritten below, so it lasts only
        // in the compensations.
        for (double fc : {1.0, 0.7}) {
            // The outermost phases, then evenly spread ones, keep the line inside the loop.
            std::vector<double> v(dim, fc);
            for (int i = 0; i < n; ++i) {
                // Integer division picks the phases, both ends included: four conductors over six
                // phases take 0, 1, 3 and 5. At the phases' own height, the first half of the
                // conductors is moved left and the rest right.
                const std::size_t j = fases.size() == 1 ? 0 : std::size_t(i) * (fases.size() - 1) / std::size_t(n - 1);
                const double ladox = dy == 0.0 ? (i < n / 2 ? -aparte : aparte) : 0.0;
                v[2 * i] = std::clamp(fases[j].x + ladox, caja.xMin, caja.xMax);
                v[2 * i + 1] = std::clamp(fases[j].y + dy, caja.yMin, caja.yMax);
            }
            prueba(v);
        }
    }

    const Caja cerca{std::max(caja.xMin, fases.front().x - 10), std::min(caja.xMax, fases.back().x + 10), caja.yMin,
                     caja.yMax};
    // A grid of flat loops: the conductors evenly spread over a width, at one height, for
    // every centre, height and width of the grid within the line's reach.
    const double ancho = cerca.xMax - cerca.xMin, alto = cerca.yMax - cerca.yMin;
    // Sixteen steps across and ten up, but never finer than 1 m and 0.5 m: a reach 40 m wide is
    // walked every 2.5 m. The 1e-9 in the loops keeps the last step from being lost to rounding.
    const double pasoX = std::max(1.0, ancho / 16), pasoY = std::max(0.5, alto / 10);
    const std::size_t planas = cuantas / siembra.rejilla;
    for (double y = cerca.yMin; y <= cerca.yMax + 1e-9 && r.size() < planas; y += pasoY)
        for (double cx = cerca.xMin; cx <= cerca.xMax + 1e-9 && r.size() < planas; cx += pasoX)
            for (double w = std::max(1.0, pasoX); w <= ancho / 2 + 1e-9 && r.size() < planas; w += pasoX) {
                std::vector<double> v(dim, 1.0);
                for (int i = 0; i < n; ++i) {
                    // `w` is half the width: three conductors around cx = 0 with w = 2 stand at
                    // -2, 0 and 2.
                    v[2 * i] = cx - w + 2 * w * i / (n - 1);
                    v[2 * i + 1] = y;
                }
                if (o.admite(v)) prueba(std::move(v));
            }

    // Places drawn evenly over the whole space, half of them within the line's reach, then
    // conductors on the bounds, each moved onto free ground where it is not.
    Azar azar(0x5A1C0DE5ull + std::uint64_t(n));
    const std::vector<Punto> bordes = siembra.bordes ? anclas(p, caja) : std::vector<Punto>{};
    // Halfway between what is already kept and `cuantas`: with 200 of 1000 kept, open draws go on
    // to 600 and the bounds take over from there. The inner minimum stops the unsigned subtraction
    // from wrapping when more than `cuantas` are already kept.
    const std::size_t mitad = r.size() + (cuantas - std::min(cuantas, r.size())) / 2;
    const std::size_t intentos = cuantas * 20;
    // A projection looks at the areas a few times over: those draws are counted apart.
    std::size_t proyectadas = 0;
    for (std::size_t t = 0; t < intentos && r.size() < cuantas; ++t) {
        const bool enBordes = r.size() >= mitad && !bordes.empty();
        if (enBordes && ++proyectadas > 2 * cuantas) break;
        // Odd draws stay within the line's reach and even ones use the whole box; rejected draws
        // count in the alternation too.
        const Caja& c = (t % 2) ? cerca : caja;
        std::vector<double> v(dim);
        for (int i = 0; i < n; ++i) {
            Punto q{azar.uniforme(c.xMin, c.xMax), azar.uniforme(c.yMin, c.yMax)};
            // On the bounds, some conductors stay free: a loop leans on one bound or a few.
            if (enBordes && azar.uniforme(0, 1) < 0.7) q = bordes[azar.indice(bordes.size())];
            v[2 * i] = q.x;
            v[2 * i + 1] = q.y;
        }
        for (std::size_t j = 0; j < comps; ++j) v[2 * n + j] = azar.uniforme(0.3, 1.0);
        if (enBordes) v = o.proyecta(std::move(v));
        // A draw in a forbidden place costs no evaluation.
        if (!o.admite(v)) continue;
        prueba(std::move(v));
    }
    return r;
}

// New designs only: the ones given are not repeated in the result. The compensations keep their
// slots while the places move, so a reordered loop is a different design even over the same
// points. With other than three or four conductors, only the mirror image is tried.
std::vector<Diseno> variantes(Objetivo& o, const std::vector<Diseno>& disenos, std::size_t k)
{
    // The sum of the box's ends, twice its middle: in a box from -30 to 50 it is 20, and a
    // conductor at 5 goes to 15, as far from the middle at 10.
    const double medio = o.caja().xMin + o.caja().xMax;
    const std::size_t coords = 2 * std::size_t(o.conductores());
    // The conductors' new order: the mirror keeps it.
    std::vector<std::vector<std::size_t>> ordenes;
    if (o.conductores() == 3) ordenes = {{1, 0, 2}, {0, 2, 1}};
    if (o.conductores() == 4) ordenes = {{0, 2, 1, 3}, {0, 3, 1, 2}};
    std::vector<Diseno> r;
    const auto prueba = [&](std::vector<double> v) {
        Diseno d{o.proyecta(std::move(v))};
        d.f = o.evalua(d.v, k);
        if (std::isfinite(d.f)) r.push_back(std::move(d));
    };
    for (const Diseno& s : disenos) {
        std::vector<double> v = s.v;
        for (std::size_t i = 0; i < coords; i += 2) v[i] = medio - v[i];
        prueba(std::move(v));
        for (const std::vector<std::size_t>& orden : ordenes) {
            std::vector<double> w = s.v;
            for (std::size_t i = 0; i < orden.size(); ++i) {
                w[2 * i] = s.v[2 * orden[i]];
                w[2 * i + 1] = s.v[2 * orden[i] + 1];
            }
            prueba(std::move(w));
        }
    }
    return r;
}

// Each conductor in turn goes to each corner of the box while the others stay: three conductors
// make 12 trials per design. The corner may be forbidden, hence the projection.
std::vector<Diseno> saltos(Objetivo& o, const std::vector<Diseno>& disenos, std::size_t k)
{
    const Caja& c = o.caja();
    std::vector<Diseno> r;
    for (const Diseno& s : disenos)
        for (std::size_t i = 0; i < std::size_t(o.conductores()); ++i)
            for (Punto q : {Punto{c.xMin, c.yMax}, Punto{c.xMax, c.yMax}, Punto{c.xMin, c.yMin}, Punto{c.xMax, c.yMin}}) {
                std::vector<double> v = s.v;
                v[2 * i] = q.x;
                v[2 * i + 1] = q.y;
                Diseno d{o.proyecta(std::move(v))};
                d.f = o.evalua(d.v, k);
                if (std::isfinite(d.f)) r.push_back(std::move(d));
            }
    return r;
}

// Compares coordinate by coordinate, not by distance: a conductor moved 0.9 m both ways still
// counts as the same place. Conductors are matched by index, so the same points in another order
// can count as apart. Entries past `coordenadas` are ignored.
bool juntos(const std::vector<double>& a, const std::vector<double>& b, std::size_t coordenadas)
{
    for (std::size_t i = 0; i < coordenadas; ++i)
        if (std::abs(a[i] - b[i]) > 1.0) return false;
    return true;
}

// Going from the lowest field up, each design is compared with those already kept, so the best of
// a cluster stands for it. `cuantos` must be at least one, as the count is checked after a design
// is added.
std::vector<Diseno> distintos(std::vector<Diseno> disenos, std::size_t coordenadas, std::size_t cuantos)
{
    std::stable_sort(disenos.begin(), disenos.end(), [](const Diseno& a, const Diseno& b) { return a.f < b.f; });
    std::vector<Diseno> r;
    for (Diseno& s : disenos) {
        const bool repetido = std::any_of(r.begin(), r.end(), [&](const Diseno& o) { return juntos(o.v, s.v, coordenadas); });
        if (!repetido) r.push_back(std::move(s));
        if (r.size() == cuantos) break;
    }
    return r;
}

// Half the places go to the best distinct designs and the rest are spread over the best tenth,
// which keeps some variety for the search. The result can fall short of `cuantos`, and is not
// sorted as a whole.
std::vector<Diseno> variados(std::vector<Diseno> disenos, std::size_t coordenadas, std::size_t cuantos)
{
    std::stable_sort(disenos.begin(), disenos.end(), [](const Diseno& a, const Diseno& b) { return a.f < b.f; });
    // Passed as a copy, because `distintos` moves designs out of its list and the sorted one is
    // read again below.
    std::vector<Diseno> r = distintos(disenos, coordenadas, (cuantos + 1) / 2);
    const std::size_t decimo = std::max<std::size_t>(disenos.size() / 10, 1), resto = cuantos - r.size();
    std::vector<Diseno> repartidos;
    // With 1000 designs and `cuantos` 10, five are kept first, `decimo` is 100 and `resto` is 5,
    // so the places taken are 5, 24, 43, 62 and 81. When the tenth is no larger than `resto`,
    // nothing is spread, which also keeps the unsigned difference from wrapping.
    for (std::size_t i = 0; i < resto && decimo > resto; ++i) repartidos.push_back(disenos[resto + i * (decimo - resto) / resto]);
    for (Diseno& s : distintos(std::move(repartidos), coordenadas, resto)) r.push_back(std::move(s));
    return r;
}

} // namespace zk::optimo
