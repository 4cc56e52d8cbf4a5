#include "dibujo.h"
#include "platform/numeros.h"

#include <algorithm>
#include <cmath>

namespace zk {

namespace {

// A step that rounds below one metre would never move the counter.
double pasoEntero(float incremento)
{
    const double p = num::redondea(double(incremento));
    return std::isfinite(p) && p >= 1 ? p : 1;
}

// One pass of ticks along an axis: canvas positions origen + signo * d * escala for
// d = 0, paso, 2 paso ... while d * escala <= cota. Only the positions on the visible stretch
// [visIni, visFin], one step beyond each end, are walked, and of several ticks that fall on
// one pixel only the first is drawn (they would paint the same pixels), so the walk is
// bounded by the canvas whatever the zoom or the window's distance from the origin.
// dibuja(pos, cero): cero for the tick at 0 (a grid line skipped with it on the origin's
// pixel would lie under the solid axis anyway).
template <class F>
void recorreTicks(double origen, int signo, double paso, double escala, double cota, double visIni,
                  double visFin, F&& dibuja)
{
    const double u = paso * escala;
    if (!(u > 0) || !std::isfinite(origen) || std::isnan(cota)) return;
    const double a = signo > 0 ? (visIni - origen) / u : (origen - visFin) / u;
    const double b = signo > 0 ? (visFin - origen) / u : (origen - visIni) / u;
    const double kIni = std::max(0.0, std::ceil(a) - 1);
    const double kFin = std::floor(b) + 1;
    if (!(kIni <= kFin)) return;

    const double pixeles = std::abs(visFin - visIni) / Lienzo::kTwipsPorPixel;
    long long vueltas = 4 * static_cast<long long>(std::min(pixeles, 1e7)) + 16;
    const auto pos = [&](double k) { return origen + signo * (k * paso) * escala; };
    for (double k = kIni; k <= kFin && vueltas-- > 0;) {
        const double d = k * paso;
        if (!(d * escala <= cota)) break;
        const double x = pos(k);
        const long long p = Lienzo::aPixel(x);
        double siguiente = k + 1;
        if (u < Lienzo::kTwipsPorPixel) {
            // First k past this pixel; the one before it is taken when rounding put it there.
            const double borde = (double(p) + signo * 0.5) * Lienzo::kTwipsPorPixel;
            const double kBorde = signo > 0 ? std::ceil((borde - origen) / u) : std::floor((origen - borde) / u) + 1;
            const double antes = kBorde - 1;
            siguiente = antes > k && Lienzo::aPixel(pos(antes)) != p ? antes : std::max(k + 1, kBorde);
        }
        dibuja(x, k == 0);
        if (!(siguiente > k)) break;
        k = siguiente;
    }
}

} // namespace

void Dibujo::dibujaEjes()
{
    // No redraw has computed a scale yet, or the last one had no canvas to fit.
    if (!(t_.escala > 0) || !std::isfinite(t_.escala)) t_.escala = 150;
    const double escala = t_.escala;
    const double W = lienzo_.anchoTwips(), H = lienzo_.altoTwips();
    const double G = double(t_.fraccionSuelo) * H;
    const double X0 = -double(estado_.xminima) * escala;
    // The canvas plus a pen's overhang; the walk goes one step further on each side.
    const double margen = 2.0 * Lienzo::kTwipsPorPixel;

    const auto pluma = [this](int ancho, EstiloPluma estilo) {
        lienzo_.setAnchoPluma(ancho);
        lienzo_.setEstiloPluma(estilo);
    };
    const auto ejeOPunteado = [&](bool grueso) {
        if (grueso) pluma(2, EstiloPluma::Solido);
        else pluma(1, EstiloPluma::Punteado);
    };
    const Color c = colores::kEjes;

    ejeOPunteado(estado_.GridHorizontal);
    lienzo_.linea(0, G, W, G, c);

    const double pasoV = pasoEntero(estado_.incrementoGridV);
    const auto tickVertical = [&](double x, bool cero) {
        pluma(2, EstiloPluma::Solido);
        lienzo_.linea(x, G - 50, x, G + 50, c);
        if (estado_.GridVertical && !cero) {
            pluma(1, EstiloPluma::Punteado);
            lienzo_.linea(x, 0, x, G, c);
        }
    };
    const double nR = num::redondea(double((estado_.xmaxima + 1) * t_.escala));
    recorreTicks(X0, +1, pasoV, escala, nR, -margen, W + margen, tickVertical);
    const double nL = num::redondea(double((estado_.xminima - 1) * t_.escala));
    recorreTicks(X0, -1, pasoV, escala, std::abs(nL), -margen, W + margen, tickVertical);

    const double nT = num::redondea(double((estado_.ymaxima + 1) * t_.escala));
    ejeOPunteado(estado_.GridVertical);
    lienzo_.linea(X0, 0, X0, G, c);

    const double pasoH = pasoEntero(estado_.incrementoGridH);
    recorreTicks(G, -1, pasoH, escala, nT, -margen, H + margen, [&](double y, bool) {
        pluma(2, EstiloPluma::Solido);
        lienzo_.linea(X0 - 50, y, X0 + 50, y, c);
        if (estado_.GridHorizontal) {
            pluma(1, EstiloPluma::Punteado);
            lienzo_.linea(0, y, W, y, c);
        }
    });
}

} // namespace zk
