// The optimiser reaches the lowest field its bounds allow: on realistic problems it comes within
// a hundredth of a slow search of the tests' own (or beats it) and no single move on its grid
// lowers its answer; the field it minimises is the whole profile's; its answer is the same on
// one thread and on several.
#include "campo/campo.h"
#include "optimo/busqueda.h"
#include "optimo/objetivo.h"
#include "optimo/respuesta.h"
#include "entorno_optimo.h"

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

const fs::path kRealistas = fs::path(ZK_DATOS_PRUEBA) / "realistas";

std::string leeArchivo(const fs::path& ruta)
{
    std::ifstream f(ruta, std::ios::binary);
    std::stringstream s;
    s << f.rdbuf();
    return s.str();
}

// A realistic problem as the system leaves it for the optimiser, and the largest field of the
// best loop the reference search found for it.
struct Realista {
    std::string nombre;
    Escrito escrito;
    double referencia = 0; // uT
};

Realista leeRealista(const std::string& nombre)
{
    const fs::path d = kRealistas / nombre;
    Realista r{nombre, {}, 0};
    std::istringstream referencia(leeArchivo(d / "referencia.txt"));
    std::string clave;
    referencia >> r.escrito.conductores >> clave >> r.referencia;
    r.escrito.optimizar = leeArchivo(d / "optimizar.txt");
    r.escrito.candidatos = leeArchivo(d / "optimiza" / "opt7.txt");
    r.escrito.postes = leeArchivo(d / "optimiza" / "optpostes.txt");
    if (fs::exists(d / "optimiza" / "circulos.txt")) r.escrito.circulos = leeArchivo(d / "optimiza" / "circulos.txt");
    return r;
}

std::vector<std::string> realistas()
{
    std::vector<std::string> r;
    for (const auto& e : fs::directory_iterator(kRealistas))
        if (e.is_directory()) r.push_back(e.path().filename().string());
    std::sort(r.begin(), r.end());
    return r;
}

// The answer read back as a design of the problem: the judge's reading of its conductors and
// factors, the candidate by its name, R' and radius as listed.
Solucion comoSolucion(const Escrito& e, const juez::Respuesta& r)
{
    Solucion s;
    s.conductores = r.conductores;
    for (std::size_t i = 0; i < r.c.size(); ++i) s.c[i] = {r.c[i].x, r.c[i].y};
    const std::vector<int> comps = r.conductores == 2 ? std::vector<int>{0}
                                   : r.conductores == 3 ? std::vector<int>{0, 1, 2}
                                                        : std::vector<int>{0, 2};
    for (std::size_t j = 0; j < comps.size(); ++j) s.factores[comps[j]] = r.factores.at(j);
    const std::vector<std::string> listados = juezDe(e).candidatos;
    s.candidato = std::size_t(std::find(listados.begin(), listados.end(), r.conductor) - listados.begin());
    return s;
}

// The judge's bounds a hair tighter, so that a move it takes is free for any exact reading.
juez::Problema estricto(juez::Problema p)
{
    const double e = 2 * juez::kTolerancia;
    p.suelo += e;
    p.techo -= e;
    p.desde += e;
    p.hasta -= e;
    for (juez::Caja& k : p.cajas) k = {k.izquierda - e, k.derecha + e, k.abajo - e, k.arriba + e};
    for (juez::Aro& a : p.aros) a.radio += e;
    return p;
}

// Every single move of the answer on its grid that the bounds allow: a coordinate by a
// centimetre, a factor by 0.001, each way.
std::vector<Solucion> vecinos(const Escrito& e, const Solucion& s)
{
    const juez::Problema limites = estricto(juezDe(e));
    std::vector<Solucion> r;
    const Problema p = leido(e);
    const auto admite = [&](const Solucion& t) {
        return juez::faltas(limites, juez::leeRespuesta(lineaOptimo(p, t))).empty();
    };
    for (int i = 0; i < s.conductores; ++i)
        for (int eje = 0; eje < 2; ++eje)
            for (double paso : {0.01, -0.01}) {
                Solucion t = s;
                double& v = eje == 0 ? t.c[i].x : t.c[i].y;
                v = std::round((v + paso) * 100) / 100;
                if (admite(t)) r.push_back(t);
            }
    for (std::size_t j = 0; j < 3; ++j) {
        if (s.conductores == 2 && j > 0) break;
        if (s.conductores == 4 && j == 1) continue;
        for (double paso : {0.001, -0.001}) {
            Solucion t = s;
            t.factores[j] = std::round((t.factores[j] + paso) * 1000) / 1000;
            if (t.factores[j] >= 0 && t.factores[j] <= 1) r.push_back(t);
        }
    }
    return r;
}

// The two problems on which the optimiser's loop was once far from the best loop known.
bool esConocido(const std::string& nombre) { return nombre == "tres-66kV" || nombre == "cuatro-30kV"; }

// Every problem of the table: the answer keeps every bound and is a local minimum of its grid;
// it comes within a twentieth of the reference's field, within a hundredth on the two problems
// once far from it and on nine in ten of all, and at or below it on half of them.
TEST(Calidad, ReachesTheReferenceAndNoSingleMoveOnItsGridLowersIt)
{
    std::vector<double> razones;
    for (const std::string& nombre : realistas()) {
        SCOPED_TRACE(nombre);
        const Realista c = leeRealista(nombre);
        ASSERT_GT(c.referencia, 0) << "no reference field";
        const Resuelto r = resuelve(c.escrito);
        ASSERT_EQ(r.codigo, 0) << r.error;
        const juez::Respuesta respuesta = juzga(c.escrito, r.optimo);
        const Problema p = leido(c.escrito);
        const Solucion s = comoSolucion(c.escrito, respuesta);
        ASSERT_LT(s.candidato, p.candidatos.size()) << r.optimo;
        const double campo = maximoCon(p, s, true), razon = campo / c.referencia;
        razones.push_back(razon);
        EXPECT_LE(razon, esConocido(nombre) ? 1.01 : 1.05) << r.optimo << "reference " << c.referencia << " uT";
        for (const Solucion& t : vecinos(c.escrito, s)) {
            const double vecino = maximoCon(p, t, true);
            EXPECT_GE(vecino, campo) << "the move to " << lineaOptimo(p, t) << "lowers " << r.optimo;
        }
    }
    ASSERT_GE(razones.size(), 12u);
    std::sort(razones.begin(), razones.end());
    EXPECT_LE(razones[(razones.size() - 1) / 2], 1.0) << "median";
    const auto cerca = std::count_if(razones.begin(), razones.end(), [](double r) { return r <= 1.01; });
    EXPECT_GE(double(cerca), 0.9 * double(razones.size())) << "within a hundredth";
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
