// Numbers in messages: the digits that show a value past its bound, never an exponent where
// plain decimals fit, never hundreds of digits.
#include "cifras/cifras.h"

#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <limits>
#include <random>
#include <string>

using namespace zk::cifras;

namespace {

constexpr double inf = std::numeric_limits<double>::infinity();

std::string corta(double v)
{
    char buf[32];
    return std::string(buf, std::to_chars(buf, buf + sizeof buf, v, std::chars_format::scientific).ptr);
}

double lee(const std::string& s)
{
    double v = 0;
    const auto r = std::from_chars(s.data(), s.data() + s.size(), v);
    EXPECT_EQ(r.ptr, s.data() + s.size()) << s;
    return v;
}

int significativas(const std::string& s)
{
    const auto a = s.find_first_of("123456789"), b = s.find_last_of("123456789");
    if (a == std::string::npos) return 0;
    const std::string c = s.substr(a, b - a + 1);
    return int(c.size()) - (c.find('.') != std::string::npos ? 1 : 0);
}

TEST(Cifras, AValuePastItsBoundShowsTheDigitsThatShowItPast)
{
    const struct {
        double valor, limite;
        const char* texto;
    } casos[] = {
        {1e7, 1e6, "10000000"},
        {2e6, 1e6, "2000000"},
        {1000000.0005, 1e6, "1000000.0005"},
        {1000000.4, 1e6, "1000000.4"},
        // A tie of the rounding to whole units goes to the even one, the bound.
        {1000000.5, 1e6, "1000000.5"},
        {std::nextafter(1e6, inf), 1e6, "1000000.0000000001"},
        {1234567.891, 1e6, "1234568"},
        {2.5e15, 1e6, "2500000000000000"},
        // 20 characters are plain, 21 are not.
        {1e19, 1e6, "10000000000000000000"},
        {1e20, 1e6, "1e+20"},
        {1e300, 1e6, "1e+300"},
        {1.7976931348623157e308, 1e6, "1.7976931348623157e+308"},
        // 2^60 in plain decimals has 19 significant digits.
        {1152921504606846976.0, 1e6, "1.152921504606847e+18"},
        // Rounded, to the 7 significant digits the system shows numbers with.
        {1188371.3127, 1e6, "1188371"},
        {1199999.7, 1e6, "1200000"},
        // Below a bound.
        {-0.25, 0, "-0.25"},
        {-0.7, 0, "-0.7"},
        {-0.123456789, 0, "-0.1234568"},
        {-0.0000001, 0, "-0.0000001"},
        {-1e-300, 0, "-1e-300"},
        {0.9999999999, 1, "0.9999999999"},
        {1.0000001, 1, "1.0000001"},
        {-2e6, -1e6, "-2000000"},
        // At the bound: the value itself.
        {0, 0, "0"},
        {-0.0, 0, "0"},
        {1e6, 1e6, "1000000"},
        {inf, 1e6, "inf"},
        {-inf, 0, "-inf"},
        {std::nan(""), 0, "nan"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.texto);
        EXPECT_EQ(pasado(c.valor, c.limite), c.texto);
    }
}

TEST(Cifras, ABoundInSizeIsPassedOnTheValuesSide)
{
    const struct {
        double valor;
        const char* texto;
    } casos[] = {
        {1e7, "10000000"},
        {-1e7, "-10000000"},
        {-1000000.0005, "-1000000.0005"},
        {-1e300, "-1e+300"},
        {std::nextafter(-1e6, -inf), "-1000000.0000000001"},
    };
    for (const auto& c : casos) EXPECT_EQ(fueraDe(c.valor, 1e6), c.texto);
}

TEST(Cifras, AnExactValueHasTheFewestDigitsThatReadBackAsIt)
{
    const struct {
        double valor;
        const char* texto;
    } casos[] = {
        {0.1, "0.1"},
        {1e6, "1000000"},
        {-12.5, "-12.5"},
        {0.1 + 0.2, "0.30000000000000004"},
        {1.5e-15, "0.0000000000000015"},
        {1e-19, "1e-19"},
        {1e-300, "1e-300"},
        {1e21, "1e+21"},
        {123456789012345680.0, "123456789012345680"},
        {-0.0, "0"},
    };
    for (const auto& c : casos) EXPECT_EQ(exacto(c.valor), c.texto);
}

// Over values of every size and both signs: each text is plain (at most 20 characters and 17
// significant digits, no exponent) or the shortest form, and reads on the value's side of the
// bound, within the system's 7 significant digits of it, or back as the value.
TEST(Cifras, EveryTextKeepsItsRules)
{
    std::mt19937_64 azar(27);
    std::uniform_real_distribution<double> mantisa(1, 10);
    std::uniform_int_distribution<int> exponente(-320, 307);
    for (int n = 0; n < 10000; ++n) {
        const double v = (n % 2 ? -1 : 1) * mantisa(azar) * std::pow(10.0, exponente(azar));
        const double limite = n % 3 == 0 ? 0 : std::nextafter(v, n % 3 == 1 ? 0.0 : 2 * v);
        for (const std::string& s : {pasado(v, limite), exacto(v)}) {
            SCOPED_TRACE(corta(v) + " -> " + s);
            if (s.find('e') == std::string::npos) {
                EXPECT_LE(s.size(), 20u);
                EXPECT_LE(significativas(s), 17);
            } else {
                EXPECT_EQ(s, corta(v));
            }
        }
        const double l = lee(pasado(v, limite));
        if (v != limite) {
            EXPECT_TRUE(v > limite ? l > limite : l < limite) << corta(v) << " past " << corta(limite);
        }
        EXPECT_LE(std::abs(l - v), 5e-7 * std::abs(v)) << corta(v);
        EXPECT_EQ(lee(exacto(v)), v);
    }
}

} // namespace
