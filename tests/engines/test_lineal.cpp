// The local method's linear programmes: the optimum where it is known, degenerate vertices that
// would make a careless pivot rule cycle, and an unbounded programme refused.
#include "optimo/lineal.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using zk::optimo::ProgramaLineal;
using zk::optimo::resuelve;

struct Caso {
    std::string nombre;
    ProgramaLineal p;
    std::vector<double> optimo; // empty: unbounded
};

TEST(Lineal, FindsTheOptimumOrRefusesAnUnboundedProgramme)
{
    const Caso casos[] = {
        // max 3x + 5y, x <= 4, 2y <= 12, 3x + 2y <= 18: the textbook vertex (2, 6).
        {"two variables", {2, {{1, 0}, {0, 2}, {3, 2}}, {4, 12, 18}, {3, 5}}, {2, 6}},
        // Nothing improves on the origin.
        {"the origin", {2, {{1, 1}}, {5}, {-1, -2}}, {0, 0}},
        // Every constraint through the origin's vertex: Beale's example, which cycles under the
        // largest-coefficient rule.
        {"degenerate (Beale)",
         {4, {{0.25, -8, -1, 9}, {0.5, -12, -0.5, 3}, {0, 0, 1, 0}}, {0, 0, 1}, {0.75, -20, 0.5, -6}},
         {1, 0, 1, 0}},
        // The shape of one step: a peak's fall w bounded by two linearised peaks and a box.
        {"a step between two peaks",
         {3, {{1, -1, 1}, {-1, 1, 1}, {1, 0, 0}, {0, 1, 0}}, {0.5, 0.1, 1, 1}, {0, 0, 1}},
         {0.2, 0, 0.3}},
        {"unbounded", {2, {{1, -1}}, {1}, {1, 0}}, {}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        const auto x = resuelve(c.p);
        if (c.optimo.empty()) {
            EXPECT_FALSE(x.has_value());
            continue;
        }
        ASSERT_TRUE(x.has_value());
        double valor = 0, esperado = 0;
        for (std::size_t j = 0; j < c.p.variables; ++j) {
            valor += c.p.c[j] * (*x)[j];
            esperado += c.p.c[j] * c.optimo[j];
            EXPECT_GE((*x)[j], -1e-12);
        }
        EXPECT_NEAR(valor, esperado, 1e-12);
        for (std::size_t i = 0; i < c.p.a.size(); ++i) {
            double fila = 0;
            for (std::size_t j = 0; j < c.p.variables; ++j) fila += c.p.a[i][j] * (*x)[j];
            EXPECT_LE(fila, c.p.b[i] + 1e-12) << "row " << i;
        }
    }
}

} // namespace
