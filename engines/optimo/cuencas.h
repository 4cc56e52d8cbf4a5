#pragma once
// Hops between basins: the best designs with one or two conductors thrown elsewhere (onto a
// bound, anywhere within the line's reach, or a metre and a half aside), or joined into meshes
// otherwise first, each refined and kept when it ends lower. The best loops often share most
// of their places with a design the search found and differ in one conductor far away, which
// no local method crosses to and which starts drawn over the whole space seldom land near.
#include "optimo/reparto.h"

#include <cstddef>
#include <vector>

namespace zk::optimo {

struct Cuencas {
    std::vector<Pieza> piezas; // each basin once, best first; their work is counted in `trabajo`
    Trabajo trabajo;
};

// The pieces `mejores`, each with its conductor, and the best designs hops from the best two of
// them reach, spending about `evaluaciones` on copies of `o`.
Cuencas saltaCuencas(const Objetivo& o, std::vector<Pieza> mejores, std::size_t evaluaciones);

} // namespace zk::optimo
