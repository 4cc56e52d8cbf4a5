#include "dibujo.h"
#include "model/geometria.h"

#include <cmath>

namespace zk {

void Dibujo::dibujaZonasProhibidas()
{
    lienzo_.setColorRelleno(colores::kProhibido);
    lienzo_.setEstiloRelleno(EstiloRelleno::Solido);
    plumaDeTrazo();
    const double W = lienzo_.anchoTwips();
    const double G = yCanvas(0);

    for (const auto& r : modelo_.restricciones) {
        const double y = yCanvas(r.y);
        lienzo_.caja(0, y, W, G, colores::kProhibido);
        lienzo_.linea(0, y, W, y, colores::kCuerpo);
    }

    // A clearance of 0 or less (only from an unchecked project file) has no circle to draw;
    // a negative radius would otherwise come out as a full-size circle.
    const auto circulos = [this](const Subconductores& subs) {
        for (const Subconductor& s : subs)
            if (s.diametro > 0)
                lienzo_.circulo(xCanvas(s.x), yCanvas(s.y), double(t_.escala) * s.diametro / 2,
                                colores::kProhibido);
    };
    for (const auto& f : modelo_.simplex) circulos(subconductores(f));
    for (const auto& f : modelo_.duplex) circulos(subconductores(f));
    for (const auto& f : modelo_.triplex) circulos(subconductores(f));
    for (const auto& f : modelo_.cuadruplex) circulos(subconductores(f));

    // Left, top and right edges in black, then the zone filled red over the same corners.
    const auto zona = [this](float izq, float der, float abajo, float arriba) {
        const double x1 = xCanvas(izq), x2 = xCanvas(der);
        const double y1 = yCanvas(arriba), y2 = yCanvas(abajo);
        lienzo_.linea(x1, y1, x1, y2, colores::kCuerpo);
        lienzo_.linea(x1, y1, x2, y1, colores::kCuerpo);
        lienzo_.linea(x2, y1, x2, y2, colores::kCuerpo);
        lienzo_.caja(x1, y1, x2, y2, colores::kProhibido);
    };
    for (const auto& o : modelo_.obstNormales)
        zona(o.x - o.izda, o.x + o.anchura + o.dcha, 0, o.altura + o.alturaProhibida);
    for (const auto& o : modelo_.obstElevados)
        zona(o.x - o.izda, o.x + o.anchura + o.dcha, o.distanciaSuelo,
             o.distanciaSuelo + o.inferior + o.altura + o.alturaProhibida);
}

} // namespace zk
