#pragma once
// Differential evolution, current-to-pbest/1/bin with an archive and adapted F and CR, on the
// penalised objective; part of the first population is placed on the bounds, where the best
// loops usually lean.
#include "objetivo.h"

#include <cstdint>

#include "azar.h"

namespace zk::referencia {

struct Miembro {
    Vector v;
    double valor;
};

struct AjusteEvolucion {
    int poblacionPorDimension = 15;
    int generaciones = 400;
    double fraccionEnCotas = 0.3;
};

// The last population, best first.
std::vector<Miembro> evoluciona(const Objetivo& o, const AjusteEvolucion& a, std::uint64_t semilla);

} // namespace zk::referencia
