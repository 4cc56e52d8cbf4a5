#include "optimo/plan.h"

#include "optimo/inicios.h"

#include <algorithm>

namespace zk::optimo {

namespace {

// With half of an evolution's share its best often stands in one basin while the population
// still holds others, one of them lower once refined (the double circuit beside a building,
// whose best loop lay in an evolution's third and fourth basins, 2 and 4 % above its best).
constexpr std::size_t cuencasPorEvolucion = 4;

} // namespace

std::vector<Encargo> cuencasARefinar(std::vector<Diseno> poblacion, std::size_t coordenadas, std::size_t pulido)
{
    std::vector<Encargo> r;
    for (Diseno& s : distintos(std::move(poblacion), coordenadas, cuencasPorEvolucion)) r.push_back({std::move(s), 0});
    for (std::size_t j = 0; j < r.size(); ++j)
        r[j].evaluaciones = r.size() == 1 ? pulido : j == 0 ? pulido / 2 : pulido / 2 / (r.size() - 1);
    return r;
}

std::size_t trabajoFinal(std::size_t presupuesto, std::size_t gastadas)
{
    // The stages before may spend nearly all of it (four conductors leave about a twentieth),
    // and what the refinement reached then turned on how early each simplex before converged.
    return std::max(gastadas < presupuesto ? presupuesto - gastadas : 0, presupuesto / 10);
}

} // namespace zk::optimo
