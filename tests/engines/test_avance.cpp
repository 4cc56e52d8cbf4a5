// How far the optimiser's search is: counted by the objective without touching the search, and
// told in a one-line file while it runs.
#include "optimo/avance.h"
#include "optimo/busqueda.h"
#include "optimo/respuesta.h"
#include "optimo_limites.h"
#include "sucesos_carpeta.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

namespace fs = std::filesystem;
using namespace zk::optimo;

namespace {

std::string leeArchivo(const fs::path& ruta)
{
    std::ifstream f(ruta, std::ios::binary);
    std::stringstream s;
    s << f.rdbuf();
    return s.str();
}

// The threads of the search for the life of one object, as ZK_OPTIMO_HILOS sets them.
class Hilos {
public:
    explicit Hilos(const char* n)
    {
        if (const char* e = std::getenv("ZK_OPTIMO_HILOS")) antes_ = e;
        setenv("ZK_OPTIMO_HILOS", n, 1);
    }
    ~Hilos()
    {
        if (antes_) setenv("ZK_OPTIMO_HILOS", antes_->c_str(), 1);
        else unsetenv("ZK_OPTIMO_HILOS");
    }

private:
    std::optional<std::string> antes_;
};

// The share, step by step: the evaluations of the plan, each stage ended counted whole whatever
// it spent, the current one up to its plan; held short of the end; on one line.
TEST(OptimoAvance, TheShareCountsTheStagesEndedAndThePlanSpent)
{
    enum Paso { Planea, Etapa, Cuenta };
    const struct {
        Paso paso;
        std::size_t n;
        unsigned milesimas;
        const char* linea;
    } pasos[] = {
        {Cuenta, 5, 0, "0\r\n"}, // not sized yet
        {Planea, 1000, 0, "0\r\n"},
        {Cuenta, 437, 437, "0.437\r\n"},
        {Cuenta, 563, 999, "0.999\r\n"}, // only the answer says it is over
        {Cuenta, 500, 999, "0.999\r\n"}, // past the plan
        {Planea, 3, 0, "0\r\n"},
        {Cuenta, 1, 333, "0.333\r\n"},
        {Cuenta, 1, 666, "0.666\r\n"}, // never more than was done
        {Planea, 10000, 0, "0\r\n"},
        {Cuenta, 600, 60, "0.06\r\n"},
        {Etapa, 2000, 0, "0\r\n"}, // what came before the first stage is none of it
        {Cuenta, 1000, 100, "0.1\r\n"},
        {Etapa, 3000, 200, "0.2\r\n"}, // the first ended with half its plan unspent
        {Cuenta, 500, 250, "0.25\r\n"},
        {Cuenta, 4000, 500, "0.5\r\n"}, // a stage past its plan
        {Etapa, 10000, 500, "0.5\r\n"}, // the rest: 5000
        {Cuenta, 4990, 999, "0.999\r\n"},
        {Etapa, 10000, 999, "0.999\r\n"}, // nothing left to plan
    };
    Progreso p;
    for (const auto& c : pasos) {
        SCOPED_TRACE(std::to_string(int(c.paso)) + " " + std::to_string(c.n));
        if (c.paso == Planea) p.planea(c.n);
        else if (c.paso == Etapa) p.etapa(c.n);
        else
            for (std::size_t i = 0; i < c.n; ++i) p.cuenta();
        EXPECT_EQ(p.milesimas(), c.milesimas);
        EXPECT_EQ(lineaAvance(p.milesimas()), c.linea);
    }
}

// Written at once and rewritten as the share changes, each time whole under its temporary name
// and renamed into place, so that a reader finds the last share or none, never an empty or cut
// line; gone with its temporary when the report ends, never written after.
TEST(OptimoAvance, TheReportReplacesTheFileWholeUntilItEnds)
{
    QTemporaryDir dir;
    const fs::path carpeta(dir.path().toStdString());
    const std::string nombre = "optimo.avance";
    const fs::path archivo = carpeta / nombre;
    SucesosCarpeta sucesos(carpeta);
    // Each write that reached the file's own name, whichever way it was made.
    const auto escritas = [&](const std::vector<Suceso>& s) { return cuantos(s, nombre, IN_MOVED_TO | IN_CLOSE_WRITE); };
    // Each share reached at once, a stage ended, so that the report writes exactly these.
    const struct {
        std::size_t etapa;
        const char* linea;
    } pasos[] = {{250, "0\r\n"}, {250, "0.25\r\n"}, {250, "0.5\r\n"}, {248, "0.75\r\n"}, {2, "0.998\r\n"}};
    Progreso p;
    p.planea(1000);
    {
        const InformeAvance informe(p, archivo, std::chrono::milliseconds(5));
        for (std::size_t k = 0; k < std::size(pasos); ++k) {
            SCOPED_TRACE(pasos[k].linea);
            p.etapa(pasos[k].etapa);
            ASSERT_TRUE(sucesos.espera([&](const auto& s) { return escritas(s) > k; }));
            EXPECT_EQ(escritas(sucesos.todos()), k + 1);
            EXPECT_EQ(leeArchivo(archivo), pasos[k].linea);
        }
    }
    EXPECT_FALSE(fs::exists(archivo));
    EXPECT_FALSE(fs::exists(archivo.string() + ".tmp"));
    const std::vector<Suceso> vistos = sucesos.todos();
    EXPECT_EQ(cuantos(vistos, nombre, IN_CREATE | IN_MODIFY | IN_CLOSE_WRITE | IN_MOVED_FROM), 0u)
        << "the progress file was written in place";
    EXPECT_EQ(cuantos(vistos, nombre, IN_MOVED_TO), std::size(pasos));
    ASSERT_FALSE(vistos.empty());
    EXPECT_EQ(vistos.back().nombre, nombre);
    EXPECT_EQ(vistos.back().mascara & IN_DELETE, IN_DELETE);
    p.cuenta();
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    EXPECT_FALSE(fs::exists(archivo));
    EXPECT_EQ(sucesos.todos().size(), vistos.size());
}

// The count is the search's work, every evaluation on every thread, its stages the whole plan;
// watching it changes no byte of the answer nor any count of the work, on one thread or several.
TEST(OptimoAvance, CountingChangesNothingOfTheSearch)
{
    const Escrito e{3,
                    "f=50:\r\nConductores:\r\n-4;15;400;0;1:\r\n4;15;400;-120;1:\r\n0;21;400;120;1:\r\nObstaculos:\r\n"
                    "Horizontal;5:\r\n6;12;0;9:\r\n",
                    "LA-180;0,1962;0,00723;\r\nHawk;0,1194;0,00881;\r\n", "HV-630;12;1100;\r\nC-3000;18;3400;\r\n",
                    std::nullopt};
    const Problema p = leido(e);
    std::string primera;
    for (const char* hilos : {"1", "8"}) {
        SCOPED_TRACE(std::string(hilos) + " threads");
        const Hilos h(hilos);
        const Solucion solo = optimiza(p);
        Progreso progreso;
        const Solucion contada = optimiza(p, &progreso);
        EXPECT_EQ(lineaOptimo(p, contada), lineaOptimo(p, solo));
        EXPECT_EQ(contada.campoMaximo, solo.campoMaximo);
        EXPECT_EQ(contada.evaluaciones, solo.evaluaciones);
        EXPECT_EQ(contada.puntos, solo.puntos);
        EXPECT_EQ(progreso.hechas(), contada.evaluaciones);
        // Its stages name the whole plan: when the answer comes the bar is nearly full.
        EXPECT_GE(progreso.milesimas(), 950u);
        if (primera.empty()) primera = lineaOptimo(p, contada);
        EXPECT_EQ(lineaOptimo(p, contada), primera);
    }
}

// The share told follows the evaluations spent, each one seen as it is counted on one thread, so
// that the bar moves with the work whatever the machine's speed: it never goes back, stands near
// a half at the middle of the evaluations and ends nearly full. Where an evaluation is dear the
// frugal search's own work is half the plan or more (both at their least on the widest line; the
// frugal one at its most where 4000 circles make each check dear): a plan without it would tell
// the search nearly done when half of it is left.
TEST(OptimoAvance, TheShareToldFollowsTheEvaluationsSpent)
{
    const struct {
        const char* nombre;
        Problema problema;
    } casos[] = {
        {"widest line, two conductors", problemaAncho(2)},
        {"4000 circles round one ring", problemaApinado(1)},
    };
    const Hilos h("1");
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nombre);
        Progreso progreso;
        std::vector<unsigned> dichas; // after each evaluation
        progreso.vigila([&](const Progreso& q) { dichas.push_back(q.milesimas()); });
        const Solucion s = optimiza(c.problema, &progreso);
        ASSERT_EQ(dichas.size(), s.evaluaciones);
        EXPECT_TRUE(std::is_sorted(dichas.begin(), dichas.end()));
        EXPECT_NEAR(dichas[dichas.size() / 2], 500, 150) << "at the middle of " << dichas.size() << " evaluations";
        EXPECT_GE(dichas.back(), 950u);
        EXPECT_LE(dichas.back(), Progreso::maximo);
    }
}

} // namespace
