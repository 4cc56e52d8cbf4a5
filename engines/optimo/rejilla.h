#pragma once
// The last pass, on the answer's own grid: each coordinate moved by a centimetre and each
// factor by 0.001, both ways, a move kept when it lowers the field and pushed on while it
// does, until no single move within the bounds lowers it. What it returns is a local minimum
// of the grid, whatever came before.
#include "optimo/objetivo.h"

#include <cstddef>

namespace zk::optimo {

// `s` must be on the grid (as Objetivo::solucion rounds it) and free. Within `evaluaciones`,
// which only a design far from any minimum, on a corridor at the model's bounds, spends.
Diseno rejilla(Objetivo& o, Diseno s, std::size_t k, std::size_t evaluaciones);

} // namespace zk::optimo
