#include "dibujo.h"

#include <cmath>

namespace zk {

namespace {

// The working window. A bound moves only when an extent lies beyond it, and then takes the
// extent plus the kind's margin, so the visiting order shapes the result.
struct Ventana {
    float xmin, xmax, ymin, ymax;
    float margen = 0;

    void alto(float& cota, float extension) { if (extension > cota) cota = extension + margen; }
    void bajo(float& cota, float extension) { if (extension < cota) cota = extension - margen; }
    void xAlto(float e) { alto(xmax, e); }
    void xBajo(float e) { bajo(xmin, e); }
    void yAlto(float e) { alto(ymax, e); }
    void yBajo(float e) { bajo(ymin, e); }
};

// A tie takes the second; the values are then equal anyway.
float mayor(float a, float b) { return a > b ? a : b; }

} // namespace

void Dibujo::ajustaVentana()
{
    Ventana v{estado_.xminorig, estado_.xmaxorig, estado_.yminorig, estado_.ymaxorig};

    v.margen = 3;
    for (const auto& r : modelo_.restricciones) v.yAlto(r.y);

    for (const auto& f : modelo_.simplex) {
        const float D = f.diametro;
        v.xAlto(f.x + D / 2);
        v.xBajo(f.x - D / 2);
        v.yBajo(f.y - D / 2);
        v.yAlto(f.y + D / 2);
    }

    v.margen = 0;
    for (const auto& f : modelo_.duplex) {
        const float M = mayor(f.diametro1, f.diametro2);
        if (!f.vertical()) {
            v.xBajo(f.x - f.diametro1 / 2);
            v.xAlto(f.x + f.separacion + f.diametro2 / 2);
            v.yBajo(f.y - M / 2);
            v.yAlto(f.y + M / 2);
        } else {
            v.yBajo(f.y - f.diametro2 / 2);
            v.yAlto(f.y + f.separacion + f.diametro1 / 2);
            v.xBajo(f.x - M / 2);
            v.xAlto(f.x + M / 2);
        }
    }

    v.margen = 3;
    for (const auto& f : modelo_.triplex) {
        const float d12 = mayor(f.diametro1, f.diametro2);
        const float T = f.tipoII ? f.diametro3 : d12;
        const float B = f.tipoII ? d12 : f.diametro3;
        v.yAlto(f.y + f.altura + T / 2);
        v.yBajo(f.y - B / 2);
        // Both types are fitted by the type II footprint.
        v.xBajo(f.x - f.diametro1 / 2);
        v.xAlto(f.x + f.separacion + f.diametro2 / 2);
    }

    for (const auto& f : modelo_.cuadruplex) {
        v.yAlto(f.y + f.altura + mayor(f.diametro1, f.diametro2) / 2);
        v.yBajo(f.y - mayor(f.diametro3, f.diametro4) / 2);
        v.xBajo(f.x - mayor(f.diametro1, f.diametro3) / 2);
        v.xAlto(f.x + mayor(f.diametro2, f.diametro4) / 2);
    }

    v.margen = 0;
    for (const auto& o : modelo_.obstNormales) {
        v.xAlto(o.x + o.anchura + o.dcha);
        v.xBajo(o.x - o.izda);
        v.yAlto(o.altura + o.alturaProhibida);
    }

    v.margen = 5;
    for (const auto& o : modelo_.obstElevados) {
        v.xBajo(o.x - o.izda);
        v.xAlto(o.x + o.anchura + o.dcha);
        v.yAlto(o.altura + o.distanciaSuelo + o.alturaProhibida);
    }

    // The zoom commands only multiply or divide by 1.5; a zoom of no sense (0, negative, or
    // not finite, say from a hand-made state) would divide by zero or flip the window.
    const float zoom = std::isfinite(estado_.zoom) && estado_.zoom > 0 ? estado_.zoom : 1.0f;
    estado_.xminima = v.xmin / zoom;
    estado_.xmaxima = v.xmax / zoom;
    estado_.yminima = v.ymin / zoom;
    estado_.ymaxima = v.ymax / zoom;
}

} // namespace zk
