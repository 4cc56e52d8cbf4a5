// A design projected onto free ground, as every strategy of the search hands it on: conductors
// too close pushed apart, each out of the area it stands in and into the box, by no more than
// it takes; the factors held to 0..1.
#include "optimo/objetivo.h"
#include "optimo/problema.h"
#include "optimo_limites.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

using namespace zk::optimo;
using zk::campo::Punto;

namespace {

// A flat line at 20 m over a forbidden rectangle, with no circles file; towers of 30 m.
Problema problema(int conductores)
{
    return leido({conductores,
                  "f=50:\r\nConductores:\r\n-5;20;500;0;1:\r\n0;20;500;-120;1:\r\n5;20;500;120;1:\r\nObstaculos:\r\n"
                  "10;14;5;9:\r\n",
                  "Hawk;0,1194;0,00881;\r\n", "P;30;1;\r\n", std::nullopt});
}

Punto conductor(const std::vector<double>& v, int i) { return {v[2 * std::size_t(i)], v[2 * std::size_t(i) + 1]}; }
double distancia(Punto a, Punto b) { return std::hypot(a.x - b.x, a.y - b.y); }

// Far enough apart that the grid's centimetres keep them so.
constexpr double kApartados = separacionMinima + 0.005;

// Conductors closer than the separation, on free ground away from every bound: each moves away
// from the others, about as far as each other, the pair no farther than it takes together.
TEST(Proyeccion, ConductorsTooCloseArePushedApart)
{
    const struct {
        const char* nombre;
        std::vector<Punto> c;
    } casos[] = {
        {"dos_juntos", {{-20, 10}, {-19.8, 10}}},
        {"dos_en_diagonal", {{-20, 10}, {-19.9, 10.25}}},
        {"dos_en_vertical", {{20, 12}, {20, 12.45}}},
        {"dos_en_un_punto", {{-20, 10}, {-20, 10}}},
        {"tres_en_fila", {{-20, 10}, {-19.7, 10}, {-19.4, 10}}},
        {"cuatro_en_cuadro", {{20, 3}, {20.3, 3}, {20, 3.3}, {20.3, 3.3}}},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nombre);
        const int n = int(c.c.size());
        const Problema p = problema(n);
        const Objetivo o(p);
        std::vector<double> v(o.dimension(), 0.5);
        for (int i = 0; i < n; ++i) {
            v[2 * std::size_t(i)] = c.c[std::size_t(i)].x;
            v[2 * std::size_t(i) + 1] = c.c[std::size_t(i)].y;
        }
        const std::vector<double> w = o.proyecta(v);
        EXPECT_TRUE(o.admite(w));
        for (int i = 0; i < n; ++i)
            for (int j = 0; j < i; ++j) EXPECT_GE(distancia(conductor(w, i), conductor(w, j)), kApartados) << i << ", " << j;
        if (n != 2) continue;
        const Punto a = conductor(v, 0), b = conductor(v, 1), a2 = conductor(w, 0), b2 = conductor(w, 1);
        const double da = distancia(a, a2), db = distancia(b, b2), falta = separacionMinima - distancia(a, b);
        EXPECT_GT(da, 0.25 * falta);
        EXPECT_GT(db, 0.25 * falta);
        EXPECT_LE(da + db, falta + 0.03);
        // Away from each other: along the line from the other one.
        if (distancia(a, b) > 0) {
            EXPECT_GT((a2.x - a.x) * (a.x - b.x) + (a2.y - a.y) * (a.y - b.y), 0);
            EXPECT_GT((b2.x - b.x) * (b.x - a.x) + (b2.y - b.y) * (b.y - a.y), 0);
        } else {
            EXPECT_LT((a2.x - a.x) * (b2.x - b.x) + (a2.y - a.y) * (b2.y - b.y), 0) << "both the same way";
        }
    }
}

// One conductor in a forbidden place or out of the box, the other free: it alone moves, to just
// beyond the edge it was nearest, or onto the box's edge; the factors into 0..1.
TEST(Proyeccion, AConductorOffFreeGroundComesJustOntoIt)
{
    const Problema p = problema(2);
    const Objetivo o(p);
    const Caja& caja = o.caja();
    const Rectangulo grande{9.7, 14.3, 4.7, 9.3}; // the rectangle grown by the clearance
    const auto fueraDe = [&](Punto q) {
        const double dx = std::max(grande.izquierda - q.x, q.x - grande.derecha);
        const double dy = std::max(grande.abajo - q.y, q.y - grande.arriba);
        return std::max(dx, dy);
    };
    const auto deFase = [&](Punto q) {
        double m = INFINITY;
        for (const auto& f : p.fases) m = std::min(m, distancia(q, f.p));
        return m;
    };
    const struct {
        const char* nombre;
        Punto c;
        Punto esperado; // NAN where the test measures the edge instead
        double factor, factorEsperado;
    } casos[] = {
        {"en_el_rectangulo", {12, 4.9}, {NAN, NAN}, 1.7, 1},
        {"en_el_rectangulo_junto_a_su_lado", {14.2, 8}, {NAN, NAN}, -0.4, 0},
        {"junto_a_una_fase", {0.3, 19.5}, {NAN, NAN}, 0.4, 0.4},
        {"en_una_fase", {-5, 20}, {NAN, NAN}, 0, 0},
        {"bajo_el_suelo", {-20, -3}, {-20, caja.yMin}, 1, 1},
        {"sobre_el_poste", {-20, 45}, {-20, caja.yMax}, 0.999, 0.999},
        {"antes_de_la_linea", {-80, 10}, {caja.xMin, 10}, 0.5, 0.5},
        {"tras_la_linea_y_alto", {80, 100}, {caja.xMax, caja.yMax}, 0.5, 0.5},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nombre);
        const Punto libre{-25, 10};
        const std::vector<double> v{c.c.x, c.c.y, libre.x, libre.y, c.factor};
        const std::vector<double> w = o.proyecta(v);
        EXPECT_TRUE(o.admite(w));
        EXPECT_EQ(conductor(w, 1).x, libre.x);
        EXPECT_EQ(conductor(w, 1).y, libre.y);
        EXPECT_EQ(w[4], c.factorEsperado);
        const Punto q = conductor(w, 0);
        if (!std::isnan(c.esperado.x)) {
            EXPECT_EQ(q.x, c.esperado.x);
            EXPECT_EQ(q.y, c.esperado.y);
        } else if (deFase(c.c) < distanciaFaseDefecto) {
            // 1 m from the phase, the clearance not added.
            EXPECT_GT(deFase(q), distanciaFaseDefecto) << q.x << ", " << q.y;
            EXPECT_LE(deFase(q), distanciaFaseDefecto + 0.02) << q.x << ", " << q.y;
        } else {
            EXPECT_GT(fueraDe(q), 0) << q.x << ", " << q.y;
            EXPECT_LE(fueraDe(q), 0.02) << q.x << ", " << q.y;
            EXPECT_LE(distancia(q, c.c), -fueraDe(c.c) + 0.02) << "the nearest edge";
        }
    }
}

} // namespace
