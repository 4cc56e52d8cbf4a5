#pragma once
// Where the local searches start: designs drawn over the whole space and against its bounds,
// each judged once, the best distinct ones kept.
#include "optimo/objetivo.h"

#include <cstddef>
#include <vector>

namespace zk::optimo {

// How the draws are shared out: flat loops up to a `rejilla`-th of them, and, with `bordes`, half
// of those drawn afterwards leaning on the bounds.
struct Siembra {
    std::size_t rejilla = 5;
    bool bordes = true;
};
// The starts of the frugal search (frugal.h): a third flat loops, none on the bounds.
inline constexpr Siembra siembraFrugal{3, false};

// The places on the bounds within the box `c`: round each forbidden circle, at the distance
// kept from it, and each rectangle, grown by the clearance; the lowest height allowed and the
// tallest tower under each phase; the line's ends.
std::vector<Punto> anclas(const Problema& p, const Caja& c);

// About `cuantas` evaluated designs with conductor k, every one keeping every bound: each
// conductor just below, above or beside the phases, a grid of flat loops, then places drawn
// evenly over the space, and last conductors placed on the bounds themselves (the edges of the
// forbidden circles and rectangles, the lowest height allowed, the tallest tower, the line's
// ends), where the best loops lie.
std::vector<Diseno> muestras(Objetivo& o, std::size_t cuantas, std::size_t k, Siembra siembra = {});

// Other layouts of the same places, moved onto free ground and judged with conductor k: each
// design mirrored across the middle of the line (a corridor nearly symmetric has its best loop
// on either side), and its conductors joined otherwise into meshes (for 3, another one shared by
// both meshes; for 4, the other two pairings). A search that settled on one layout may miss a
// better one a relabelling away.
std::vector<Diseno> variantes(Objetivo& o, const std::vector<Diseno>& disenos, std::size_t k);

// Each design with one conductor moved to a corner of the box, onto free ground, judged with
// conductor k: a mesh that spans the corridor to its end, under the tallest tower, lies far from
// any design a local method moves from.
std::vector<Diseno> saltos(Objetivo& o, const std::vector<Diseno>& disenos, std::size_t k);

// Whether the first `coordenadas` of two designs are each within a metre: the same basin.
bool juntos(const std::vector<double>& a, const std::vector<double>& b, std::size_t coordenadas);

// The best of `disenos`, no two within a metre of each other in every coordinate, at most
// `cuantos`; ordered by field.
std::vector<Diseno> distintos(std::vector<Diseno> disenos, std::size_t coordenadas, std::size_t cuantos);

// Half of them the best distinct of `disenos`, the other half distinct ones spread evenly over
// the best tenth: a layout that starts worse may end better, and the best alone are often one
// layout many times over.
std::vector<Diseno> variados(std::vector<Diseno> disenos, std::size_t coordenadas, std::size_t cuantos);

} // namespace zk::optimo
