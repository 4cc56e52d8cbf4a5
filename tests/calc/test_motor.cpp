/*
 * Checks how the field calculation starts an external engine, waits for its results and tells its
 * failures. Accepting the form launches the engine and leaves its process in `calculo`; from there
 * a test calls the watcher `vigila`, blocks in `esperaResultados`, or lets the main loop turn.
 * Engine and program talk through files in the calculos folder: `campo.txt` means results,
 * `engine-error.txt` carries a reason. Most cases script a fake process look by look, others run a
 * shell script under the engine's name, and the last ones run the real report engine. Expected
 * messages are announced to `mensajes` before the step that raises them.
 */
#include "comun.h"
#include "guardia.h"

#include <QElapsedTimer>
#include <QEventLoop>
#include <QFileInfo>
#include <QTimer>
#include <gtest/gtest.h>

namespace zk::prueba {
namespace {

// With `motores.real` unset, a start hands out the fake in `motores.siguiente`, whose `fin` and
// `ok` the test sets by hand; once it is set, the file standing in the calculos folder is really
// run. A test must therefore choose before it calls `acepta`.
class Motor : public EntornoCalculo {
protected:
    Motor()
    {
        modelo.inserta(simplex(-5, 20));
        modelo.inserta(simplex(5, 20));
    }
    void acepta()
    {
        aceptaCon([](FormCampo& f) {
            f.Text2->setText(QStringLiteral("-10"));
            f.Text3->setText(QStringLiteral("10"));
            f.Text5->setText(QStringLiteral("100"));
        });
    }
    // Lets the main loop run until `hecho` or a generous bound; the bound only keeps a
    // broken build from hanging, nothing is asserted about time.
    static void giraHasta(const std::function<bool()>& hecho)
    {
        QElapsedTimer t;
        t.start();
        while (!hecho() && t.elapsed() < kGuardiaMs) {
            // Each turn runs a nested event loop for 20 ms, so timers and process notifications
            // are delivered while waiting. `hecho` is looked at between turns only, so its change
            // may be seen up to a turn late.
            QEventLoop bucle;
            QTimer::singleShot(20, &bucle, &QEventLoop::quit);
            bucle.exec();
        }
    }
    void instalaMotor(const char* nombre, const QByteArray& guion)
    {
        // The script takes the engine's own file name, so the program starts it as it would the
        // engine; the first line names the shell that runs it.
        escribe(QLatin1String(nombre), "#!/bin/sh\n" + guion);
        // setPermissions replaces the whole set, so reading and writing are listed beside the
        // execute bit; without that bit the start would fail.
        QFile::setPermissions(calculos(QLatin1String(nombre)), QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                                                   QFileDevice::ExeOwner);
    }
    static QString fallo(const char* motivo)
    {
        return QStringLiteral("El cálculo del campo ha fallado: ") + QString::fromUtf8(motivo);
    }
};

TEST_F(Motor, StartsKervatInTheCalculosFolderAfterDeletingOldResults)
{
    // The wait takes the presence of `campo.txt` as results, so a file left by an earlier run
    // would pass for this one's.
    for (const char* n : {"campo.txt", "fa.txt", "engine-error.txt"}) escribe(QLatin1String(n), "old\r\n");
    acepta();
    ASSERT_EQ(motores.inicios.size(), 1u);
    EXPECT_EQ(motores.inicios[0].programa, calculos(QStringLiteral("kervat.exe")));
    EXPECT_EQ(motores.inicios[0].carpeta, ruta(QStringLiteral("calculos")));
    for (const char* n : {"campo.txt", "fa.txt", "engine-error.txt"}) EXPECT_FALSE(existe(QLatin1String(n))) << n;
    EXPECT_EQ(calculo.procesoCampo(), motores.siguiente);
    EXPECT_TRUE(estado.resuelto);
}

// The results window speaks the interface language of the moment the engine starts.
TEST_F(Motor, KervatIsToldTheInterfaceLanguage)
{
    const std::pair<const char*, const char*> casos[] = {{"Español", "--idioma=es"}, {"Inglés", "--idioma=en"}, {"", "--idioma=en"}};
    for (const auto& [idioma, argumento] : casos) {
        estado.idioma = QString::fromUtf8(idioma);
        // Starts pile up across the cases; cleared here, the size check below sees this case's
        // start alone.
        motores.inicios.clear();
        acepta();
        ASSERT_EQ(motores.inicios.size(), 1u) << idioma;
        EXPECT_EQ(motores.inicios[0].argumentos, QStringList{QString::fromUtf8(argumento)}) << idioma;
    }
}

TEST_F(Motor, AnEngineThatCannotStartIsToldAndLeavesNoCalculationLaunched)
{
    // A null process stands for an engine that could not be started.
    motores.siguiente = nullptr;
    mensajes.espera(QStringLiteral("No se puede ejecutar el programa de cálculo %1.").arg(calculos(QStringLiteral("kervat.exe"))),
                    Respuesta::Aceptar, Icono::Critico);
    acepta();
    EXPECT_FALSE(estado.resuelto) << "the report must run its own engine";
    EXPECT_EQ(calculo.procesoCampo(), nullptr);
}

TEST_F(Motor, TheWatcherTellsAFailureOnceWithTheEnginesReason)
{
    acepta();
    auto p = motores.siguiente;
    calculo.vigila();
    EXPECT_TRUE(mensajes.vistos().empty()) << "still running";
    // The reason ends in a line break, but the message expected below has none: the reader must
    // trim it.
    escribe(QStringLiteral("engine-error.txt"), "datos.txt line 1: the step must be greater than 0\r\n");
    p->fin = true;
    p->ok = false;
    mensajes.espera(fallo("datos.txt line 1: the step must be greater than 0"), Respuesta::Aceptar, Icono::Critico);
    calculo.vigila();
    // The second look finds the same ended process and must stay silent, so the count below
    // remains 1.
    calculo.vigila();
    EXPECT_EQ(mensajes.vistos().size(), 1u);
}

TEST_F(Motor, TheWatcherStaysSilentWhenTheEngineEndsWell)
{
    acepta();
    motores.siguiente->fin = true;
    calculo.vigila();
    EXPECT_TRUE(mensajes.vistos().empty());
}

TEST_F(Motor, AFailedEngineWithoutAReasonGetsAGeneralOne)
{
    acepta();
    motores.siguiente->fin = true;
    motores.siguiente->ok = false;
    mensajes.espera(fallo("el programa de cálculo ha terminado sin dar resultados"));
    calculo.vigila();
}

TEST_F(Motor, TheMainLoopTellsWhenARealEngineFails)
{
    // The script writes to a relative path, which reaches the calculos folder because the engine
    // is started there.
    instalaMotor("kervat.exe", "echo 'datos.txt line 1: more than 1000000 points' > engine-error.txt\nexit 1\n");
    motores.real = true;
    mensajes.espera(fallo("datos.txt line 1: more than 1000000 points"), Respuesta::Aceptar, Icono::Critico);
    acepta();
    ASSERT_NE(calculo.procesoCampo(), nullptr);
    // Nothing here calls `vigila`: the message has to come from what the main loop runs by itself.
    giraHasta([this] { return !mensajes.vistos().empty(); });
}

TEST_F(Motor, AnEngineThatEndsWellIsNoFailureAfterBeingWatchedWhileItRan)
{
    // 0.3 s spans about fifteen 20 ms turns of `giraHasta`, so the process is still alive while
    // the loop first goes round.
    instalaMotor("kervat.exe", "sleep 0.3\nexit 0\n");
    motores.real = true;
    acepta();
    const auto p = calculo.procesoCampo();
    ASSERT_NE(p, nullptr);
    giraHasta([&p] { return p->terminado(); });
    EXPECT_TRUE(p->correcto());
    calculo.vigila();
    EXPECT_TRUE(mensajes.vistos().empty());
}

// One way for a wait to end: `motor` plays the engine, and the other members give the expected
// ending and message.
struct CasoEspera {
    const char* nombre;
    std::function<void(ProcesoFalso&, const QString& campo, int consulta)> motor; // at each look
    bool cancela;
    FinEspera fin;
    const char* mensaje; // nullptr: none
};

class Espera : public Motor, public ::testing::WithParamInterface<CasoEspera> {};

TEST_P(Espera, EndsAsTheEngineDoesAndTellsWhyWhenThereAreNoResults)
{
    const CasoEspera& c = GetParam();
    acepta();
    auto p = motores.siguiente;
    const QString campo = calculos(QStringLiteral("campo.txt"));
    // The callback is stored inside the process, so it holds a plain pointer; a shared one would
    // make the process own itself and never be freed.
    p->alConsultar = [q = p.get(), campo, &c](int n) { c.motor(*q, campo, n); };
    if (c.mensaje) mensajes.espera(QString::fromUtf8(c.mensaje));
    int preguntas = 0;
    OpcionesEspera o;
    // Only the case that ends by the clock has a short limit: the others end at a look of
    // their own, which a loaded machine may take longer than 0,3 s to reach.
    o.limiteMs = c.fin == FinEspera::Agotado ? 300 : kGuardiaMs;
    // Answers no twice and yes at the third question only, so the wait must stop at the first yes.
    if (c.cancela) o.cancelado = [&preguntas] { return ++preguntas == 3; };
    EXPECT_EQ(calculo.esperaResultados(calculo.procesoCampo(), o), c.fin);
    // Whatever the wait told is not told again by the watcher.
    calculo.vigila();
}

void escribeCampo(const QString& ruta)
{
    QFile f(ruta);
    if (f.open(QIODevice::WriteOnly)) f.write("0,1,0,1,\r\n");
}

INSTANTIATE_TEST_SUITE_P(
    Casos, Espera,
    ::testing::Values(
        CasoEspera{"resultadosAlTercerVistazo",
                   [](ProcesoFalso&, const QString& campo, int n) {
                       if (n == 3) escribeCampo(campo);
                   },
                   false, FinEspera::Listo, nullptr},
        // The window of kervat.exe stays open: results are there while it runs.
        CasoEspera{"resultadosConElMotorAbierto", [](ProcesoFalso&, const QString& campo, int) { escribeCampo(campo); },
                   false, FinEspera::Listo, nullptr},
        CasoEspera{"terminaConResultados",
                   [](ProcesoFalso& p, const QString& campo, int n) {
                       // Results and end appear at the same look: the results must win over the
                       // fact that the engine has gone.
                       if (n == 2) {
                           escribeCampo(campo);
                           p.fin = true;
                       }
                   },
                   false, FinEspera::Listo, nullptr},
        CasoEspera{"terminaSinResultados",
                   [](ProcesoFalso& p, const QString&, int n) {
                       // No `engine-error.txt` is written, so the general reason is expected.
                       if (n == 2) {
                           p.fin = true;
                           p.ok = false;
                       }
                   },
                   false, FinEspera::Fallido, "El cálculo del campo ha fallado: el programa de cálculo ha terminado sin dar resultados"},
        CasoEspera{"cancelada", [](ProcesoFalso&, const QString&, int) {}, true, FinEspera::Cancelado,
                   "Se ha cancelado la espera de los resultados del cálculo."},
        CasoEspera{"agotada", [](ProcesoFalso&, const QString&, int) {}, false, FinEspera::Agotado,
                   "El programa de cálculo no ha dado resultados en 0,3 segundos."}),
    [](const auto& info) { return std::string(info.param.nombre); });

// A failed start has already been told when it happened, so a null process gives Fallido with no
// message announced here.
TEST_F(Motor, AProcessThatNeverStartedEndsTheWaitAtOnceWithoutAnotherMessage)
{
    EXPECT_EQ(calculo.esperaResultados(nullptr), FinEspera::Fallido);
}

// The files written here, read by the real report engine.
class MotorReal : public Motor {
protected:
    // The checks sit in SetUp because ASSERT macros return from the function, which a constructor
    // does not allow; a failure here also keeps the test body from running.
    void SetUp() override
    {
        const QString motor = QStringLiteral(ZK_CARPETA_PROGRAMA "/calculos/kervatnograf.exe");
        ASSERT_TRUE(QFileInfo(motor).isExecutable()) << "engine not built: " << motor.toStdString();
        // QFile::copy does not overwrite: it fails if an engine already stands in the folder.
        ASSERT_TRUE(QFile::copy(motor, calculos(QStringLiteral("kervatnograf.exe"))));
        motores.real = true;
    }
};

TEST_F(MotorReal, ReadsTheReportInputWithLoopsOfBothKinds)
{
    modelo.inserta(lazoPasivo({"-12", "12", "12", "12"}, 2.5f));
    modelo.inserta(lazoActivo({"-12", "25", "0", "25", "12", "25"}, {"100", "-45", "105", "-45"}));
    for (Lazo& l : modelo.lazos) l.considerado = true;
    ASSERT_TRUE(calculo.preparaCampoInforme());
    const auto p = calculo.iniciaMotor(QStringLiteral("kervatnograf.exe"));
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(calculo.esperaResultados(p), FinEspera::Listo);
    // Listo can come while the engine still runs, so its end is awaited before `correcto` is
    // asked.
    giraHasta([&p] { return p->terminado(); });
    EXPECT_TRUE(p->correcto());
    const QByteArray campo = lee(QStringLiteral("campo.txt"));
    // One line per point, both ends included: 200 / 0.25 = 800 steps, hence 801 lines.
    EXPECT_EQ(campo.count("\r\n"), 801) << "X from -100 to 100 every 0.25";
    EXPECT_TRUE(existe(QStringLiteral("fa.txt")));
}

TEST_F(MotorReal, ARefusedInputEndsTheWaitWithTheEnginesReason)
{
    Lazo l = lazoPasivo({"-12", "12", "12", "12"});
    // A resistance that is not a number gets through the preparation, and it is the engine that
    // refuses it.
    l.resistencia = QStringLiteral("n/d");
    l.considerado = true;
    modelo.inserta(l);
    ASSERT_TRUE(calculo.preparaCampoInforme());
    // Only the file's name is required, since the rest of the reason is the engine's own wording.
    mensajes.esperaQueContenga(QStringLiteral("pasivo.txt"));
    EXPECT_EQ(calculo.esperaResultados(calculo.iniciaMotor(QStringLiteral("kervatnograf.exe"))), FinEspera::Fallido);
    ASSERT_FALSE(mensajes.vistos().empty());
    EXPECT_TRUE(mensajes.ultimo().texto.startsWith(QStringLiteral("El cálculo del campo ha fallado: ")));
    EXPECT_FALSE(existe(QStringLiteral("campo.txt")));
}

} // namespace
} // namespace zk::prueba
