#pragma once
// The global method: differential evolution (current-to-pbest, with adapted scale and crossover
// rates) over designs projected onto free ground, so that a trial that crosses a bound is judged
// on it. A population's differences take the directions of the valleys of the field, along
// which one coordinate at a time cannot move.
#include "optimo/objetivo.h"

#include <cstddef>
#include <cstdint>
#include <vector>

namespace zk::optimo {

// The last population, best first, grown from `semillas` (free designs, the first population's
// first members; the rest drawn over the box) with conductor k within `evaluaciones`.
std::vector<Diseno> evoluciona(Objetivo& o, const std::vector<Diseno>& semillas, std::size_t k, std::size_t evaluaciones,
                               std::uint64_t semilla);

} // namespace zk::optimo
