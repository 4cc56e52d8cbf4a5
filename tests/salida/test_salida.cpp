#include <QDirIterator>
#include <QFile>
#include <QProcess>
#include <gtest/gtest.h>

namespace {
int salidaCon(const QStringList& argumentos)
{
    QProcess p;
    p.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    p.start(QStringLiteral(ZK_PROGRAMA_SALIDAS), argumentos);
    if (!p.waitForFinished(60000) || p.exitStatus() != QProcess::NormalExit) return -1;
    return p.exitCode();
}
} // namespace

// CTest reads a test's end from its exit code alone: 0 passed, ZK_SALIDA_OMITIDA skipped,
// anything else failed.
TEST(SalidaDeLasPruebas, SoloUnaOmisionConRazonSeVeOmitida)
{
    const struct {
        const char* filtro;
        int salida;
    } casos[] = {
        {"Finales.Pasa", 0},
        {"Finales.Falla", 1},
        {"Finales.OmiteConRazon", ZK_SALIDA_OMITIDA},
        // GoogleTest skips the tests of a suite whose set-up failed: they must fail.
        {"PreparacionFallida.Primera", 1},
        {"PreparacionFallida.*", 1},
        {"Finales.OmiteSinRazon", 1},
        // A run of several tests shows what the others did.
        {"Finales.Pasa:Finales.OmiteConRazon", 0},
        {"Finales.Falla:Finales.OmiteConRazon", 1},
        {"NoHay.Ninguna", 0},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.filtro);
        EXPECT_EQ(salidaCon({QStringLiteral("--gtest_filter=%1").arg(QLatin1String(c.filtro))}), c.salida);
    }
    EXPECT_EQ(salidaCon({QStringLiteral("--gtest_list_tests")}), 0);
}

// Every registered test leaves skipping to the exit code: CTest's rule on "[  SKIPPED ]" in the
// output would show a failed set-up as skipped, and it wins over the exit code.
TEST(SalidaDeLasPruebas, NingunaListaDePruebasOmitePorLaSalida)
{
    int listas = 0;
    QDirIterator it(QStringLiteral(ZK_ARBOL_PRUEBAS), {QStringLiteral("*_tests.cmake")}, QDir::Files,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        QFile f(it.next());
        ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << f.fileName().toStdString();
        const QByteArray texto = f.readAll();
        SCOPED_TRACE(f.fileName().toStdString());
        EXPECT_FALSE(texto.contains("SKIP_REGULAR_EXPRESSION"));
        EXPECT_EQ(texto.count("add_test("), texto.count("SKIP_RETURN_CODE " QT_STRINGIFY(ZK_SALIDA_OMITIDA)));
        ++listas;
    }
    EXPECT_GT(listas, 0) << "no test list under " ZK_ARBOL_PRUEBAS;
}
