#include "guardia.h"

#include <QDirIterator>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <gtest/gtest.h>

namespace {
int salidaCon(const QStringList& argumentos)
{
    QProcess p;
    p.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    p.start(QStringLiteral(ZK_PROGRAMA_SALIDAS), argumentos);
    if (!p.waitForFinished(zk::prueba::kGuardiaMs) || p.exitStatus() != QProcess::NormalExit) return -1;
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

// A test is rerun with ctest -R and followed from run to run by its name: every name is made of
// the suite's, the test's and, for a case of a table, the name its suite's generator gives it
// (tests/support/nombres.h), never GoogleTest's print of the parameter, whose bytes hold
// pointers, nor a bare index that says nothing of the case.
TEST(SalidaDeLasPruebas, CadaPruebaSeLlamaIgualEnCadaCompilacion)
{
    static const QRegularExpression registro(QStringLiteral(R"(add_test\(\[(=+)\[(.*?)\]\1\])"));
    // [Prefix/]Suite.Test[/case][ [coma]], GoogleTest's letters only; a case is not all digits.
    static const QRegularExpression valido(
        QStringLiteral(R"(^([A-Za-z0-9_]+/)?[A-Za-z0-9_]+\.[A-Za-z0-9_]+(/(?![0-9]+( |$))[A-Za-z0-9_]+)?( \[coma\])?$)"));
    int nombres = 0;
    QDirIterator it(QStringLiteral(ZK_ARBOL_PRUEBAS), {QStringLiteral("*_tests.cmake")}, QDir::Files,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        QFile f(it.next());
        ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << f.fileName().toStdString();
        const QString texto = QString::fromUtf8(f.readAll());
        SCOPED_TRACE(f.fileName().toStdString());
        for (auto m = registro.globalMatch(texto); m.hasNext();) {
            const QString nombre = m.next().captured(2);
            EXPECT_TRUE(valido.match(nombre).hasMatch()) << nombre.toStdString();
            ++nombres;
        }
    }
    EXPECT_GT(nombres, 0) << "no test registered under " ZK_ARBOL_PRUEBAS;
}
