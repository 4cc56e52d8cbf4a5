#pragma once
#include <QString>

// User texts on their way into the workbook's XML.
namespace zk::informe {

// The most a cell holds, in UTF-16 units as the spreadsheets count them once they have read
// the file: each escape below is one character there.
inline constexpr qsizetype kLargoCelda = 32767;

// `t` as the writer hands it to the library, which escapes the control characters XML
// forbids (all below U+0020 but tab and line feed, the carriage return included, which XML
// readers would turn into a line feed) as the spreadsheet escape _xHHHH_ that readers turn
// back into the character. What the library cannot carry is escaped here: NUL, U+FFFE,
// U+FFFF, and an "_" that would start such an escape, as _x005F_, so that a typed "_x0041_"
// stays as it is. A lone surrogate, which nothing can carry, becomes U+FFFD.
QString textoXml(const QString& t);

// How many characters of `t` fit in a cell; never half a pair. A reader counts every
// character once, but the library refuses a text longer than kLargoCelda counting each
// escape made here as the seven characters it takes, so one holding them may be cut
// although a reader would count no more than kLargoCelda.
qsizetype cabeEnCelda(const QString& t);

} // namespace zk::informe
