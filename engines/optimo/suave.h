#pragma once
// A polish on a smooth largest field: the simplex on t·log Σ exp(B/t) over the whole profile,
// off the grid, t tightened in steps. At the best designs several peaks of the profile are
// equal and a conductor often stands in the narrow wedge where two forbidden areas nearly
// meet; there the largest field is a kink that moves on the grid stall at, while the smooth
// one slopes down to the bottom. Its end goes back onto the grid, the best rounding kept.
#include "optimo/objetivo.h"

#include <cstddef>
#include <vector>

namespace zk::optimo {

// The best design on the grid met from the free design `s` with conductor k within about
// `evaluaciones`; never above `s`. A corridor too long for whole profiles keeps `s`.
Diseno suave(Objetivo& o, Diseno s, std::size_t k, std::size_t evaluaciones);

// The best of the free design `v`'s roundings onto the grid that keeps every bound, with
// conductor k: each coordinate down or up a centimetre, each by a choice of its own (the
// nearest may fall inside an area, and in a corner one coordinate must go up, another down),
// the factors to the nearest thousandth; infinite where none keeps them.
Diseno mejorRedondeo(Objetivo& o, const std::vector<double>& v, std::size_t k);

} // namespace zk::optimo
