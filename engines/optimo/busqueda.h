#pragma once
// The search for the passive loop that makes the largest field along the corridor smallest.
#include "optimo/problema.h"
#include "optimo/progreso.h"
#include "optimo/zonas.h"

#include <functional>

namespace zk::optimo {

// The global search: starts over the space and against its bounds, the best distinct ones
// refined by a simplex, every candidate conductor screened on the best designs, the best few
// refined again and ended on the answer's grid. Deterministic, on one core or many; its work is
// bounded by the size of the problem, not by the clock. Throws campo::ErrorEntrada when no place
// keeps every constraint. `progreso`, when given, follows the work as it is done.
Solucion optimiza(const Problema& p, Progreso* progreso = nullptr);
// The same, the answer found where the search moves the problem taken when `admite` holds for
// it back in the problem's own place (otherwise the problem is searched again where it stands):
// `admisible` for `optimiza`, another judge for a test that must see the search run again.
Solucion optimiza(const Problema& p, Progreso* progreso, const std::function<bool(const Solucion&)>& admite);

} // namespace zk::optimo
