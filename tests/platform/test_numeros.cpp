/*
 * Pins down how numbers pass between text and values: parsing to float, double and boolean,
 * writing back with a decimal comma, rounding, cutting decimals and comparing a text with a bound.
 * Most tests are tables: a loop feeds each row to the function and compares the result with the
 * expected value. Where a conversion can refuse its input, std::nullopt stands for the refusal, so
 * a refused text is never confused with 0 or false. The tests share only the two constants below
 * and can run in any order.
 */
#include "platform/numeros.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>

using namespace zk;
using num::Punto;

namespace {
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInf = std::numeric_limits<double>::infinity();
} // namespace

// The whole text must form one number. Spaces and tabs are dropped at the ends but not inside, so
// " -38,5 " passes and "- 3" does not. One side of the comma may be empty, not both: ",5" and "5,"
// pass, "," fails. Too large a value is refused, while too small a one becomes a zero that keeps
// its sign.
TEST(Numeros, TextToFloat)
{
    const struct {
        const char* texto;
        // Acepta lets '.' stand as the decimal mark beside the comma, which works in both modes.
        // Neither mode knows thousands separators, so "7.5,1" and "1,000.5" are refused even with
        // Acepta.
        Punto punto;
        std::optional<float> esperado;
    } casos[] = {
        {"0,4", Punto::Rechaza, 0.4f},
        {" -38,5 ", Punto::Rechaza, -38.5f},
        {"\t0,5\t", Punto::Rechaza, 0.5f},
        {"+7", Punto::Rechaza, 7.0f},
        {"1,5E+3", Punto::Rechaza, 1500.0f},
        {"1e-2", Punto::Rechaza, 0.01f},
        {"2E3", Punto::Rechaza, 2000.0f},
        {"-0", Punto::Rechaza, -0.0f},
        {"007", Punto::Rechaza, 7.0f},
        {",5", Punto::Rechaza, 0.5f},
        {"-,5", Punto::Rechaza, -0.5f},
        {"5,", Punto::Rechaza, 5.0f},
        {"3,4E38", Punto::Rechaza, 3.4e38f},
        {"1e-50", Punto::Rechaza, 0.0f}, // below the smallest float: a finite 0
        {"-1e-400", Punto::Rechaza, -0.0f},
        {"0,0000001e-99999999999", Punto::Rechaza, 0.0f},
        {"7.5", Punto::Rechaza, std::nullopt},
        {"7.5", Punto::Acepta, 7.5f},
        {"7,5", Punto::Acepta, 7.5f},
        {"7.5,1", Punto::Acepta, std::nullopt},
        {"1,000.5", Punto::Acepta, std::nullopt},
        {"abc", Punto::Rechaza, std::nullopt},
        {"", Punto::Rechaza, std::nullopt},
        {"   ", Punto::Rechaza, std::nullopt},
        {"1,2,3", Punto::Rechaza, std::nullopt},
        {",", Punto::Rechaza, std::nullopt},
        {"+", Punto::Rechaza, std::nullopt},
        {"1E", Punto::Rechaza, std::nullopt},
        {"1E+", Punto::Rechaza, std::nullopt},
        {"E5", Punto::Rechaza, std::nullopt},
        {"1e400", Punto::Rechaza, std::nullopt},
        {"-1e400", Punto::Rechaza, std::nullopt},
        {"3,5E38", Punto::Rechaza, std::nullopt}, // a double, but not a float
        {"100000000000000000000000000000000000000000", Punto::Rechaza, std::nullopt},
        {"- 3", Punto::Rechaza, std::nullopt},
        {"1 000", Punto::Rechaza, std::nullopt},
        {"1e5x", Punto::Rechaza, std::nullopt},
        {"--1", Punto::Rechaza, std::nullopt},
        {"1e2,5", Punto::Rechaza, std::nullopt},
        {"inf", Punto::Rechaza, std::nullopt},
        {"nan", Punto::Rechaza, std::nullopt},
        {"0x10", Punto::Rechaza, std::nullopt},
    };
    for (const auto& c : casos) {
        // The quotes make the empty and the blank texts visible in a failure message.
        SCOPED_TRACE(testing::Message() << '"' << c.texto << '"'
                                        << (c.punto == Punto::Acepta ? " with '.'" : ""));
        const std::optional<float> v = num::aFloat(QString::fromUtf8(c.texto), c.punto);
        // Fatal, because *c.esperado is read below whenever v holds a value; past this line both
        // hold one or neither does.
        ASSERT_EQ(v.has_value(), c.esperado.has_value());
        // The yes-or-no check has to agree with the conversion on every row, or a text could pass
        // as a number and then fail to convert.
        EXPECT_EQ(num::esNumero(QString::fromUtf8(c.texto), c.punto), c.esperado.has_value());
        if (v) {
            EXPECT_EQ(*v, *c.esperado);
            // -0.0f == 0.0f is true, so the comparison above can't see a lost sign; "-0" and
            // "-1e-400" need this one.
            EXPECT_EQ(std::signbit(*v), std::signbit(*c.esperado));
        }
    }
    // Digits of other scripts are not ASCII digits.
    EXPECT_FALSE(num::aFloat(QString::fromUtf8("\xd9\xa3")));
}

