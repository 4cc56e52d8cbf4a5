// The search never ends above what the search before it reached: where the work buys few
// evaluations (a thousand phases, a thousand slivers, a ring of circles) its frugal piece alone
// must do as well; and the last centimetre of the grid, at the line's ends and at the heights
// allowed, is a place like any other.
#include "campo/campo.h"
#include "optimo/busqueda.h"
#include "optimo/frugal.h"
#include "optimo/objetivo.h"
#include "optimo_limites.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <optional>
#include <string>

using namespace zk;
using namespace zk::optimo;

namespace {

const char* const kCatalogo = "LA-180;0,1962;0,00723;\r\nHawk;0,1194;0,00881;\r\n";

std::string numero(double v)
{
    std::string s = std::to_string(v);
    for (char& c : s)
        if (c == '.') c = ',';
    return s;
}

// A 400 kV flat line 20 m up, 8 m between phases, its middle at `dx`.
std::string linea400(double dx)
{
    std::string r = "f=50:\r\nConductores:\r\n";
    for (const auto& [x, angulo] : {std::pair{-8, "0"}, {0, "-120"}, {8, "120"}})
        r += numero(dx + x) + ";20;1500;" + angulo + ";1:\r\n";
    return r + "Obstaculos:\r\n";
}

std::string laminas(double x0, double x1, double y0)
{
    std::string r;
    for (int k = 0; k < 1000; ++k)
        r += numero(x0) + ";" + numero(x1) + ";" + numero(y0 + 1e-5 * k) + ";" + numero(y0 + 0.02 + 1e-5 * k) + ":\r\n";
    return r;
}

std::string fasesRepartidas(int n, double paso, double dx)
{
    std::string r = "f=50:\r\nConductores:\r\n";
    for (int k = 0; k < n; ++k)
        r += numero(dx + paso * (k - (n - 1) / 2.0)) + ";" + std::to_string(10 + k % 7) + ";300;" +
             std::to_string((120 * k) % 360) + ";1:\r\n";
    return r + "Obstaculos:\r\n";
}

// 4000 circles whose edges pass within a centimetre of one ring.
std::string anillo(double cx, double cy, double radio)
{
    std::string r;
    for (int k = 0; k < 4000; ++k) {
        const double a = 2 * campo::pi * k / 4000;
        r += numero(cx + 0.002 * std::cos(a)) + ";" + numero(cy + 0.002 * std::sin(a)) + ";" +
             numero(2 * (radio + 0.001 * (k % 7))) + ";\r\n";
    }
    return r;
}

// A forbidden circle of 1 m round each phase of fasesRepartidas.
std::string circulosDe(int n, double paso, double dx)
{
    std::string r;
    for (int k = 0; k < n; ++k)
        r += numero(dx + paso * (k - (n - 1) / 2.0)) + ";" + std::to_string(10 + k % 7) + ";2;\r\n";
    return r;
}

// A costly shape with its middle `dx` along the line.
struct Caro {
    const char* nombre;
    int conductores;
    std::function<std::string(double)> optimizar;
    std::function<std::optional<std::string>(double)> circulos;
    double anterior; // uT, what the search before this one answered at dx = 0
};

void PrintTo(const Caro& c, std::ostream* os) { *os << c.nombre; }

std::optional<std::string> sinCirculos(double) { return std::nullopt; }

const Caro kCaros[] = {
    {"laminas_a_12_m", 4, [](double dx) { return linea400(dx) + laminas(dx - 38, dx + 38, 12); }, sinCirculos, 1.7131},
    {"laminas_a_3_m", 4, [](double dx) { return linea400(dx) + laminas(dx - 10, dx + 39, 3); }, sinCirculos, 1.7131},
    {"anillo_de_circulos", 4, linea400, [](double dx) { return std::optional{anillo(dx + 8, 20, 4)}; }, 2.2913},
    {"mil_fases_a_1_9_m", 3, [](double dx) { return fasesRepartidas(1000, 1.9, dx); }, sinCirculos, 2.8313},
    // The circles the earlier search kept round each phase without a file.
    {"mil_fases_con_circulos", 3, [](double dx) { return fasesRepartidas(1000, 1.9, dx); },
     [](double dx) { return std::optional{circulosDe(1000, 1.9, dx)}; }, 2.8313},
};

Problema caro(const Caro& c, double dx)
{
    return leido({c.conductores, c.optimizar(dx), kCatalogo, "P1;12;1;\r\nP2;18;2;\r\n", c.circulos(dx)});
}

class Caros : public ::testing::TestWithParam<Caro> {};

// Inputs where the rebuilt search, without the frugal piece, ended up to half as high again.
TEST_P(Caros, EndsNoHigherThanTheSearchBefore)
{
    const Caro& c = GetParam();
    const Problema p = caro(c, 0);
    const Solucion s = optimiza(p);
    EXPECT_TRUE(admisible(p, s));
    EXPECT_LE(s.campoMaximo, c.anterior * 1.001);

    // The frugal piece on its own, on the earlier search's distance round the phases, holds the
    // same level.
    Problema comoAntes = p;
    for (Circulo& k : comoAntes.circulos) k.sinHolgura = false;
    Objetivo o(comoAntes);
    const Pieza f = frugal(o, 1);
    EXPECT_LE(std::ldexp(f.s.f, -o.escala()), c.anterior * 1.001);
    EXPECT_GE(f.s.f, std::ldexp(s.campoMaximo, o.escala()) * (1 - 1e-12)) << "the whole search ends above its frugal piece";
}

// The same shape hundreds of metres along the line either way: the frugal piece searches it
// where it stands and its answer is moved back onto the others' grid, so a move applied the
// wrong way round shows here and nowhere at x = 0.
TEST_P(Caros, MovedAlongTheLineGetsTheFieldItGetsInTheMiddle)
{
    const Caro& c = GetParam();
    const double campo = optimiza(caro(c, 0)).campoMaximo;
    for (const double dx : {300.0, -650.0}) {
        SCOPED_TRACE(dx);
        const Problema p = caro(c, dx);
        const Solucion s = optimiza(p);
        EXPECT_TRUE(admisible(p, s));
        EXPECT_NEAR(s.campoMaximo / campo, 1, 0.001) << s.campoMaximo << " uT where at x = 0 " << campo << " uT";
    }
}

INSTANTIATE_TEST_SUITE_P(Casos, Caros, ::testing::ValuesIn(kCaros), [](const auto& i) { return std::string(i.param.nombre); });

// Ends whose sum with the margin is a few ulps off its decimal: 12.3 + 30 is below 4230 · 0.01.
TEST(OptimoCotas, TheGridsLastCentimetreAtEachEndAndHeightIsAPlace)
{
    struct Caso {
        double x, restriccion, torre;
    };
    for (const Caso& c : {Caso{12.3, 8.1, 14.3}, Caso{-7.1, 0.7, 22.9}, Caso{0.07, 2.2, 13.1}}) {
        SCOPED_TRACE(c.x);
        Problema p;
        p.conductores = 2;
        p.fases = {{{c.x - 5, 16}, 500, 0}, {{c.x, 16}, 500, 120}};
        p.restricciones = {c.restriccion};
        p.candidatos = leeCandidatos(kCatalogo, "opt.txt");
        p.alturaMaxima = c.torre;
        const Objetivo o(p);
        const double inicio = std::round((c.x - 5 - margenCorredor) * 100) / 100, fin = std::round((c.x + margenCorredor) * 100) / 100;
        const double suelo = std::round((c.restriccion + holgura) * 100) / 100;
        EXPECT_NEAR(o.caja().xMin, inicio, 1e-9);
        EXPECT_NEAR(o.caja().xMax, fin, 1e-9);
        EXPECT_NEAR(o.caja().yMin, suelo, 1e-9);
        EXPECT_NEAR(o.caja().yMax, c.torre, 1e-9);
        EXPECT_TRUE(o.admite({inicio, suelo, fin, c.torre, 0.5}));
        EXPECT_FALSE(o.admite({inicio - 0.01, suelo, fin, c.torre, 0.5}));
        EXPECT_FALSE(o.admite({inicio, suelo, fin + 0.01, c.torre, 0.5}));
        EXPECT_FALSE(o.admite({inicio, suelo - 0.01, fin, c.torre, 0.5}));
        EXPECT_FALSE(o.admite({inicio, suelo, fin, c.torre + 0.01, 0.5}));
    }
}

} // namespace
