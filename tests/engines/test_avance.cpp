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

TEST(OptimoAvance, TheShareOnOneLineHeldShortOfTheEnd)
{
    const struct {
        std::size_t hechas, previstas;
        double parte;
        const char* linea;
    } casos[] = {
        {0, 0, 0, "0\r\n"},          // not sized yet
        {5, 0, 0, "0\r\n"},
        {0, 1000, 0, "0\r\n"},
        {437, 1000, 0.437, "0.437\r\n"},
        {1, 3, 1.0 / 3, "0.333\r\n"},
        {1000, 1000, 0.999, "0.999\r\n"}, // only the answer says it is over
        {1500, 1000, 0.999, "0.999\r\n"}, // the last pass may spend past the plan
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(std::to_string(c.hechas) + " of " + std::to_string(c.previstas));
        Progreso p;
        p.hechas = c.hechas;
        p.previstas = c.previstas;
        EXPECT_EQ(p.parte(), c.parte);
        EXPECT_EQ(lineaAvance(p.parte()), c.linea);
    }
}

// Written at once, rewritten as the share changes, whole (never its temporary left), and not
// after the report ends.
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
        p.previstas = 800;
        p.hechas = 200;
        EXPECT_EQ(llega("0.25\r\n"), "0.25\r\n");
        p.hechas = 799;
        EXPECT_EQ(llega("0.998\r\n"), "0.998\r\n");
    }
    EXPECT_FALSE(fs::exists(archivo.string() + ".tmp"));
    fs::remove(archivo);
    p.hechas = 100;
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    EXPECT_FALSE(fs::exists(archivo));
}

// The count is the search's work, every evaluation on every thread, and watching it changes
// no byte of the answer nor any count of the work, on one thread or several.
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
        EXPECT_EQ(progreso.hechas, contada.evaluaciones);
        // The plan is the work, give or take the last pass.
        EXPECT_GT(double(progreso.hechas), 0.9 * double(progreso.previstas));
        EXPECT_LT(double(progreso.hechas), 1.2 * double(progreso.previstas));
        if (primera.empty()) primera = lineaOptimo(p, contada);
        EXPECT_EQ(lineaOptimo(p, contada), primera);
    }
}

} // namespace
