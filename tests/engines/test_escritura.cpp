// The result writer against the plain to_chars path it replaces: the same bytes for every
// value, the rounding borders and ties included.
#include "campo/escritura.h"

#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <limits>
#include <random>
#include <string>
#include <vector>

using namespace zk::campo;

namespace {

// Fixed notation by to_chars, trailing zeros and a bare "-0" removed.
std::string referencia(double v, int decimales)
{
    char buf[400];
    char* fin = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::fixed, decimales).ptr;
    if (decimales > 0) {
        while (fin[-1] == '0') --fin;
        if (fin[-1] == '.') --fin;
    }
    std::string s(buf, fin);
    return s == "-0" ? "0" : s;
}

// Counts the mismatches and shows the first few, so that a fault does not flood the log.
class Comparacion {
public:
    explicit Comparacion(int decimales) : decimales_(decimales) {}
    void operator()(double v)
    {
        const std::string esperado = referencia(v, decimales_), obtenido = fijo(v, decimales_);
        if (esperado == obtenido) return;
        if (++fallos_ <= 10)
            ADD_FAILURE() << decimales_ << " decimals, value " << std::hexfloat << v << std::defaultfloat << ": "
                          << obtenido << " instead of " << esperado;
    }
    int fallos() const { return fallos_; }

private:
    int decimales_;
    int fallos_ = 0;
};

} // namespace

TEST(Escritura, FixedNotationIsByteForByteThatOfToChars)
{
    const double infimo = std::numeric_limits<double>::denorm_min();
    const std::vector<double> elegidos = {
        0, -0.0, 1, -1, 0.5, 1.5, 2.5, -2.5, 0.125, 0.0078125, -0.0078125, 1e-7, -1e-7, 4.9e-7, 5e-7, 5.1e-7,
        1.5e-6, 2.5e-6, 0.0000005, 0.9999995, 0.99999949999, 9.9999995, 999999.9999995, 123456.7890125,
        0x1p40 / 1e6, std::nextafter(0x1p40 / 1e6, 0), std::nextafter(0x1p40 / 1e6, 1e9), 1e11, 1.1e12,
        0x1p52, 0x1p53 + 2, 1e15, 1e17, 1.15e18, 1e20, -1e20, 1e300, std::numeric_limits<double>::max(),
        std::numeric_limits<double>::min(), infimo, -infimo, 499.99, -499.99, -500, 0.017283,
    };
    std::mt19937_64 azar(14);
    std::uniform_real_distribution<double> exponente(-30, 40), unidad(0, 1);
    for (int d = 0; d <= 9; ++d) {
        SCOPED_TRACE(d);
        Comparacion compara(d);
        for (double v : elegidos) compara(v);
        const double escala = std::pow(10.0, d);
        for (int i = 0; i < 100000; ++i) {
            // Any magnitude and sign; the two sides of a rounding border; dyadic ties.
            const double v = std::pow(2.0, exponente(azar)) * (unidad(azar) < 0.5 ? -1 : 1);
            compara(v);
            const double borde = (std::floor(unidad(azar) * 1e7) + 0.5) / escala;
            for (double b : {borde, std::nextafter(borde, 0.0), std::nextafter(borde, 1e30), -borde}) compara(b);
            compara(std::ldexp(std::floor(unidad(azar) * 1e6) * 2 + 1, -(1 + i % 40)));
        }
        EXPECT_EQ(compara.fallos(), 0);
    }
}

TEST(Escritura, EveryDigitPatternOfTheResultFiles)
{
    // Every fraction of six decimals (and of four, the suggested currents'), behind integer
    // parts of each length.
    for (const auto& [decimales, paso] : std::vector<std::pair<int, int>>{{6, 1}, {4, 1}, {7, 7}}) {
        SCOPED_TRACE(decimales);
        Comparacion compara(decimales);
        const double escala = std::pow(10.0, decimales);
        for (int n = 0; n < static_cast<int>(escala); n += paso) compara(n / escala);
        for (double entero : {7.0, 42.0, 123.0, 98765.0, 123456789.0, -3.0})
            for (int n = 0; n < static_cast<int>(escala); n += 997 * paso) compara(entero + n / escala);
        EXPECT_EQ(compara.fallos(), 0);
    }
}

TEST(Escritura, StretchTextIsTheLinesOfBothFiles)
{
    // Long values take the slow path and long lines, X longer than the copied prefix too.
    std::vector<PuntoPerfil> puntos;
    for (int i = 0; i < 3000; ++i) puntos.push_back({-500 + i * 0.01, 0.017283 + i, 1e-7 * i, 3.25, 1.000082});
    puntos.push_back({1e300, 1e200, -0.0, 5e-324, 1e20});
    puntos.push_back({-0.0, 0, 0, 0, 1});
    puntos.push_back({std::numeric_limits<double>::quiet_NaN(), std::numeric_limits<double>::infinity(), 1, 2, 3});
    std::string fa, campo;
    for (const PuntoPerfil& p : puntos) {
        anadeLineaFa(fa, p);
        anadeLineaCampo(campo, p);
    }
    TextoTramo t;
    textoTramo(std::span(puntos).first(10), t);  // reused below
    textoTramo(puntos, t);
    EXPECT_EQ(t.fa.texto(), fa);
    EXPECT_EQ(t.campo.texto(), campo);
    const std::size_t largo = campo.find("\r\n" + referencia(1e300, 6) + ",");
    EXPECT_NE(largo, std::string::npos);
    // Not finite: written as 0, so the file stays readable.
    EXPECT_EQ(campo.substr(campo.size() - 10), "0,0,1,2,\r\n");
}
