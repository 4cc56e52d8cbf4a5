#include "texto.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStringDecoder>

#include <algorithm>

namespace zk::texto {

namespace {
// Windows-1252 0x80..0x9F; the five holes map to the C1 control of the same value.
constexpr char16_t kAlto[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};
} // namespace

QByteArray aCp1252(const QString& s)
{
    // Most texts hold only characters of both code pages: those need no code-point pass.
    const auto ambos = [](QChar c) { return c.unicode() < 0x80 || (c.unicode() >= 0xA0 && c.unicode() <= 0xFF); };
    if (std::all_of(s.cbegin(), s.cend(), ambos)) return s.toLatin1();
    QByteArray b;
    b.reserve(s.size());
    // By code point, so a character outside the BMP becomes one "?", not two.
    for (const char32_t u : s.toUcs4()) {
        if (u < 0x80 || (u >= 0xA0 && u <= 0xFF)) {
            b.append(char(u));
            continue;
        }
        char v = '?';
        for (int i = 0; i < 32; ++i)
            if (kAlto[i] == u) v = char(0x80 + i);
        b.append(v);
    }
    return b;
}

QString deCp1252(const QByteArray& b)
{
    QString s;
    s.reserve(b.size());
    for (char ch : b) {
        const auto v = static_cast<unsigned char>(ch);
        s.append(v >= 0x80 && v < 0xA0 ? QChar(kAlto[v - 0x80]) : QChar(char16_t(v)));
    }
    return s;
}

std::optional<QStringList> leeLineas(const QString& ruta)
{
    QFile f(ruta);
    if (!f.open(QIODevice::ReadOnly)) return std::nullopt;
    QByteArray datos = f.readAll();
    QString todo;
    if (datos.startsWith("\xEF\xBB\xBF")) todo = QString::fromUtf8(datos.mid(3));
    else todo = deCp1252(datos);
    QStringList lineas = todo.split(QLatin1Char('\n'));
    if (!lineas.isEmpty() && lineas.back().isEmpty()) lineas.removeLast();
    for (QString& l : lineas)
        if (l.endsWith(QLatin1Char('\r'))) l.chop(1);
    return lineas;
}

bool escribeLineas(const QString& ruta, const QStringList& lineas)
{
    QSaveFile f(ruta);
    if (!f.open(QIODevice::WriteOnly)) return false;
    for (const QString& l : lineas) {
        f.write(aCp1252(l));
        f.write("\r\n", 2);
    }
    return f.commit();
}

bool anadeLinea(const QString& ruta, const QString& linea)
{
    QFile f(ruta);
    if (!f.open(QIODevice::ReadWrite)) return false;
    // In the file's own encoding: a UTF-8 file read back with a 1252 line in it would no
    // longer hold the text appended.
    const bool utf8 = f.read(3) == "\xEF\xBB\xBF";
    QByteArray b = (utf8 ? linea.toUtf8() : aCp1252(linea)) + "\r\n";
    const qint64 largo = f.size();
    // A last line without its end (a file edited by hand) would swallow the new one.
    if (largo > 0) {
        if (!f.seek(largo - 1)) return false;
        if (f.read(1) != "\n") b.prepend("\r\n");
    }
    return f.seek(largo) && f.write(b) == b.size() && f.flush();
}

QString resuelveMayusculas(const QString& ruta)
{
    const QFileInfo info(ruta);
    if (info.exists()) return ruta;
    const QDir dir = info.dir();
    const QString nombre = info.fileName();
    for (const QString& e : dir.entryList(QDir::Files | QDir::Hidden | QDir::System)) {
        if (e.compare(nombre, Qt::CaseInsensitive) == 0) return dir.filePath(e);
    }
    return ruta;
}

} // namespace zk::texto
