/*
 * Feeds short texts to the campo readers and compares the numbers, the record fields or the error
 * message that come back, then compares the text its writers give for known values. The tests go
 * from the single number, through whole records in both decimal notations, to records that must be
 * refused. Each is a table of cases run by one loop, so a new case is usually a new row. The
 * inputs are strings in memory, though the messages name the file each reader stands for.
 */
#include "campo/escritura.h"
#include "campo/lectura.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

using namespace zk::campo;

namespace {
// Repeats one valid record so that a file goes one past its limit, as with maxFases + 1 lines;
// nothing is put between the copies, so `linea` must bring its own line end.
std::string repite(const std::string& linea, std::size_t veces)
{
    std::string s;
    for (std::size_t i = 0; i < veces; ++i) s += linea;
    return s;
}
} // namespace

TEST(Lectura, NumbersTakeEitherDecimalMark)
{
    struct Caso {
        const char* texto;
        // Empty when the text must be refused.
        std::optional<double> valor;
    };
    // Blanks are dropped at the ends but refused inside, as in "1 000". One decimal mark at most,
    // so "1,2.3" is no thousands separator. A value too large for a double, 1e999, is refused and
    // does not become infinite.
    const std::vector<Caso> casos = {
        {"1.5", 1.5}, {"1,5", 1.5}, {"  -2,25 ", -2.25}, {"+3", 3}, {"0,25", 0.25}, {".5", 0.5},
        {"5.", 5}, {"1E+02", 100}, {"1,5e-3", 1.5e-3}, {"-0", 0}, {"12\t", 12},
        {"", std::nullopt}, {"  ", std::nullopt}, {"abc", std::nullopt}, {"1.2.3", std::nullopt},
        {"1,2.3", std::nullopt}, {"1,,2", std::nullopt}, {"1 000", std::nullopt}, {"nan", std::nullopt},
        {"inf", std::nullopt}, {"-inf", std::nullopt}, {"1e999", std::nullopt}, {"0x10", std::nullopt},
        {"--1", std::nullopt}, {"+-1", std::nullopt}, {"1e", std::nullopt}, {".", std::nullopt},
        {"-", std::nullopt}, {"N/A", std::nullopt}, {"3;", std::nullopt},
    };
    for (const Caso& c : casos) {
        const auto v = leeNumero(c.texto);
        // ASSERT and not EXPECT: a wrongly accepted text would otherwise go on to read an empty
        // `valor`.
        ASSERT_EQ(v.has_value(), c.valor.has_value()) << '"' << c.texto << '"';
        if (v) {
            EXPECT_DOUBLE_EQ(*v, *c.valor) << '"' << c.texto << '"';
        }
    }
}

