// The last refinement chains the simplex, the minimax step, the grid, the smooth polish, the
// minimax step again and the grid. Each stage must pay its way on its own: from a start where the
// others do not make up for it, the refinement without that stage (or with it given no work)
// ends higher; each returns a design judged with the loop's own conductor and no higher than
// what it was given; the end is a local minimum of the grid; and each pass on the grid has its
// own work.
#include "optimo/colocacion.h"
#include "optimo/minimax.h"
#include "optimo/objetivo.h"
#include "optimo/rejilla.h"
#include "optimo/remate.h"
#include "optimo/simplex.h"
#include "optimo/suave.h"
#include "realistas.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstddef>
#include <iterator>
#include <string>
#include <vector>

using namespace zk;
using namespace zk::optimo;

namespace {

// Each design's share of the search's last refinement on these problems, and each pass on the
// grid's.
constexpr std::size_t kEvaluaciones = 8571, kEnRejilla = 30000;

using Etapa = Diseno (*)(Objetivo&, const Diseno&, std::size_t k, std::size_t evaluaciones, std::size_t enRejilla);

struct EtapaNombrada {
    const char* nombre;
    Etapa corre;
    bool enRejilla; // what it returns stands on the grid
};

// The stages in the refinement's order, each with its share of the work.
const EtapaNombrada kEtapas[] = {
    {"simplex", [](Objetivo& o, const Diseno& d, std::size_t k, std::size_t e, std::size_t) { return simplex(o, d, k, 0.5, e / 3); }, false},
    {"first minimax step", [](Objetivo& o, const Diseno& d, std::size_t k, std::size_t e, std::size_t) { return minimax(o, d, k, e / 6); }, false},
    {"first pass on the grid", [](Objetivo& o, const Diseno& d, std::size_t k, std::size_t, std::size_t r) { return rejilla(o, d, k, r); }, true},
    {"smooth polish", [](Objetivo& o, const Diseno& d, std::size_t k, std::size_t e, std::size_t) { return suave(o, d, k, e / 3); }, false},
    {"second minimax step", [](Objetivo& o, const Diseno& d, std::size_t k, std::size_t e, std::size_t) { return minimax(o, d, k, e / 6); }, false},
    {"last pass on the grid", [](Objetivo& o, const Diseno& d, std::size_t k, std::size_t, std::size_t r) { return rejilla(o, d, k, r); }, true},
};
constexpr std::size_t kNumEtapas = std::size(kEtapas);

enum class Falta { saltada, sinTrabajo };

// The refinement with stage `j` left out or given no work.
Diseno sinEtapa(Objetivo& o, Diseno d, std::size_t k, std::size_t j, Falta falta)
{
    for (std::size_t i = 0; i < kNumEtapas; ++i) {
        if (i != j) d = kEtapas[i].corre(o, d, k, kEvaluaciones, kEnRejilla);
        else if (falta == Falta::sinTrabajo) d = kEtapas[i].corre(o, d, k, 0, 0);
    }
    return d;
}

struct Inicio {
    const char* problema;
    std::size_t candidato; // in the problem's own list
    std::vector<double> v; // in the search's own place (colocacion.h)
};

// A realistic problem as the search sees it, with a conductor of a megaohm per kilometre put first
// in its list: a stage run with that one instead of the loop's own meets no field below the line's
// and returns what it was given, as a stage left out would.
Problema conInerteDelante(const char* nombre)
{
    const Problema enSuSitio = leido(leeRealista(nombre).escrito);
    Problema p = colocado(enSuSitio, colocacion(enSuSitio));
    p.candidatos.insert(p.candidatos.begin(), Candidato{"inerte", "1000000", "0,01", 1000, 0.01});
    return p;
}

// A loop of the 30 kV line half formed, its conductors a metre or so from the best known: the
// refinement takes it from 2.47 to 0.1607 uT, 0.4 % above the best known, and every stage has a
// share of that which the others do not make up for.
const Inicio kCadaEtapaCuenta{"cuatro-30kV", 4, {-3.62, 10.03, 3.53, 10.95, 3.56, 10.44, 0.58, 11.66, 0.54, 0.93}};

TEST(Remate, EachStageTakesTheEndLowerThanTheRefinementWithoutIt)
{
    const Problema p = conInerteDelante(kCadaEtapaCuenta.problema);
    Objetivo o(p);
    const std::size_t k = kCadaEtapaCuenta.candidato + 1;
    const Diseno d{kCadaEtapaCuenta.v, o.evalua(kCadaEtapaCuenta.v, k)};
    ASSERT_TRUE(std::isfinite(d.f));
    ASSERT_GT(o.evalua(d.v, 0), d.f) << "the inert conductor lowers the field";
    const Diseno con = remata(o, d, k, kEvaluaciones, kEnRejilla);
    EXPECT_EQ(con.f, o.evalua(con.v, k));
    for (std::size_t j = 0; j < kNumEtapas; ++j)
        for (const Falta falta : {Falta::saltada, Falta::sinTrabajo}) {
            SCOPED_TRACE(std::string(kEtapas[j].nombre) + (falta == Falta::saltada ? " left out" : " given no work"));
            const Diseno sin = sinEtapa(o, d, k, j, falta);
            // Left out, each costs 0.3 % (the smooth polish) to a third (the simplex).
            EXPECT_GT(sin.f, con.f * (1 + 1e-3)) << "with it " << con.f << ", without it " << sin.f;
        }
}

// Whether `v` stands on the grid as the objective rounds it.
bool enLaRejilla(const Objetivo& o, const std::vector<double>& v, std::size_t k)
{
    const Solucion s = o.solucion(v, k);
    const std::size_t n = std::size_t(s.conductores);
    for (std::size_t i = 0; i < n; ++i)
        if (s.c[i].x != v[2 * i] || s.c[i].y != v[2 * i + 1]) return false;
    for (std::size_t j = 0; j < o.compensaciones().size(); ++j)
        if (s.factores[std::size_t(o.compensaciones()[j])] != v[2 * n + j]) return false;
    return true;
}

// The smooth polish reaches what its other stages do not: from designs the search's last refinement
// started from on three stored problems (loops the hops between basins left, rounded to the grid),
// the refinement ends lower with it than the same refinement without it, whose minimax steps and
// passes on the grid stall at the kink where two peaks are equal.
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


// Each stage on its own, from what the one before returned: a design that keeps every bound,
// whose field is that of its place on the grid with the loop's conductor, lower than what it was
// given (from this start each finds something); the passes on the grid stand on it.
TEST(Remate, EachStageReturnsAFreeDesignJudgedWithTheLoopsConductorAndLowerThanItsInput)
{
    const Problema p = conInerteDelante(kCadaEtapaCuenta.problema);
    Objetivo o(p);
    const std::size_t k = kCadaEtapaCuenta.candidato + 1;
    Diseno d{kCadaEtapaCuenta.v, o.evalua(kCadaEtapaCuenta.v, k)};
    for (const EtapaNombrada& e : kEtapas) {
        SCOPED_TRACE(e.nombre);
        const Diseno r = e.corre(o, d, k, kEvaluaciones, kEnRejilla);
        ASSERT_TRUE(std::isfinite(r.f));
        ASSERT_EQ(r.v.size(), d.v.size());
        EXPECT_TRUE(o.admite(r.v));
        EXPECT_EQ(r.f, o.evalua(r.v, k));
        EXPECT_LT(r.f, d.f);
        if (e.enRejilla) {
            EXPECT_TRUE(enLaRejilla(o, r.v, k));
        }
        d = r;
    }
}

// Whatever the stages before left, the end stands on the grid and no single move on it that keeps
// the bounds, a coordinate by a centimetre or a factor by 0.001 either way, lowers it.
TEST(Remate, TheEndIsALocalMinimumOfTheGrid)
{
    std::vector<Inicio> inicios{kCadaEtapaCuenta};
    for (const Caso& c : kCasos) inicios.push_back({c.problema, c.candidato, c.inicio});
    for (const Inicio& c : inicios) {
        SCOPED_TRACE(c.problema);
        const Problema p = conInerteDelante(c.problema);
        Objetivo o(p);
        const std::size_t k = c.candidato + 1, coords = 2 * std::size_t(o.conductores());
        const Diseno d{c.v, o.evalua(c.v, k)};
        ASSERT_TRUE(std::isfinite(d.f));
        const Diseno r = remata(o, d, k, kEvaluaciones, kEnRejilla);
        ASSERT_TRUE(std::isfinite(r.f));
        EXPECT_TRUE(enLaRejilla(o, r.v, k));
        EXPECT_EQ(r.f, o.evalua(r.v, k));
        for (std::size_t i = 0; i < r.v.size(); ++i)
            for (const double signo : {1.0, -1.0}) {
                std::vector<double> w = r.v;
                w[i] += signo * (i < coords ? 0.01 : 0.001);
                if (!o.admite(w)) continue;
                EXPECT_GE(o.evalua(w, k), r.f) << "coordinate " << i << " moved by " << w[i] - r.v[i];
            }
    }
}

// With no work for the stages off the grid, the second pass goes on from where the first stopped
// on its own work: far from any minimum, a pass that sweeps once stops short, and the two go
// further than one.
TEST(Remate, EachPassOnTheGridHasItsOwnWork)
{
    const Problema p = conInerteDelante(kCadaEtapaCuenta.problema);
    Objetivo o(p);
    const std::size_t k = kCadaEtapaCuenta.candidato + 1;
    const Diseno d{kCadaEtapaCuenta.v, o.evalua(kCadaEtapaCuenta.v, k)};
    const Diseno una = rejilla(o, d, k, 1);
    const Diseno dos = remata(o, d, k, 0, 1);
    EXPECT_EQ(dos.f, o.evalua(dos.v, k));
    EXPECT_LT(dos.f, una.f) << "start " << d.f;
    EXPECT_GT(dos.f, rejilla(o, d, k, kEnRejilla).f) << "two sweeps reach the minimum of the grid";
}

} // namespace
