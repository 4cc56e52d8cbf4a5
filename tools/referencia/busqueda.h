#pragma once
// The whole reference search: for every candidate conductor, starts from independent evolutions,
// from the bounds and (for 3 and 4) from its best loops of two, each polished; then the best
// loops' other layouts, conductors moved by scans of the box, and hops between basins; the
// lowest field wins. The work
// is split into tasks whose results depend on their seeds alone and are gathered in order, so
// the answer is the same for any number of threads.
#include "objetivo.h"

namespace zk::referencia {

struct Ajuste {
    double esfuerzo = 1; // scales the evolutions, the draws on the bounds and the hops
    int hilos = 0;       // 0: one per processor
};

struct Resultado {
    std::size_t candidato = 0;
    Vector v;          // on the grid, every bound kept
    double campo = 0;  // uT, through the library's whole profile
    double campoLinea = 0;
};

// Throws std::runtime_error when no design keeps the bounds.
Resultado busca(const Caso& caso, const Ajuste& ajuste);

} // namespace zk::referencia
