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

} // namespace
