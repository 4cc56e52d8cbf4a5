// The smooth polish ends off the grid: its end goes back onto the grid by the best rounding that
// keeps every bound, each coordinate rounded down or up by a choice of its own.
#include "optimo/objetivo.h"
#include "optimo/suave.h"
#include "optimo_limites.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstddef>
#include <string>
#include <vector>

using namespace zk;
using namespace zk::optimo;

namespace {

// A flat line with two corners of free ground whose edges lie off the grid: a restriction at
// 1.005 m (the floor 1.305 m) under a building whose left side, grown, stands at x = 2.005 m;
// and a raised obstacle whose underside, grown, stands at 8.005 m, over a building whose right
// side, grown, stands at x = -5.995 m.
Problema esquinas()
{
    return leido({2,
                  "f=50:\r\nConductores:\r\n-4;14;500;0;1:\r\n0;14;500;-120;1:\r\n4;14;500;120;1:\r\nObstaculos:\r\n"
                  "Horizontal;1,005:\r\n2,305;5;0;3:\r\n-9;-6,295;0;9:\r\n-9;-3;8,305;9:\r\n",
                  "LA-180;0,1962;0,00723;\r\n", "P;20;1;\r\n", std::nullopt});
}

struct Caso {
    const char* nombre;
    std::vector<double> v;     // the free design: x1, y1, x2, y2, factor
    std::vector<double> unica; // the one rounding that keeps every bound, or none
};

const Caso kCasos[] = {
    // In the first corner x must go down and y up; in the second x up and y down.
    {"each conductor in a corner", {2.003, 1.307, -5.993, 8.003, 0.7004}, {2.00, 1.31, -5.99, 8.00, 0.700}},
    // The first corner alone, the other conductor in the open, rounded as the field prefers.
    {"one corner", {2.003, 1.307, -1.996, 5.004, 0.3996}, {}},
    // Every rounding free: the field alone chooses.
    {"in the open", {-1.996, 5.004, 1.003, 6.007, 0.8885}, {}},
};

TEST(SuaveRedondeo, EachCoordinateIsRoundedByItsOwnChoiceToTheBestRoundingThatKeepsTheBounds)
{
    const Problema p = esquinas();
    for (const Caso& c : kCasos) {
        SCOPED_TRACE(c.nombre);
        Objetivo o(p);
        ASSERT_EQ(o.dimension(), c.v.size());
        const Diseno r = mejorRedondeo(o, c.v, 0);
        if (!std::isfinite(r.f) || r.v.size() != c.v.size()) {
            ADD_FAILURE() << "no rounding kept the bounds";
            continue;
        }
        EXPECT_TRUE(o.admite(r.v));
        EXPECT_EQ(r.f, o.evalua(r.v, 0));
        for (std::size_t i = 0; i < 4; ++i)
            EXPECT_TRUE(r.v[i] == std::floor(c.v[i] * 100) / 100 || r.v[i] == std::ceil(c.v[i] * 100) / 100) << i;
        EXPECT_EQ(r.v[4], std::round(c.v[4] * 1000) / 1000);
        if (!c.unica.empty()) {
            for (std::size_t i = 0; i < c.unica.size(); ++i) EXPECT_NEAR(r.v[i], c.unica[i], 1e-12) << i;
        }
        // No other rounding, down or up in each coordinate, that keeps the bounds is lower.
        for (std::size_t m = 0; m < 16; ++m) {
            std::vector<double> w = r.v;
            for (std::size_t i = 0; i < 4; ++i) w[i] = ((m >> i & 1) ? std::ceil(c.v[i] * 100) : std::floor(c.v[i] * 100)) / 100;
            if (!o.admite(w)) continue;
            EXPECT_GE(o.evalua(w, 0), r.f) << "rounding " << m;
            if (!c.unica.empty()) {
                for (std::size_t i = 0; i < 4; ++i) EXPECT_NEAR(w[i], c.unica[i], 1e-12) << "rounding " << m << " keeps the bounds";
            }
        }
    }
}

// Pockets of free ground, each holding a single point of the grid: four walls whose sides, grown
// by the clearance, stand half a centimetre from that point. A conductor in each, a few
// millimetres off its point on either side in each coordinate: one rounding alone keeps the
// bounds, each coordinate down or up as that side says, whichever of the combinations it is.
const Punto kBolsillos[] = {{-12, 3}, {-9, 5}, {9, 3}, {12, 5}};

Problema bolsillos(int conductores)
{
    Problema p = leido({conductores,
                        "f=50:\r\nConductores:\r\n-4;14;500;0;1:\r\n0;14;500;-120;1:\r\n4;14;500;120;1:\r\nObstaculos:\r\n",
                        "LA-180;0,1962;0,00723;\r\nHawk;0,1194;0,00881;\r\n", "P;20;1;\r\n", std::nullopt});
    const double dentro = holgura + 0.005, fuera = holgura + 0.2;
    for (const Punto& g : kBolsillos) {
        p.rectangulos.push_back({g.x - fuera, g.x - dentro, g.y - fuera, g.y + fuera});
        p.rectangulos.push_back({g.x + dentro, g.x + fuera, g.y - fuera, g.y + fuera});
        p.rectangulos.push_back({g.x - fuera, g.x + fuera, g.y - fuera, g.y - dentro});
        p.rectangulos.push_back({g.x - fuera, g.x + fuera, g.y + dentro, g.y + fuera});
    }
    return p;
}

TEST(SuaveRedondeo, EveryCombinationOfDownAndUpIsTriedForEveryConductorCount)
{
    // Factors beyond their range and between thousandths, rounded to the nearest of 0..1.
    const double factores[] = {1.2, -0.3, 0.4996}, redondeados[] = {1, 0, 0.5};
    for (const int n : {2, 3, 4}) {
        SCOPED_TRACE(std::to_string(n) + " conductors");
        const Problema p = bolsillos(n);
        Objetivo o(p);
        const std::size_t coords = 2 * std::size_t(n), comps = o.compensaciones().size();
        // The second conductor, so that a rounding judged with another shows.
        const std::size_t k = 1;
        for (std::size_t m = 0; m < (std::size_t(1) << coords); ++m) {
            std::vector<double> v(coords + comps);
            for (std::size_t i = 0; i < coords; ++i) {
                const Punto& g = kBolsillos[i / 2];
                // Below its point the coordinate must go up, above it down.
                v[i] = (i % 2 ? g.y : g.x) + ((m >> i & 1) ? -0.004 : 0.003);
            }
            for (std::size_t j = 0; j < comps; ++j) v[coords + j] = factores[j];
            const Diseno r = mejorRedondeo(o, v, k);
            if (!std::isfinite(r.f) || r.v.size() != v.size()) {
                ADD_FAILURE() << "combination " << m << ": no rounding kept the bounds";
                continue;
            }
            for (std::size_t i = 0; i < coords; ++i) {
                const Punto& g = kBolsillos[i / 2];
                EXPECT_NEAR(r.v[i], i % 2 ? g.y : g.x, 1e-9) << "combination " << m << ", coordinate " << i;
            }
            for (std::size_t j = 0; j < comps; ++j) EXPECT_EQ(r.v[coords + j], redondeados[j]) << "factor " << j;
            EXPECT_EQ(r.f, o.evalua(r.v, k)) << "combination " << m;
        }
    }
}

// A conductor in a pocket narrower than the grid that holds no point of it: neither rounding of
// its abscissa is free, and no rounding is returned.
TEST(SuaveRedondeo, NoRoundingWhereNoneKeepsTheBounds)
{
    Problema p = bolsillos(2);
    const double x = kBolsillos[0].x + 0.002;
    // The first pocket's side walls, grown, now at 2 and 8 mm right of its point.
    p.rectangulos[0].derecha = x - holgura;
    p.rectangulos[1].izquierda = x + 0.006 + holgura;
    Objetivo o(p);
    const std::vector<double> v{x + 0.003, kBolsillos[0].y, kBolsillos[1].x, kBolsillos[1].y, 0.5};
    ASSERT_TRUE(o.admiteContinuo(v));
    const Diseno r = mejorRedondeo(o, v, 0);
    EXPECT_FALSE(std::isfinite(r.f));
}

} // namespace
