#pragma once
// The local method that needs the fewest evaluations: a pattern search over fixed directions
// (each coordinate and factor, each conductor diagonally, the whole loop sideways and up and
// down), each move kept at once when it lowers the field, the steps halved when none does. Where
// one evaluation is dear and the work buys only a few thousand, it goes further than a simplex.
#include "optimo/objetivo.h"

#include <cstddef>

namespace zk::optimo {

// The best design met from `s` with conductor k within `evaluaciones`: coordinates first moved
// by `paso` metres and factors by 0.25, halved down to a centimetre.
Diseno patron(Objetivo& o, Diseno s, std::size_t k, double paso, std::size_t evaluaciones);

} // namespace zk::optimo
