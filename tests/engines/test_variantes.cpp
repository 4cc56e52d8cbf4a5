// The other layouts the search tries of a design: its mirror image across the middle of the
// line, wherever the line lies, and its conductors joined otherwise into meshes.
#include "optimo/inicios.h"
#include "optimo/objetivo.h"
#include "optimo_limites.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

using namespace zk;
using namespace zk::optimo;

namespace {

// A flat line 300 m along, far from where a slip of the middle costs nothing.
Problema lejos(int conductores)
{
    return leido({conductores,
                  "f=50:\r\nConductores:\r\n296;14;500;0;1:\r\n300;14;500;-120;1:\r\n304;14;500;120;1:\r\nObstaculos:\r\n",
                  "LA-180;0,1962;0,00723;\r\n", "P;20;1;\r\n", std::nullopt});
}

TEST(Variantes, TheMirrorImageIsAcrossTheMiddleOfTheLineWhereverItLies)
{
    for (int n : {2, 3, 4}) {
        SCOPED_TRACE(n);
        const Problema p = lejos(n);
        Objetivo o(p);
        std::vector<double> v;
        for (int i = 0; i < n; ++i) {
            v.push_back(283 + 2.5 * i);
            v.push_back(6 + i);
        }
        v.resize(o.dimension(), 0.7);
        const Diseno d{v, o.evalua(v, 0)};
        ASSERT_TRUE(std::isfinite(d.f));
        const std::vector<Diseno> r = variantes(o, {d}, 0);
        ASSERT_FALSE(r.empty());
        // The first is the mirror image: each conductor as far beyond the middle as it stood before it.
        const double medio = (o.caja().xMin + o.caja().xMax) / 2;
        EXPECT_NEAR(medio, 300, 0.01);
        for (int i = 0; i < n; ++i) {
            EXPECT_NEAR(r.front().v[2 * i], 2 * medio - v[2 * i], 1e-9) << "conductor " << i;
            EXPECT_EQ(r.front().v[2 * i + 1], v[2 * i + 1]);
        }
        // The line is symmetric but for its phase order: the image's field is of the same size.
        EXPECT_NEAR(r.front().f / d.f, 1, 0.5);
        // Other meshes: the same places in another order.
        for (std::size_t j = 1; j < r.size(); ++j) {
            std::vector<double> a(v.begin(), v.begin() + 2 * n), b(r[j].v.begin(), r[j].v.begin() + 2 * n);
            std::vector<std::pair<double, double>> pa, pb;
            for (int i = 0; i < n; ++i) {
                pa.emplace_back(a[2 * i], a[2 * i + 1]);
                pb.emplace_back(b[2 * i], b[2 * i + 1]);
            }
            EXPECT_NE(pa, pb);
            std::sort(pa.begin(), pa.end());
            std::sort(pb.begin(), pb.end());
            EXPECT_EQ(pa, pb);
        }
        EXPECT_EQ(r.size(), n == 2 ? 1u : 3u);
    }
}

} // namespace
