// How far the optimiser's search is: counted by the objective without touching the search, and
// told in a one-line file while it runs.
#include "optimo/avance.h"
#include "optimo/busqueda.h"
#include "optimo/respuesta.h"
#include "optimo_limites.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>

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

// Written at once, rewritten as the share changes, whole, and gone with its temporary when the
// report ends, never written after.
TEST(OptimoAvance, TheReportFollowsTheCountUntilItEnds)
{
    QTemporaryDir dir;
    const fs::path archivo = fs::path(dir.path().toStdString()) / "optimo.avance";
    const auto llega = [&](const std::string& linea) {
        for (int i = 0; i < 500 && leeArchivo(archivo) != linea; ++i) std::this_thread::sleep_for(std::chrono::milliseconds(10));
        return leeArchivo(archivo);
    };
    Progreso p;
    {
        const InformeAvance informe(p, archivo, std::chrono::milliseconds(5));
        EXPECT_EQ(llega("0\r\n"), "0\r\n");
        p.planea(800);
        for (int i = 0; i < 200; ++i) p.cuenta();
        EXPECT_EQ(llega("0.25\r\n"), "0.25\r\n");
        for (int i = 0; i < 599; ++i) p.cuenta();
        EXPECT_EQ(llega("0.998\r\n"), "0.998\r\n");
    }
    EXPECT_FALSE(fs::exists(archivo));
    EXPECT_FALSE(fs::exists(archivo.string() + ".tmp"));
    p.cuenta();
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    EXPECT_FALSE(fs::exists(archivo));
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

} // namespace
