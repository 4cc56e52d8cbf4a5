#include "lienzo.h"

#include <algorithm>
#include <cmath>

namespace zk {

namespace {
// Where an absurd coordinate goes: far outside any image, and still representable.
constexpr long long kLejos = 1'000'000'000'000'000;

QRgb aQRgb(Color c) { return qRgb(rojoDe(c), verdeDe(c), azulDe(c)); }
Color deQRgb(QRgb v) { return rgb(qRed(v), qGreen(v), qBlue(v)); }

// The rounding rule itself, on a coordinate already in pixels: halves go up, so pixel p
// covers the twips from 15p - 7.5 up to (not including) 15p + 7.5.
double redondeaPixel(double p) { return std::floor(p + 0.5); }

// Liang-Barsky clip of a segment to [xmin,xmax]x[ymin,ymax]; false when nothing is left.
// Long double keeps the differences finite for any finite double end point, so a far-off
// end keeps the line's slope. A clipped end is put on its edge exactly, and every end is
// kept inside the box, so no rounding of huge values can make the line long.
bool recorta(long double& x1, long double& y1, long double& x2, long double& y2, long double xmin,
             long double ymin, long double xmax, long double ymax)
{
    long double t0 = 0.0L, t1 = 1.0L;
    int borde0 = -1, borde1 = -1;
    const long double dx = x2 - x1, dy = y2 - y1;
    const long double p[4] = {-dx, dx, -dy, dy};
    const long double q[4] = {x1 - xmin, xmax - x1, y1 - ymin, ymax - y1};
    const long double borde[4] = {xmin, xmax, ymin, ymax};
    for (int i = 0; i < 4; ++i) {
        if (p[i] == 0.0L) {
            if (q[i] < 0.0L) return false;
            continue;
        }
        const long double t = q[i] / p[i];
        if (p[i] < 0.0L) {
            if (t > t0) t0 = t, borde0 = i;
        } else if (t < t1) {
            t1 = t, borde1 = i;
        }
        if (t0 > t1) return false;
    }
    long double ax = x1 + t0 * dx, ay = y1 + t0 * dy;
    long double bx = x1 + t1 * dx, by = y1 + t1 * dy;
    if (borde0 >= 0) (borde0 < 2 ? ax : ay) = borde[borde0];
    if (borde1 >= 0) (borde1 < 2 ? bx : by) = borde[borde1];
    x1 = std::clamp(ax, xmin, xmax);
    y1 = std::clamp(ay, ymin, ymax);
    x2 = std::clamp(bx, xmin, xmax);
    y2 = std::clamp(by, ymin, ymax);
    return true;
}

// Half-width of a circle's row (or column) at distance d from its centre; the factored form
// keeps the edge in place when radius and distance are both huge.
long long semicuerda(double r, double d)
{
    d = std::abs(d);
    if (d > r) return -1;
    return static_cast<long long>(std::floor(std::sqrt((r - d) * (r + d))));
}
} // namespace

Lienzo::Lienzo(int anchoPx, int altoPx) { redimensiona(anchoPx, altoPx); }

void Lienzo::redimensiona(int anchoPx, int altoPx)
{
    anchoPx = std::max(0, anchoPx);
    altoPx = std::max(0, altoPx);
    if (anchoPx == imagen_.width() && altoPx == imagen_.height() && !imagen_.isNull()) return;
    imagen_ = QImage(anchoPx, altoPx, QImage::Format_RGB32);
    if (!imagen_.isNull()) imagen_.fill(aQRgb(fondo_));
}

long long Lienzo::aPixel(double twips)
{
    // NaN lands far outside like any other absurd value; the callers clip.
    if (std::isnan(twips)) return -kLejos;
    const double p = redondeaPixel(twips / kTwipsPorPixel);
    return static_cast<long long>(std::clamp(p, -double(kLejos), double(kLejos)));
}

void Lienzo::borra(Color fondo)
{
    fondo_ = fondo;
    if (!imagen_.isNull()) imagen_.fill(aQRgb(fondo));
    if (alCambiar) alCambiar();
}

void Lienzo::preparaEscritura()
{
    pixeles_ = imagen_.isNull() ? nullptr : reinterpret_cast<QRgb*>(imagen_.bits());
    paso_ = imagen_.isNull() ? 0 : imagen_.bytesPerLine() / qsizetype(sizeof(QRgb));
}

void Lienzo::pon(long long px, long long py, Color c)
{
    if (px < 0 || py < 0 || px >= imagen_.width() || py >= imagen_.height()) return;
    pixeles_[py * paso_ + px] = aQRgb(c);
}

void Lienzo::ponGrueso(long long px, long long py, Color c)
{
    if (anchoPluma_ <= 1) {
        pon(px, py, c);
        return;
    }
    const long long desde = -(anchoPluma_ / 2);
    for (long long dy = 0; dy < anchoPluma_; ++dy)
        for (long long dx = 0; dx < anchoPluma_; ++dx) pon(px + desde + dx, py + desde + dy, c);
}

void Lienzo::tramo(long long y, long long x1, long long x2, Color c)
{
    if (y < 0 || y >= imagen_.height() || imagen_.width() == 0) return;
    if (x1 > x2) std::swap(x1, x2);
    x1 = std::max<long long>(x1, 0);
    x2 = std::min<long long>(x2, imagen_.width() - 1);
    QRgb* fila = pixeles_ + y * paso_;
    const QRgb v = aQRgb(c);
    for (long long x = x1; x <= x2; ++x) fila[x] = v;
}

void Lienzo::linea(double x1, double y1, double x2, double y2, Color c)
{
    if (imagen_.isNull()) return;
    preparaEscritura();
    if (!std::isfinite(x1) || !std::isfinite(y1) || !std::isfinite(x2) || !std::isfinite(y2))
        return;
    // Rounded ends first, so a line inside the image lands on the pixels punto() reads.
    const long double x0 = redondeaPixel(x1 / kTwipsPorPixel), y0 = redondeaPixel(y1 / kTwipsPorPixel);
    long double ax = x0, ay = y0;
    long double bx = redondeaPixel(x2 / kTwipsPorPixel), by = redondeaPixel(y2 / kTwipsPorPixel);
    // Clip with a margin for the pen, so a line far off the image costs nothing.
    const long double m = anchoPluma_ + 1;
    if (!recorta(ax, ay, bx, by, -m, -m, imagen_.width() + m, imagen_.height() + m)) return;
    long long x = std::llround(std::floor(ax + 0.5L)), y = std::llround(std::floor(ay + 0.5L));
    const long long xf = std::llround(std::floor(bx + 0.5L)), yf = std::llround(std::floor(by + 0.5L));
    const long long dx = std::llabs(xf - x), dy = -std::llabs(yf - y);
    const long long sx = x < xf ? 1 : -1, sy = y < yf ? 1 : -1;
    long long err = dx + dy;
    const bool punteado = estiloPluma_ == EstiloPluma::Punteado && anchoPluma_ <= 1;
    // The steps cut off by the clip keep the dots where the whole line would have them.
    const long double saltados = std::max(std::abs(ax - x0), std::abs(ay - y0));
    long long paso = std::fmod(std::floor(saltados + 0.5L), 2.0L) == 0.0L ? 0 : 1;
    for (;; ++paso) {
        if (!punteado || paso % 2 == 0) ponGrueso(x, y, c);
        if (x == xf && y == yf) break;
        const long long e2 = 2 * err;
        if (e2 >= dy) {
            err += dy;
            x += sx;
        }
        if (e2 <= dx) {
            err += dx;
            y += sy;
        }
    }
}

void Lienzo::caja(double x1, double y1, double x2, double y2, Color c)
{
    if (imagen_.isNull()) return;
    preparaEscritura();
    if (std::isnan(x1) || std::isnan(y1) || std::isnan(x2) || std::isnan(y2)) return;
    long long ax = aPixel(x1), ay = aPixel(y1), bx = aPixel(x2), by = aPixel(y2);
    if (ay > by) std::swap(ay, by);
    ay = std::max<long long>(ay, 0);
    by = std::min<long long>(by, imagen_.height() - 1);
    for (long long y = ay; y <= by; ++y) tramo(y, ax, bx, c);
}

void Lienzo::circulo(double x, double y, double radio, Color contorno)
{
    if (imagen_.isNull()) return;
    preparaEscritura();
    if (!std::isfinite(x) || !std::isfinite(y) || !std::isfinite(radio)) return;
    const long long cx = aPixel(x), cy = aPixel(y);
    const double r = std::min(std::abs(radio) / kTwipsPorPixel, double(kLejos));
    const long long n = static_cast<long long>(std::floor(r));
    const long long yIni = std::max<long long>(cy - n, 0);
    const long long yFin = std::min<long long>(cy + n, imagen_.height() - 1);
    if (estiloRelleno_ == EstiloRelleno::Solido) {
        for (long long py = yIni; py <= yFin; ++py) {
            const long long h = semicuerda(r, double(py - cy));
            if (h >= 0) tramo(py, cx - h, cx + h, colorRelleno_);
        }
    }
    // The outline, always solid: the outermost pixel of each row and of each column, so it
    // closes.
    if (n == 0) {
        ponGrueso(cx, cy, contorno);
        return;
    }
    for (long long py = yIni; py <= yFin; ++py) {
        const long long h = semicuerda(r, double(py - cy));
        if (h < 0) continue;
        ponGrueso(cx - h, py, contorno);
        ponGrueso(cx + h, py, contorno);
    }
    const long long xIni = std::max<long long>(cx - n, 0);
    const long long xFin = std::min<long long>(cx + n, imagen_.width() - 1);
    for (long long px = xIni; px <= xFin; ++px) {
        const long long v = semicuerda(r, double(px - cx));
        if (v < 0) continue;
        ponGrueso(px, cy - v, contorno);
        ponGrueso(px, cy + v, contorno);
    }
}

Color Lienzo::pixel(int px, int py) const
{
    if (px < 0 || py < 0 || px >= imagen_.width() || py >= imagen_.height()) return -1;
    return deQRgb(reinterpret_cast<const QRgb*>(imagen_.constScanLine(py))[px]);
}

Color Lienzo::punto(double x, double y) const
{
    if (std::isnan(x) || std::isnan(y)) return -1;
    const long long px = aPixel(x), py = aPixel(y);
    if (px < 0 || py < 0 || px >= imagen_.width() || py >= imagen_.height()) return -1;
    return pixel(int(px), int(py));
}

} // namespace zk