// At most seven significant digits are written, without trailing zeros: 12345678 becomes
// "1,234568E+07" and 0.1f + 0.2f becomes "0,3". The exponent form starts at 1E+07 upwards and is
// already in use at 1,5E-05, while 9999999 and 0,0001 stay plain. Negative zero loses its sign.
TEST(Numeros, FloatToText)
{
    const struct {
        float valor;
        const char* texto;
    } casos[] = {
        {0.4f, "0,4"},
        {-0.0f, "0"},
        {0.0f, "0"},
        {30.0f, "30"},
        {12.5f, "12,5"},
        {-38.5f, "-38,5"},
        {1.0f / 3.0f, "0,3333333"},
        {2.0f / 3.0f, "0,6666667"},
        {1e8f, "1E+08"},
        {1e7f, "1E+07"},
        {-2.5e9f, "-2,5E+09"},
        {1.5e-5f, "1,5E-05"},
        {1234567.0f, "1234567"},
        {9999999.0f, "9999999"},
        {12345678.0f, "1,234568E+07"},
        {0.0001f, "0,0001"},
        {0.00012345f, "0,00012345"},
        {3.4e38f, "3,4E+38"},
        {0.1f + 0.2f, "0,3"},
        {150.0f, "150"},
    };
    for (const auto& c : casos) EXPECT_EQ(num::deFloat(c.valor), QString::fromUtf8(c.texto)) << c.texto;
    // Whatever the text of a non-number, it must not read back as one.
    for (const float raro : {std::numeric_limits<float>::quiet_NaN(), std::numeric_limits<float>::infinity(),
                             -std::numeric_limits<float>::infinity()})
        EXPECT_FALSE(num::aFloat(num::deFloat(raro)));
}

// The trip starts from the text because seven digits do not tell all floats apart: 1.0f / 3.0f is
// written "0,3333333", yet the float nearest to that text is the one just below it. The texts must
// be in the form deFloat writes; "007" would come back as "7".
TEST(Numeros, TextsOfFloatsReadBackUnchanged)
{
    for (const char* texto : {"0,4", "-38,5", "0,5", "12,5", "5", "-30", "40", "0,3333333", "1E+08",
                              "1,5E-05", "1234567", "1,234568E+07", "0,0001", "6,25", "-0,25"}) {
        const auto v = num::aFloat(QString::fromLatin1(texto));
        ASSERT_TRUE(v) << texto;
        EXPECT_EQ(num::deFloat(*v), QString::fromLatin1(texto));
        EXPECT_EQ(num::aFloat(num::deFloat(*v)), v) << texto;
    }
}

