#include "numeros.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <string>

namespace zk::num {

namespace {
bool esBlanco(QChar c) { return c == QLatin1Char(' ') || c == QLatin1Char('\t'); }
bool esDigito(QChar c) { return c >= QLatin1Char('0') && c <= QLatin1Char('9'); }

template <class T>
std::optional<T> aNumero(QStringView texto, Punto punto)
{
    qsizetype i = 0, n = texto.size();
    while (i < n && esBlanco(texto[i])) ++i;
    while (n > i && esBlanco(texto[n - 1])) --n;
    std::string s;
    bool negativo = false;
    if (i < n && (texto[i] == QLatin1Char('+') || texto[i] == QLatin1Char('-'))) {
        negativo = texto[i] == QLatin1Char('-');
        if (negativo) s += '-';
        ++i;
    }
    int digitos = 0, enteros = 0;
    int primeroNoCero = -1; // index among the mantissa's digits
    bool marca = false;
    for (; i < n; ++i) {
        const QChar c = texto[i];
        if (esDigito(c)) {
            if (primeroNoCero < 0 && c != QLatin1Char('0')) primeroNoCero = digitos;
            s += char(c.unicode());
            ++digitos;
            if (!marca) ++enteros;
        } else if (c == QLatin1Char(',') || (punto == Punto::Acepta && c == QLatin1Char('.'))) {
            if (marca) return std::nullopt;
            marca = true;
            s += '.';
        } else {
            break;
        }
    }
    if (digitos == 0) return std::nullopt;
    long long exponente = 0;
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
        for (; i < n && esDigito(texto[i]); ++i) {
            s += char(texto[i].unicode());
            ++cifras;
            exponente = std::min<long long>(exponente * 10 + (texto[i].unicode() - '0'), 1'000'000);
        }
        if (cifras == 0 || i < n) return std::nullopt;
        if (expNegativo) exponente = -exponente;
    }
    T v = 0;
    const auto [fin, err] = std::from_chars(s.data(), s.data() + s.size(), v);
    if (fin != s.data() + s.size()) return std::nullopt;
    if (err == std::errc::result_out_of_range && primeroNoCero >= 0) {
        // Too small for a float is a finite 0; too large is refused. The decimal exponent
        // of the first significant digit tells the two apart.
        const long long magnitud = exponente + enteros - 1 - primeroNoCero;
        if (magnitud >= 0) return std::nullopt;
        return negativo ? -T(0) : T(0);
    }
    if (err != std::errc() || !std::isfinite(v)) return std::nullopt;
    return v;
}

} // namespace

std::optional<float> aFloat(QStringView texto, Punto punto) { return aNumero<float>(texto, punto); }
std::optional<double> aDouble(QStringView texto, Punto punto) { return aNumero<double>(texto, punto); }

bool esNumero(QStringView texto, Punto punto) { return aFloat(texto, punto).has_value(); }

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
