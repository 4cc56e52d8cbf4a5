// The real report file of a full design, read back as its readers see it.
#include "diseno.h"
#include "fichero.h"
#include "guardia.h"

#include "report/informe.h"
#include "report/texto_xml.h"
#include "report/xlsx.h"

#include <QDir>
#include <QFileInfo>
#include <QJsonArray>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace zk::prueba {
namespace {

// Three lines as typed in the properties dialog, the second indented.
QString descripcion() { return QStringLiteral("@SUM(A1)\n    segunda línea, sangrada\ntercera línea"); }

// `fichero` converted by LibreOffice with `filtro` into `carpeta`; the path of the result
// (a CSV of one sheet has the sheet's name after the file's).
QString convierte(const QString& fichero, const QString& filtro, const QString& carpeta)
{
    // A missing program is only an EXPECT here because the ASSERT macros return no value and
    // cannot stand in a function that returns a QString. The run goes on, and the caller finds out
    // from the empty path it gets back.
    const QString soffice = QStandardPaths::findExecutable(QStringLiteral("soffice"));
    EXPECT_FALSE(soffice.isEmpty()) << "install libreoffice-calc-nogui (tools/dependencias.sh)";
    // LibreOffice gets a profile of its own, so that an instance already open on the user's
    // profile neither takes over the conversion nor locks it out. It is declared before the
    // process and so destroyed after it: the folder outlives the program that uses it.
    QTemporaryDir perfil;
    QProcess p;
    if (filtro.startsWith(QLatin1String("csv"))) {
        // A CSV holds the numbers as LibreOffice's own locale writes them: read them in one.
        QProcessEnvironment entorno = QProcessEnvironment::systemEnvironment();
        // LC_ALL overrides the other locale variables. The system's environment is copied first
        // because setProcessEnvironment replaces it whole, and the program would otherwise start
        // without PATH or HOME.
        entorno.insert(QStringLiteral("LC_ALL"), QStringLiteral("C.UTF-8"));
        p.setProcessEnvironment(entorno);
    }
    p.start(soffice, {QStringLiteral("-env:UserInstallation=file://") + perfil.path(), QStringLiteral("--headless"),
                      QStringLiteral("--convert-to"), filtro, QStringLiteral("--outdir"), carpeta, fichero});
    // This is false as well when the process could not be started, so a missing soffice fails here
    // too.
    EXPECT_TRUE(p.waitForFinished(kGuardiaMs)) << "LibreOffice did not finish";
    EXPECT_EQ(p.exitCode(), 0) << p.readAllStandardError().toStdString();
    // The extension is whatever stands before the first colon of the filter: "csv:Text - txt"
    // gives csv, and "pdf" without a colon gives pdf. A filter passed in must therefore begin with
    // the extension of its result.
    const QString base = QFileInfo(fichero).completeBaseName(), extension = filtro.section(QLatin1Char(':'), 0, 0);
    const QStringList hechos = QDir(carpeta).entryList({base + QStringLiteral("*.") + extension}, QDir::Files);
    // Exactly one match is needed: none, or several left by earlier conversions into the same
    // folder, give an empty path, which the callers' ASSERT on open turns into a failure.
    return hechos.size() == 1 ? carpeta + QLatin1Char('/') + hechos[0] : QString();
}

// The two report files and what the reader script found in each. The folder goes with the object,
// so the files stay on disk for the tests that convert them again.
struct Informes {
    QTemporaryDir dir;
    QString ruta(bool espanol) const { return dir.path() + (espanol ? "/es.xlsx" : "/en.xlsx"); }
    QJsonObject es, en;
};

// Googletest builds a new fixture object for each test, so the shared reports hang from a static
// pointer: made in SetUpTestSuite, freed in TearDownTestSuite. The tests only read them; one that
// changed them would alter what the tests after it see.
class Fichero : public ::testing::Test {
protected:
    // Both languages written once for the whole suite: reading a file back takes a Python start.
    static void SetUpTestSuite()
    {
        // Set before any ASSERT can leave this function, so that the pointer is valid whatever
        // fails later and TearDownTestSuite has something to free.
        f_ = new Informes;
        Modelo m;
        disenoCompleto(m);
        m.lazos[1].nombrePoste = QStringLiteral("=1+2"); // a catalogue name is a text too
        // With the default start and step, 801 points run from -100 to -100 + 0.25 * 800 = 100.
        // The rows and chart ranges expected below, 3 to 803, follow from this number.
        escribeResultados(f_->dir.path(), 801);
        // The 4 and the 2 match the values that escribeResultados puts on each line of the two
        // files: position and three fields in campo.txt, position and one value in fa.txt.
        const auto campo = informe::leeResultado(f_->dir.path() + "/campo.txt", 4);
        const auto fa = informe::leeResultado(f_->dir.path() + "/fa.txt", 2);
        for (bool espanol : {true, false}) {
            EstadoPrincipal e;
            e.idioma = espanol ? QStringLiteral("Español") : QStringLiteral("Inglés");
            // Author, date and tower name begin with = or +, which a spreadsheet would take for a
            // formula if they were not stored as strings.
            e.autor = QStringLiteral("=HYPERLINK(\"http://x\",\"y\")");
            e.fecha = QStringLiteral("+1");
            e.descripcion = descripcion();
            QStringList avisos;
            const auto libro = Informe::componeLibro(m, e, 100, campo, fa, avisos);
            ASSERT_TRUE(avisos.isEmpty());
            // The file must be written before it is read back below; an ASSERT stops the set-up
            // here rather than let the reader fail on a file that is not there.
            ASSERT_EQ(informe::escribeXlsx(libro, f_->ruta(espanol)).tipo, informe::FalloEscritura::Tipo::Ninguno);
            (espanol ? f_->es : f_->en) = leeInforme(f_->ruta(espanol));
        }
    }
    static void TearDownTestSuite()
    {
        // Deleting the object also removes the temporary folder with both workbooks.
        delete f_;
        f_ = nullptr;
    }
    // An absent sheet or cell gives an empty object, not an error: a comparison with an expected
    // value then fails by itself, and a test can ask isEmpty() to prove that a cell was not
    // written.
    static QJsonObject celda(const QJsonObject& o, const QString& hoja, const char* dir)
    {
        return o[QStringLiteral("cells")][hoja][QLatin1String(dir)].toObject();
    }
    // An unknown sheet gives an empty array, so the tests assert the size before they index it.
    static QJsonArray graficos(const QJsonObject& o, const QString& hoja)
    {
        return o[QStringLiteral("charts")][hoja].toArray();
    }
    static Informes* f_;
};
Informes* Fichero::f_ = nullptr;

TEST_F(Fichero, SheetsGeneralBlockAndUserTextsKeptAsText)
{
    const QJsonObject& o = f_->es;
    EXPECT_EQ(o["sheets"].toArray(), (QJsonArray{"Configuración", "Campo"}));
    EXPECT_EQ(o["active"].toString(), "Campo");
    EXPECT_EQ(f_->en["sheets"].toArray(), (QJsonArray{"Configuration", "Field"}));
    const QString h = QStringLiteral("Configuración");
    // Comparing the whole object, not just its "v", also proves that the cell has no other
    // attribute, such as a number format or an alignment. The same holds for the other
    // whole-object comparisons below.
    EXPECT_EQ(celda(o, h, "B2"), (QJsonObject{{"v", "DATOS GENERALES DEL PROYECTO"}, {"t", "s"}, {"bold", true}}));
    EXPECT_EQ(celda(o, h, "B6")["v"].toString(), "Descripción: ");
    // Whatever they begin with, the user's texts are texts.
    for (auto [dir, texto] : {std::pair{"C4", "=HYPERLINK(\"http://x\",\"y\")"}, {"C5", "+1"}}) {
        EXPECT_EQ(celda(o, h, dir)["v"].toString(), QString::fromUtf8(texto)) << dir;
        // The value alone does not settle it: the type must be "s", a string, for the text not to
        // be calculated.
        EXPECT_EQ(celda(o, h, dir)["t"].toString(), "s") << dir;
    }
    const QJsonObject anchos = o["widths"][h].toObject();
    // The driver's widths, widened where the texts beside others need it.
    EXPECT_NEAR(anchos["A"].toDouble(), 3, 1);
    EXPECT_GE(anchos["B"].toDouble(), 21);
    EXPECT_GE(anchos["G"].toDouble(), 10);
    EXPECT_EQ(celda(f_->en, "Configuration", "B4")["v"].toString(), "Author: ");
}

// Spreadsheets do not fit a row's height to the text of merged cells, so the report has to write
// the height itself. The description has two line breaks, hence three lines of 15 points: 45.
TEST_F(Fichero, TheDescriptionWrapsAcrossTheTablesInARowOfThreeLines)
{
    for (bool espanol : {true, false}) {
        const QJsonObject& o = espanol ? f_->es : f_->en;
        const QString h = espanol ? QStringLiteral("Configuración") : QStringLiteral("Configuration");
        EXPECT_EQ(celda(o, h, "C6"),
                  (QJsonObject{{"v", descripcion()}, {"t", "s"}, {"valign", "top"}, {"wrap", true}}));
        EXPECT_EQ(celda(o, h, "B6")["valign"].toString(), "top");
        EXPECT_TRUE(o["merges"][h].toArray().contains(QStringLiteral("C6:M6")));
        // The whole map is compared, so row 6 must be the only one with a height of its own.
        EXPECT_EQ(o["heights"][h].toObject(), (QJsonObject{{"6", 45}}));
    }
}

// The cell addresses follow from the order and number of elements in disenoCompleto: adding one
// there moves the rows below it. C14 is the horizontal duplex's x of -5 plus its separation of
// 0.4, that is -4.6; the tolerance of 1e-6 absorbs the rounding of a 32-bit sum.
TEST_F(Fichero, TablesHoldTheirNumbersFormatsMergesAndMarks)
{
    const QJsonObject& o = f_->es;
    const QString h = QStringLiteral("Configuración");
    // Lines: the second conductor of the horizontal duplex, as a 32-bit sum, shown with two decimals.
    EXPECT_NEAR(celda(o, h, "C14")["v"].toDouble(), -4.6, 1e-6);
    EXPECT_EQ(celda(o, h, "C14")["fmt"].toString(), "0.00");
    EXPECT_EQ(celda(o, h, "C11")["align"].toString(), "center");
    EXPECT_EQ(celda(o, h, "H13")["v"].toString(), "Fase dúplex");
    EXPECT_EQ(celda(f_->en, "Configuration", "B13")["v"].toString(), "Dúplex Phase");
    EXPECT_EQ(celda(f_->en, "Configuration", "H13")["v"].toString(), "Duplex Phase");
    // Obstacles: Spanish group headings merged and centred; the English table has none.
    EXPECT_EQ(o["merges"][h].toArray(), (QJsonArray{"C23:F23", "C6:M6", "G23:J23"}));
    // Arrays are compared in order, and the ranges come sorted as text, not by row: that is why
    // C23:F23 stands before C6:M6 in the Spanish list.
    EXPECT_EQ(f_->en["merges"][QStringLiteral("Configuration")].toArray(), QJsonArray{"C6:M6"});
    EXPECT_EQ(celda(o, h, "G23")["v"].toString(), "Zona prohibida");
    EXPECT_EQ(celda(o, h, "J27")["v"].toDouble(), 11);
    EXPECT_EQ(celda(o, h, "I25"), (QJsonObject{{"v", 0}, {"t", "n"}})) << "the ground, a number";
    EXPECT_EQ(celda(o, h, "C25"), (QJsonObject{{"v", "N/A"}, {"t", "s"}}));
    // Loop coordinates and the tower's height as numbers, beside the numbers of their rows.
    for (auto [dir, v] : {std::pair{"C33", -12}, {"F34", 50}, {"G34", 8}, {"J39", 43}, {"E40", 12}, {"C52", 14}})
        EXPECT_EQ(celda(o, h, dir), (QJsonObject{{"v", v}, {"t", "n"}})) << dir;
    // Columns C to J take the pairs x1, y1 to x4, y4. G33 is therefore the x3 that the two-point
    // loop of row 33 lacks, while G34 holds the 8 of the three-point loop below it.
    EXPECT_EQ(celda(o, h, "G33"), (QJsonObject{{"v", "N/A"}, {"t", "s"}}));
    // Loops: only the chosen one is marked red.
    for (int fila = 31; fila <= 41; ++fila) {
        // Rows 31 to 41 take in the passive loops, the active ones and the headings around them.
        // Row 34 is m.lazos[1], the loop with `considerado` set; its colour is opaque red, alpha
        // first. A cell without a fill gives a null string, equal to QString().
        const QString fill = celda(o, h, QStringLiteral("A%1").arg(fila).toLatin1())["fill"].toString();
        EXPECT_EQ(fill, fila == 34 ? QStringLiteral("FFFF0000") : QString()) << fila;
    }
    EXPECT_EQ(celda(o, h, "B34")["v"].toString(), "Doble cond. común");
    EXPECT_EQ(celda(o, h, "G34")["t"].toString(), "n");
    EXPECT_EQ(celda(f_->en, "Configuration", "B34")["v"].toString(), "Double, common cond.");
    // Costs of that loop: per km over metres, towers priced once each.
    EXPECT_NEAR(celda(o, h, "G46")["v"].toDouble(), 10.23, 1e-5);
    // 36 towers at the 500 of costePoste make the 18000 of F52.
    EXPECT_EQ(celda(o, h, "E52")["v"].toDouble(), 36);
    EXPECT_EQ(celda(o, h, "F52")["v"].toDouble(), 18000);
    EXPECT_EQ(celda(o, h, "G45")["v"].toString(), "Coste (€)");
    EXPECT_EQ(celda(o, h, "F51")["v"].toString(), "Coste(€)");
    EXPECT_EQ(celda(o, h, "B52"), (QJsonObject{{"v", "=1+2"}, {"t", "s"}}));
}

// Two heading rows come first, so point i is in row i + 3: the first in row 3, the last of the 801
// in row 803, and X = 0, which is i = 400, in row 403. There escribeResultados gives b = 20, a
// loop field of 20 * 0.4 = 8, the difference 12, and 0.31 + 0.71 = 1.02 for column E.
TEST_F(Fichero, FieldSheetHoldsTheProfileWithItsFormats)
{
    const QJsonObject& o = f_->es;
    EXPECT_EQ(celda(o, "Campo", "B1")["v"].toString(), "B Linea");
    EXPECT_EQ(celda(o, "Campo", "E2")["v"].toString(), "[]");
    EXPECT_EQ(celda(o, "Campo", "G2")["align"].toString(), "center");
    EXPECT_EQ(celda(o, "Campo", "A3")["v"].toDouble(), -100);
    EXPECT_EQ(celda(o, "Campo", "A803")["v"].toDouble(), 100);
    EXPECT_EQ(celda(o, "Campo", "D803")["fmt"].toString(), "0.00");
    EXPECT_EQ(celda(o, "Campo", "E803")["fmt"].toString(), "0.0000");
    // Nothing may follow the last point.
    EXPECT_TRUE(celda(o, "Campo", "A804").isEmpty());
    // Under the lines, at X = 0: each field in its own column, as the engine wrote them.
    for (auto [dir, v] : {std::pair{"A403", 0.0}, {"B403", 20.0}, {"C403", 8.0}, {"D403", 12.0}, {"E403", 1.02}})
        EXPECT_NEAR(celda(o, "Campo", dir)["v"].toDouble(), v, 1e-6) << dir;
    EXPECT_EQ(celda(f_->en, "Field", "D1")["v"].toString(), "B(final)");
}

// Axis 0 is the X axis and axis 1 the value axis, in the order in which the reader lists them.
QJsonObject eje(const QJsonObject& g, int i) { return g["axes"].toArray()[i].toObject(); }

// The reader passes on the chart's XML attributes as strings, hence "1" and "-110" in quotes, and
// null for what the chart does not state.
TEST_F(Fichero, BothChartsWithTheirSeriesRangesAndAxes)
{
    for (bool espanol : {true, false}) {
        const QJsonObject& o = espanol ? f_->es : f_->en;
        const QString hoja = espanol ? QStringLiteral("Campo") : QStringLiteral("Field");
        const QJsonArray g = graficos(o, hoja);
        // An ASSERT, because the two charts are indexed next: the field first, then the values of
        // fa.txt.
        ASSERT_EQ(g.size(), 2);
        const QJsonObject b = g[0].toObject(), fa = g[1].toObject();
        for (const QJsonObject& c : {b, fa}) {
            EXPECT_EQ(c["style"].toString(), "smoothMarker");
            EXPECT_FALSE(c["title"].toBool());
            for (const auto& s : c["series"].toArray()) {
                EXPECT_EQ(s[QStringLiteral("smooth")].toString(), "1");
                EXPECT_EQ(s[QStringLiteral("marker")].toString(), "none");
                EXPECT_EQ(s[QStringLiteral("x")].toString(), hoja + "!$A$3:$A$803") << "ends at the last data row";
            }
        }
        const QJsonArray series = b["series"].toArray();
        ASSERT_EQ(series.size(), 3);
        const QStringList nombres =
            espanol ? QStringList{"B Línea", "B Lazo", "B Total"} : QStringList{"B(Line)", "B(Loop)", "B(Final)"};
        for (int i = 0; i < 3; ++i) {
            EXPECT_EQ(series[i][QStringLiteral("name")].toString(), nombres[i]);
            // Series i reads column B + i, so i = 2 gives Campo!$D$3:$D$803. Both %2 marks are
            // filled by the same argument.
            EXPECT_EQ(series[i][QStringLiteral("y")].toString(),
                      QStringLiteral("%1!$%2$3:$%2$803").arg(hoja, QChar(u'B' + i)));
        }
        EXPECT_TRUE(b["legend"].toBool());
        // The limits lie 10 beyond the data's -100 and 100. The id and the crossing axis are
        // copied from the axis itself, so they are not checked here; the {} entries are nulls, for
        // settings that must be absent from the file.
        EXPECT_EQ(eje(b, 0), (QJsonObject{{"id", eje(b, 0)["id"]},
                                          {"cross", eje(b, 0)["cross"]},
                                          {"title", "X (m)"},
                                          {"min", "-110"},
                                          {"max", "110"},
                                          {"majorUnit", {}},
                                          {"minorUnit", {}},
                                          {"crossesAt", {}},
                                          {"gridlines", false},
                                          {"delete", {}},
                                          {"pos", "b"},
                                          {"numFmt", "General"}}));
        // The value axis crosses the X axis at its minimum.
        EXPECT_EQ(eje(b, 1)["crossesAt"].toString(), "-110");
        EXPECT_EQ(eje(b, 1)["title"].toString(), "B (uT)");
        EXPECT_EQ(eje(b, 1)["min"].toString(), "0");
        // No maximum is written, which leaves the spreadsheet to scale the axis to the field's
        // values.
        EXPECT_TRUE(eje(b, 1)["max"].isNull());

        // With a single series there is nothing to tell apart, so the chart has neither a legend
        // nor a series name.
        EXPECT_FALSE(fa["legend"].toBool());
        ASSERT_EQ(fa["series"].toArray().size(), 1);
        EXPECT_TRUE(fa["series"][0][QStringLiteral("name")].isNull());
        EXPECT_EQ(fa["series"][0][QStringLiteral("y")].toString(), hoja + "!$E$3:$E$803");
        EXPECT_EQ(eje(fa, 0)["majorUnit"].toString(), "10");
        EXPECT_EQ(eje(fa, 0)["minorUnit"].toString(), "10");
        EXPECT_EQ(eje(fa, 0)["min"].toString(), "-110");
        EXPECT_EQ(eje(fa, 1)["title"].toString(), "FR");
        EXPECT_EQ(eje(fa, 1)["min"].toString(), "0");
        // Unlike the field's axis, this one is fixed at both ends; the largest value in the data,
        // 1.02, fits below 1.5.
        EXPECT_EQ(eje(fa, 1)["max"].toString(), "1.5");
        EXPECT_EQ(eje(fa, 1)["numFmt"].toString(), "0.00");
        EXPECT_FALSE(eje(fa, 1)["gridlines"].toBool());
    }
}

TEST_F(Fichero, ChartsAreScaledAndClearOfTheDataAndOfEachOther)
{
    const QJsonArray g = graficos(f_->es, QStringLiteral("Campo"));
    ASSERT_EQ(g.size(), 2);
    // Of each corner, index 0 is the row and index 1 the column, both counted from zero: columns A
    // to E are 0 to 4, so a chart clear of them starts at 5 or more.
    const auto esquina = [](const QJsonObject& c, const char* k, int i) { return c[QLatin1String(k)][i].toInt(); };
    const QJsonObject b = g[0].toObject(), fa = g[1].toObject();
    for (const QJsonObject& c : {b, fa}) {
        EXPECT_GE(esquina(c, "from", 1), 5) << "right of the data in A:E";
        // 1.2 x 1.68 of a new chart (8 columns by 15 rows of the default size).
        EXPECT_GE(esquina(c, "to", 1) - esquina(c, "from", 1), 9);
        // 15 rows by 1.68 are 25.2 and 8 columns by 1.2 are 9.6; the bounds of 24 and 9 lie a
        // little below, as the corners are whole cells.
        EXPECT_GE(esquina(c, "to", 0) - esquina(c, "from", 0), 24);
    }
    // The charts stand side by side: the second starts in a column to the right of the one where
    // the first ends.
    EXPECT_GT(esquina(fa, "from", 1), esquina(b, "to", 1));
}

// No text is cut by the cell to its right: its column is about as wide as its characters.
TEST_F(Fichero, EachColumnIsWideEnoughForTheTextsBesideOthers)
{
    for (bool espanol : {true, false}) {
        const QJsonObject& o = espanol ? f_->es : f_->en;
        for (const QString& hoja : o["sheets"].toVariant().toStringList()) {
            const QJsonObject celdas = o["cells"][hoja].toObject(), anchos = o["widths"][hoja].toObject();
            // The first cell of each merged range, where its text is kept. That text has the width
            // of the whole range, so the width of its own column says nothing about it.
            QStringList combinadas;
            for (const auto& m : o["merges"][hoja].toArray()) combinadas << m.toString().section(QLatin1Char(':'), 0, 0);
            // For each row, the last column that holds a value; a row not seen yet starts at 0,
            // below column A, which is 1.
            std::map<int, int> ultima;
            const QRegularExpression dir(QStringLiteral("^([A-Z]+)([0-9]+)$"));
            // Letters to a number in base 26 with A as 1: AA is 1 * 26 + 1 = 27. Compared as text,
            // AA would come before B.
            const auto columna = [](const QString& letras) {
                int n = 0;
                for (QChar c : letras) n = n * 26 + (c.unicode() - u'A' + 1);
                return n;
            };
            for (auto it = celdas.begin(); it != celdas.end(); ++it) {
                const auto m = dir.match(it.key());
                // A cell with a format but no value does not stop the text on its left from
                // running over it, so it does not count as the last one.
                if (it.value()[QStringLiteral("v")].isUndefined()) continue;
                int& u = ultima[m.captured(2).toInt()];
                // The maximum is needed because the keys come in text order, where AA4 precedes
                // B4.
                u = std::max(u, columna(m.captured(1)));
            }
            // A second pass, since the last column of a row is known only once all its cells have
            // been seen.
            for (auto it = celdas.begin(); it != celdas.end(); ++it) {
                const auto m = dir.match(it.key());
                const QJsonObject c = it.value().toObject();
                if (c["t"].toString() != "s" || combinadas.contains(it.key())) continue;
                // A centred text is measured even at the end of its row, because it spreads to
                // both sides and its left neighbour can cut it.
                if (columna(m.captured(1)) == ultima[m.captured(2).toInt()] && c["align"].toString() != "center")
                    continue; // runs on over the empty cells
                // A column without a width of its own has the spreadsheet's default, 8.43
                // characters.
                const double ancho = anchos.contains(m.captured(1)) ? anchos[m.captured(1)].toDouble() : 8.43;
                // The 13 characters of "Descripción: " need 0.75 * 13 + 0.7 = 10.45. A column of
                // default width passes with up to 10 characters, which need 8.2; 11 need 8.95.
                EXPECT_GE(ancho, 0.75 * double(c["v"].toString().size()) + 0.7)
                    << c["v"].toString().toStdString() << " in " << hoja.toStdString() << "!" << it.key().toStdString();
            }
        }
    }
}

// LibreOffice is the real client of the file: it must open it and print both sheets.
TEST_F(Fichero, LibreOfficeConvertsTheReportToPdf)
{
    for (bool espanol : {true, false}) {
        // A new folder for each language, so that convierte finds one result in it.
        QTemporaryDir salida;
        QFile pdf(convierte(f_->ruta(espanol), QStringLiteral("pdf"), salida.path()));
        ASSERT_TRUE(pdf.open(QIODevice::ReadOnly)) << pdf.fileName().toStdString();
        // The PDF is searched as Latin-1 below, which maps each byte to one character, so its
        // binary parts cannot upset the decoding.
        const QByteArray datos = pdf.readAll();
        EXPECT_TRUE(datos.startsWith("%PDF"));
        // The configuration sheet, the profile's rows and the two charts take several pages.
        const auto paginas =
            QRegularExpression(QStringLiteral("/Type\\s*/Page[^s]")).globalMatch(QString::fromLatin1(datos));
        int n = 0;
        // [^s] in the pattern leaves out the /Pages nodes, which group pages and would be counted
        // as well.
        for (auto it = paginas; it.hasNext(); it.next()) ++n;
        EXPECT_GT(n, 2);
        // Keeps the PDFs for a look by eye. The variable is a prefix, not a folder: without a
        // final slash, es.pdf is joined to its last name. QFile::copy does not replace a file that
        // is already there.
        if (qEnvironmentVariableIsSet("ZK_GUARDA_PDF"))
            QFile::copy(pdf.fileName(), qEnvironmentVariable("ZK_GUARDA_PDF") + (espanol ? "es.pdf" : "en.pdf"));
    }
}

// Texts holding what XML forbids or what looks like an escape, a description longer than a
// cell and numbers typed with few decimals, as LibreOffice shows them.
TEST(FicheroTextos, EveryTextAndNumberReachesTheSpreadsheetAsTyped)
{
    const QChar nul(0);
    // Workbooks write a forbidden character as _xHHHH_. Left as typed, _x0041_ would be read back
    // as A and _x005F_ as an underscore, so the writer has to escape texts that only look like
    // escapes.
    const QString autor = QStringLiteral("Ana\x01 Pérez _x005F_ y _x0041_");
    const QString conductor = QStringLiteral("LA") + nul + QStringLiteral("-180 ") + QChar(0xFFFE) + QChar(0xFFFF) +
                              QStringLiteral(" \x1b fin");
    Modelo m;
    // A coordinate typed with two decimals, kept in a 32-bit float where it is drawn.
    Lazo l = lazo(true, {"-10,69", "35", "12", "36"});
    l.nombreConductor = conductor;
    l.resistencia = QStringLiteral("0,12");
    m.inserta(l);
    EstadoPrincipal e;
    e.idioma = QStringLiteral("Español");
    e.autor = autor;
    // Longer than kLargoCelda, so it must be cut, and it is the only text here that may give a
    // warning.
    e.descripcion = QString(40000, QLatin1Char('d'));
    QStringList avisos;
    // Without results and without lines or obstacles the tables are shorter: the loop is in row 19
    // here, against row 33 in the full design.
    const auto libro = Informe::componeLibro(m, e, 100, {}, {}, avisos);
    EXPECT_EQ(avisos.size(), 1) << "the cut description is told";
    QTemporaryDir dir;
    const QString ruta = dir.path() + QStringLiteral("/textos.xlsx");
    ASSERT_EQ(informe::escribeXlsx(libro, ruta).tipo, informe::FalloEscritura::Tipo::Ninguno);

    const QJsonObject o = leeInforme(ruta);
    EXPECT_FALSE(o.contains(QStringLiteral("malformed"))) << QJsonDocument(o).toJson().toStdString();
    const QJsonObject celdas = o["cells"]["Configuración"].toObject();
    EXPECT_EQ(celdas["C4"]["v"].toString(), autor);
    EXPECT_EQ(celdas["K19"]["v"].toString(), conductor);
    EXPECT_EQ(celdas["C6"]["v"].toString(), QString(informe::kLargoCelda, QLatin1Char('d')));

    // The first sheet as values, not as shown, so that a widened float would show its digits.
    const QString csv = convierte(ruta, QStringLiteral("csv:Text - txt - csv (StarCalc):44,34,76,1,,0,false,true,false,false,false,1"),
                                  dir.path());
    QFile f(csv);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << csv.toStdString();
    const QStringList filas = QString::fromUtf8(f.readAll()).split(QLatin1Char('\n'));
    // The list counts from 0, so filas[18] is row 19 of the sheet, the last one looked at.
    // Splitting at line breaks keeps rows and lines in step only because no text in this workbook
    // contains one.
    ASSERT_GE(filas.size(), 19);
    EXPECT_TRUE(filas[3].contains(autor)) << filas[3].toStdString();
    const QString cortada(informe::kLargoCelda, QLatin1Char('d'));
    EXPECT_TRUE(filas[5].contains(QLatin1Char(',') + cortada));
    // Together with the line above this fixes the length: the text fills its cell from the comma
    // on, and no d follows the last one allowed.
    EXPECT_FALSE(filas[5].contains(cortada + QLatin1Char('d')));
    EXPECT_TRUE(filas[18].contains(QLatin1Char(',') + conductor + QStringLiteral(",0.12,"))) << filas[18].toStdString();
    // The line begins with a comma because column A is empty. The decimal commas typed in the
    // model come out as points, since convierte runs LibreOffice in the C locale.
    EXPECT_TRUE(filas[18].startsWith(QStringLiteral(",Simple,-10.69,35,12,36,"))) << filas[18].toStdString();
}

// A text is bounded by what a reader counts, each escaped character as one.
TEST(FicheroTextos, ATextOfEscapedCharactersTakesAsMuchAsAReaderCounts)
{
    const qsizetype limite = informe::kLargoCelda;
    QString controles;
    // Control characters 1 to 31, tab, line feed and carriage return among them.
    for (char16_t u = 1; u < 0x20; ++u) controles += QChar(u);
    // 100 + 1 + (limite - 102) is limite - 1 characters as read. Written in the file, the control
    // character becomes the seven of _x0001_, which makes limite + 5: a limit applied to the
    // written form would cut this text.
    const QString fecha = QString(100, QLatin1Char('1')) + QChar(1) + QString(limite - 102, QLatin1Char('1'));
    // 5000 characters as read, 35000 as written with seven for each.
    const QString autor(5000, QChar(1));
    // Here an escape can be born by accident: _x0041 followed by the _x0001_ of the control
    // character makes _x0041_x0001_, where the underscore of the second closes the first, and a
    // reader would see A. The carriage return sets the same trap after _x0042, and needs its
    // escape because XML parsers turn a bare one into a line feed.
    const QString conductor = controles + QStringLiteral(" _x0041\x01 _x0042\r");
    Modelo m;
    Lazo l = lazo(true, {"-12", "35", "12", "35"});
    l.nombreConductor = conductor;
    m.inserta(l);
    EstadoPrincipal e;
    e.idioma = QStringLiteral("Español");
    e.autor = autor;
    e.fecha = fecha;
    QStringList avisos;
    const auto libro = Informe::componeLibro(m, e, 100, {}, {}, avisos);
    // None of the three texts may be reported as cut, since each is within the limit as a reader
    // counts it.
    EXPECT_TRUE(avisos.isEmpty()) << avisos.join(QLatin1Char('\n')).toStdString();
    QTemporaryDir dir;
    const QString ruta = dir.path() + QStringLiteral("/escapes.xlsx");
    ASSERT_EQ(informe::escribeXlsx(libro, ruta).tipo, informe::FalloEscritura::Tipo::Ninguno);
    const QJsonObject o = leeInforme(ruta);
    ASSERT_FALSE(o.contains(QStringLiteral("malformed")));
    const QJsonObject celdas = o["cells"]["Configuración"].toObject();
    const std::pair<const char*, QString> casos[] = {{"C4", autor}, {"C5", fecha}, {"K19", conductor}};
    for (const auto& [dir, t] : casos) {
        const QString leido = celdas[QLatin1String(dir)]["v"].toString();
        // The length is compared on its own first, as a short number that tells a cut text from a
        // changed one; the texts themselves run to thousands of control characters.
        EXPECT_EQ(leido.size(), t.size()) << dir;
        EXPECT_EQ(leido, t) << dir;
    }
}

} // namespace
} // namespace zk::prueba
