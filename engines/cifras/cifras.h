#pragma once
// Numbers as messages give them, the engines' and the system's alike: plain decimals where
// they fit (at most 17 significant digits in at most 20 characters, never "1e+07"), else the
// shortest form that reads back as the number ("1e+300"), so that no message quotes hundreds
// of digits. "." is the decimal mark; the system puts its comma in. Plain C++, no Qt.
#include <string>

namespace zk::cifras {

// `valor` with the fewest decimals that show it on its side of `limite`, 1000000.0005 past
// 1000000 (not "1000000"), and that keep the 7 significant digits the system shows, or give
// the value itself: 1188371 for 1188371.3127, -0.25 (not -0.2) below 0. At the bound, the
// value as exacto() gives it.
std::string pasado(double valor, double limite);

// The same for a bound in size: past `tope` or below -`tope`, on the side of `valor`.
std::string fueraDe(double valor, double tope);

// `valor` with the fewest digits that read back as it: 0.1, 1000000, 1e-300.
std::string exacto(double valor);

} // namespace zk::cifras
