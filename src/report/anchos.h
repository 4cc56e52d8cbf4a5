#pragma once
#include "libro.h"

#include <QString>

// Column widths from what the columns show, in the units a sheet's column width counts: the
// digits of its font that fit across.
namespace zk::informe {

// The widest a text makes its column: wider than any catalogue name shipped, narrow enough
// that a name of thousands of characters leaves the tables readable on their one page across.
inline constexpr double kAnchoMaximo = 60;

// The width a cell needs for `t`, its widest line, the cell's margins included.
double anchoDe(QStringView t, bool negrita);
// The width a cell needs for `v` shown with the number format `formato` ("0.00", "0.0000";
// empty: General).
double anchoDe(double v, const QString& formato, bool negrita);

// Widens each column of `h` to what its widest text or number needs, up to kAnchoMaximo. A
// text in merged cells does not count, nor one with nothing to its right in its row, which
// runs on over the empty cells; a number never runs over, and always counts.
void ajustaAnchos(Hoja& h);

} // namespace zk::informe
