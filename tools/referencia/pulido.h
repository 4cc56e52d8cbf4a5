#pragma once
// The finish of a design: Nelder-Mead on a smooth maximum and then on the penalised objective,
// restarted from its best until a restart gains nothing, and then the search on the answer's
// own grid, where every bound is kept exactly.
#include "evolucion.h"

#include <functional>
#include <optional>
#include <span>

namespace zk::referencia {

using Funcion = std::function<double(std::span<const double>)>;

// `evaluaciones` bounds each restart; on the penalised objective unless told another function.
Miembro nelderMead(const Objetivo& o, Miembro inicio, int evaluaciones, int reinicios);
Miembro nelderMead(const Objetivo& o, const Funcion& f, Miembro inicio, int evaluaciones, int reinicios);

// The whole finish of a start: Nelder-Mead on the smooth maximum, tightened in steps, then on
// the largest field itself, then on the grid.
std::optional<Miembro> pule(const Objetivo& o, const Vector& inicio, int evaluaciones);

// A design on the grid (coordinates to the centimetre, factors to the thousandth) that keeps
// every bound, and its field; nothing if no rounding nor repair of v keeps them. Improved by
// single and paired steps of the grid, from 64 steps down to one, until none improves.
std::optional<Miembro> enRejilla(const Objetivo& o, const Vector& v);

} // namespace zk::referencia
