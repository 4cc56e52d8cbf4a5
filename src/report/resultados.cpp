#include "resultados.h"

#include "platform/texto.h"

#include <QFile>

#include <charconv>
#include <cmath>
#include <string>
#include <string_view>

namespace zk::informe {

bool leeLinea(const QString& linea, int valores, std::array<double, 4>& salida)
{
    QStringList campos = linea.split(QLatin1Char(','));
    // The closing "," leaves one empty field; a line without it keeps every digit too.
    if (campos.size() == valores + 1 && campos.back().trimmed().isEmpty()) campos.removeLast();
    if (campos.size() != valores) return false;
    for (int i = 0; i < valores; ++i) {
        bool ok = false;
        const QString c = campos[i].trimmed();
        // Only digits, sign, "." and an exponent: toDouble alone would take "inf" and "nan".
        for (QChar ch : c)
            if (!(ch.isDigit() || ch == u'-' || ch == u'+' || ch == u'.' || ch == u'e' || ch == u'E')) return false;
        const double v = c.toDouble(&ok);
        if (!ok || !std::isfinite(v)) return false;
        salida[std::size_t(i)] = v;
    }
    return true;
}

namespace {

bool blanco(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }

std::string_view recorta(std::string_view s)
{
    while (!s.empty() && blanco(s.front())) s.remove_prefix(1);
    while (!s.empty() && blanco(s.back())) s.remove_suffix(1);
    return s;
}

std::size_t digitos(std::string_view s, std::size_t i)
{
    while (i < s.size() && s[i] >= '0' && s[i] <= '9') ++i;
    return i;
}

// The form the engines write, -12.5 or 1.25e-07: read exactly as QString would read it.
bool esCorriente(std::string_view s)
{
    std::size_t i = s.starts_with('-') ? 1 : 0;
    std::size_t j = digitos(s, i);
    if (j == i) return false;
    if (j < s.size() && s[j] == '.') {
        i = j + 1;
        j = digitos(s, i);
        if (j == i) return false;
    }
    if (j < s.size() && (s[j] == 'e' || s[j] == 'E')) {
        i = j + 1;
        if (i < s.size() && (s[i] == '+' || s[i] == '-')) ++i;
        j = digitos(s, i);
        if (j == i) return false;
    }
    return j == s.size();
}

// One field of an ASCII line, as leeLinea reads it from text.
bool leeCampo(std::string_view campo, double& v)
{
    const std::string_view c = recorta(campo);
    for (char ch : c)
        if (!((ch >= '0' && ch <= '9') || ch == '-' || ch == '+' || ch == '.' || ch == 'e' || ch == 'E')) return false;
    if (esCorriente(c)) {
        const auto [fin, ec] = std::from_chars(c.data(), c.data() + c.size(), v);
        if (ec == std::errc() && fin == c.data() + c.size()) return std::isfinite(v);
    }
    // Anything else, and a value past the range of a double, as text reads it.
    bool ok = false;
    v = QString::fromLatin1(c.data(), qsizetype(c.size())).toDouble(&ok);
    return ok && std::isfinite(v);
}

// leeLinea for a line of ASCII bytes, without making it text: a long profile has a million.
bool leeLineaAscii(std::string_view linea, int valores, std::array<double, 4>& salida)
{
    int n = 0;
    std::size_t desde = 0;
    for (;;) {
        const std::size_t coma = linea.find(',', desde);
        const std::string_view campo = linea.substr(desde, coma == std::string_view::npos ? linea.npos : coma - desde);
        if (n == valores) {
            // Only the closing "," may follow the last value, with blanks after it.
            return coma == std::string_view::npos && recorta(campo).empty();
        }
        if (!leeCampo(campo, salida[std::size_t(n)])) return false;
        ++n;
        if (coma == std::string_view::npos) return n == valores;
        desde = coma + 1;
    }
}

bool esAscii(std::string_view s)
{
    for (char c : s)
        if (static_cast<unsigned char>(c) >= 0x80) return false;
    return true;
}

} // namespace

Resultado leeResultado(const QString& ruta, int valores)
{
    Resultado r;
    if (!QFile::exists(ruta)) return r;
    r.existe = true;
    QFile f(ruta);
    if (!f.open(QIODevice::ReadOnly)) {
        r.ilegible = true;
        return r;
    }
    // Line by line from a buffer, as the text reader splits them: at "\n", with one "\r"
    // before it dropped; a UTF-8 byte-order mark says how a line of other than ASCII reads.
    constexpr qint64 kTrozo = 1 << 20;
    std::string pendiente;
    bool primero = true, utf8 = false;
    int n = 0;
    const auto linea = [&](std::string_view l) {
        ++n;
        if (l.ends_with('\r')) l.remove_suffix(1);
        std::array<double, 4> v{};
        bool leida;
        if (esAscii(l)) {
            if (recorta(l).empty()) return;
            leida = leeLineaAscii(l, valores, v);
        } else {
            const QByteArray b(l.data(), qsizetype(l.size()));
            const QString t = utf8 ? QString::fromUtf8(b) : texto::deCp1252(b);
            if (t.trimmed().isEmpty()) return;
            leida = leeLinea(t, valores, v);
        }
        if (leida) {
            r.filas.push_back(v);
        } else if (!r.malas++) {
            r.primeraMala = n;
        }
    };
    for (;;) {
        const std::size_t antes = pendiente.size();
        pendiente.resize(antes + std::size_t(kTrozo));
        const qint64 leidos = f.read(pendiente.data() + antes, kTrozo);
        if (leidos < 0) {
            r = Resultado{};
            r.existe = r.ilegible = true;
            return r;
        }
        pendiente.resize(antes + std::size_t(leidos));
        std::string_view resto(pendiente);
        if (primero && (resto.size() >= 3 || leidos == 0)) {
            primero = false;
            utf8 = resto.starts_with("\xEF\xBB\xBF");
            if (utf8) resto.remove_prefix(3);
        }
        for (std::size_t fin; !primero && (fin = resto.find('\n')) != std::string_view::npos;) {
            linea(resto.substr(0, fin));
            resto.remove_prefix(fin + 1);
        }
        if (leidos == 0) {
            // The text after the last line end, which a file need not have.
            if (!resto.empty()) linea(resto);
            return r;
        }
        pendiente.erase(0, pendiente.size() - resto.size());
    }
}

} // namespace zk::informe
