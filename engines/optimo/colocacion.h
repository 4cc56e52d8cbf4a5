#pragma once
// The search sees every problem in one place: moved along the line so that the middle of its
// phases, to the centimetre, stands at x = 0. The same corridor moved along the line by whole
// centimetres is then the same search, bit for bit, and gets the same loop moved back. Its
// mirror image is another problem: the calculation line's points run from its other end.
#include "optimo/zonas.h"

namespace zk::optimo {

// x in the search = x in the problem − desplazamiento, a whole centimetre.
struct Colocacion {
    double desplazamiento = 0; // m
};

Colocacion colocacion(const Problema& p);
// The problem as the search sees it. Its abscissae are rounded to the nanometre, far below
// anything a field or a bound tells apart and within the room the answer's readers give, so that
// a move by whole centimetres leaves the same numbers.
Problema colocado(const Problema& p, const Colocacion& c);
// A design of the search back in the problem's own place, on its centimetre grid.
Solucion devuelta(Solucion s, const Colocacion& c);

} // namespace zk::optimo
