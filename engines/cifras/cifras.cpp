#include "cifras/cifras.h"

#include <charconv>
#include <cmath>
#include <optional>
#include <string_view>

namespace zk::cifras {

namespace {

constexpr std::size_t maxCaracteres = 20;
// Any double reads back from its 17 significant digits.
constexpr int maxSignificativas = 17;
// Those of the numbers the system shows (a float's); a value rounded to fewer is not itself.
constexpr int minSignificativas = 7;
// Past 20 decimals no plain form fits in 20 characters.
constexpr int maxDecimales = 20;

// The shortest form that reads back, always with an exponent: to_chars' own choice may be
// plain and long ("742602761674763796480").
std::string corta(double valor)
{
    char buf[32];
    const auto r = std::to_chars(buf, buf + sizeof buf, valor, std::chars_format::scientific);
    return std::string(buf, r.ptr);
}

struct Llano {
    std::string texto;
    double leido;
    int precision; // digits from the first non-zero one to the last decimal written
};

// Fixed notation with `decimales` decimals, trailing zeros dropped, "-0" written "0";
// nothing when it does not fit the plain form.
std::optional<Llano> llano(double valor, int decimales)
{
    char buf[400]; // the largest double in fixed notation with 20 decimals takes 331
    const auto r = std::to_chars(buf, buf + sizeof buf, valor, std::chars_format::fixed, decimales);
    std::string s(buf, r.ptr);
    const std::size_t primera = s.find_first_of("123456789");
    const int precision = primera == std::string::npos ? 0
                          : static_cast<int>(s.size() - primera) - (s.find('.', primera) != std::string::npos);
    if (s.find('.') != std::string::npos) {
        while (s.back() == '0') s.pop_back();
        if (s.back() == '.') s.pop_back();
    }
    if (s == "-0") s = "0";
    if (s.size() > maxCaracteres) return std::nullopt;
    // Significant: from the first non-zero digit to the last one.
    if (primera != std::string::npos) {
        const std::string_view cifras(s.data() + primera, s.find_last_of("123456789") - primera + 1);
        const int punto = cifras.find('.') != std::string_view::npos;
        if (static_cast<int>(cifras.size()) - punto > maxSignificativas) return std::nullopt;
    }
    double leido = 0;
    std::from_chars(s.data(), s.data() + s.size(), leido);
    return Llano{std::move(s), leido, precision};
}

// The first plain form, by increasing decimals, that `muestra` accepts; else the shortest.
template <typename Muestra>
std::string primeroQue(double valor, Muestra muestra)
{
    if (!std::isfinite(valor)) return corta(valor);
    for (int d = 0; d <= maxDecimales; ++d)
        if (const auto s = llano(valor, d); s && muestra(*s)) return s->texto;
    return corta(valor);
}

} // namespace

std::string exacto(double valor)
{
    return primeroQue(valor, [&](const Llano& s) { return s.leido == valor; });
}

std::string pasado(double valor, double limite)
{
    if (valor == limite || std::isnan(limite)) return exacto(valor);
    // As read back, not as written: the rounding to a double keeps the side of a double bound,
    // so a text read past it is past it.
    const bool encima = valor > limite;
    return primeroQue(valor, [&](const Llano& s) {
        const bool mas = encima ? s.leido > limite : s.leido < limite;
        return mas && (s.leido == valor || s.precision >= minSignificativas);
    });
}

std::string fueraDe(double valor, double tope) { return pasado(valor, valor < 0 ? -tope : tope); }

} // namespace zk::cifras
