// The last refinement's smooth polish reaches what its other stages do not: from designs the
// search's last refinement started from on three stored problems (loops the hops between basins
// left, rounded to the grid), the refinement ends lower with it than the same refinement without
// it, whose minimax steps and passes on the grid stall at the kink where two peaks are equal.
#include "optimo/colocacion.h"
#include "optimo/minimax.h"
#include "optimo/objetivo.h"
#include "optimo/rejilla.h"
#include "optimo/remate.h"
#include "optimo/simplex.h"
#include "realistas.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstddef>
#include <vector>

using namespace zk;
using namespace zk::optimo;

namespace {

struct Caso {
    const char* problema;
    std::size_t candidato;
    std::vector<double> inicio; // in the search's own place (colocacion.h)
};

const Caso kCasos[] = {
    {"cuatro-30kV-simple-01", 4, {-1.53, 8.53, 31.06, 20.74, 1.04, 11.66, 2.33, 6.40, 0.737, 0.816}},
    {"tres-66kV-simple-10", 1, {-4.81, 9.16, 8.23, 26, -1.45, 12.29, 1, 0.762, 0.879}},
    {"cuatro-220kV-doble-edificio", 0, {34.51, 25.34, 1.71, 19.38, 3.51, 17.62, -25.31, 25.88, 0.982, 1}},
};

TEST(Remate, TheSmoothPolishTakesTheLastRefinementLowerThanItsOtherStagesReach)
{
    // Each design's share of these problems' last refinement, and each pass on the grid's.
    constexpr std::size_t evaluaciones = 8571, enRejilla = 30000;
    for (const Caso& c : kCasos) {
        SCOPED_TRACE(c.problema);
        const Problema enSuSitio = leido(leeRealista(c.problema).escrito);
        const Problema p = colocado(enSuSitio, colocacion(enSuSitio));
        ASSERT_LT(c.candidato, p.candidatos.size());
        Objetivo o(p);
        const std::size_t k = c.candidato;
        const Diseno d{c.inicio, o.evalua(c.inicio, k)};
        ASSERT_TRUE(std::isfinite(d.f));
        const Diseno con = remata(o, d, k, evaluaciones, enRejilla);
        Diseno sin = simplex(o, d, k, 0.5, evaluaciones / 3);
        sin = rejilla(o, minimax(o, sin, k, evaluaciones / 6), k, enRejilla);
        sin = rejilla(o, minimax(o, sin, k, evaluaciones / 6), k, enRejilla);
        ASSERT_TRUE(std::isfinite(sin.f));
        EXPECT_EQ(con.f, o.evalua(con.v, k));
        // 0.13 to 0.97 % lower; the answers on these problems lost 0.02 to 0.05 % without it.
        EXPECT_LT(con.f, sin.f * (1 - 1e-3 / 2)) << "without it " << sin.f << ", with it " << con.f;
    }
}

} // namespace
