#pragma once
// A design as a vector (x1, y1, ..., xn, yn, then the loop's factors) and what it costs: the
// largest total field along the calculation line, and how deep it reaches into the bounds.
#include "caso.h"

#include <span>
#include <vector>

namespace zk::referencia {

using Vector = std::vector<double>;

// Factors a loop of n conductors has: C1 (2), C1 C2 C3 (3), C1 C3 (4).
int numeroFactores(int conductores);
// The grid answers are written on: 1 cm for coordinates, 0.001 for factors.
double pasoRejilla(int conductores, int i);

class Objetivo {
public:
    Objetivo(const Caso& caso, std::size_t candidato);

    int dimension() const { return dim_; }
    const Caso& caso() const { return caso_; }
    std::size_t candidato() const { return candidato_; }
    // The box every search stays in: the line's span, floor to tallest tower, factors 0 to 1.
    double bajo(int i) const { return bajo_[i]; }
    double alto(int i) const { return alto_[i]; }
    Vector enCaja(Vector v) const;

    // Largest total field, uT; infinite where the field library refuses the design. The line's
    // field sums are computed once and reused, which the library keeps the same to the bit.
    double campo(std::span<const double> v) const;
    // A smooth maximum of the same profile, t * log(sum exp(B / t)), above the largest by at
    // most t * log(points); penalised as `penalizado`. Its valleys have no kinks where two
    // peaks meet, so a simplex can follow them, and they close on the largest's as t falls.
    double suave(std::span<const double> v, double t) const;
    // The same through the library's whole profile, for answers.
    double campoCompleto(std::span<const double> v) const;
    // Metres by which the conductors break the bounds, summed; 0 when the design keeps them
    // all (an edge itself allowed).
    double exceso(std::span<const double> v) const;
    // The field plus the depth at a weight that makes any break cost more than it can gain.
    double penalizado(std::span<const double> v) const;
    double campoLinea() const { return campoLinea_; }

private:
    campo::Entrada entrada(std::span<const double> v) const;

    const Caso& caso_;
    std::size_t candidato_;
    int dim_;
    Vector bajo_, alto_;
    campo::Datos datos_;
    std::vector<double> sumasLinea_;
    double campoLinea_ = 0, peso_ = 1;
};

} // namespace zk::referencia
