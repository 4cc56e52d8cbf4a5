/*
 * Checks the text files that a calculation hands to the engines, byte for byte. Each case fills
 * the model with phases and loops, calls preparaCampoInforme and compares the four input files
 * with literal strings, which fixes field order, decimal points and CRLF line ends. Loops reach
 * pasivo.txt or activo.txt by being marked `considerado`, and a kind with no marked loop leaves no
 * file. Further tests cover number formats, old results, a missing folder and one that cannot be
 * written.
 */
#include "comun.h"

#include <gtest/gtest.h>

namespace zk::prueba {
namespace {

// An empty expected text and kAusente are different results: with no phases fases.txt is still
// written, with zero bytes, while a loop file without loops must not exist.
struct CasoEntradas {
    const char* nombre;
    std::vector<Lazo> lazos; // `considerado` as each should be
    bool conFases;
    QByteArray fases, pasivo, activo; // "<absent>" when the file must not exist
};

// Works on its own copy, so a case can wrap a loop in place. Unwrapped loops check that the mark,
// not mere presence in the model, puts a loop in a file.
Lazo marcado(Lazo l)
{
    l.considerado = true;
    return l;
}

// Must stay the same text that EntornoCalculo::lee returns for a file it cannot open.
const QByteArray kAusente("<absent>");

class Entradas : public EntornoCalculo, public ::testing::WithParamInterface<CasoEntradas> {};

TEST_P(Entradas, FilesAreWrittenByteForByte)
{
    const CasoEntradas& c = GetParam();
    if (c.conFases) {
        modelo.inserta(simplex(-10, 20, 1, 500, 0));
        modelo.inserta(simplex(10, 20.5f, 1, 650, -120));
    }
    for (const Lazo& l : c.lazos) modelo.inserta(l);
    // Files of an earlier run must not survive into this one.
    escribe(QStringLiteral("pasivo.txt"), "old;\r\n");
    escribe(QStringLiteral("activo.txt"), "old;\r\n");

    ASSERT_TRUE(calculo.preparaCampoInforme());
    EXPECT_EQ(lee(QStringLiteral("fases.txt")), c.fases);
    EXPECT_EQ(lee(QStringLiteral("pasivo.txt")), c.pasivo);
    EXPECT_EQ(lee(QStringLiteral("activo.txt")), c.activo);
    // The first field is the frequency, 50 here and 60 in the later test that sets it; height,
    // range and step are the same in both.
    EXPECT_EQ(lee(QStringLiteral("datos.txt")), QByteArray("50;1;-100;100;0.25;\r\n"));
    // A comma would mean a decimal text passed on as typed. An absent file reads as kAusente,
    // which has no comma and passes.
    for (const char* n : {"fases.txt", "pasivo.txt", "activo.txt", "datos.txt"}) EXPECT_FALSE(lee(QLatin1String(n)).contains(','));
    EXPECT_TRUE(motores.inicios.empty());
}

const QByteArray kFases("-10;20;500;0;\r\n10;20.5;650;-120;\r\n");

// A passive line is the conductor count, four x;y pairs padded with zeros, resistance, rgm, three
// compensations and the factor flag. In pasivoDosConductores two pairs are filled and four zeros
// follow, resistance 0,1 becomes 0.0001, and 2.5;0;0;0 closes the line. An active line has the
// same count and pairs, then two pairs of current and angle; when only one is given the second is
// written 0;0.
INSTANTIATE_TEST_SUITE_P(
    Casos, Entradas,
    ::testing::Values(
        CasoEntradas{"sinLazos", {}, true, kFases, kAusente, kAusente},
        CasoEntradas{"sinFases", {}, false, "", kAusente, kAusente},
        CasoEntradas{"lazosSinMarcar",
                     {lazoPasivo({"-12", "12", "12", "12"}), lazoActivo({"-12", "25", "12", "25"}, {"100", "0"})},
                     true, kFases, kAusente, kAusente},
        // No two coordinates, currents or angles alike: each field shows in its own place.
        CasoEntradas{"pasivoDosConductores",
                     {marcado(lazoPasivo({"-12", "11,5", "12,5", "12"}, 2.5f))},
                     true, kFases, "2;-12;11.5;12.5;12;0;0;0;0;0.0001;0.00932;2.5;0;0;0;\r\n", kAusente},
        CasoEntradas{"pasivoTresConductoresConFactores",
                     {marcado(lazoPasivo({"-12", "11,5", "0", "12,5", "12,25", "13"}, 0.5f, 0.25f, 0.75f, true))},
                     true, kFases, "3;-12;11.5;0;12.5;12.25;13;0;0;0.0001;0.00932;0.5;0.25;0.75;1;\r\n", kAusente},
        // A 4-conductor loop has compensations 1 and 3 only.
        CasoEntradas{"pasivoCuatroConductores",
                     {marcado(lazoPasivo({"-12", "11,5", "-4,5", "12,25", "4", "13", "12,5", "13,75"}, 3, 9, 4))},
                     true, kFases, "4;-12;11.5;-4.5;12.25;4;13;12.5;13.75;0.0001;0.00932;3;0;4;0;\r\n", kAusente},
        CasoEntradas{"soloActivoTresConductores",
                     {lazoPasivo({"-12", "11,5", "12,5", "12"}),
                      marcado(lazoActivo({"-12", "25", "0", "25,5", "12", "24,5"}, {"100", "-40", "105", "-45"}))},
                     true, kFases, kAusente, "3;-12;25;0;25.5;12;24.5;0;0;100;-40;105;-45;\r\n"},
        CasoEntradas{"activoCuatroConductores",
                     {marcado(lazoActivo({"-12", "25", "-4", "25,5", "4", "24,5", "12", "26"}, {"75", "-40", "85", "-45"}))},
                     true, kFases, kAusente, "4;-12;25;-4;25.5;4;24.5;12;26;75;-40;85;-45;\r\n"},
        CasoEntradas{"activoDosConductores",
                     {marcado(lazoActivo({"-1,5", "25", "1,5", "24,5"}, {"100,5", "30"}))},
                     true, kFases, kAusente, "2;-1.5;25;1.5;24.5;0;0;0;0;100.5;30;0;0;\r\n"},
        // Each kind in `lazos` order; an unmarked loop between them is left out.
        CasoEntradas{"variosEnOrden",
                     {marcado(lazoPasivo({"1", "2", "3", "4"})), lazoPasivo({"9", "9", "9", "9"}),
                      marcado(lazoActivo({"5", "6", "7", "8"}, {"10", "0"})), marcado(lazoPasivo({"-1", "2", "-3", "4"}))},
                     true, kFases,
                     "2;1;2;3;4;0;0;0;0;0.0001;0.00932;0;0;0;0;\r\n2;-1;2;-3;4;0;0;0;0;0.0001;0.00932;0;0;0;0;\r\n",
                     "2;5;6;7;8;0;0;0;0;10;0;0;0;\r\n"}),
    [](const auto& info) { return std::string(info.param.nombre); });

TEST_F(EntornoCalculo, ResistancePerMetreAndRgmTextKeepTheirDigitsWithAPoint)
{
    // A thousandth of 0,0857 is 0.0000857, which comes out in exponent form, whereas the 0.0001 of
    // the cases above stays plain.
    Lazo l = lazoPasivo({"-12", "12", "12", "12"});
    l.resistencia = QStringLiteral("0,0857");
    l.rgm = QStringLiteral("0,0075");
    EXPECT_EQ(lineaPasivo(l), QStringLiteral("2;-12;12;12;12;0;0;0;0;8.57E-05;0.0075;0;0;0;0;"));
    // Not a number: passed on, for the engine to refuse with its reason.
    l.resistencia = QStringLiteral("n/d");
    EXPECT_TRUE(lineaPasivo(l).contains(QStringLiteral(";n/d;")));
}

TEST_F(EntornoCalculo, ReportPreparationDeletesOldResultsAndCreatesAMissingFolder)
{
    // Left in place, these could be read as the results of the new run.
    for (const char* n : {"campo.txt", "fa.txt", "engine-error.txt"}) escribe(QLatin1String(n), "old\r\n");
    ASSERT_TRUE(calculo.preparaCampoInforme());
    for (const char* n : {"campo.txt", "fa.txt", "engine-error.txt"}) EXPECT_FALSE(existe(QLatin1String(n))) << n;

    // The folder itself goes, so the second preparation has to make it again before writing.
    QDir(calculos(QString())).removeRecursively();
    estado.frecuencia = 60;
    ASSERT_TRUE(calculo.preparaCampoInforme());
    EXPECT_EQ(lee(QStringLiteral("datos.txt")), QByteArray("60;1;-100;100;0.25;\r\n"));
}

TEST_F(EntornoCalculo, AnUnwritableFolderIsToldAndReported)
{
    // A file where the folder should be: nothing can be written inside it.
    QDir(calculos(QString())).removeRecursively();
    QFile f(ruta(QStringLiteral("calculos")));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.close();
    mensajes.esperaQueContenga(QStringLiteral("No se pueden escribir los datos del cálculo en"));
    EXPECT_FALSE(calculo.preparaCampoInforme());
    EXPECT_EQ(mensajes.ultimo().icono, Icono::Critico);
}

} // namespace
} // namespace zk::prueba
