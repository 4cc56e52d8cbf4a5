#pragma once
// The local method that ends at a kink of the minimax: each step linearises the peaks of the
// profile and the bounds near the conductors and takes the step of a small linear programme
// that lowers the largest linearised peak within a trust region (grown while the field falls as
// foreseen, shrunk when it does not). Where two or more peaks are equal it moves along them, as
// no pattern of fixed directions does.
#include "optimo/objetivo.h"

#include <cstddef>

namespace zk::optimo {

// The best design on the grid met from the free design `s` with conductor k within
// `evaluaciones`. A corridor too long for whole profiles at every step keeps `s`.
Diseno minimax(Objetivo& o, Diseno s, std::size_t k, std::size_t evaluaciones);

} // namespace zk::optimo
