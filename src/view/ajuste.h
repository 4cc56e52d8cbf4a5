#pragma once
#include "model/estado.h"
#include "model/modelo.h"

#include <array>
#include <cstddef>
#include <optional>

namespace zk {

struct VentanaDiseno {
    float xmin = 0, xmax = 0, ymin = 0, ymax = 0;
};

// The design window fitted to the elements, as a redraw fits it (zoom applied). A fit kept
// across calls resumes where the last one stopped when the model only grew at the end of
// its arrays, as while a project is read: each element is then visited once.
class AjusteVentana {
public:
    VentanaDiseno ajusta(const Modelo& m, const EstadoPrincipal& e);

    struct Cotas {
        float xmin, xmax, ymin, ymax;
    };

private:
    static constexpr std::size_t kClases = 7;
    std::array<std::size_t, kClases> vistos_{};
    std::array<Cotas, kClases> tras_{}; // the bounds after each kind, in visiting order
    std::optional<Cotas> origen_;
};

// The window and transform a redraw derives from a fitted window on a canvas of that size:
// the window widened on one axis to the canvas's proportions. Nothing when the canvas is
// empty or the window has no finite extent; a redraw then keeps the last good ones.
struct Encuadre {
    VentanaDiseno ventana;
    float escala = 0;
    float fraccionSuelo = 0;
};
std::optional<Encuadre> encuadre(const VentanaDiseno& ajustada, double anchoTwips, double altoTwips);

} // namespace zk
