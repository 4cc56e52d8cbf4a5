#pragma once
// The largest total field along the calculation line, as the largest of the whole profile
// would give it to the bit, at the cost of the loop's wires on the stretches that could hold
// it. The line's field is the same at every evaluation: its sums are computed once, with the
// largest field of the line alone on each stretch. No point of a stretch then has more field
// than that largest plus the sum, over the loop's wires, of each one's field at its distance
// from the stretch, so a stretch whose bound stays below a field already found is left out.
// On a wide corridor nearly all of the line lies far from the loop and below the field found.
// Where the line's and the loop's fields are both nearly flat along the line, so that the
// loop's size keeps every stretch in, the field at a stretch's two ends bounds it more tightly:
// the line joining them stays below the larger end, and the field bends away from that line by
// no more than its curvature allows. The stretches are computed largest bound first, so that
// the largest field is found early and bars the rest.
#include "campo/campo.h"

#include <cstddef>
#include <utility>
#include <vector>

namespace zk::optimo {

class MaximoCorredor {
public:
    MaximoCorredor(const campo::Datos& d, const std::vector<campo::Hilo>& linea);

    // The largest bTotal of perfil({linea, lazos}, d): values that are not numbers are passed
    // over, as std::max passes them over, and the largest is 0 when nothing is above it.
    double maximo(const std::vector<campo::Hilo>& lazos);
    // The largest bLinea.
    double maximoLinea() const { return maximoLinea_; }

    // The points computed by the last call of maximo, for the tests.
    std::size_t puntosCalculados() const { return calculados_; }

private:
    struct Tramo {
        double desde, hasta;  // X of its first and last points
        double linea;         // the largest bLinea on it
        std::size_t primero, ultimo; // its first and last points
        double curvaLinea;    // the most the line's field sums stray from the line joining their ends
    };
    double maximoTramo(std::size_t tramo);
    // The sharper bound of a stretch, from its field at both ends.
    double cotaExtremos(std::size_t tramo) const;
    // Whether the bounds hold: false where the sums could overflow.
    bool cotas();

    campo::Datos d_;
    std::size_t puntos_ = 0;
    std::vector<Tramo> tramos_;
    std::vector<double> sumasLinea_;  // four a point
    double maximoLinea_ = 0;
    campo::Fuentes lazos_;            // the loop's wires; the line's come from its sums
    std::vector<campo::PuntoPerfil> salida_;
    std::vector<double> cota_;        // per stretch: no point of it has a larger field
    std::vector<std::pair<double, std::size_t>> pendientes_; // stretches still to judge, by bound
    std::size_t calculados_ = 0;
};

} // namespace zk::optimo
