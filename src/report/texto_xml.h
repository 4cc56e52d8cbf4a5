#pragma once
#include <QString>

// User texts on their way into the workbook's XML.
namespace zk::informe {

// The most a cell holds, in UTF-16 units as the spreadsheets count them.
inline constexpr qsizetype kLargoCelda = 32767;

// `t` with only what XML allows: the characters it forbids (NUL and the other control
// characters but tab and line feed, U+FFFE, U+FFFF), and a carriage return, which XML
// readers would turn into a line feed, as the spreadsheet escape _xHHHH_ that readers turn
// back into the character; an "_" that would start such an escape as _x005F_, so that a
// typed "_x0041_" stays as it is. A lone surrogate, which nothing can carry, becomes U+FFFD.
QString textoXml(const QString& t);

// How many characters of `t` fit in a cell once written with textoXml; never half a pair.
qsizetype cabeEnCelda(const QString& t);

} // namespace zk::informe
