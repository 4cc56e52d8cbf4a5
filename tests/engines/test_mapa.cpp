// The map of forbidden areas answers as a look at every area would, wherever the point and
// however large the areas, while a check looks at only a few of them.
#include "optimo/busqueda.h"
#include "optimo/mapa.h"
#include "optimo_limites.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <vector>

using namespace zk::optimo;
using zk::campo::Punto;

namespace {

struct Forma {
    const char* nombre;
    Rectangulo recinto;
    std::vector<Rectangulo> rectangulos;
    std::vector<Circulo> circulos;
};
void PrintTo(const Forma& f, std::ostream* os) { *os << f.nombre; }

bool enAlguna(const Forma& f, Punto p)
{
    for (const Rectangulo& r : f.rectangulos)
        if (r.izquierda < p.x && p.x < r.derecha && p.y > r.abajo && p.y < r.arriba) return true;
    for (const Circulo& c : f.circulos)
        if (std::hypot(p.x - c.centro.x, p.y - c.centro.y) < c.radio) return true;
    return false;
}

class Azar {
public:
    double entre(double a, double b)
    {
        z_ = z_ * 6364136223846793005ull + 1442695040888963407ull;
        return a + (b - a) * double(z_ >> 11) * 0x1.0p-53;
    }

private:
    std::uint64_t z_ = 99;
};

Forma desordenada()
{
    Forma f{"muchas_pequenas", {-30, 30, 0.8, 18}, {}, {}};
    Azar a;
    for (int i = 0; i < 1000; ++i) {
        const double x = a.entre(-30, 30), y = a.entre(0, 18);
        f.rectangulos.push_back({x, x + a.entre(0.05, 3), y, y + a.entre(0.05, 2)});
    }
    for (int i = 0; i < 4000; ++i) f.circulos.push_back({{a.entre(-35, 35), a.entre(-2, 20)}, a.entre(0.3, 1.5)});
    return f;
}

// Edges on whole metres, where the cells are cut, and circles given twice.
Forma enRejilla()
{
    Forma f{"bordes_en_los_cortes", {0, 64, 0, 64}, {}, {}};
    Azar a;
    for (int i = 0; i < 150; ++i) {
        const double x = std::floor(a.entre(0, 60)), y = std::floor(a.entre(0, 60));
        f.rectangulos.push_back({x, x + std::floor(a.entre(1, 5)), y, y + std::floor(a.entre(1, 5))});
    }
    for (int i = 0; i < 40; ++i) {
        const Circulo c{{std::floor(a.entre(0, 64)), std::floor(a.entre(0, 64))}, std::floor(a.entre(1, 4))};
        f.circulos.push_back(c);
        f.circulos.push_back(c);
    }
    return f;
}

const Forma kFormas[] = {
    desordenada(),
    // Areas far larger than the box, crossing it along one edge, or covering it whole.
    {"circulo_enorme_y_franja", {-30, 30, 0.8, 1e6}, {{-1e5, 1e5, 5, 5.6}}, {{{0, 5e5 + 2}, 5e5}, {{3, 1}, 0.31}}},
    {"circulo_lejano", {-30, 30, 0.8, 18}, {}, {{{1e200, 9}, 2e200}, {{-1e150, 9}, 1e150}}},
    {"todo_prohibido", {-30, 30, 0.8, 18}, {{-40, 40, 0, 20}}, {}},
    enRejilla(),
};

class Mapa : public ::testing::TestWithParam<Forma> {};

TEST_P(Mapa, AnswersAsEveryAreaWouldAtEveryPoint)
{
    const Forma& f = GetParam();
    const MapaAreas m(f.recinto, f.rectangulos, f.circulos);
    const Rectangulo& r = f.recinto;
    // Points anywhere, and on the centimetres the search rounds to.
    Azar a;
    const double alto = std::min(r.arriba, r.abajo + 40);
    for (int i = 0; i < 200000; ++i) {
        Punto p{a.entre(r.izquierda, r.derecha), a.entre(r.abajo, alto)};
        if (i % 2) p = {std::round(p.x * 100) / 100, std::round(p.y * 100) / 100};
        ASSERT_EQ(m.prohibido(p), enAlguna(f, p)) << p.x << ", " << p.y;
    }
    // Every half metre: on the edges that lie there, and on the cells' cuts.
    for (double x = std::ceil(r.izquierda); x <= r.derecha; x += 0.5)
        for (double y = std::ceil(r.abajo); y <= std::min(alto, 64.0); y += 0.5)
            ASSERT_EQ(m.prohibido({x, y}), enAlguna(f, {x, y})) << x << ", " << y;
    EXPECT_LE(m.mayorVisita(), 8u);
}

INSTANTIATE_TEST_SUITE_P(Formas, Mapa, ::testing::ValuesIn(kFormas),
                         [](const auto& info) { return std::string(info.param.nombre); });

// Crowds of edges: slivers 1 cm apart along a corridor, more than the cutting's share of cells
// can separate; slivers stacked within 1 cm, whose edges no centimetre cell separates; circles whose edges all pass within a centimetre of one ring. Whatever
// crowds a cell, a free place stays free: the points are drawn where the edges crowd.
Forma laminas(const char* nombre, double separacion, double grueso)
{
    Forma f{nombre, {-40, 40, 0.8, 18}, {}, {}};
    for (int k = 0; k < 1000; ++k)
        f.rectangulos.push_back({-38, 38, 4 + separacion * k, 4 + separacion * k + grueso});
    return f;
}

Forma anillo()
{
    Forma f{"anillo_apinado", {-30, 30, 0.8, 40}, {}, {}};
    for (int k = 0; k < 4000; ++k) {
        const double a = 2 * 3.14159265358979 * k / 4000;
        f.circulos.push_back({{0.002 * std::cos(a), 20 + 0.002 * std::sin(a)}, 6 + 0.001 * (k % 7)});
    }
    return f;
}

struct Apinada {
    Forma forma;
    Rectangulo donde; // where the edges crowd
};
void PrintTo(const Apinada& a, std::ostream* os) { *os << a.forma.nombre; }

class MapaApinado : public ::testing::TestWithParam<Apinada> {};

TEST_P(MapaApinado, ACrowdOfEdgesForbidsNoFreePlace)
{
    const Forma& f = GetParam().forma;
    const Rectangulo& r = GetParam().donde;
    const MapaAreas m(f.recinto, f.rectangulos, f.circulos);
    Azar a;
    std::size_t libres = 0;
    for (int i = 0; i < 20000; ++i) {
        Punto p{a.entre(r.izquierda, r.derecha), a.entre(r.abajo, r.arriba)};
        if (i % 2) p = {std::round(p.x * 100) / 100, std::round(p.y * 100) / 100};
        const bool prohibido = enAlguna(f, p);
        libres += !prohibido;
        ASSERT_EQ(m.prohibido(p), prohibido) << p.x << ", " << p.y;
    }
    EXPECT_GT(libres, 1000u);
}

INSTANTIATE_TEST_SUITE_P(Formas, MapaApinado,
                         ::testing::Values(Apinada{laminas("laminas_separadas", 0.01, 0.001), {-39, 39, 3.9, 14.1}},
                                           Apinada{laminas("laminas_juntas", 1e-5, 0.02), {-39, 39, 3.95, 4.08}},
                                           Apinada{anillo(), {-6.1, 6.1, 13.9, 26.1}}),
                         [](const auto& info) { return std::string(info.param.forma.nombre); });

// The optimiser's inputs at the bounds: however wide or crowded, a check of one conductor
// looks at a handful of areas, not at every one a search by position would meet.
TEST(MapaEnLosLimites, ACheckLooksAtAFewAreas)
{
    for (int caso = 0; caso < 4; ++caso) {
        SCOPED_TRACE(caso);
        EXPECT_LE(Zonas(problemaEnLosLimites(caso)).mayorVisita(), 8u);
    }
}

} // namespace
