#pragma once
// How the search's last stages share their work: which basins of each evolution's last
// population the simplex refines, and on what share of their polish, and the work the last
// refinement has at least. Apart from the search, so that the shares can be held to.
#include "optimo/objetivo.h"

#include <cstddef>
#include <vector>

namespace zk::optimo {

// A design and the evaluations its polish may spend.
struct Encargo {
    Diseno s;
    std::size_t evaluaciones = 0;
};

// The best design of each of the first four basins of an evolution's last population (distinct
// in their first `coordenadas`), best first: half of `pulido` to the best, the rest shared evenly
// by the others; all of it to a population of one basin.
std::vector<Encargo> cuencasARefinar(std::vector<Diseno> poblacion, std::size_t coordenadas, std::size_t pulido);

// The last refinement's work: what the stages before left of `presupuesto` once they spent
// `gastadas`, and at least a tenth of it.
std::size_t trabajoFinal(std::size_t presupuesto, std::size_t gastadas);

} // namespace zk::optimo
