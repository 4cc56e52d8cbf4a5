// How far the optimiser's search is: counted by the objective without touching the search, and
// told in a one-line file while it runs.
#include "optimo/avance.h"
#include "optimo/busqueda.h"
#include "optimo/respuesta.h"
#include "optimo_limites.h"
#include "realistas.h"
#include "sucesos_carpeta.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <cmath>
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

// The share, step by step: each stage ended counted whole whatever it spent, the current one up
// to its plan, by the weight of its time (evaluations side by side weigh less); held short of
// the end; a plan after another (the search run again) fills what is left from where the one
// before left it; on one line.
TEST(OptimoAvance, TheShareCountsTheStagesEndedAndThePlanSpent)
{
    enum Paso { Planea, Etapa_, Cuenta };
    // Two stages of 1000 evaluations, the second shared by eight threads (a weight of 210), and
    // a last one of none; a second plan of two equal stages.
    const std::vector<Etapa> primero{enLado(1000, 1), enLado(1000, 8), enLado(0, 1)};
    const std::vector<Etapa> segundo{enLado(10, 1), enLado(10, 1)};
    const struct {
        Paso paso;
        std::size_t n;
        unsigned milesimas;
        const char* linea;
    } pasos[] = {
        {Cuenta, 5, 0, "0\r\n"}, // not sized yet
        {Planea, 1, 0, "0\r\n"},
        {Cuenta, 500, 404, "0.404\r\n"}, // 500 of 1210, of 0.98
        {Cuenta, 600, 809, "0.809\r\n"}, // past its plan: held at its end
        {Etapa_, 1, 809, "0.809\r\n"},
        {Cuenta, 500, 894, "0.894\r\n"}, // half of the stage the threads share
        {Etapa_, 2, 980, "0.98\r\n"},    // ended early; a stage of nothing is done
        {Cuenta, 100, 980, "0.98\r\n"},  // held short of the end
        {Planea, 2, 980, "0.98\r\n"},    // the search again: from where it stood
        {Cuenta, 10, 989, "0.989\r\n"},  // half of what was left, of 0.98
        {Etapa_, 5, 999, "0.999\r\n"},   // past the plan: every stage ended
    };
    Progreso p;
    for (const auto& c : pasos) {
        SCOPED_TRACE(std::to_string(int(c.paso)) + " " + std::to_string(c.n));
        if (c.paso == Planea) p.planea(c.n == 1 ? primero : segundo);
        else if (c.paso == Etapa_) p.etapa(c.n);
        else
            for (std::size_t i = 0; i < c.n; ++i) p.cuenta();
        EXPECT_EQ(p.milesimas(), c.milesimas);
        EXPECT_EQ(lineaAvance(p.milesimas()), c.linea);
    }
}

// Written at once and rewritten as the share grows, each time whole under its temporary name
// and renamed into place, so that a reader finds the last share or none, never an empty or cut
// line; never a smaller share than it wrote, whatever it is told, so the bar never goes back;
// gone with its temporary when the report ends, never written after.
TEST(OptimoAvance, TheReportReplacesTheFileWholeUntilItEnds)
{
    QTemporaryDir dir;
    const fs::path carpeta(dir.path().toStdString());
    const std::string nombre = "optimo.avance";
    const fs::path archivo = carpeta / nombre;
    SucesosCarpeta sucesos(carpeta);
    // Each write that reached the file's own name, whichever way it was made.
    const auto escritas = [&](const std::vector<Suceso>& s) { return cuantos(s, nombre, IN_MOVED_TO | IN_CLOSE_WRITE); };
    // The shares told, each until the report has written it or, where it writes none, has read
    // it twice.
    const struct {
        unsigned milesimas;
        const char* linea; // none: not written
    } pasos[] = {{0, "0\r\n"}, {250, "0.25\r\n"}, {100, nullptr}, {250, nullptr}, {500, "0.5\r\n"}, {998, "0.998\r\n"}};
    std::atomic<unsigned> dicha{0};
    std::atomic<std::size_t> leidas{0};
    std::size_t escritasYa = 0;
    {
        const InformeAvance informe([&] { return ++leidas, dicha.load(); }, archivo, std::chrono::milliseconds(5));
        for (const auto& paso : pasos) {
            SCOPED_TRACE(paso.milesimas);
            const std::size_t antes = leidas;
            dicha = paso.milesimas;
            if (!paso.linea) {
                while (leidas < antes + 2) std::this_thread::yield();
                continue;
            }
            ASSERT_TRUE(sucesos.espera([&](const auto& s) { return escritas(s) > escritasYa; }));
            EXPECT_EQ(escritas(sucesos.todos()), ++escritasYa) << "a share below one written was written";
            EXPECT_EQ(leeArchivo(archivo), paso.linea);
        }
    }
    EXPECT_FALSE(fs::exists(archivo));
    EXPECT_FALSE(fs::exists(archivo.string() + ".tmp"));
    const std::vector<Suceso> vistos = sucesos.todos();
    EXPECT_EQ(cuantos(vistos, nombre, IN_CREATE | IN_MODIFY | IN_CLOSE_WRITE | IN_MOVED_FROM), 0u)
        << "the progress file was written in place";
    EXPECT_EQ(cuantos(vistos, nombre, IN_MOVED_TO), escritasYa);
    ASSERT_FALSE(vistos.empty());
    EXPECT_EQ(vistos.back().nombre, nombre);
    EXPECT_EQ(vistos.back().mascara & IN_DELETE, IN_DELETE);
    dicha = 999;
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
        if (primera.empty()) primera = lineaOptimo(p, contada);
        EXPECT_EQ(lineaOptimo(p, contada), primera);
    }
}

