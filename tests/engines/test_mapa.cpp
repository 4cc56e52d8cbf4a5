// The map of forbidden areas answers as a look at every area would, wherever the point and
// however large the areas, while a check looks at only a few of them.
#include "optimo/busqueda.h"
#include "optimo/mapa.h"
#include "optimo_limites.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <optional>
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

// From p to an area's edge: below 0 inside, the distance outside.
double aBorde(const Rectangulo& r, Punto p)
{
    const double dx = std::max(r.izquierda - p.x, p.x - r.derecha), dy = std::max(r.abajo - p.y, p.y - r.arriba);
    if (dx <= 0 && dy <= 0) return std::max(dx, dy);
    return std::hypot(std::max(dx, 0.0), std::max(dy, 0.0));
}
double aBorde(const Circulo& c, Punto p) { return std::hypot(p.x - c.centro.x, p.y - c.centro.y) - c.radio; }

double aBorde(const Forma& f, Punto p)
{
    double m = INFINITY;
    for (const Rectangulo& r : f.rectangulos) m = std::min(m, aBorde(r, p));
    for (const Circulo& c : f.circulos) m = std::min(m, aBorde(c, p));
    return m;
}

// Where a point in a forbidden area is led out of it: the way out of every area, repeated as a
// caller repeats it where areas overlap, and how far it took the point. Nothing where p is free.
struct Salido {
    Punto p;
    int pasos = 0;
    bool libre = false;
};
template <class Mapa>
Salido sale(const Mapa& m, Punto p, const Rectangulo& recinto, double margen)
{
    Salido s{p};
    for (; s.pasos < 8; ++s.pasos) {
        const std::optional<Punto> q = m.salida(s.p, recinto, margen);
        if (!q) {
            s.libre = true;
            break;
        }
        s.p = *q;
    }
    return s;
}

struct CasoSalida {
    Forma forma;
    Punto p;
    // How far it may move, margin aside: the shortest way out that stays in the box; where one
    // way out leads into another area, each area's in turn.
    double recorrido;
    int pasos = 1; // the steps it takes
};
void PrintTo(const CasoSalida& c, std::ostream* os) { *os << c.forma.nombre; }

constexpr Rectangulo kRecinto{-50, 50, 0.3, 40};
const std::vector<Circulo> kCirculo{{{0, 10}, 2}};
const std::vector<Rectangulo> kRectangulo{{-3, 5, 4, 8}};

const CasoSalida kSalidas[] = {
    {{"circulo", kRecinto, {}, kCirculo}, {0.5, 10.2}, 2 - std::hypot(0.5, 0.2)},
    {{"circulo_su_centro", kRecinto, {}, kCirculo}, {0, 10}, 2},
    {{"circulo_junto_al_borde", kRecinto, {}, kCirculo}, {0, 11.999}, 0.001},
    {{"circulo_en_diagonal", kRecinto, {}, kCirculo}, {-1.4, 8.6}, 2 - std::hypot(1.4, 1.4)},
    {{"circulo_pequeno", kRecinto, {}, {{{20, 20}, 0.05}}}, {20.01, 20.02}, 0.05 - std::hypot(0.01, 0.02)},
    {{"rectangulo_por_dentro", kRecinto, kRectangulo, {}}, {1, 6.5}, 1.5},
    {{"rectangulo_junto_a_la_izquierda", kRecinto, kRectangulo, {}}, {-2.9, 6}, 0.1},
    {{"rectangulo_junto_a_la_derecha", kRecinto, kRectangulo, {}}, {4.95, 5.5}, 0.05},
    {{"rectangulo_junto_al_fondo", kRecinto, kRectangulo, {}}, {0, 4.02}, 0.02},
    {{"rectangulo_junto_a_lo_alto", kRecinto, kRectangulo, {}}, {1, 7.999}, 0.001},
    {{"rectangulo_en_su_esquina", kRecinto, kRectangulo, {}}, {4.97, 7.98}, 0.02},
    // The way out under the rectangle leaves the box: over it instead.
    {{"rectangulo_sobre_el_suelo", kRecinto, {{-10, 10, 0, 1.5}}, {}}, {0, 0.5}, 1},
    // Out of one area into another, then out of that one.
    {{"circulo_en_un_rectangulo", kRecinto, {{-4, 4, 6, 14}}, kCirculo}, {0, 10.2}, 3.8, 2},
    {{"rectangulos_en_ele", kRecinto, {{0, 10, 0, 2}, {8, 10, 0, 10}}, {}}, {9, 1.5}, 1.5, 2},
    {{"circulos_de_un_haz", kRecinto, {}, {{{-0.2, 10}, 0.8}, {{0.2, 10}, 0.8}}}, {0.05, 10.1}, 0.95, 2},
    {{"circulo_que_corta_un_rectangulo", kRecinto, {{1, 6, 9, 11}}, kCirculo}, {1.5, 10.3}, 1.9, 3},
};

