// Hit tests at the rounding borders: 1 m is 1000 twips, the window starts at x = 0 m.
#include "editing/aciertos.h"
#include "entorno.h"

#include <cmath>

using namespace zk;

namespace {
constexpr float kEscala = 1000;

// A point `d` twips from (xm, ym) metres, straight to the right.
PuntoLienzo aDistancia(double xm, double ym, double d) { return {xm * kEscala + d, ym * kEscala, 0, kEscala}; }

struct Caso {
    double d;
    bool toca;
};
} // namespace

// Every conductor has a forbidden circle far wider than 100 twips: a point in its red disc
// but past the limit is no hit.
TEST(Aciertos, SimplexTakesTheRoundedHundredBundlesDoNot)
{
    FaseSimplex s;
    s.x = 1;
    s.y = 2;
    s.diametro = 8;
    FaseDuplex h;
    h.x = 1;
    h.y = 2;
    h.separacion = 3;
    h.diametro1 = 0.6f;
    h.diametro2 = 1.4f;
    for (const Caso c : {Caso{99.4, true}, Caso{100, true}, Caso{100.5, true}, Caso{100.6, false}})
        EXPECT_EQ(aciertos::toca(aDistancia(1, 2, c.d), s), c.toca) << c.d;
    // 99.5 rounds to 100 (halves to even), which a bundle conductor does not take.
    for (const Caso c : {Caso{99.4, true}, Caso{99.5, false}, Caso{100, false}})
        EXPECT_EQ(aciertos::toca(aDistancia(4, 2, c.d), h), c.toca) << c.d; // its second conductor
}

TEST(Aciertos, EveryBundleIsHitAtEachOfItsConductors)
{
    // Forbidden radii of 200 twips and more, one of their own per conductor.
    FaseDuplex v;
    v.tipoElemento = TipoElemento::DuplexVert;
    v.x = 1, v.y = 2, v.separacion = 0.5f, v.diametro1 = 0.4f, v.diametro2 = 0.8f;
    FaseTriplex t1;
    t1.x = 1, t1.y = 2, t1.separacion = 2, t1.altura = 1;
    t1.diametro1 = 0.5f, t1.diametro2 = 0.7f, t1.diametro3 = 0.9f;
    FaseTriplex t2 = t1;
    t2.tipoII = true;
    FaseCuadruplex q;
    q.x = 1, q.y = 2, q.separacion = 2, q.altura = 1;
    q.diametro1 = 0.4f, q.diametro2 = 0.6f, q.diametro3 = 0.8f, q.diametro4 = 1;
    struct Centro {
        const char* que;
        std::function<bool(const PuntoLienzo&)> toca;
        double x, y;
    };
    const std::vector<Centro> centros = {
        {"vertical duplex, upper", [&](auto& p) { return aciertos::toca(p, v); }, 1, 2.5},
        {"triplex I, upper left", [&](auto& p) { return aciertos::toca(p, t1); }, 0, 3},
        {"triplex I, upper right", [&](auto& p) { return aciertos::toca(p, t1); }, 2, 3},
        {"triplex II, base right", [&](auto& p) { return aciertos::toca(p, t2); }, 3, 2},
        {"triplex II, top", [&](auto& p) { return aciertos::toca(p, t2); }, 2, 3},
        {"quadruplex, upper right", [&](auto& p) { return aciertos::toca(p, q); }, 3, 3},
    };
    for (const Centro& c : centros) {
        EXPECT_TRUE(c.toca(aDistancia(c.x, c.y, 99))) << c.que;
        EXPECT_FALSE(c.toca(aDistancia(c.x, c.y, 100))) << c.que;
    }
    EXPECT_FALSE(aciertos::toca(aDistancia(1, 1.5, 0), v)) << "nothing below a vertical duplex";
}

TEST(Aciertos, RestrictionIsItsLineWhereverThePointLiesAcross)
{
    RestriccionHorizontal r;
    r.y = 5;
    struct C {
        double x, h;
        bool toca;
    };
    for (const C c : {C{0, 5099.9, true}, C{1e6, 4900.1, true}, C{-3000, 5100, false}, C{10, 4900, false},
                      C{2000, 2500, false}, C{2000, 0, false}}) // in its red band, down to the ground
        EXPECT_EQ(aciertos::toca(PuntoLienzo{c.x, c.h, 0, kEscala}, r), c.toca) << c.x << " " << c.h;
}

