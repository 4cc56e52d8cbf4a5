#pragma once
// The search sees every problem in one place and one way round: moved along the line so that its
// first phase, to the centimetre, stands at x = 0, and mirrored where its mirror image so moved
// comes first in a fixed order. The same corridor moved along the line or mirrored is then the same
// search, bit for bit, and gets the same loop moved or mirrored back.
#include "optimo/zonas.h"

namespace zk::optimo {

// x in the search = (espejo ? -1 : 1) · x in the problem − desplazamiento.
struct Colocacion {
    double desplazamiento = 0; // m, a whole centimetre
    bool espejo = false;
};

Colocacion colocacion(const Problema& p);
// The problem as the search sees it. Its abscissae are rounded to the nanometre, far below
// anything a field or a bound tells apart and within the room the answer's readers give, so that
// a move by whole centimetres leaves the same numbers.
Problema colocado(const Problema& p, const Colocacion& c);
// A design of the search back in the problem's own place, on its centimetre grid.
Solucion devuelta(Solucion s, const Colocacion& c);

} // namespace zk::optimo
