#pragma once
// The search for a work that buys few evaluations: many starts, the best distinct few refined
// by the pattern search, every candidate conductor screened on the best three and the best two
// pairs refined again. It spends nothing on methods that pay only over many evaluations, and on
// any problem reaches at least what it always has.
#include "optimo/reparto.h"

#include <cstddef>

namespace zk::optimo {

// The evaluations the frugal search spends on a problem of `o`: a few hundred million wire-point
// products, between 1500 and 40,000.
std::size_t evaluacionesFrugales(const Objetivo& o);

// What it spends, for a watcher: its starts and screen on one thread, its refinements side by
// side.
Etapa etapaFrugal(const Objetivo& o);

// Its best design and conductor, with conductor `referencia` for the geometry, and the work it
// spent; an infinite field where none of its starts keeps every bound.
Pieza frugal(const Objetivo& base, std::size_t referencia);

} // namespace zk::optimo
