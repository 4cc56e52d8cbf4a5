#pragma once
// The last refinement of one design: the simplex and the minimax step, the grid, the smooth
// polish, the minimax step again and the grid. The second minimax step starts from the grid's
// answer, moved by the smooth polish, with a fresh trust region: the first often stops short of
// the kink, and at the best designs a conductor stands where two peaks are equal and the grid's
// single moves stall a few centimetres from the bottom that the smooth field slopes down to.
#include "optimo/objetivo.h"

#include <cstddef>

namespace zk::optimo {

// `s` refined with conductor k within about `evaluaciones`, each pass on the grid within
// `enRejilla` more (which only a design far from any minimum spends).
Diseno remata(Objetivo& o, const Diseno& s, std::size_t k, std::size_t evaluaciones, std::size_t enRejilla);

} // namespace zk::optimo
