#pragma once
// The largest total field along the calculation line, as the largest of the whole profile
// would give it to the bit, at the cost of the stretches that could hold it: no point of a
// stretch can exceed the sum over the wires of each one's field at its distance from the
// stretch, so a stretch whose sum stays below a field already found is left out. On a wide
// corridor nearly all of the line lies far from every wire.
#include "campo/campo.h"

#include <cstddef>
#include <vector>

namespace zk::optimo {

class MaximoCorredor {
public:
    explicit MaximoCorredor(const campo::Datos& d);

    // The largest `que` (bTotal, or bLinea of the line's wires alone) of perfil(f, d): values
    // that are not numbers are passed over, as std::max passes them over, and the largest is 0
    // when nothing is above it.
    double maximo(const campo::Fuentes& f, double campo::PuntoPerfil::*que = &campo::PuntoPerfil::bTotal);

    // The points computed by the last call, for the tests.
    std::size_t puntosCalculados() const { return calculados_; }

private:
    struct Tramo {
        double desde, hasta; // X of its first and last points
    };
    double maximoTramo(const campo::Fuentes& f, std::size_t tramo, double campo::PuntoPerfil::*que);
    // Whether the bounds hold: false where the sums could overflow.
    bool cotas(const campo::Fuentes& f, bool conLazos);

    campo::Datos d_;
    std::size_t puntos_ = 0;
    std::vector<Tramo> tramos_;
    std::vector<campo::PuntoPerfil> salida_;
    std::vector<double> cota_;      // per stretch: no point of it has a larger field
    std::size_t calculados_ = 0;
};

} // namespace zk::optimo
