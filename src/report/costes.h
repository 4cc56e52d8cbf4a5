#pragma once
#include "model/lazo.h"

#include <optional>

// The costs of the loop chosen for the calculation; nullopt where a value cannot be worked
// out (a text that is no number, no tower spacing).
namespace zk::informe {

// Length across the line between the loop's conductors, m.
std::optional<double> longitudTransversal(const Lazo& l);
// The conductor along the loop and across it, at a price per km.
std::optional<double> costeConductor(const Lazo& l);
// Towers along the loop every `distancia` metres and across its spans.
std::optional<double> numeroPostes(const Lazo& l, double distancia);
std::optional<double> costePostes(const Lazo& l, double distancia);

} // namespace zk::informe
