#pragma once
#include <QByteArray>
#include <QString>
#include <QStringList>

#include <optional>

// Text files as the system's users have them: Windows-1252, CR LF. Readers also accept LF
// and a UTF-8 byte-order mark (then decode UTF-8).
namespace zk::texto {

QByteArray aCp1252(const QString& s);   // characters outside the code page become "?"
QString deCp1252(const QByteArray& b);

// Lines without their ends; nullopt when the file cannot be opened.
std::optional<QStringList> leeLineas(const QString& ruta);
// Writes every line followed by CR LF through a temporary file renamed over the old one,
// so a failed write never destroys what was there. False on failure.
bool escribeLineas(const QString& ruta, const QStringList& lineas);
// Appends one line with CR LF (creating the file when missing), in UTF-8 when the file starts
// with a UTF-8 byte-order mark, else in Windows-1252. False on failure.
bool anadeLinea(const QString& ruta, const QString& linea);

// The file in `ruta`'s folder whose name equals `ruta`'s name ignoring letter case, as the
// system's users expect of their file names; `ruta` itself when it exists or none matches.
QString resuelveMayusculas(const QString& ruta);

} // namespace zk::texto
