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

TEST(Aciertos, SimplexTakesTheRoundedHundredBundlesDoNot)
{
    FaseSimplex s;
    s.x = 1;
    s.y = 2;
    FaseDuplex h;
    h.x = 1;
    h.y = 2;
    h.separacion = 3;
    for (const Caso c : {Caso{99.4, true}, Caso{100, true}, Caso{100.5, true}, Caso{100.6, false}})
        EXPECT_EQ(aciertos::toca(aDistancia(1, 2, c.d), s), c.toca) << c.d;
    // 99.5 rounds to 100 (halves to even), which a bundle conductor does not take.
    for (const Caso c : {Caso{99.4, true}, Caso{99.5, false}, Caso{100, false}})
        EXPECT_EQ(aciertos::toca(aDistancia(4, 2, c.d), h), c.toca) << c.d; // its second conductor
}

TEST(Aciertos, EveryBundleIsHitAtEachOfItsConductors)
{
    FaseDuplex v;
    v.tipoElemento = TipoElemento::DuplexVert;
    v.x = 1, v.y = 2, v.separacion = 0.5f;
    FaseTriplex t1;
    t1.x = 1, t1.y = 2, t1.separacion = 2, t1.altura = 1;
    FaseTriplex t2 = t1;
    t2.tipoII = true;
    FaseCuadruplex q;
    q.x = 1, q.y = 2, q.separacion = 2, q.altura = 1;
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
    for (const C c : {C{0, 5099.9, true}, C{1e6, 4900.1, true}, C{-3000, 5100, false}, C{10, 4900, false}})
        EXPECT_EQ(aciertos::toca(PuntoLienzo{c.x, c.h, 0, kEscala}, r), c.toca) << c.x << " " << c.h;
}

TEST(Aciertos, ObstaclesAreTheirBodiesWithTheirOwnEdges)
{
    ObstaculoNormal n;
    n.x = 1, n.anchura = 2, n.altura = 3, n.izda = 1, n.dcha = 1, n.alturaProhibida = 1;
    ObstaculoElevado e;
    e.x = 1, e.anchura = 2, e.altura = 3, e.distanciaSuelo = 1, e.inferior = 1, e.izda = 1, e.dcha = 1,
    e.alturaProhibida = 1;
    struct C {
        const char* que;
        double x, h;
        bool normal, elevado;
    };
    const C casos[] = {
        {"left edge", 1000, 2500, false, true},    {"right edge", 3000, 2500, false, true},
        {"top edge", 2000, 3000, true, true},     {"elevated top edge", 2000, 5000, false, true},
        {"elevated bottom edge", 2000, 2000, true, true}, {"below the ground", 2000, -500, true, false},
        {"left margin", 500, 2500, false, false},  {"above, in the forbidden height", 2000, 5500, false, false},
    };
    for (const C& c : casos) {
        const PuntoLienzo p{c.x, c.h, 0, kEscala};
        EXPECT_EQ(aciertos::toca(p, n), c.normal) << c.que;
        EXPECT_EQ(aciertos::toca(p, e), c.elevado) << c.que;
    }
}

TEST(Aciertos, LoopsAtOneHundredAndFiftyTwipsRoundedForEditingNotForDeleting)
{
    Lazo l;
    l.numConductores = 3;
    l.x1 = QStringLiteral("-5");
    l.y1 = QStringLiteral("12");
    l.x2 = QStringLiteral("0");
    l.y2 = QStringLiteral("12");
    l.x3 = QStringLiteral("5");
    l.y3 = QStringLiteral("12");
    l.x4 = QStringLiteral("no es un número"); // never read for three conductors
    struct C {
        double d;
        bool edita, borra;
    };
    for (const C c : {C{149.4, true, true}, C{149.5, false, true}, C{149.9, false, true}, C{150, false, false},
                      C{150.4, false, false}})
    {
        const PuntoLienzo p = aDistancia(5, 12, c.d); // through the third conductor
        EXPECT_EQ(aciertos::tocaLazoParaEditar(p, l), c.edita) << c.d;
        EXPECT_EQ(aciertos::tocaLazoParaBorrar(p, l), c.borra) << c.d;
    }
    Lazo dos = l;
    dos.numConductores = 2;
    EXPECT_FALSE(aciertos::tocaLazoParaEditar(aDistancia(5, 12, 0), dos)) << "a two-conductor loop has no third";
    Lazo raro = l;
    raro.numConductores = 5;
    EXPECT_FALSE(aciertos::tocaLazoParaBorrar(aDistancia(0, 12, 0), raro));
}