// A half goes to the even neighbour: 2.5 gives 2 and 3.5 gives 4, with negatives mirrored.
TEST(Numeros, RoundingHalvesToEven)
{
    const struct {
        // 1e10 + 0.5 is exact in a double and far beyond 32 bits, so it would expose a detour
        // through int. The row for -0.5 accepts either zero, since the two compare equal.
        double valor, entero;
    } casos[] = {{0.5, 0},   {1.5, 2},   {2.5, 2},   {3.5, 4},     {-0.5, 0},  {-1.5, -2},
                 {-2.5, -2}, {0.49, 0},  {0.51, 1},  {2.4999, 2},  {7, 7},     {1e10 + 0.5, 1e10}};
    for (const auto& c : casos) EXPECT_EQ(num::redondea(c.valor), c.entero) << c.valor;

    // The 16-bit form rounds the same way but holds the result within -32768 to 32767. 32767.5
    // would go to the even 32768 and is held at 32767; -32768.5 goes to -32768, which still fits.
    // NaN gives 0.
    const struct {
        double valor;
        std::int16_t entero;
    } casos16[] = {{2.5, 2},          {-3.5, -4},       {32767.4, 32767}, {32767.5, 32767},
                   {40000, 32767},    {1e300, 32767},   {kInf, 32767},    {-32768.5, -32768},
                   {-40000, -32768},  {-kInf, -32768},  {kNaN, 0}};
    for (const auto& c : casos16) EXPECT_EQ(num::redondea16(c.valor), c.entero) << c.valor;
}

// Cutting goes towards zero, so -2.789 gives -2.78 and not -2.79.
TEST(Numeros, CuttingDropsDecimalsWithoutRounding)
{
    // Values that already have the wanted decimals must stay put. 0.29 * 100 is 28.999999999999996
    // in doubles, so scaling and truncating alone would turn 0.29 into 0.28.
    const struct {
        double valor;
        int decimales;
        double esperado;
    } casos[] = {
        {2.789, 2, 2.78},  {-2.789, 2, -2.78}, {2.78, 2, 2.78},   {-2.78, 2, -2.78},
        {12.3456, 2, 12.34}, {-0.5, 2, -0.5},  {-30, 2, -30},     {0.29, 2, 0.29},
        {1.005, 2, 1.0},   {4.35, 1, 4.3},     {0.999, 0, 0},     {2.78, 0, 2},
    };
    for (const auto& c : casos)
        EXPECT_DOUBLE_EQ(num::corta(c.valor, c.decimales), c.esperado) << c.valor << " / " << c.decimales;

    // Floats as the status bar has them: cut as their text shows them.
    const struct {
        // 2.78f widened to a double is about 2.77999997, which plain truncation would cut to 2.77;
        // the expected result is 2.78.
        float valor;
        double esperado;
    } flotantes[] = {{2.78f, 2.78},   {-2.78f, -2.78}, {0.29f, 0.29},   {12.3456f, 12.34},
                     {-0.5f, -0.5},   {8.2f, 8.2},     {-30.0f, -30},   {0.07f, 0.07},
                     {2.789f, 2.78},  {1e8f, 1e8}};
    for (const auto& c : flotantes) {
        EXPECT_DOUBLE_EQ(num::corta(c.valor, 2), c.esperado) << c.valor;
        // Compared as text too, since a cut value brought back to float must be written with the
        // expected digits.
        EXPECT_EQ(num::deFloat(float(num::corta(c.valor, 2))), num::deFloat(float(c.esperado)));
    }
    // NaN equals nothing, itself included, hence isnan; infinity passes through uncut.
    EXPECT_TRUE(std::isnan(num::corta(kNaN, 2)));
    EXPECT_EQ(num::corta(kInf, 2), kInf);
}

// A text is read either as a number, where anything but zero is true, or as a whole word in
// Spanish or English, in any letter case. Part of a word such as "Verdad" is refused, and so is
// "1.0", because the point is not taken as a decimal mark here.
TEST(Numeros, Booleans)
{
    const struct {
        const char* texto;
        std::optional<bool> esperado;
    } casos[] = {
        {"0", false},         {"1", true},      {"-1", true},   {"0,0", false}, {"2,5", true},
        {"Verdadero", true},  {"VERDADERO", true}, {" verdadero ", true}, {"falso", false},
        {"Falso", false},     {"True", true},   {"false", false}, {"x", std::nullopt},
        {"", std::nullopt},   {"Verdad", std::nullopt}, {"1.0", std::nullopt},
    };
    for (const auto& c : casos) {
        const auto v = num::aBooleano(QString::fromUtf8(c.texto));
        EXPECT_EQ(v, c.esperado) << '"' << c.texto << '"';
    }
    EXPECT_EQ(num::deBooleano(true), QStringLiteral("Verdadero"));
    EXPECT_EQ(num::deBooleano(false), QStringLiteral("Falso"));
    for (bool b : {true, false}) EXPECT_EQ(num::aBooleano(num::deBooleano(b)), b);
}

