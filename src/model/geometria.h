#pragma once
#include "elementos.h"

#include <array>

namespace zk {

// One sub-conductor of a phase: its centre and the forbidden diameter that belongs to it.
struct Subconductor {
    float x = 0;
    float y = 0;
    float diametro = 0;
};

struct Subconductores {
    std::array<Subconductor, 4> s{};
    int n = 0;
    const Subconductor* begin() const { return s.data(); }
    const Subconductor* end() const { return s.data() + n; }
    const Subconductor& operator[](int i) const { return s[std::size_t(i)]; }
};

// Where every sub-conductor of a phase lies: the one table that placing, drawing, fitting,
// testing and writing a phase all use.
Subconductores subconductores(const FaseSimplex& f);
Subconductores subconductores(const FaseDuplex& f);
Subconductores subconductores(const FaseTriplex& f);
Subconductores subconductores(const FaseCuadruplex& f);

// Occupancy rectangles (kind, bounds; indice and id are set on insertion).
Rectangulo rectanguloDe(const FaseSimplex& f);
Rectangulo rectanguloDe(const FaseDuplex& f);
Rectangulo rectanguloDe(const FaseTriplex& f);
Rectangulo rectanguloDe(const FaseCuadruplex& f);
Rectangulo rectanguloDe(const ObstaculoNormal& o);
Rectangulo rectanguloDe(const ObstaculoElevado& o);
// A restriction's band spans the design window as it was last drawn.
Rectangulo rectanguloDe(const RestriccionHorizontal& r, float xminima, float xmaxima);

} // namespace zk
