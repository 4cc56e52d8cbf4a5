#include "numeros.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <string>

namespace zk::num {

namespace {
bool esBlanco(QChar c) { return c == QLatin1Char(' ') || c == QLatin1Char('\t'); }
bool esDigito(QChar c) { return c >= QLatin1Char('0') && c <= QLatin1Char('9'); }

// The number form of the texts, taken apart: the digits of the mantissa and where its
// value stands, and the same text in the C form from_chars reads.
struct Partes {
    std::string ascii;
    std::string cifras; // the mantissa's digits, without the mark
    bool negativo = false;
    int enteros = 0;        // digits before the mark
    int primeroNoCero = -1; // index among `cifras`; -1 for a zero
    long long exponente = 0;

    // The decimal exponent of the first significant digit: 2 for 123, -2 for 0,01.
    long long magnitud() const { return exponente + enteros - 1 - primeroNoCero; }
};

std::optional<Partes> parte(QStringView texto, Punto punto)
{
    qsizetype i = 0, n = texto.size();
    while (i < n && esBlanco(texto[i])) ++i;
    while (n > i && esBlanco(texto[n - 1])) --n;
    Partes p;
    std::string& s = p.ascii;
    if (i < n && (texto[i] == QLatin1Char('+') || texto[i] == QLatin1Char('-'))) {
        p.negativo = texto[i] == QLatin1Char('-');
        if (p.negativo) s += '-';
        ++i;
    }
    bool marca = false;
    for (; i < n; ++i) {
        const QChar c = texto[i];
        if (esDigito(c)) {
            if (p.primeroNoCero < 0 && c != QLatin1Char('0')) p.primeroNoCero = int(p.cifras.size());
            s += char(c.unicode());
            p.cifras += char(c.unicode());
            if (!marca) ++p.enteros;
        } else if (c == QLatin1Char(',') || (punto == Punto::Acepta && c == QLatin1Char('.'))) {
            if (marca) return std::nullopt;
            marca = true;
            s += '.';
        } else {
            break;
        }
    }
    if (p.cifras.empty()) return std::nullopt;
    if (i < n) {
        if (texto[i] != QLatin1Char('E') && texto[i] != QLatin1Char('e')) return std::nullopt;
        s += 'e';
        ++i;
        bool expNegativo = false;
        if (i < n && (texto[i] == QLatin1Char('+') || texto[i] == QLatin1Char('-'))) {
            expNegativo = texto[i] == QLatin1Char('-');
            s += char(texto[i].unicode());
            ++i;
        }
        int cifras = 0;
        // Held far beyond any text's own digits, so the magnitude keeps its sign.
        for (; i < n && esDigito(texto[i]); ++i) {
            s += char(texto[i].unicode());
            ++cifras;
            p.exponente = std::min<long long>(p.exponente * 10 + (texto[i].unicode() - '0'), 1'000'000'000'000);
        }
        if (cifras == 0 || i < n) return std::nullopt;
        if (expNegativo) p.exponente = -p.exponente;
    }
    return p;
}

template <class T>
std::optional<T> aNumero(QStringView texto, Punto punto)
{
    const auto p = parte(texto, punto);
    if (!p) return std::nullopt;
    const std::string& s = p->ascii;
    T v = 0;
    const auto [fin, err] = std::from_chars(s.data(), s.data() + s.size(), v);
    if (fin != s.data() + s.size()) return std::nullopt;
    if (err == std::errc::result_out_of_range && p->primeroNoCero >= 0) {
        // Too small for a float is a finite 0; too large is refused. The decimal exponent
        // of the first significant digit tells the two apart.
        if (p->magnitud() >= 0) return std::nullopt;
        return p->negativo ? -T(0) : T(0);
    }
    if (err != std::errc() || !std::isfinite(v)) return std::nullopt;
    return v;
}

// The significant digits without trailing zeros, and the magnitude of the first.
struct Significativas {
    std::string cifras;
    long long magnitud = 0;
};

Significativas significativas(const Partes& p)
{
    std::string c = p.cifras.substr(std::size_t(p.primeroNoCero));
    while (c.back() == '0') c.pop_back();
    return {std::move(c), p.magnitud()};
}

} // namespace

std::optional<float> aFloat(QStringView texto, Punto punto) { return aNumero<float>(texto, punto); }
std::optional<double> aDouble(QStringView texto, Punto punto) { return aNumero<double>(texto, punto); }

bool esNumero(QStringView texto, Punto punto) { return aFloat(texto, punto).has_value(); }

std::optional<bool> dentroDe(QStringView texto, double cota, Punto punto)
{
    const auto p = parte(texto, punto);
    if (!p) return std::nullopt;
    if (p->primeroNoCero < 0 || std::isinf(cota)) return true;
    if (!(cota > 0)) return false;
    // The bound's digits as its shortest text gives them: 1e6 is "1" at magnitude 6.
    char buf[64];
    const auto fin = std::to_chars(buf, buf + sizeof buf, cota, std::chars_format::scientific).ptr;
    const std::string c(buf, fin);
    const auto e = c.find('e');
    Partes b;
    b.cifras = c.substr(0, e);
    b.cifras.erase(std::remove(b.cifras.begin(), b.cifras.end(), '.'), b.cifras.end());
    b.enteros = 1;
    b.primeroNoCero = 0;
    std::from_chars(c.data() + e + (c[e + 1] == '+' ? 2 : 1), c.data() + c.size(), b.exponente);
    const Significativas v = significativas(*p), m = significativas(b);
    // Digit strings from the first significant digit, at the same magnitude, compare as
    // their values do.
    return v.magnitud != m.magnitud ? v.magnitud < m.magnitud : v.cifras <= m.cifras;
}

QString deFloat(float valor)
{
    if (std::isnan(valor)) return QStringLiteral("NaN");
    if (std::isinf(valor)) return valor > 0 ? QStringLiteral("Inf") : QStringLiteral("-Inf");
    if (valor == 0.0f) return QStringLiteral("0");
    // to_chars: printf's %.7g without the C library's locale, which may hold a decimal comma.
    char buf[64];
    const auto fin = std::to_chars(buf, buf + sizeof buf, double(valor), std::chars_format::general, 7).ptr;
    std::string s(buf, fin);
    std::string mantisa = s, exponente;
    if (const auto e = s.find('e'); e != std::string::npos) {
        mantisa = s.substr(0, e);
        const char signo = s[e + 1];
        std::string cifras = s.substr(e + 2);
        while (cifras.size() > 2 && cifras[0] == '0') cifras.erase(0, 1);
        while (cifras.size() < 2) cifras.insert(0, "0");
        exponente = std::string("E") + signo + cifras;
    }
    if (mantisa.find('.') != std::string::npos) {
        while (!mantisa.empty() && mantisa.back() == '0') mantisa.pop_back();
        if (!mantisa.empty() && mantisa.back() == '.') mantisa.pop_back();
    }
    for (char& c : mantisa)
        if (c == '.') c = ',';
    if (mantisa == "-0") mantisa = "0";
    return QString::fromLatin1(mantisa + exponente);
}

double redondea(double valor) { return std::nearbyint(valor); }

std::int16_t redondea16(double valor)
{
    if (std::isnan(valor)) return 0;
    const double r = std::nearbyint(valor);
    if (r > std::numeric_limits<std::int16_t>::max()) return std::numeric_limits<std::int16_t>::max();
    if (r < std::numeric_limits<std::int16_t>::min()) return std::numeric_limits<std::int16_t>::min();
    return std::int16_t(r);
}

double corta(double valor, int decimales)
{
    if (!std::isfinite(valor)) return valor;
    const double p = std::pow(10.0, decimales);
    const double s = valor * p;
    // A product that lies a hair below a whole number is that number (2.78 * 100).
    const double cercano = std::round(s);
    const double t = std::abs(s - cercano) <= 1e-9 * std::max(1.0, std::abs(s)) ? cercano : std::trunc(s);
    return t / p;
}

double corta(float valor, int decimales)
{
    if (!std::isfinite(valor)) return valor;
    // The float's own 7-digit value (2.78f is 2.7799999713... in binary, and 2,78 as text).
    char buf[32];
    const auto fin = std::to_chars(buf, buf + sizeof buf, double(valor), std::chars_format::scientific, 6).ptr;
    double decimal = 0;
    std::from_chars(buf, fin, decimal);
    return corta(decimal, decimales);
}

QString deBooleano(bool valor) { return valor ? QStringLiteral("Verdadero") : QStringLiteral("Falso"); }

std::optional<bool> aBooleano(QStringView texto)
{
    const QString t = texto.trimmed().toString().toLower();
    if (t == QLatin1String("verdadero") || t == QLatin1String("true")) return true;
    if (t == QLatin1String("falso") || t == QLatin1String("false")) return false;
    if (const auto v = aFloat(texto)) return *v != 0.0f;
    return std::nullopt;
}

} // namespace zk::num
