// The report as the user reaches it: toolbar button 26 and the menu items, with the real engines.
#include "../app/sistema_prueba.h"
#include "diseno.h"
#include "guardia.h"

#include <QDir>
#include <QTest>
#include <gtest/gtest.h>

namespace zk::prueba {
namespace {

class Ordenes : public SistemaPrueba {
protected:
    void SetUp() override
    {
        for (const char* motor : {"kervat.exe", "kervatnograf.exe"})
            ASSERT_TRUE(QFile::copy(QStringLiteral(ZK_CARPETA_PROGRAMA "/calculos/") + QLatin1String(motor),
                                    ruta(QStringLiteral("calculos/")) + QLatin1String(motor)));
        qputenv("ZK_ENGINE_NO_WINDOW", "1");
        procesos.real = true;
        ASSERT_TRUE(arranca());
        disenoCompleto(sistema->modelo);
        sistema->modelo.lazos[1].considerado = false;
    }
    QStringList informes() const
    {
        return QDir(ruta(QStringLiteral("informes"))).entryList({QStringLiteral("*.xlsx")}, QDir::Files);
    }
};

TEST_F(Ordenes, Button26RunsTheFieldDialogThenWritesTheReportOfTheChosenLoop)
{
    modales.cuando<FormCampo>([](FormCampo& f) {
        f.Text5->setText(QStringLiteral("100"));
        f.List2->item(0)->setSelected(true);
        f.Command1->click();
    });
    principal->pulsaBoton(26);
    ASSERT_EQ(informes().size(), 1);
    EXPECT_TRUE(sistema->modelo.lazos[2].considerado);
    EXPECT_EQ(sistema->calculo.datosCampo.distanciaPostes, 100);
    ASSERT_EQ(procesos.documentos.size(), 1u);
    EXPECT_EQ(procesos.documentos[0], sistema->informe.ultimoFichero());
    // The field dialog's engine, then no other: the report waited for its results.
    ASSERT_EQ(procesos.inicios.size(), 1u);
    EXPECT_TRUE(procesos.inicios[0].programa.endsWith(QStringLiteral("kervat.exe")));
}

TEST_F(Ordenes, Button26CancelledWritesNoReport)
{
    modales.cuando<FormCampo>([](FormCampo& f) { f.Command2->click(); });
    principal->pulsaBoton(26);
    EXPECT_TRUE(informes().isEmpty());
}

TEST_F(Ordenes, BothMenuItemsRunTheReport)
{
    principal->accion(QStringLiteral("GenInforme"))->trigger();
    principal->accion(QStringLiteral("ReportExcel"))->trigger();
    EXPECT_EQ(informes().size(), 2);
    ASSERT_EQ(procesos.inicios.size(), 1u) << "the second report reuses the first one's results";
    EXPECT_TRUE(procesos.inicios[0].programa.endsWith(QStringLiteral("kervatnograf.exe")));
}

// The road a user walked: "Resultados" with its window left open, another project opened, then
// the report. The stand-in engine is the real one followed by a window the test keeps open
// (until its input closes, which also ends it should the test die).
TEST_F(Ordenes, AReportAfterAnOpenRunsItsOwnEngineAndLeavesTheResultsWindowOpen)
{
    const QString calculos = ruta(QStringLiteral("calculos/"));
    ASSERT_TRUE(QFile::rename(calculos + QStringLiteral("kervat.exe"), calculos + QStringLiteral("motor.exe")));
    {
        QFile f(calculos + QStringLiteral("kervat.exe"));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("#!/bin/sh\n\"$(dirname \"$0\")/motor.exe\" \"$@\" || exit $?\nexec cat >/dev/null\n");
        f.close();
        ASSERT_TRUE(f.setPermissions(f.permissions() | QFileDevice::ExeOwner));
    }
    // The other project: the same design with another current.
    const float antes = sistema->modelo.simplex[0].intensidad;
    sistema->modelo.simplex[0].intensidad = 650;
    dialogos.respuestas = {ruta(QStringLiteral("otro.zpr"))};
    principal->ejecuta(Orden::GuardarComo);
    sistema->modelo.simplex[0].intensidad = antes;

    modales.cuando<FormCampo>([](FormCampo& f) {
        f.Text5->setText(QStringLiteral("100"));
        f.Command1->click();
    });
    principal->ejecuta(Orden::Resultados);
    const auto ventana = sistema->calculo.procesoCampo();
    ASSERT_TRUE(ventana);
    // The engine has written its results; its window stays open.
    ASSERT_TRUE(QTest::qWaitFor([&] { return QFile::exists(calculos + QStringLiteral("campo.txt")) ||
                                             ventana->terminado(); },
                                kGuardiaMs));
    ASSERT_FALSE(ventana->terminado());

    dialogos.respuestas = {ruta(QStringLiteral("otro.zpr"))};
    mensajes.espera(QStringLiteral("El lazo que va a añadir está situado en una zona no permitida"));
    principal->ejecuta(Orden::AbreProyecto);
    ASSERT_EQ(sistema->modelo.simplex[0].intensidad, 650);
    principal->accion(QStringLiteral("GenInforme"))->trigger();

    ASSERT_EQ(procesos.inicios.size(), 2u);
    EXPECT_TRUE(procesos.inicios[1].programa.endsWith(QStringLiteral("kervatnograf.exe")));
    EXPECT_EQ(informes().size(), 1);
    ASSERT_EQ(procesos.documentos.size(), 1u);
    // Its results are the opened design's.
    QFile fases(calculos + QStringLiteral("fases.txt"));
    ASSERT_TRUE(fases.open(QIODevice::ReadOnly));
    EXPECT_TRUE(fases.readAll().contains("650"));
    EXPECT_FALSE(ventana->terminado()) << "the results window was ended";
    sistema->calculo.vigila();
    ventana->detiene();
}

} // namespace
} // namespace zk::prueba
