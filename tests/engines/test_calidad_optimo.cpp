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

class Calidad : public ::testing::TestWithParam<std::string> {};

TEST_P(Calidad, ReachesTheReferenceAndNoSingleMoveOnItsGridLowersIt)
{
    const Realista c = leeRealista(GetParam());
    ASSERT_GT(c.referencia, 0) << "no reference field for " << c.nombre;
    const Resuelto r = resuelve(c.escrito);
    ASSERT_EQ(r.codigo, 0) << r.error;
    const juez::Respuesta respuesta = juzga(c.escrito, r.optimo);
    const Problema p = leido(c.escrito);
    const Solucion s = comoSolucion(c.escrito, respuesta);
    ASSERT_LT(s.candidato, p.candidatos.size()) << r.optimo;
    const double campo = maximoCon(p, s, true);
    EXPECT_LE(campo, 1.01 * c.referencia) << r.optimo << "reference " << c.referencia << " uT";
    for (const Solucion& t : vecinos(c.escrito, s)) {
        const double vecino = maximoCon(p, t, true);
        EXPECT_GE(vecino, campo) << "the move to " << lineaOptimo(p, t) << "lowers " << r.optimo;
    }
}

INSTANTIATE_TEST_SUITE_P(Realistas, Calidad, ::testing::ValuesIn(realistas()),
                         [](const auto& info) {
                             std::string n = info.param;
                             std::replace(n.begin(), n.end(), '-', '_');
                             return n;
                         });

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
                     "196;16;650;0;2:\r\n200;16;650;-120;2:\r\n204;16;650;120;2:\r\nObstaculos:\r\n",
                     "optimizar.txt", p);
        p.candidatos = leeCandidatos("LA-180;0,1962;0,00723;\r\nHawk;0,1194;0,00881;\r\n", "opt.txt");
        p.alturaMaxima = 22;
        for (const auto& f : p.fases) p.circulos.push_back({f.p, 1.0});
        Objetivo o(p);
        int probados = 0;
        for (double centro : {-200.0, -150.0, 0.0, 199.0, 230.0})
            for (double alto : {4.0, 11.0, 20.0})
                for (double factor : {0.0, 0.55, 1.0})
                    for (std::size_t k : {0u, 1u}) {
                        std::vector<double> v(o.dimension(), factor);
                        for (int i = 0; i < n; ++i) {
                            v[2 * i] = centro - 3 + 6.0 * i / (n - 1);
                            v[2 * i + 1] = alto + 0.37 * i;
                        }
                        const double f = o.evalua(v, k);
                        if (!std::isfinite(f)) continue;
                        ++probados;
                        EXPECT_EQ(std::ldexp(f, -o.escala()), maximoCon(p, o.solucion(v, k), true))
                            << "centre " << centro << ", height " << alto << ", factor " << factor << ", conductor " << k;
                    }
        EXPECT_GE(probados, 60);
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