// The same form as a float's, at the text's own decimal value.
TEST(Numeros, TextToDouble)
{
    // 1000000,01 tells a double from a widened float: floats near there are 0.0625 apart, so going
    // through one would give 1000000. For the same reason 1e39 and 1e-50, out of a float's range,
    // keep their values here.
    const struct {
        const char* texto;
        Punto punto;
        std::optional<double> esperado;
    } casos[] = {
        {"1000000,01", Punto::Rechaza, 1000000.01}, {"-10,69", Punto::Rechaza, -10.69},
        {" 1e39 ", Punto::Rechaza, 1e39},           {"1e-50", Punto::Rechaza, 1e-50},
        {"1e-400", Punto::Rechaza, 0.0},            {"1e400", Punto::Rechaza, std::nullopt},
        {"1000000.4", Punto::Acepta, 1000000.4},     {"1000000.4", Punto::Rechaza, std::nullopt},
        {"+7", Punto::Rechaza, 7.0},                {"1,2,3", Punto::Rechaza, std::nullopt},
        {"", Punto::Rechaza, std::nullopt},         {"inf", Punto::Acepta, std::nullopt},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.texto);
        // Exact equality, not EXPECT_DOUBLE_EQ: the result must be the very double the compiler
        // makes of the same digits.
        EXPECT_EQ(num::aDouble(QString::fromLatin1(c.texto), c.punto), c.esperado);
    }
}

// Within a bound by the text's own digits, where the double of 1000000,00000000001 is the
// bound itself.
TEST(Numeros, TextWithinABoundDigitByDigit)
{
    // The answer has three states: true when the magnitude is at most the bound, false when it is
    // beyond, std::nullopt when the text is no number. "1e400" is false here and not refused,
    // although aDouble refuses it.
    const struct {
        const char* texto;
        // The bound itself counts as inside, for both signs. The exponent is applied before
        // comparing: "0,1e7" is exactly 1000000 and passes, "0,10000001e7" is 1000000,1 and does
        // not. With a bound of 0 only a zero passes, and an infinite bound admits 1e30.
        double cota;
        Punto punto;
        std::optional<bool> esperado;
    } casos[] = {
        {"1000000", 1e6, Punto::Rechaza, true},
        {"-1000000,000", 1e6, Punto::Rechaza, true},
        {"1000000,00000000001", 1e6, Punto::Rechaza, false},
        {"-1000000.00000000001", 1e6, Punto::Acepta, false},
        {"1000000.00000000001", 1e6, Punto::Rechaza, std::nullopt},
        {"999999,99999999999999", 1e6, Punto::Rechaza, true},
        {"0001000000", 1e6, Punto::Rechaza, true},
        {"0,1e7", 1e6, Punto::Rechaza, true},
        {"0,10000001e7", 1e6, Punto::Rechaza, false},
        {"1e6", 1e6, Punto::Rechaza, true},
        {"2e5", 1e6, Punto::Rechaza, true},
        {"1e400", 1e6, Punto::Rechaza, false},
        {"1e-400", 1e6, Punto::Rechaza, true},
        {"0", 1e6, Punto::Rechaza, true},
        {"-0,0", 0, Punto::Rechaza, true},
        {"0,001", 0, Punto::Rechaza, false},
        {"12,5", 12.5, Punto::Rechaza, true},
        {"12,50000000000000001", 12.5, Punto::Rechaza, false},
        {"1e30", kInf, Punto::Rechaza, true},
        {"abc", 1e6, Punto::Rechaza, std::nullopt},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.texto);
        EXPECT_EQ(num::dentroDe(QString::fromLatin1(c.texto), c.cota, c.punto), c.esperado);
    }
}
