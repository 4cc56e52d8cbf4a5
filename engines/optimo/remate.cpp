/*
 * Each pass starts from the design the one before returned, the grid last.
 */
#include "optimo/remate.h"

#include "optimo/minimax.h"
#include "optimo/rejilla.h"
#include "optimo/simplex.h"
#include "optimo/suave.h"

namespace zk::optimo {

Diseno remata(Objetivo& o, const Diseno& s, std::size_t k, std::size_t evaluaciones, std::size_t enRejilla)
{
    // Of 600 evaluations, 200 go here, then 100, 200 and 100 below.
    Diseno r = simplex(o, s, k, 0.5, evaluaciones / 3);
    r = rejilla(o, minimax(o, r, k, evaluaciones / 6), k, enRejilla);
    r = suave(o, r, k, evaluaciones / 3);
    return rejilla(o, minimax(o, r, k, evaluaciones / 6), k, enRejilla);
}

} // namespace zk::optimo