class Salida : public ::testing::TestWithParam<CasoSalida> {};

// The point comes out just beyond the edge, by the margin asked and no more than a couple of
// centimetres beyond it, having moved no farther than the way out and that margin; out of every
// area, within the box.
TEST_P(Salida, APointInAnAreaComesOutJustBeyondItsEdge)
{
    const CasoSalida& c = GetParam();
    const Forma& f = c.forma;
    const MapaAreas m(f.recinto, f.rectangulos, f.circulos);
    ASSERT_TRUE(enAlguna(f, c.p));
    for (double margen : {0.0072, 0.05}) {
        SCOPED_TRACE(margen);
        const Salido s = sale(m, c.p, f.recinto, margen);
        ASSERT_TRUE(s.libre) << "still in an area at " << s.p.x << ", " << s.p.y;
        EXPECT_LE(s.pasos, c.pasos);
        EXPECT_FALSE(enAlguna(f, s.p)) << s.p.x << ", " << s.p.y;
        const double fuera = aBorde(f, s.p);
        EXPECT_GT(fuera, 0) << s.p.x << ", " << s.p.y;
        EXPECT_LE(fuera, margen + 0.02) << s.p.x << ", " << s.p.y;
        EXPECT_LE(std::hypot(s.p.x - c.p.x, s.p.y - c.p.y), c.recorrido + s.pasos * margen + 1e-9)
            << s.p.x << ", " << s.p.y;
        EXPECT_TRUE(s.p.x >= f.recinto.izquierda && s.p.x <= f.recinto.derecha && s.p.y >= f.recinto.abajo &&
                    s.p.y <= f.recinto.arriba)
            << s.p.x << ", " << s.p.y;
    }
}

INSTANTIATE_TEST_SUITE_P(Areas, Salida, ::testing::ValuesIn(kSalidas),
                         [](const auto& info) { return std::string(info.param.forma.nombre); });

// A free point, on an edge included, has no way out to take.
TEST(Salida, AFreePointHasNone)
{
    const Forma f{"", kRecinto, kRectangulo, kCirculo};
    const MapaAreas m(f.recinto, f.rectangulos, f.circulos);
    for (Punto p : {Punto{0, 20}, Punto{-3, 6}, Punto{5, 4}, Punto{1, 8}, Punto{2, 10}, Punto{0, 12}, Punto{-2.01, 10}})
        EXPECT_FALSE(m.salida(p, kRecinto, 0.0072)) << p.x << ", " << p.y;
}

// The optimiser's areas are those of its problem grown by the clearance, but for the distance
// kept from each phase without a circles file: a point inside one comes out just beyond it.
TEST(Salida, OutOfTheAreasAsTheSearchKeepsClearOfThem)
{
    Problema p;
    leeOptimizar("f=50:\r\nConductores:\r\n-5;20;500;0;1:\r\n0;20;500;-120;1:\r\n5;20;500;120;1:\r\nObstaculos:\r\n"
                 "10;14;5;9:\r\n",
                 "optimizar.txt", p);
    p.alturaMaxima = 30;
    Problema conArchivo = p;
    for (const auto& f : p.fases) p.circulos.push_back(circuloFase(f.p));
    conArchivo.circulos = leeCirculos("-5;20;2;\r\n0;20;2;\r\n5;20;2;\r\n", "circulos.txt");
    const struct {
        const char* nombre;
        const Problema& problema;
        Punto p;
        Punto centro;      // of the circle left, or none
        double distancia;  // from its centre, or from the rectangle's edge, kept
    } casos[] = {
        {"fase_sin_archivo", p, {-5, 19.2}, {-5, 20}, 1.0},
        {"fase_sin_archivo_junto_al_borde", p, {0.7, 19.4}, {0, 20}, 1.0},
        {"circulo_del_archivo", conArchivo, {5, 18.95}, {5, 20}, 1.3},
        {"rectangulo", p, {12, 4.8}, {NAN, NAN}, 0.3},
        {"rectangulo_dentro", p, {13.9, 7}, {NAN, NAN}, 0.3},
    };
    const Rectangulo rectangulo = p.rectangulos.front();
    const Rectangulo recinto{-35, 35, 0.3, 30};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nombre);
        const Zonas z(c.problema);
        const Salido s = sale(z, c.p, recinto, 0.0072);
        ASSERT_TRUE(s.libre);
        EXPECT_EQ(s.pasos, 1);
        const double d = std::isnan(c.centro.x) ? aBorde(rectangulo, s.p) : std::hypot(s.p.x - c.centro.x, s.p.y - c.centro.y);
        EXPECT_GT(d, c.distancia) << s.p.x << ", " << s.p.y;
        EXPECT_LE(d, c.distancia + 0.02) << s.p.x << ", " << s.p.y;
    }
}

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
