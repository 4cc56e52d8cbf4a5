// The report command: when the engine runs, what it waits for, where the file goes.
#include "../calc/comun.h"
#include "diseno.h"

#include "report/informe.h"

#include "centros.h"
#include "guardia.h"

#include <QApplication>
#include <QDir>
#include <QMainWindow>
#include <QScreen>
#include <QWindow>
#include <gtest/gtest.h>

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
    informe.creaInforme();
    ASSERT_EQ(motores.inicios.size(), 1u);
    EXPECT_EQ(motores.inicios[0].programa, calculos(QStringLiteral("kervatnograf.exe")));
    EXPECT_EQ(lee(QStringLiteral("datos.txt")), "50;1;-100;100;0.25;\r\n");
    EXPECT_TRUE(lee(QStringLiteral("fases.txt")).contains("650"));
    EXPECT_EQ(ventanaResultados->consultas, 0) << "waited for an engine that had written its results";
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

} // namespace
} // namespace zk::prueba
