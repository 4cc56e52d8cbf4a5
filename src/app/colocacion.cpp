/*
 * Tries nine places for a dialog on the canvas, samples the drawing each would hide and keeps the
 * place with the fewest hits. The counts compare directly, with no scaling, because all candidates
 * have the same size and the same sampling step.
 */
#include "colocacion.h"

#include "view/dibujo.h"

#include <algorithm>
#include <limits>

namespace zk {

namespace {
// Counts in steps of a few pixels: enough to tell a bundle or a loop from empty background.
constexpr int kPaso = 3;

long long tapados(const Lienzo& l, const QRect& r)
{
    long long n = 0;
    // Clipped to the canvas, since a dialog larger than it starts at a negative coordinate;
    // QRect's right and bottom are inclusive, hence the <= in the loops.
    const int x0 = std::max(0, r.left()), x1 = std::min(l.anchoPx() - 1, r.right());
    const int y0 = std::max(0, r.top()), y1 = std::min(l.altoPx() - 1, r.bottom());
    for (int y = y0; y <= y1; y += kPaso)
        for (int x = x0; x <= x1; x += kPaso) {
            const Color c = l.pixel(x, y);
            if (c != colores::kFondo && c != colores::kSuelo && c != colores::kEjes) ++n;
        }
    return n;
}
} // namespace

QRect lugarMenosTapado(const Lienzo& lienzo, QSize tamano)
{
    const int W = lienzo.anchoPx(), H = lienzo.altoPx();
    const int w = tamano.width(), h = tamano.height();
    const int izq = 0, centroX = (W - w) / 2, der = W - w;
    const int arr = 0, centroY = (H - h) / 2, abj = H - h;
    const QPoint candidatos[] = {{centroX, centroY}, {der, arr},     {izq, arr},     {der, abj}, {izq, abj},
                                 {centroX, arr},     {der, centroY}, {izq, centroY}, {centroX, abj}};
    QRect mejor;
    long long menos = std::numeric_limits<long long>::max();
    for (const QPoint& p : candidatos) {
        const QRect r(p, tamano);
        const long long n = tapados(lienzo, r);
        if (n < menos) {
            menos = n;
            mejor = r;
        }
    }
    return mejor;
}

} // namespace zk
