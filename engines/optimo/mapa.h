#pragma once
// The forbidden areas of a box, cut into cells once so that a check of a point meets only
// the few areas whose edge crosses its cell: each cell is halved along its longer side while
// more than a handful of edges cross it, and a cell inside an area is forbidden as a whole.
// A check thus costs a descent and a few areas wherever they lie, however large some are.
#include "optimo/problema.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace zk::optimo {

class MapaAreas {
public:
    // The areas as they are to be kept clear of (already grown by any clearance); `recinto`
    // is where the points asked about lie, edges included.
    MapaAreas(const Rectangulo& recinto, const std::vector<Rectangulo>& rectangulos,
              const std::vector<Circulo>& circulos);

    // Whether p, within the box, lies strictly inside an area: inside a rectangle's edges, or
    // nearer a circle's centre than its radius.
    bool prohibido(Punto p) const;

    // Where p, strictly inside an area, leaves it: the nearest point of that area's edge, `margen`
    // beyond it, preferring one within `recinto`; nothing where p lies in no area. Another area
    // may hold the point given, so a caller repeats the step.
    std::optional<Punto> salida(Punto p, const Rectangulo& recinto, double margen) const;

    // The most areas one check looks at: a handful, but where edges crowd within a centimetre,
    // or once the cutting has spent its share, every area whose edge crosses the cell.
    std::size_t mayorVisita() const { return mayorVisita_; }

private:
    struct Area {
        bool circulo;
        double a, b, c, d; // rectangle: left, right, bottom, top; circle: x, y, radius
    };
    enum class Corte { fuera, cubre, cruza };
    struct Celda {
        double corte = 0;       // where it is halved
        std::uint32_t hijos = 0; // the first of its two halves; 0 in a cell not halved
        std::uint32_t desde = 0, hasta = 0; // its areas in indices_; in a forbidden cell, the one covering it
        std::uint8_t eje = 0;   // halved across x (0) or y (1)
        bool prohibida = false;
    };

    static Corte corta(const Area& a, const Rectangulo& celda);
    static bool dentro(const Area& a, Punto p);
    // The area holding p, or nullptr.
    const Area* areaEn(Punto p) const;
    void divide(std::uint32_t celda, const Rectangulo& caja, const std::vector<std::uint32_t>& areas);

    std::vector<Area> areas_;
    std::vector<Celda> celdas_;
    std::vector<std::uint32_t> indices_;
    std::size_t trabajo_ = 0;
    std::size_t mayorVisita_ = 0;
};

} // namespace zk::optimo