// The search's stages as a watcher is told them make up its whole work: the share told at each
// evaluation, seen on one thread as it is counted, follows the share of the evaluations done, so
// that the bar moves with the work whatever the machine's speed. It never goes back, stays within
// 0.2 of the evaluations' share, never stands still for a tenth of them and stands at 0.95 or more
// for a tenth at most. A search run again after an answer its problem does not admit goes on
// from where the first left the bar and still moves it. Where an evaluation is dear (the widest
// line, 4000 circles round one ring) the stages' minimums and the screen of a thousand
// candidates are most of the work.
TEST(OptimoAvance, TheShareToldFollowsTheWholeWorkDone)
{
    const Escrito pequeno{3,
                          "f=50:\r\nConductores:\r\n-4;15;400;0;1:\r\n4;15;400;-120;1:\r\n0;21;400;120;1:\r\n"
                          "Obstaculos:\r\nHorizontal;5:\r\n6;12;0;9:\r\n",
                          "LA-180;0,1962;0,00723;\r\nHawk;0,1194;0,00881;\r\n",
                          "HV-630;12;1100;\r\nC-3000;18;3400;\r\n", std::nullopt};
    const struct {
        const char* nombre;
        Problema problema;
        bool otraVez; // its first answer refused, so that the search runs again
    } casos[] = {
        {"widest line, two conductors", problemaAncho(2), false},
        {"4000 circles round one ring", problemaApinado(1), false},
        {"realistic, three conductors", leido(leeRealista("tres-66kV").escrito), false},
        {"searched again", leido(pequeno), true},
    };
    const Hilos h("1");
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nombre);
        Progreso progreso;
        std::vector<unsigned> dichas; // after each evaluation
        progreso.vigila([&](const Progreso& q) { dichas.push_back(q.milesimas()); });
        if (c.otraVez) optimiza(c.problema, &progreso, [](const Solucion&) { return false; });
        else optimiza(c.problema, &progreso);
        const std::size_t n = dichas.size();
        ASSERT_EQ(n, progreso.hechas());
        ASSERT_GT(n, 0u);
        EXPECT_TRUE(std::is_sorted(dichas.begin(), dichas.end())) << "the share went back";
        EXPECT_LE(dichas.back(), Progreso::maximo);
        std::size_t quieta = 0, mayorQuieta = 0, altas = 0, peor = 0;
        double desvio = 0;
        for (std::size_t i = 0; i < n; ++i) {
            quieta = i > 0 && dichas[i] == dichas[i - 1] ? quieta + 1 : 1;
            mayorQuieta = std::max(mayorQuieta, quieta);
            altas += dichas[i] >= 950;
            const double d = std::abs(dichas[i] / 1000.0 - double(i + 1) / double(n));
            if (d > desvio) desvio = d, peor = i;
        }
        EXPECT_LE(mayorQuieta, n / 10) << "of " << n << " evaluations the share stood still";
        // A search run again doubles a work that none could foresee: the bar was near its end.
        if (c.otraVez) continue;
        EXPECT_LE(desvio, 0.2) << dichas[peor] << " thousandths after " << peor + 1 << " of " << n << " evaluations";
        EXPECT_LE(altas, n / 10) << "of " << n << " evaluations at 0.95 or more";
    }
}

} // namespace
