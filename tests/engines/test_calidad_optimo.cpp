// The optimiser reaches the lowest field its bounds allow: on realistic problems it comes within
// a hundredth of a slow search of the tests' own (or beats it) and no single move on its grid
// lowers its answer; the field it minimises is the whole profile's; its answer is the same on
// one thread and on several.
#include "campo/campo.h"
#include "optimo/busqueda.h"
#include "optimo/objetivo.h"
#include "optimo/rejilla.h"
#include "optimo/respuesta.h"
#include "entorno_optimo.h"
#include "realistas.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace fs = std::filesystem;
using namespace zk;
using namespace zk::optimo;

namespace {

// Every problem of the table: the answer keeps every bound and is a local minimum of its grid;
// it comes within half a percent of the lowest field known for it (the reference's or the
// search's own, whichever was lower), and within a thousandth of it on half of them: the
// reference spends a minute of four cores on each.
TEST(Calidad, ReachesTheReferenceAndNoSingleMoveOnItsGridLowersIt)
{
    std::vector<double> razones;
    for (const std::string& nombre : realistas()) {
        SCOPED_TRACE(nombre);
        const Realista c = leeRealista(nombre);
        ASSERT_GT(c.referencia, 0) << "no reference field";
        const Resuelto r = resuelve(c.escrito);
        ASSERT_EQ(r.codigo, 0) << r.error;
        const double campo = juzgaEnSuRejilla(c.escrito, r.optimo), razon = campo / c.referencia;
        razones.push_back(razon);
        EXPECT_LE(razon, 1.005) << r.optimo << "lowest known " << c.referencia << " uT";
    }
    ASSERT_GE(razones.size(), 18u);
    std::sort(razones.begin(), razones.end());
    EXPECT_LE(razones[(razones.size() - 1) / 2], 1.001) << "median";
}

// The realistic problems with a phase of a milliampere 20 or 30 km beyond the line: corridors of
// 40,000 to 60,000 points, more than the minimax step takes, so that the simplex's answer is kept.
std::vector<std::pair<std::string, Escrito>> anchos()
{
    std::vector<std::pair<std::string, Escrito>> r;
    for (const char* lejos : {"20000", "30000"})
        for (const std::string& nombre : realistas()) {
            Escrito e = leeRealista(nombre).escrito;
            e.optimizar.insert(e.optimizar.find("Obstaculos:"), std::string(lejos) + ";20;0,001;0;1:\r\n");
            r.emplace_back(nombre + " and a phase at " + lejos + " m", std::move(e));
        }
    return r;
}

// On a corridor too wide for the minimax step the last pass alone must leave the answer a local
// minimum of its grid.
TEST(Calidad, OnACorridorTooWideForTheMinimaxStepNoSingleMoveOnItsGridLowersTheAnswer)
{
    for (const auto& [nombre, e] : anchos()) {
        SCOPED_TRACE(nombre);
        ASSERT_GT(campo::numeroPuntos(corredor(leido(e))), 20000u);
        const Resuelto r = resuelve(e);
        ASSERT_EQ(r.codigo, 0) << r.error;
        juzgaEnSuRejilla(e, r.optimo);
    }
}

// The last pass on its own, from the answer with its first factor moved off by a few steps of the
// grid, whichever way: what it returns is again a local minimum of the grid.
TEST(Calidad, TheLastPassEndsOnALocalMinimumOfTheGrid)
{
    for (const auto& [nombre, e] : anchos()) {
        SCOPED_TRACE(nombre);
        const Problema p = leido(e);
        const Resuelto r = resuelve(e);
        ASSERT_EQ(r.codigo, 0) << r.error;
        const Solucion s = comoSolucion(e, juez::leeRespuesta(r.optimo));
        ASSERT_LT(s.candidato, p.candidatos.size());
        Objetivo o(p);
        const std::size_t n = std::size_t(s.conductores);
        for (double desvio : {0.005, -0.004}) {
            std::vector<double> v;
            for (std::size_t c = 0; c < n; ++c) v.insert(v.end(), {s.c[c].x, s.c[c].y});
            for (int j : o.compensaciones()) v.push_back(s.factores[std::size_t(j)]);
            v[2 * n] = std::clamp(v[2 * n] + desvio, 0.0, 1.0);
            const Diseno d{v, o.evalua(v, s.candidato)};
            ASSERT_TRUE(std::isfinite(d.f));
            const Solucion t = o.solucion(rejilla(o, d, s.candidato, 1000000).v, s.candidato);
            juzgaEnSuRejilla(e, lineaOptimo(p, t));
        }
    }
}

// A corridor of two circuits 400 m apart has four stretches of the search's evaluation: a loop
// under one circuit moves the largest field to the other's stretch, which a bound that leaves
// it out would lose.
TEST(OptimoObjetivo, TheLargestFieldOfADesignIsTheWholeProfiles)
{
    for (int n : {2, 3, 4}) {
        SCOPED_TRACE(n);
        Problema p;
        p.conductores = n;
        leeOptimizar("f=50:\r\nConductores:\r\n-204;14;700;0;1:\r\n-200;18;700;-120;1:\r\n-196;14;700;120;1:\r\n"
                     "196;16;690;0;2:\r\n200;16;690;-120;2:\r\n204;16;690;120;2:\r\nObstaculos:\r\n",
                     "optimizar.txt", p);
        p.candidatos = leeCandidatos("LA-180;0,1962;0,00723;\r\nHawk;0,1194;0,00881;\r\n", "opt.txt");
        p.alturaMaxima = 22;
        for (const auto& f : p.fases) p.circulos.push_back({f.p, 1.0});
        Objetivo o(p);
        int probados = 0;
        // Loops drawn all along the corridor at every height, from a fixed sequence: near one
        // circuit, between them, far above; strong and weak.
        std::uint64_t estado = 0x5EEDull + std::uint64_t(n);
        const auto azar = [&](double a, double b) {
            std::uint64_t z = (estado += 0x9E3779B97F4A7C15ull);
            z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
            z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
            return a + (b - a) * double((z ^ (z >> 31)) >> 11) * 0x1.0p-53;
        };
        for (int d = 0; d < 600; ++d) {
            const double centro = azar(-234, 234), alto = azar(0.3, 22), ancho = azar(1, 40);
            const std::size_t k = d % 2;
            std::vector<double> v(o.dimension());
            for (int i = 0; i < n; ++i) {
                v[2 * i] = centro - ancho / 2 + ancho * i / (n - 1);
                v[2 * i + 1] = alto + azar(-0.2, 0.2);
            }
            for (std::size_t j = 2 * std::size_t(n); j < v.size(); ++j) v[j] = azar(0, 1);
            const double f = o.evalua(v, k);
            if (!std::isfinite(f)) continue;
            ++probados;
            EXPECT_EQ(std::ldexp(f, -o.escala()), maximoCon(p, o.solucion(v, k), true))
                << "centre " << centro << ", height " << alto << ", width " << ancho << ", conductor " << k;
        }
        EXPECT_GE(probados, 300);
    }
}

// The pieces of the search run on as many threads as the processor has; their results are
// gathered in their own order, so the answer, the work counted and the points computed are
// the same on one thread and on several.
TEST(OptimoHilos, OneThreadAndSeveralGiveTheSameAnswerAndWork)
{
    const char* antes = std::getenv("ZK_OPTIMO_HILOS");
    const std::string guardado = antes ? antes : "";
    for (const std::string& nombre : {std::string("tres-66kV"), realistas().front()}) {
        SCOPED_TRACE(nombre);
        const Problema p = leido(leeRealista(nombre).escrito);
        std::vector<Solucion> s;
        for (const char* hilos : {"1", "3", "8"}) {
            setenv("ZK_OPTIMO_HILOS", hilos, 1);
            s.push_back(optimiza(p));
        }
        for (std::size_t i = 1; i < s.size(); ++i) {
            EXPECT_EQ(lineaOptimo(p, s[i]), lineaOptimo(p, s[0]));
            EXPECT_EQ(s[i].campoMaximo, s[0].campoMaximo);
            EXPECT_EQ(s[i].evaluaciones, s[0].evaluaciones);
            EXPECT_EQ(s[i].puntos, s[0].puntos);
        }
    }
    if (antes) setenv("ZK_OPTIMO_HILOS", guardado.c_str(), 1);
    else unsetenv("ZK_OPTIMO_HILOS");
}

} // namespace