// Each forbidden band round a body has a width of its own: left 0.5 m, right 1.5 m, 2 m
// above, and 1.5 m below an elevated body down to its distance from the ground. A point in
// any band is red on the canvas but opens nothing.
TEST(Aciertos, ObstaclesAreTheirBodiesWithTheirOwnEdges)
{
    struct C {
        const char* que;
        double x, y; // metres
        bool toca;
    };
    const auto prueba = [](const auto& obstaculo, std::initializer_list<C> casos) {
        for (const C& c : casos)
            EXPECT_EQ(aciertos::toca(PuntoLienzo{c.x * kEscala, c.y * kEscala, 0, kEscala}, obstaculo), c.toca) << c.que;
    };

    ObstaculoNormal n; // body 1..3 m from the ground to 3 m
    n.x = 1, n.anchura = 2, n.altura = 3, n.izda = 0.5f, n.dcha = 1.5f, n.alturaProhibida = 2;
    {
        SCOPED_TRACE("normal");
        prueba(n, {{"inside", 2, 1.5, true},
                   {"left edge", 1, 1.5, false},
                   {"right edge", 3, 1.5, false},
                   {"top edge", 2, 3, true},
                   {"below the ground", 2, -0.5, true},
                   {"left band", 0.75, 1.5, false},
                   {"right band", 3.25, 1.5, false},
                   {"right band, far side", 4.25, 1.5, false},
                   {"top band", 2, 4, false},
                   {"top band, far side", 2, 4.9, false}});
    }

    ObstaculoElevado e; // body 1..3 m from 2.5 to 5.5 m, zone from 1 m
    e.x = 1, e.anchura = 2, e.altura = 3, e.distanciaSuelo = 1, e.inferior = 1.5f, e.izda = 0.5f, e.dcha = 1.5f,
    e.alturaProhibida = 2;
    const std::initializer_list<C> alrededor = {{"left band", 0.75, 4, false},   {"right band", 3.25, 4, false},
                                                {"right band, far side", 4.25, 4, false}};
    {
        SCOPED_TRACE("elevated");
        prueba(e, {{"inside", 2, 4, true},
                   {"left edge", 1, 4, true},
                   {"right edge", 3, 4, true},
                   {"bottom edge", 2, 2.5, true},
                   {"top edge", 2, 5.5, true},
                   {"top band", 2, 6, false},
                   {"top band, far side", 2, 7.4, false},
                   {"band below", 2, 2, false},
                   {"band below, lower edge", 2, 1, false},
                   {"under the zone", 2, 0.5, false},
                   {"below the ground", 2, -0.5, false}});
        prueba(e, alrededor);
    }
    ObstaculoElevado a = e; // resting: body from 1.5 to 4.5 m, zone from the ground
    a.apoyado = true;
    a.distanciaSuelo = 0;
    {
        SCOPED_TRACE("resting elevated");
        prueba(a, {{"inside", 2, 3, true},
                   {"bottom edge", 2, 1.5, true},
                   {"top edge", 2, 4.5, true},
                   {"band below", 2, 0.75, false},
                   {"on the ground line", 2, 0, false},
                   {"top band", 2, 5, false}});
        prueba(a, alrededor);
    }
}

TEST(Aciertos, LoopsAtOneHundredAndFiftyTwipsRoundedForEditingNotForDeleting)
{
    Lazo l;
    l.numConductores = 3;
    l.x1 = QStringLiteral("-5");
    l.y1 = QStringLiteral("12");
    l.x2 = QStringLiteral("0");
    l.y2 = QStringLiteral("13");
    l.x3 = QStringLiteral("5");
    l.y3 = QStringLiteral("14");
    l.x4 = QStringLiteral("no es un número"); // never read for three conductors
    struct C {
        double d;
        bool edita, borra;
    };
    for (const C c : {C{149.4, true, true}, C{149.5, false, true}, C{149.9, false, true}, C{150, false, false},
                      C{150.4, false, false}})
    {
        const PuntoLienzo p = aDistancia(5, 14, c.d); // through the third conductor
        EXPECT_EQ(aciertos::tocaLazoParaEditar(p, l), c.edita) << c.d;
        EXPECT_EQ(aciertos::tocaLazoParaBorrar(p, l), c.borra) << c.d;
    }
    Lazo dos = l;
    dos.numConductores = 2;
    EXPECT_FALSE(aciertos::tocaLazoParaEditar(aDistancia(5, 14, 0), dos)) << "a two-conductor loop has no third";
    Lazo raro = l;
    raro.numConductores = 5;
    EXPECT_FALSE(aciertos::tocaLazoParaBorrar(aDistancia(0, 13, 0), raro));

    // Each conductor at its own x and y: a point at one conductor's x and another's y is no hit.
    Lazo cuatro = l;
    cuatro.numConductores = 4;
    cuatro.x4 = QStringLiteral("10");
    cuatro.y4 = QStringLiteral("15");
    const std::pair<double, double> centros[] = {{-5, 12}, {0, 13}, {5, 14}, {10, 15}};
    for (const auto& [x, y] : centros) {
        EXPECT_TRUE(aciertos::tocaLazoParaEditar(aDistancia(x, y, 0), cuatro)) << x;
        EXPECT_TRUE(aciertos::tocaLazoParaBorrar(aDistancia(x, y, 0), cuatro)) << x;
        for (const auto& [otraX, otraY] : centros) {
            if (otraY == y) continue;
            EXPECT_FALSE(aciertos::tocaLazoParaEditar(aDistancia(x, otraY, 0), cuatro)) << x << " " << otraY;
            EXPECT_FALSE(aciertos::tocaLazoParaBorrar(aDistancia(x, otraY, 0), cuatro)) << x << " " << otraY;
        }
    }
}
