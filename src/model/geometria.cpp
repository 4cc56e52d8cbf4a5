/*
 * Turns an element's fields into positions: the sub-conductor centres of a phase, and the box an
 * element occupies. Both read x, y, separacion and altura the same way, so a layout changed in one
 * must be changed in the other, or the box stops enclosing its conductors. The boxes all pass
 * through caja, which orders the corners and leaves indice and id for Modelo to fill.
 */
#include "geometria.h"

#include <algorithm>

namespace zk {

namespace {
constexpr float kMargen = 0.25f;

Rectangulo caja(TipoElemento tipo, float x0, float y0, float x1, float y1)
{
    Rectangulo r;
    r.tipoElemento = tipo;
    // A negative width or spacing would flip the box; keep min below max so it stays
    // selectable.
    r.xMin = std::min(x0, x1);
    r.xMax = std::max(x0, x1);
    r.yMin = std::min(y0, y1);
    r.yMax = std::max(y0, y1);
    return r;
}

// The sub-conductor centres spanning (xa, ya) to (xb, yb), with the margin outside them.
// Ordering the centres before the margin is added keeps a negative spacing's box around its
// conductors; ordering afterwards would shrink it inside them.
Rectangulo rodea(TipoElemento tipo, float xa, float ya, float xb, float yb)
{
    return caja(tipo, std::min(xa, xb) - kMargen, std::min(ya, yb) - kMargen, std::max(xa, xb) + kMargen,
                std::max(ya, yb) + kMargen);
}
} // namespace

Subconductores subconductores(const FaseSimplex& f)
{
    Subconductores r;
    r.s[0] = {f.x, f.y, f.diametro};
    r.n = 1;
    return r;
}

Subconductores subconductores(const FaseDuplex& f)
{
    Subconductores r;
    if (f.vertical()) {
        // The anchor is the lower conductor, yet diametro1 belongs to the upper one: y 10 and
        // separacion 0.4 put diametro2 at 10 and diametro1 at 10.4.
        r.s[0] = {f.x, f.y, f.diametro2};
        r.s[1] = {f.x, f.y + f.separacion, f.diametro1};
    } else {
        r.s[0] = {f.x, f.y, f.diametro1};
        r.s[1] = {f.x + f.separacion, f.y, f.diametro2};
    }
    r.n = 2;
    return r;
}

Subconductores subconductores(const FaseTriplex& f)
{
    Subconductores r;
    const float d = f.separacion, h = f.altura;
    if (f.tipoII) {
        r.s[0] = {f.x, f.y, f.diametro1};
        r.s[1] = {f.x + d, f.y, f.diametro2};
        r.s[2] = {f.x + d / 2, f.y + h, f.diametro3};
    } else {
        // The anchor is the single bottom corner and the upper pair straddles it: x 5 and
        // separacion 0.4 give 4.8 and 5.2. With tipoII the anchor is the bottom left corner and
        // the top one sits at 5.2.
        r.s[0] = {f.x, f.y, f.diametro3};
        r.s[1] = {f.x - d / 2, f.y + h, f.diametro1};
        r.s[2] = {f.x + d / 2, f.y + h, f.diametro2};
    }
    r.n = 3;
    return r;
}

Subconductores subconductores(const FaseCuadruplex& f)
{
    Subconductores r;
    const float d = f.separacion, h = f.altura;
    // Diameters 1 and 2 belong to the upper row, so they follow 3 and 4 here.
    r.s[0] = {f.x, f.y, f.diametro3};
    r.s[1] = {f.x + d, f.y, f.diametro4};
    r.s[2] = {f.x, f.y + h, f.diametro1};
    r.s[3] = {f.x + d, f.y + h, f.diametro2};
    r.n = 4;
    return r;
}

Rectangulo rectanguloDe(const FaseSimplex& f)
{
    // Both ends coincide, so the margin alone gives the box its size: (2, 10) yields 1.75 to 2.25
    // by 9.75 to 10.25.
    return rodea(TipoElemento::Simplex, f.x, f.y, f.x, f.y);
}

Rectangulo rectanguloDe(const FaseDuplex& f)
{
    if (f.vertical()) return rodea(TipoElemento::DuplexVert, f.x, f.y, f.x, f.y + f.separacion);
    return rodea(TipoElemento::DuplexHoriz, f.x, f.y, f.x + f.separacion, f.y);
}

Rectangulo rectanguloDe(const FaseTriplex& f)
{
    const float d = f.separacion, h = f.altura;
    if (f.tipoII) return rodea(TipoElemento::Triplex, f.x, f.y, f.x + d, f.y + h);
    return rodea(TipoElemento::Triplex, f.x - d / 2, f.y, f.x + d / 2, f.y + h);
}

Rectangulo rectanguloDe(const FaseCuadruplex& f)
{
    return rodea(TipoElemento::Cuadruplex, f.x, f.y, f.x + f.separacion, f.y + f.altura);
}

Rectangulo rectanguloDe(const ObstaculoNormal& o)
{
    return caja(TipoElemento::Normal, o.x, 0.0f, o.x + o.anchura, o.altura);
}

Rectangulo rectanguloDe(const ObstaculoElevado& o)
{
    const float base = o.distanciaSuelo + o.inferior;
    return caja(TipoElemento::Elevado, o.x, base, o.x + o.anchura, base + o.altura);
}

Rectangulo rectanguloDe(const RestriccionHorizontal& r, float xminima, float xmaxima)
{
    // The record has no x of its own; a box already stored keeps the limits passed here until it
    // is rebuilt.
    return caja(TipoElemento::Restriccion, xminima, r.y - kMargen, xmaxima, r.y + kMargen);
}

} // namespace zk
