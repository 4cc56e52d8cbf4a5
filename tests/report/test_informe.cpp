// The report command: when the engine runs, what it waits for, where the file goes.
#include "../calc/comun.h"
#include "diseno.h"

#include "report/informe.h"

#include "centros.h"
#include "guardia.h"

#include <QApplication>
#include <QDir>
#include <QMainWindow>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QWindow>
#include <gtest/gtest.h>

#include <chrono>
#include <future>
#include <thread>
#include <unistd.h>

namespace zk::prueba {
namespace {

class Driver : public EntornoCalculo {
protected:
    Driver()
    {
        disenoCompleto(modelo);
        informe.ahora = [] { return QDateTime(QDate(2026, 3, 4), QTime(5, 6, 7)); };
    }
    QStringList informes() const
    {
        return QDir(ruta(QStringLiteral("informes"))).entryList({QStringLiteral("*.xlsx")}, QDir::Files, QDir::Name);
    }
    // The real report engine in this program folder.
    void motorReal()
    {
        ASSERT_TRUE(QFile::copy(QStringLiteral(ZK_CARPETA_PROGRAMA "/calculos/kervatnograf.exe"),
                                calculos(QStringLiteral("kervatnograf.exe"))));
        motores.real = true;
    }
    // A field dialog accepted for -10..10 with the second loop chosen and results in place.
    void calculoHecho()
    {
        aceptaCon([](FormCampo& f) {
            f.Text2->setText(QStringLiteral("-10"));
            f.Text3->setText(QStringLiteral("10"));
            f.Text5->setText(QStringLiteral("100"));
            f.List1->item(1)->setSelected(true);
        });
        escribeResultados(ruta(QStringLiteral("calculos")), 81);
        motores.siguiente->fin = true;
        motores.inicios.clear();
    }

