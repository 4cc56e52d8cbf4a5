#include "numeros.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <limits>
#include <string>

namespace zk::num {

namespace {
bool esBlanco(QChar c) { return c == QLatin1Char(' ') || c == QLatin1Char('\t'); }
bool esDigito(QChar c) { return c >= QLatin1Char('0') && c <= QLatin1Char('9'); }
} // namespace

std::optional<float> aFloat(QStringView texto, Punto punto)
{
    qsizetype i = 0, n = texto.size();
    while (i < n && esBlanco(texto[i])) ++i;
    while (n > i && esBlanco(texto[n - 1])) --n;
    std::string s;
    if (i < n && (texto[i] == QLatin1Char('+') || texto[i] == QLatin1Char('-'))) {
        if (texto[i] == QLatin1Char('-')) s += '-';
        ++i;
    }
    int digitos = 0;
    bool marca = false;
    for (; i < n; ++i) {
        const QChar c = texto[i];
        if (esDigito(c)) {
            s += char(c.unicode());
            ++digitos;
        } else if (c == QLatin1Char(',') || (punto == Punto::Acepta && c == QLatin1Char('.'))) {
            if (marca) return std::nullopt;
            marca = true;
            s += '.';
        } else {
            break;
        }
    }
    if (digitos == 0) return std::nullopt;
    if (i < n) {
        if (texto[i] != QLatin1Char('E') && texto[i] != QLatin1Char('e')) return std::nullopt;
        s += 'e';
        ++i;
        if (i < n && (texto[i] == QLatin1Char('+') || texto[i] == QLatin1Char('-'))) {
            s += char(texto[i].unicode());
            ++i;
        }
        int exp = 0;
        for (; i < n && esDigito(texto[i]); ++i) {
            s += char(texto[i].unicode());
            ++exp;
        }
        if (exp == 0 || i < n) return std::nullopt;
    }
    float v = 0;
    const auto [fin, err] = std::from_chars(s.data(), s.data() + s.size(), v);
    if (err != std::errc() || fin != s.data() + s.size() || !std::isfinite(v)) return std::nullopt;
    return v;
}

bool esNumero(QStringView texto, Punto punto) { return aFloat(texto, punto).has_value(); }

QString deFloat(float valor)
{
    if (std::isnan(valor)) return QStringLiteral("NaN");
    if (std::isinf(valor)) return valor > 0 ? QStringLiteral("Inf") : QStringLiteral("-Inf");
    if (valor == 0.0f) return QStringLiteral("0");
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.7g", double(valor));
    std::string s(buf);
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
