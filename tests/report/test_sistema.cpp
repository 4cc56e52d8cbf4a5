// The report as the user reaches it: toolbar button 26 and the menu items, with the real engines.
#include "../app/sistema_prueba.h"
#include "diseno.h"

#include <QDir>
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

} // namespace
} // namespace zk::prueba