    Informe informe{plat, modelo, estado, calculo};
};

TEST_F(Driver, WithoutACalculationTheReportRunsItsEngineAndWritesANewFileInInformes)
{
    motorReal();
    informe.creaInforme();
    ASSERT_EQ(motores.inicios.size(), 1u);
    EXPECT_EQ(motores.inicios[0].programa, calculos(QStringLiteral("kervatnograf.exe")));
    EXPECT_EQ(lee(QStringLiteral("datos.txt")), "50;1;-100;100;0.25;\r\n");
    EXPECT_EQ(informes(), QStringList{QStringLiteral("Informe_20260304_050607.xlsx")});
    EXPECT_EQ(motores.documentos, std::vector<QString>{informe.ultimoFichero()});
    EXPECT_FALSE(informe.espere.cargada());
}

TEST_F(Driver, AReportNeverReplacesAnEarlierOne)
{
    motorReal();
    informe.creaInforme();
    informe.creaInforme();
    EXPECT_EQ(informes(), (QStringList{QStringLiteral("Informe_20260304_050607.xlsx"),
                                       QStringLiteral("Informe_20260304_050607_2.xlsx")}));
    EXPECT_EQ(motores.inicios.size(), 1u) << "the second report reuses the first one's results";
}

TEST_F(Driver, UnchangedDesignUsesTheResultsOfTheFieldDialog)
{
    calculoHecho();
    informe.creaInforme();
    EXPECT_TRUE(motores.inicios.empty());
    EXPECT_EQ(informes().size(), 1);
}

TEST_F(Driver, AChangedDesignRunsTheEngineAgainWithTheDialogsRange)
{
    calculoHecho();
    modelo.simplex[0].intensidad = 650; // as an editor would, without telling anyone
    motores.siguiente = std::make_shared<ProcesoFalso>();
    motores.siguiente->alConsultar = [this](int) { escribeResultados(ruta(QStringLiteral("calculos")), 81); };
    informe.creaInforme();
    ASSERT_EQ(motores.inicios.size(), 1u);
    EXPECT_EQ(motores.inicios[0].programa, calculos(QStringLiteral("kervatnograf.exe")));
    EXPECT_EQ(lee(QStringLiteral("datos.txt")), "50;1;-10;10;0.25;\r\n");
    EXPECT_TRUE(lee(QStringLiteral("fases.txt")).contains("650")) << lee(QStringLiteral("fases.txt")).toStdString();
    EXPECT_EQ(informes().size(), 1);
}

TEST_F(Driver, WaitsForTheEngineTheFieldDialogStarted)
{
    aceptaCon([](FormCampo& f) {
        f.Text2->setText(QStringLiteral("-10"));
        f.Text3->setText(QStringLiteral("10"));
        f.Text5->setText(QStringLiteral("100"));
    });
    motores.inicios.clear();
    // Results appear on the third look, as the engine renames them into place.
    motores.siguiente->alConsultar = [this](int n) {
        if (n == 3) escribeResultados(ruta(QStringLiteral("calculos")), 81);
    };
    informe.creaInforme();
    EXPECT_TRUE(motores.inicios.empty());
    EXPECT_GE(motores.siguiente->consultas, 3);
    EXPECT_EQ(informes().size(), 1);
}

// The field calculation's engine lives on for as long as its results window is open. After
// an Open the report is of another design: it runs its own engine at once, never waits for
// nor ends a window the user opened, and tells no failure.
TEST_F(Driver, AnEngineThatHasWrittenItsResultsIsNotWaitedForAfterAnOpen)
{
    calculoHecho();
    motores.siguiente->fin = false; // its window stays open
    const auto ventanaResultados = motores.siguiente;
    calculo.olvidaResultados(); // the Open
    estado.resuelto = false;
    modelo.simplex[0].intensidad = 650;
    motores.siguiente = std::make_shared<ProcesoFalso>();
    motores.siguiente->alConsultar = [this](int) { escribeResultados(ruta(QStringLiteral("calculos")), 81); };
    // The watcher looks at the engine it keeps whenever the event loop runs, the report's
    // writing included; only a wait's looks are the report's.
    int miradasDeUnaEspera = 0;
    ventanaResultados->alConsultar = [&](int) {
        if (calculo.esperando()) ++miradasDeUnaEspera;
    };
    informe.creaInforme();
    ASSERT_EQ(motores.inicios.size(), 1u);
    EXPECT_EQ(motores.inicios[0].programa, calculos(QStringLiteral("kervatnograf.exe")));
    EXPECT_EQ(lee(QStringLiteral("datos.txt")), "50;1;-100;100;0.25;\r\n");
    EXPECT_TRUE(lee(QStringLiteral("fases.txt")).contains("650"));
    EXPECT_EQ(miradasDeUnaEspera, 0) << "waited for an engine that had written its results";
    EXPECT_FALSE(ventanaResultados->detenido);
    EXPECT_EQ(informes().size(), 1);
    calculo.vigila();
    EXPECT_FALSE(ventanaResultados->detenido);
}

// An engine still computing on the design before would write its results over the report's:
// the report waits for it as long as it computes, then runs its own; a wait the user cancels
// or that runs out ends the report, and the watcher tells nothing of the engine it ended.
struct CasoOtroDiseno {
    const char* nombre;
    int resultadosEn; // the engine's look that brings its results; 0: never
    bool cancela;
    const char* mensaje; // nullptr: the report is written
};

class OtroDiseno : public Driver, public ::testing::WithParamInterface<CasoOtroDiseno> {};

TEST_P(OtroDiseno, TheReportWaitsOnlyWhileTheEngineComputes)
{
    const CasoOtroDiseno& c = GetParam();
    aceptaCon([](FormCampo& f) {
        f.Text2->setText(QStringLiteral("-10"));
        f.Text3->setText(QStringLiteral("10"));
        f.Text5->setText(QStringLiteral("100"));
    });
    motores.inicios.clear();
    const auto anterior = motores.siguiente;
    anterior->alConsultar = [this, c](int n) {
        if (n == c.resultadosEn) escribeResultados(ruta(QStringLiteral("calculos")), 81);
        if (c.cancela && n == 2) informe.espere->Command1->click();
    };
    calculo.olvidaResultados(); // an Open while the engine computes
    estado.resuelto = false;
    modelo.simplex[0].intensidad = 650;
    motores.siguiente = std::make_shared<ProcesoFalso>();
    motores.siguiente->alConsultar = [this](int) { escribeResultados(ruta(QStringLiteral("calculos")), 81); };
    if (c.mensaje) mensajes.esperaQueContenga(QString::fromUtf8(c.mensaje));
    if (!c.resultadosEn && !c.cancela) informe.limiteEsperaMs = 300;
    informe.creaInforme();
    EXPECT_GE(anterior->consultas, c.cancela ? 2 : c.resultadosEn ? c.resultadosEn : 2);
    EXPECT_EQ(informes().size(), c.mensaje ? 0 : 1);
    EXPECT_EQ(motores.inicios.size(), c.mensaje ? 0u : 1u);
    EXPECT_EQ(anterior->detenido, c.mensaje != nullptr);
    EXPECT_FALSE(informe.espere.cargada());
    calculo.vigila(); // nothing more to tell: an unexpected message fails the test
}

INSTANTIATE_TEST_SUITE_P(
    Informe, OtroDiseno,
    ::testing::Values(CasoOtroDiseno{"Termina", 3, false, nullptr},
                      CasoOtroDiseno{"Cancelado", 0, true, "Se ha cancelado la espera"},
                      CasoOtroDiseno{"Agotado", 0, false, "no ha dado resultados en 0,3 segundos"}),
    [](const auto& i) { return std::string(i.param.nombre); });

// The engine may answer within milliseconds, before a window shown next to its start has been
// painted: the wait window is up, its text painted and the focus its own before the engine
// starts, and it stays up until the results are there.
TEST_F(Driver, TheWaitWindowIsPaintedAndActiveBeforeTheEngineStarts)
{
    struct Pinturas : QObject {
        int n = 0;
        bool eventFilter(QObject*, QEvent* e) override
        {
            if (e->type() == QEvent::Paint) ++n;
            return false;
        }
    } pinturas;
    informe.espere.setFabrica([&] {
        auto* e = new Espere;
        e->Label1->installEventFilter(&pinturas);
        return e;
    });
    // The main window off the screen's centre, so that standing on it and on the screen differ.
    QMainWindow principal;
    principal.setGeometry(20, 40, 500, 300);
    principal.show();
    bool visto = false;
    motores.alIniciar = [&] {
        visto = true;
        Espere* e = informe.espere.siCargada();
        ASSERT_TRUE(e && e->isVisible());
        EXPECT_LE(desvioDeCentros(e->frameGeometry(), e->screen()->availableGeometry()), 1)
            << "not at the screen's centre: " << e->x() << "," << e->y();
        ASSERT_TRUE(e->windowHandle());
        EXPECT_EQ(e->windowHandle()->transientParent(), principal.windowHandle()) << "not owned by the main window";
        EXPECT_EQ(e->Label1->text(), QStringLiteral("Realizando cálculos... por favor espere unos instantes."));
        EXPECT_GT(pinturas.n, 0) << "the label is not painted";
        EXPECT_EQ(QApplication::activeWindow(), e);
    };
    motores.siguiente->alConsultar = [this](int) {
        EXPECT_TRUE(informe.espere.cargada() && informe.espere->isVisible());
        escribeResultados(ruta(QStringLiteral("calculos")), 81);
    };
    informe.creaInforme();
    EXPECT_TRUE(visto);
    EXPECT_EQ(informes().size(), 1);
    EXPECT_FALSE(informe.espere.cargada());
}

struct CasoFallo {
    const char* nombre;
    bool arranca, termina, cancela;
    const char* mensaje;
};

class Fallos : public Driver, public ::testing::WithParamInterface<CasoFallo> {};

TEST_P(Fallos, GiveAClearMessageAndNoReport)
{
    const CasoFallo& c = GetParam();
    if (!c.arranca)
        motores.siguiente = nullptr;
    else {
        motores.siguiente->fin = c.termina;
        motores.siguiente->ok = false;
        motores.siguiente->alConsultar = [this, c](int n) {
            if (c.cancela && n == 2) informe.espere->Command1->click();
        };
    }
    informe.limiteEsperaMs = c.termina || c.cancela || !c.arranca ? kGuardiaMs : 300;
    mensajes.esperaQueContenga(QString::fromUtf8(c.mensaje));
    informe.creaInforme();
    EXPECT_TRUE(informes().isEmpty());
    EXPECT_TRUE(motores.documentos.empty());
    EXPECT_FALSE(informe.espere.cargada());
}

INSTANTIATE_TEST_SUITE_P(
    Informe, Fallos,
    ::testing::Values(CasoFallo{"NoArranca", false, false, false, "No se puede ejecutar el programa de cálculo"},
                      CasoFallo{"Falla", true, true, false, "El cálculo del campo ha fallado"},
                      CasoFallo{"Cancelado", true, false, true, "Se ha cancelado la espera"},
                      CasoFallo{"Agotado", true, false, false, "no ha dado resultados en 0,3 segundos"}),
    [](const auto& i) { return std::string(i.param.nombre); });

TEST_F(Driver, AReportThatCannotBeOpenedGivesItsPath)
{
    calculoHecho();
    motores.abreOk = false;
    mensajes.esperaQueContenga(ruta(QStringLiteral("informes/Informe_20260304_050607.xlsx")));
    informe.creaInforme();
    EXPECT_EQ(informes().size(), 1);
}

TEST_F(Driver, UnreadableResultLinesAreToldAndSkipped)
{
    calculoHecho();
    QFile f(calculos(QStringLiteral("campo.txt")));
    ASSERT_TRUE(f.open(QIODevice::Append));
    f.write("1.0,abc,2,3,\r\n");
    f.close();
    mensajes.esperaQueContenga(QStringLiteral("En campo.txt no se han podido leer 1 líneas"));
    informe.creaInforme();
    EXPECT_EQ(informes().size(), 1);
}

TEST_F(Driver, AnUnreadableResultFileIsToldAndTheReportGoesOn)
{
    calculoHecho();
    // A folder in its place: there, but no file to read, whatever the rights of the user.
    ASSERT_TRUE(QFile::remove(calculos(QStringLiteral("fa.txt"))));
    ASSERT_TRUE(QDir().mkdir(calculos(QStringLiteral("fa.txt"))));
    mensajes.espera(QStringLiteral("No se puede leer fa.txt."));
    informe.creaInforme();
    EXPECT_EQ(informes().size(), 1);
}

TEST_F(Driver, AFolderThatCannotBeWrittenLeavesNoFileAndSaysSo)
{
    calculoHecho();
    QFile bloqueo(ruta(QStringLiteral("informes")));
    ASSERT_TRUE(bloqueo.open(QIODevice::WriteOnly)); // a file where the folder should be
    bloqueo.close();
    mensajes.esperaQueContenga(QStringLiteral("No se puede crear la carpeta de informes"));
    informe.creaInforme();
    EXPECT_TRUE(motores.documentos.empty());
}

// Only a GUI thread which takes no events at all reaches it.
constexpr auto kSinInterfaz = std::chrono::milliseconds(kGuardiaMs);

// Runs `f` on the GUI thread from the report's writer, and returns once it has run there: only
// a GUI thread that takes events while the workbook is written runs it then.
void enLaInterfaz(std::function<void()> f)
{
    auto hecho = std::make_shared<std::promise<void>>();
    QMetaObject::invokeMethod(
        qApp,
        [f = std::move(f), hecho] {
            f();
            hecho->set_value();
        },
        Qt::QueuedConnection);
    if (hecho->get_future().wait_for(kSinInterfaz) != std::future_status::ready)
        ADD_FAILURE() << "the GUI thread took no events while the workbook was written";
}

// Polled from the writer's thread until the GUI thread has done what it waits for.
void hastaQue(const std::function<bool()>& listo)
{
    const auto limite = std::chrono::steady_clock::now() + kSinInterfaz;
    while (!listo()) {
        if (std::chrono::steady_clock::now() > limite) {
            ADD_FAILURE() << "the GUI thread never did it while the workbook was written";
            return;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
}

// A window of the program's that counts its paints and the clicks it takes.
struct Testigo : QPushButton {
    std::atomic<int> pinturas = 0;
    int pulsaciones = 0;
    Testigo()
    {
        connect(this, &QPushButton::clicked, [this] { ++pulsaciones; });
        setGeometry(20, 40, 200, 100);
        show();
    }
    void paintEvent(QPaintEvent* e) override
    {
        ++pinturas;
        QPushButton::paintEvent(e);
    }
};

// While the workbook is written the wait window stays up, the program's windows are painted,
// and a click or a key elsewhere is dropped: no command runs under the writer, nor after it.
TEST_F(Driver, TheWaitStandsAndTheWindowsArePaintedWhileTheWorkbookIsWritten)
{
    calculoHecho();
    Testigo testigo;
    bool esperaArriba = false;
    int antes = 0;
    informe.escritor = [&](const informe::Libro& l, const QString& r, const std::atomic<bool>* parar) {
        enLaInterfaz([&] {
            esperaArriba = informe.espere.cargada() && informe.espere->isVisible();
            antes = testigo.pinturas;
            testigo.update();
            QTest::mouseClick(&testigo, Qt::LeftButton);
            QTest::keyClick(&testigo, Qt::Key_Space);
        });
        hastaQue([&] { return testigo.pinturas > antes; });
        return informe::escribeXlsx(l, r, parar);
    };
    informe.creaInforme();
    QApplication::processEvents();
    EXPECT_TRUE(esperaArriba) << "the wait window was down while the workbook was written";
    EXPECT_EQ(testigo.pulsaciones, 0) << "input was taken while the workbook was written";
    EXPECT_EQ(informes().size(), 1);
    EXPECT_FALSE(informe.espere.cargada());
    QTest::mouseClick(&testigo, Qt::LeftButton);
    EXPECT_EQ(testigo.pulsaciones, 1) << "input is still dropped after the report";
}

// Cancelar of the wait window stops the writer: no report, no file left behind, nothing told.
TEST_F(Driver, CancelWhileTheWorkbookIsWrittenLeavesNoFile)
{
    calculoHecho();
    informe.escritor = [&](const informe::Libro& l, const QString& r, const std::atomic<bool>* parar) {
        enLaInterfaz([&] { QTest::mouseClick(informe.espere->Command1, Qt::LeftButton); });
        hastaQue([&] { return parar->load(); });
        return informe::escribeXlsx(l, r, parar);
    };
    informe.creaInforme();
    EXPECT_TRUE(QDir(ruta(QStringLiteral("informes"))).entryList(QDir::Files | QDir::Hidden).isEmpty());
    EXPECT_TRUE(motores.documentos.empty());
    EXPECT_FALSE(informe.espere.cargada());
}

// The boxes that close a report come once the wait window is off the screen.
TEST_F(Driver, TheWaitIsDownBeforeTheBoxThatEndsTheReport)
{
    struct Caso {
        const char* nombre;
        bool lineaMala, abre;
        const char* mensaje;
    };
    for (const Caso& c : {Caso{"lines skipped", true, true, "no se han podido leer 1 líneas"},
                          Caso{"not opened", false, false, "no se ha podido abrir"}}) {
        SCOPED_TRACE(c.nombre);
        calculoHecho();
        if (c.lineaMala) {
            QFile f(calculos(QStringLiteral("campo.txt")));
            ASSERT_TRUE(f.open(QIODevice::Append));
            f.write("1.0,abc,2,3,\r\n");
        }
        motores.abreOk = c.abre;
        bool visto = false;
        mensajes.alMostrar = [&](const QString&) {
            visto = true;
            EXPECT_FALSE(informe.espere.cargada()) << "the wait window stands under the box";
        };
        mensajes.esperaQueContenga(QString::fromUtf8(c.mensaje));
        informe.creaInforme();
        EXPECT_TRUE(visto);
        mensajes.alMostrar = nullptr;
        mensajes.compruebaAgotado();
    }
}

// Why a report was not written is said in the interface language alone.
TEST_F(Driver, AReportThatCannotBeWrittenSaysWhyInTheInterfaceLanguage)
{
    using T = informe::FalloEscritura::Tipo;
    struct Caso {
        T tipo;
        const char *es, *en;
    };
    const Caso casos[] = {
        {T::Permiso, "no hay permiso para crear ficheros en esa carpeta.",
         "there is no permission to create files in that folder."},
        {T::SoloLectura, "la carpeta está en un disco que sólo admite lectura.", "the folder is on a disk that is read-only."},
        {T::SinEspacio, "no queda espacio en el disco.", "the disk is full."},
        {T::SinMemoria, "no hay memoria suficiente.", "there is not enough memory."},
        {T::Fichero, "no se ha podido crear o escribir el fichero.", "the file could not be created or written."},
        {T::Interno, "la biblioteca que escribe el libro lo ha rechazado (detalle).",
         "the library that writes the workbook refused it (detalle)."},
    };
    calculoHecho();
    for (bool espanol : {true, false}) {
        estado.idioma = espanol ? QStringLiteral("Español") : QStringLiteral("English");
        for (const Caso& c : casos) {
            informe.escritor = [&](const informe::Libro&, const QString&, const std::atomic<bool>*) {
                return informe::FalloEscritura{c.tipo, c.tipo == T::Interno ? QStringLiteral("detalle") : QString()};
            };
            const QString carpeta = ruta(QStringLiteral("informes"));
            mensajes.espera((espanol ? QStringLiteral("No se puede escribir el informe en %1: ")
                                     : QStringLiteral("The report cannot be written to %1: "))
                                    .arg(carpeta) +
                                QString::fromUtf8(espanol ? c.es : c.en),
                            Respuesta::Aceptar, Icono::Critico);
            informe.creaInforme();
            mensajes.compruebaAgotado();
            EXPECT_TRUE(informes().isEmpty());
        }
    }
}

// The real writer's failures as the user meets them: a folder where the file should be made,
// and a folder the user may not write to.
TEST_F(Driver, TheWritersFailuresReachTheMessage)
{
    calculoHecho();
    ASSERT_TRUE(QDir().mkpath(ruta(QStringLiteral("informes/.Informe_20260304_050607.tmp"))));
    mensajes.espera(QStringLiteral("No se puede escribir el informe en %1: no se ha podido crear o escribir el fichero.")
                        .arg(ruta(QStringLiteral("informes"))),
                    Respuesta::Aceptar, Icono::Critico);
    informe.creaInforme();
    mensajes.compruebaAgotado();
    EXPECT_TRUE(informes().isEmpty());
}

TEST_F(Driver, AFolderWithoutWritePermissionIsSaidSo)
{
    if (geteuid() == 0) GTEST_SKIP() << "permissions do not bind the superuser";
    calculoHecho();
    const QString carpeta = ruta(QStringLiteral("informes"));
    ASSERT_TRUE(QDir().mkpath(carpeta));
    QFile::setPermissions(carpeta, QFile::ReadOwner | QFile::ExeOwner);
    mensajes.espera(
        QStringLiteral("No se puede escribir el informe en %1: no hay permiso para crear ficheros en esa carpeta.").arg(carpeta),
        Respuesta::Aceptar, Icono::Critico);
    informe.creaInforme();
    QFile::setPermissions(carpeta, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    mensajes.compruebaAgotado();
    EXPECT_TRUE(informes().isEmpty());
}

} // namespace
} // namespace zk::prueba
