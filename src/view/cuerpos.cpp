#include "dibujo.h"
#include "model/geometria.h"

#include <algorithm>

namespace zk {

void Dibujo::dibujaElementos()
{
    lienzo_.setColorRelleno(colores::kCuerpo);
    lienzo_.setEstiloRelleno(EstiloRelleno::Solido);
    plumaDeTrazo();

    // The dot is a fifth of the clearance circle's radius, capped. A clearance of 0 or less
    // (only from an unchecked project file) still gets a dot of the capped size, the one it
    // has at any ordinary scale, so the conductor stays visible and can be picked.
    const auto puntos = [this](const Subconductores& subs, double tope) {
        for (const Subconductor& s : subs) {
            const double propio = double(t_.escala) * s.diametro / 10;
            const double r = s.diametro > 0 ? std::min(propio, tope) : tope;
            lienzo_.circulo(xCanvas(s.x), yCanvas(s.y), r, colores::kCuerpo);
        }
    };
    const double topeFase = lienzo_.altoTwips() / 200;
    constexpr double topeHaz = 30;
    for (const auto& f : modelo_.simplex) puntos(subconductores(f), topeFase);
    for (const auto& f : modelo_.duplex) puntos(subconductores(f), topeFase);
    for (const auto& f : modelo_.triplex) puntos(subconductores(f), topeHaz);
    for (const auto& f : modelo_.cuadruplex) puntos(subconductores(f), topeHaz);

    const auto cuerpo = [this](float izq, float der, float abajo, float arriba) {
        const double x1 = xCanvas(izq), x2 = xCanvas(der);
        const double y1 = yCanvas(arriba), y2 = yCanvas(abajo);
        lienzo_.caja(x1, y1, x2, y2, colores::kCuerpo);
        lienzo_.linea(x1, y1, x2, y1, colores::kCuerpo);
        lienzo_.linea(x2, y1, x2, y2, colores::kCuerpo);
        lienzo_.linea(x2, y2, x1, y2, colores::kCuerpo);
        lienzo_.linea(x1, y2, x1, y1, colores::kCuerpo);
    };
    for (const auto& o : modelo_.obstNormales) cuerpo(o.x, o.x + o.anchura, 0, o.altura);
    for (const auto& o : modelo_.obstElevados) {
        const float base = o.distanciaSuelo + o.inferior;
        cuerpo(o.x, o.x + o.anchura, base, base + o.altura);
    }
}

} // namespace zk
