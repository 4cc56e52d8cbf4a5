#pragma once
// Starts of the search, where the best loops usually lean: conductors on the places the bounds
// make, a good loop's other layouts, loops of three and four built from loops of two, and the
// hops that move a polished loop into a neighbouring basin.
#include "objetivo.h"

#include "azar.h"

namespace zk::referencia {

// A place the bounds make: on the edge of a grown circle (below, beside, above a phase), on the
// floor, at the tallest tower, on a rectangle's edge, at the span's ends, beside a phase.
juez::Punto sitioEnCotas(const juez::Problema& p, Azar& azar);

// A design with most conductors on such places, the rest and the factors drawn over the box.
Vector enLasCotas(const Objetivo& o, Azar& azar);

// The same conductors joined into meshes otherwise: for 3 another one shared, for 4 the other
// pairings.
std::vector<Vector> otrasMallas(const Objetivo& o, const Vector& v);
// Those, then their mirror images across the line's middle and v's own.
std::vector<Vector> otrasDisposiciones(const Objetivo& o, const Vector& v);

// Designs of o's conductors from loops of two (x1, y1, x2, y2, C1), best first: a loop with a
// second mesh nearly on top of its own, two loops side by side, a loop and a conductor on the
// bounds.
std::vector<Vector> desdeParejas(const Objetivo& o, const std::vector<Vector>& parejas, Azar& azar);

// The index of the factor on conductor i's mesh: for 3 its own, for 4 its mesh's.
int factorDe(int conductores, int i);

// Conductor i moved to each place of a grid over the box, with its mesh's factor at a few
// values and the rest kept: the designs that lower the penalised field most, best first, each
// unlike those before it. Where a conductor stands far from its best place no local step, nor
// a short hop, takes it there.
std::vector<Vector> reubicados(const Objetivo& o, const Vector& v, int i, std::size_t cuantos);

// One or two conductors moved to a place on the bounds, by about a metre and a half or anywhere
// in the box, half of them with their mesh's factor drawn anew.
Vector salto(const Objetivo& o, const Vector& v, Azar& azar);

} // namespace zk::referencia
