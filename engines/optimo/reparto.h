#pragma once
// Independent pieces of the search spread over the processor's cores. Each piece runs on an
// objective of its thread's own and gives back what it found and the work it spent, so the
// answer and its counts are the same on one core or many.
#include "optimo/objetivo.h"

#include <cstddef>
#include <functional>
#include <vector>

namespace zk::optimo {

struct Pieza {
    Diseno s;
    std::size_t k = 0; // the candidate conductor it was found with
    Trabajo trabajo;
};

// Threads the search uses at most: the cores there are, or ZK_OPTIMO_HILOS when set (1 for one).
std::size_t hilosBusqueda();

// tarea(o, i) for i in 0..tareas-1, each on a copy of `base`; the results in the order of i.
std::vector<Pieza> reparte(const Objetivo& base, std::size_t tareas,
                           const std::function<Pieza(Objetivo&, std::size_t)>& tarea);

} // namespace zk::optimo
