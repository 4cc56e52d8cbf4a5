#include "texto_xml.h"

#include <limits>

namespace zk::informe {

namespace {

bool esHex(QChar c)
{
    const char16_t u = c.unicode();
    return (u >= u'0' && u <= u'9') || (u >= u'a' && u <= u'f') || (u >= u'A' && u <= u'F');
}

// What the library escapes itself, and counts as the one character a reader sees.
bool escapaLaLibreria(char16_t u) { return u > 0 && u < 0x20 && u != u'\t' && u != u'\n'; }
// What the library cannot carry.
bool escapaAqui(char16_t u) { return u == 0 || u == 0xFFFE || u == 0xFFFF; }

// An "_x" or "_X", four hex digits and "_" from `i`: what a reader would take for an escape.
// The closing "_" may be the first of an escape that follows.
bool pareceEscape(const QString& t, qsizetype i)
{
    if (i + 6 >= t.size() || t[i] != u'_' || (t[i + 1] != u'x' && t[i + 1] != u'X')) return false;
    const char16_t cierre = t[i + 6].unicode();
    if (cierre != u'_' && !escapaLaLibreria(cierre) && !escapaAqui(cierre)) return false;
    for (qsizetype k = i + 2; k < i + 6; ++k)
        if (!esHex(t[k])) return false;
    return true;
}

QString escape(char16_t u)
{
    return QStringLiteral("_x%1_").arg(QString::number(unsigned(u), 16).toUpper().rightJustified(4, QLatin1Char('0')));
}

// Writes `t` as textoXml does until the result would pass `limite`; `leidos` gets how many
// characters of `t` went in. The result's size bounds both what a reader counts (each
// character of `t` is one of the result or more) and what the library counts.
QString escribe(const QString& t, qsizetype limite, qsizetype& leidos)
{
    QString r;
    r.reserve(t.size());
    qsizetype i = 0;
    while (i < t.size()) {
        const QChar c = t[i];
        const char16_t u = c.unicode();
        QString trozo;
        qsizetype n = 1;
        if (c.isHighSurrogate() && i + 1 < t.size() && t[i + 1].isLowSurrogate()) {
            trozo = t.mid(i, 2);
            n = 2;
        } else if (c.isSurrogate()) {
            trozo = QChar(QChar::ReplacementCharacter);
        } else if (escapaAqui(u)) {
            trozo = escape(u);
        } else if (pareceEscape(t, i)) {
            trozo = escape(u'_');
        } else {
            trozo = c;
        }
        if (r.size() + trozo.size() > limite) break;
        r += trozo;
        i += n;
    }
    leidos = i;
    return r;
}

} // namespace

QString textoXml(const QString& t)
{
    qsizetype n = 0;
    return escribe(t, std::numeric_limits<qsizetype>::max(), n);
}

qsizetype cabeEnCelda(const QString& t)
{
    // No character takes more than the seven of an escape.
    if (t.size() <= kLargoCelda / 7) return t.size();
    qsizetype n = 0;
    escribe(t, kLargoCelda, n);
    return n;
}

} // namespace zk::informe
