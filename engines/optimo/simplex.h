#pragma once
// The local method: a simplex (Nelder-Mead) search, restarted round its best point while that
// still moves. A simplex moves along the kink where two peaks of the profile are equal, where
// moves of one coordinate at a time stall. It searches a design's projection onto free ground,
// plus a penalty for the distance moved, so that it can slide along a bound.
#include "optimo/objetivo.h"

#include <cstddef>

namespace zk::optimo {

// The best design found from `s` with conductor k within `evaluaciones`; the simplex first
// spans `paso` metres in each coordinate (a proportionate share of the factors' range).
Diseno simplex(Objetivo& o, Diseno s, std::size_t k, double paso, std::size_t evaluaciones);

} // namespace zk::optimo