TEST(Lectura, FilesReadTheSameWithPointOrComma)
{
    struct Caso {
        const char* nombre;
        // One record of each of the four files; every row of the table spells the same values, so
        // one set of expectations serves them all.
        std::string fases, pasivo, activo, datos;
    };
    // The third row puts N/A in fields 6 to 9 of the passive loop, the places of conductors 3 and
    // 4. leeNumero refuses that text, so the record passes only if a loop of 2 leaves those fields
    // unread.
    const std::vector<Caso> casos = {
        {"point, CR LF", "-2.5;10.5;1000;-120;\r\n", "2;-12;11.5;12.5;13;0;0;0;0;0.0001;0.0123;2.5;0;0;0;\r\n",
         "3;-12;25;0;25.5;12;24.5;0;0;100;-40;105.5;-45;\r\n", "50;1;-100;120;0.25;\r\n"},
        {"comma, LF, no final ;", "-2,5;10,5;1000;-120\n", "2;-12;11,5;12,5;13;0;0;0;0;0,0001;0,0123;2,5;0;0;0\n",
         "3;-12;25;0;25,5;12;24,5;0;0;100;-40;105,5;-45\n", "50;1;-100;120;0,25\n"},
        {"byte-order mark, blank lines, blanks", "\xEF\xBB\xBF\r\n -2.5 ; 10,5;1000;-120;\r\n\r\n",
         "\n2;-12;11.5;12.5;13;N/A;N/A;N/A;N/A;0.0001;0.0123;2.5;0;0;0;\n",
         "3;-12;25;0;25.5;12;24.5;0;0;100;-40;105.5;-45;", "\r\n50;1;-100;120;0.25;\r\n\r\n"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        const auto f = leeFases(c.fases);
        // Blank lines must give no record, and [0] below needs one to exist.
        ASSERT_EQ(f.size(), 1u);
        EXPECT_EQ(f[0].p.x, -2.5);
        EXPECT_EQ(f[0].p.y, 10.5);
        EXPECT_EQ(f[0].intensidad, 1000);
        EXPECT_EQ(f[0].fase, -120);
        const auto p = leePasivos(c.pasivo);
        ASSERT_EQ(p.size(), 1u);
        EXPECT_EQ(p[0].g.conductores, 2);
        EXPECT_EQ(p[0].g.c[0].x, -12);
        EXPECT_EQ(p[0].g.c[0].y, 11.5);
        EXPECT_EQ(p[0].g.c[1].x, 12.5);
        EXPECT_EQ(p[0].g.c[1].y, 13);
        // Exact comparison on purpose: 0.0001 has no exact binary form, so "0.0001" and "0,0001"
        // must both round to the same double as the literal.
        EXPECT_EQ(p[0].resistencia, 0.0001);
        EXPECT_EQ(p[0].rgm, 0.0123);
        EXPECT_EQ(p[0].compensacion[0], 2.5);
        EXPECT_FALSE(p[0].porFactor);
        const auto a = leeActivos(c.activo);
        ASSERT_EQ(a.size(), 1u);
        EXPECT_EQ(a[0].g.conductores, 3);
        const double puntos[][2] = {{-12, 25}, {0, 25.5}, {12, 24.5}};
        for (int k = 0; k < 3; ++k) {
            EXPECT_EQ(a[0].g.c[k].x, puntos[k][0]) << k;
            EXPECT_EQ(a[0].g.c[k].y, puntos[k][1]) << k;
        }
        EXPECT_EQ(a[0].intensidad1, 100);
        EXPECT_EQ(a[0].fase1, -40);
        EXPECT_EQ(a[0].intensidad2, 105.5);
        EXPECT_EQ(a[0].fase2, -45);
        const Datos d = leeDatos(c.datos);
        EXPECT_EQ(d.frecuencia, 50);
        EXPECT_EQ(d.altura, 1);
        EXPECT_EQ(d.primero, -100);
        EXPECT_EQ(d.ultimo, 120);
        EXPECT_EQ(d.paso, 0.25);
    }
}

TEST(Lectura, SuggestedCurrentInputs)
{
    const Punto p = leePunto("2,5;1");
    EXPECT_EQ(p.x, 2.5);
    EXPECT_EQ(p.y, 1);
    // This record has no fixed width, unlike that of the active loops: it is the count and two
    // coordinates for each conductor, 1 + 2 * 4 = 9 fields here, so c[3] comes from the last pair.
    const Geometria g = leeLazoActivo("4;-12;12;-4;12;4;12;12,5;12;\r\n");
    EXPECT_EQ(g.conductores, 4);
    EXPECT_EQ(g.c[3].x, 12.5);
    EXPECT_EQ(leeLazoActivo("2;-12;12;12;12;").conductores, 2);
    // A millimetre typed is a millimetre, at any place within the system's bounds.
    for (const char* l : {"2;12;12;12,001;12;", "2;999999;12;999999,001;12;", "2;-1000000;1000000;-999999,999;1000000;"})
        EXPECT_EQ(leeLazoActivo(l).conductores, 2) << l;
}

TEST(Lectura, BadRecordsNameTheirFileLineAndField)
{
    struct Caso {
        const char* nombre;
        // Wrapped in a function so that the reader runs inside the try of the loop, not while the
        // table is built.
        std::function<void()> lee;
        // A part of the message is enough.
        const char* motivo;
    };
    // A final ; closes the last field and opens no other: "1;2;" and a million more ; hold 1000002
    // fields. The conductors 0.000999 apart are the near side of the millimetre accepted in the
    // test above. In "one point too many" the line ends 1e-9 short of the millionth step: counted
    // as whole it makes 1000001 points, while cutting down to 999999 steps would make 1000000 and
    // let it in.
    const std::vector<Caso> casos = {
        {"missing field", [] { leeFases("1;2;3;\r\n"); }, "fases.txt, line 1: 4 fields expected, found 3 (field 4, phase angle, is missing)"},
        {"extra field", [] { leeFases("1;2;3;4;5;"); }, "fases.txt, line 1: 4 fields expected, found 5"},
        {"not a number", [] { leeFases("1;2;3;4;\n0;1x;3;4;"); }, "fases.txt, line 2, field 2 (y): \"1x\" is not a number"},
        {"empty field", [] { leeFases("1;;3;4;"); }, "fases.txt, line 1, field 2 (y): is empty"},
        {"control characters quoted", [] { leeFases("1;\x01\x02;3;4;"); }, "field 2 (y): \"??\" is not a number"},
        {"conductor count", [] { leePasivos("5;-12;12;12;12;0;0;0;0;0.0001;0.01;0;0;0;0;"); }, "field 1 (number of conductors): 2, 3 or 4 expected, found \"5\""},
        {"factor flag", [] { leePasivos("2;-12;12;12;12;0;0;0;0;0.0001;0.01;0;0;0;2;"); }, "field 15 (factor flag): 0 or 1 expected"},
        {"zero rgm", [] { leePasivos("2;-12;12;12;12;0;0;0;0;0.0001;0;0;0;0;0;"); }, "pasivo.txt, line 1: the rgm must be above 0"},
        {"negative rgm", [] { leePasivos("2;-12;12;12;12;0;0;0;0;0.0001;-0.01;0;0;0;0;"); }, "the rgm must be above 0"},
        {"negative resistance", [] { leePasivos("2;-12;12;12;12;0;0;0;0;-0.0001;0.01;0;0;0;0;"); }, "R' must be 0 or more"},
        {"coincident conductors", [] { leePasivos("3;-12;12;0;12;-12;12;0;0;0.0001;0.01;0;0;0;0;"); }, "conductors 1 and 3 are at the same point"},
        {"factor above 1", [] { leePasivos("2;-12;12;12;12;0;0;0;0;0.0001;0.01;1.5;0;0;1;"); }, "compensation factor 1 must lie between 0 and 1"},
        {"active coincident", [] { leeActivos("2;1;1;1;1;0;0;0;0;100;0;0;0;"); }, "activo.txt, line 1: conductors 1 and 2 are at the same point"},
        {"active under a millimetre apart", [] { leeActivos("2;999999;1;999999,000999;1;0;0;0;0;100;0;0;0;"); }, "activo.txt, line 1: conductors 1 and 2 are at the same point"},
        {"no datos line", [] { leeDatos("\r\n"); }, "datos.txt holds no line"},
        {"two datos lines", [] { leeDatos("50;1;-100;100;0.25;\r\n50;1;-100;100;0.25;"); }, "datos.txt, line 2: one line expected"},
        {"zero step", [] { leeDatos("50;1;-100;100;0;"); }, "the X step must be above 0"},
        {"negative step", [] { leeDatos("50;1;-100;100;-0,25;"); }, "the X step must be above 0"},
        {"last below first", [] { leeDatos("50;1;100;-100;0.25;"); }, "the last X (-100) is below the first X (100)"},
        {"too many points", [] { leeDatos("50;1;0;1000000;1;"); }, "more than 1000000 points"},
        {"zero frequency", [] { leeDatos("0;1;-100;100;0.25;"); }, "the frequency must be above 0 Hz"},
        {"point field missing", [] { leePunto("2,5"); }, "punto.txt, line 1: 2 fields expected, found 1"},
        {"loop coordinates missing", [] { leeLazoActivo("3;-12;12;0;12;"); }, "lazoAct.txt, line 1: 7 fields expected, found 5"},
        {"loop coordinates extra", [] { leeLazoActivo("2;-12;12;12;12;1;1;1;1;1;1"); }, "lazoAct.txt, line 1: 5 fields expected, found 11"},
        // Counted, not stored: the reader refuses it at once and without holding its fields.
        {"a line of a million ;", [] { leeFases("1;2;" + std::string(1'000'000, ';')); }, "fases.txt, line 1: 4 fields expected, found 1000002"},
        {"a million ; closing a record", [] { leeDatos("50;1;-100;100;0.25" + std::string(1'000'000, ';')); }, "datos.txt, line 1: 5 fields expected, found 1000004"},
        {"current beyond the model", [] { leeFases("1;2;3;4;\n0;10;1e300;0;"); }, "fases.txt, line 2: the current 1e+300 A is beyond"},
        {"too many phases", [] { leeFases(repite("0;10;1000;0;\r\n", maxFases + 1)); }, "fases.txt: more than 1000 phases"},
        {"too many passive loops", [] { leePasivos(repite("2;-12;12;12;12;0;0;0;0;0.0001;0.01;0;0;0;0;\n", maxPasivos + 1)); }, "pasivo.txt: more than 100 passive loops"},
        {"too many active loops", [] { leeActivos(repite("2;1;1;2;2;0;0;0;0;100;0;0;0;\n", maxActivos + 1)); }, "activo.txt: more than 200 active loops"},
        {"one point too many", [] { leeDatos("50;1;0;999999.999999999;1;"); }, "more than 1000000 points"},
        {"calculation line too far", [] { leeDatos("50;1;-2e6;100;0.25;"); }, "datos.txt, line 1: the first X (-2000000 m) lies beyond"},
    };
    for (const Caso& c : casos) {
        try {
            c.lee();
            // Reached only when the reader did not throw; the failure is noted and the rest of the
            // table still runs.
            ADD_FAILURE() << c.nombre << ": accepted";
        } catch (const ErrorEntrada& e) {
            const std::string m = e.what();
            EXPECT_NE(m.find(c.motivo), std::string::npos) << c.nombre << ": " << m;
            // The message must stay on one line, whatever text of the record it quotes.
            EXPECT_EQ(m.find('\n'), std::string::npos) << c.nombre;
        }
    }
}

TEST(Escritura, ValuesAreFixedWithPointAndNoExponent)
{
    struct Caso {
        double v;
        int decimales;
        const char* fijo;
        // The same value with ".0" added where `fijo` leaves no point.
        const char* conPunto;
    };
    // -1e-9 rounds to zero and must lose its minus sign too. 1.23456e-5 is 12.3456 millionths, so
    // six decimals keep 0.000012; 2.0000006 rounds up to 2.000001.
    const std::vector<Caso> casos = {
        {1.5, 6, "1.5", "1.5"}, {-100, 6, "-100", "-100.0"}, {0.30000000000000004, 6, "0.3", "0.3"},
        {-1e-9, 6, "0", "0.0"}, {1e20, 6, "100000000000000000000", "100000000000000000000.0"},
        {1.23456e-5, 6, "0.000012", "0.000012"}, {2.0000006, 6, "2.000001", "2.000001"},
        {141.42136, 4, "141.4214", "141.4214"}, {0, 7, "0", "0.0"},
    };
    for (const Caso& c : casos) {
        EXPECT_EQ(fijo(c.v, c.decimales), c.fijo) << c.v;
        EXPECT_EQ(conPunto(c.v, c.decimales), c.conPunto) << c.v;
    }
    std::string s;
    // The field line takes the first four values of the point and the other the first and fifth.
    // Both go to the same string, which shows that they append and keep what is there.
    anadeLineaCampo(s, {1.5, 2.25, 0.75, 3, 0.5});
    anadeLineaFa(s, {1.5, 2.25, 0.75, 3, 1.3333333333});
    EXPECT_EQ(s, "1.5,2.25,0.75,3,\r\n1.5,1.333333,\r\n");
    // A complex current is written as modulus and angle in radians. The angle is rounded to 12
    // decimals and loses its trailing zeros: pi gives 3.141592653590, written 3.14159265359. A
    // real -3 is therefore 3 at an angle of pi, and zero gets angle 0.
    EXPECT_EQ(lineaSugerida(std::polar(141.42, -pi / 4)), "141.42;-0.785398163397\r\n");
    EXPECT_EQ(lineaSugerida(0), "0.0;0.0\r\n");
    EXPECT_EQ(lineaSugerida(-3), "3.0;3.14159265359\r\n");
}
