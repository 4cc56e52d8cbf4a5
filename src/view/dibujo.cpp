#include "dibujo.h"

#include <cmath>

namespace zk {

namespace {
bool positivoFinito(double v) { return std::isfinite(v) && v > 0; }
} // namespace

double Dibujo::xMetros(double xc) const { return t_.escala == 0 ? estado_.xminima : estado_.xminima + xc / t_.escala; }
double Dibujo::yMetros(double yc) const { return t_.escala == 0 ? 0 : (t_.fraccionSuelo * lienzo_.altoTwips() - yc) / t_.escala; }

void Dibujo::plumaDeTrazo()
{
    lienzo_.setAnchoPluma(kAnchoPlumaTrazo);
    lienzo_.setEstiloPluma(EstiloPluma::Solido);
}

Dibujo::Pausa::~Pausa()
{
    if (--d_.pausas_ > 0 || !d_.pendiente_) return;
    d_.pendiente_ = false;
    d_.dibujaTodo();
}

void Dibujo::redibujaPendiente()
{
    if (!pendiente_) return;
    pendiente_ = false;
    const int pausas = pausas_;
    pausas_ = 0;
    dibujaTodo();
    pausas_ = pausas;
}

void Dibujo::dibujaTodo()
{
    if (pausas_ > 0) {
        pendiente_ = true;
        return;
    }
    // Held wide: a wide screen passes the 16-bit range in twips.
    const long long ancho = std::llround(lienzo_.anchoTwips());
    const long long alto = std::llround(lienzo_.altoTwips());

    const float antes[4] = {estado_.xminima, estado_.xmaxima, estado_.yminima, estado_.ymaxima};
    ajustaVentana();

    // The transform, computed aside so a failed one changes nothing.
    bool valida = ancho > 0 && alto > 0;
    float xmin = estado_.xminima, xmax = estado_.xmaxima;
    float ymin = estado_.yminima, ymax = estado_.ymaxima;
    float escala = 0, fraccion = 0;
    if (valida) {
        const float escalaX = float(ancho) / (xmax - xmin);
        const float escalaY = float(alto) / (ymax - ymin);
        valida = positivoFinito(escalaX) && positivoFinito(escalaY);
        if (valida) {
            if (escalaX >= escalaY) {
                escala = escalaY;
                const float f = escalaX / escalaY;
                xmax *= f;
                xmin *= f;
            } else {
                escala = escalaX;
                const float f = escalaY / escalaX;
                ymax *= f;
                ymin *= f;
            }
            // With ymin above the ground, 1 - |ymin| / extent would push ymax off the top
            // edge; ymax / extent is the same value for ymin <= 0 and right for both.
            fraccion = ymin <= 0 ? 1 - std::fabs(ymin) / (ymax - ymin) : ymax / (ymax - ymin);
            valida = positivoFinito(escala) && std::isfinite(xmin) && std::isfinite(xmax) &&
                     std::isfinite(ymin) && std::isfinite(ymax) && std::isfinite(fraccion);
        }
    }

    if (valida) {
        estado_.xminima = xmin;
        estado_.xmaxima = xmax;
        estado_.yminima = ymin;
        estado_.ymaxima = ymax;
        t_.escala = escala;
        t_.fraccionSuelo = fraccion;
    } else {
        // An empty canvas or a window of no (or no finite) extent gives no transform: the
        // window and transform of the last good redraw stay, so every conversion keeps
        // agreeing with what is on the canvas, and nothing divides by zero.
        estado_.xminima = antes[0];
        estado_.xmaxima = antes[1];
        estado_.yminima = antes[2];
        estado_.ymaxima = antes[3];
    }

    lienzo_.borra(colores::kFondo);
    // Nothing to paint into, or no scale ever computed: the background alone, and no loop
    // warning from a canvas that cannot show where a loop stands.
    if (ancho <= 0 || alto <= 0 || !positivoFinito(t_.escala)) return;

    dibujaZonasProhibidas();
    dibujaElementos();
    if (modelo_.numRectangulos() > 1) {
        for (Rectangulo& r : modelo_.rectangulos) r.solapado = false;
        compruebaSolapes();
    }
    const double suelo = double(t_.fraccionSuelo) * lienzo_.altoTwips();
    if (suelo < lienzo_.altoTwips())
        lienzo_.caja(0, suelo, lienzo_.anchoTwips(), lienzo_.altoTwips(), colores::kSuelo);
    dibujaLazos();
    dibujaEjes();
}

void Dibujo::pintaFondoYSuelo()
{
    lienzo_.borra(colores::kFondo);
    const double suelo = double(t_.fraccionSuelo) * lienzo_.altoTwips();
    if (std::isfinite(suelo) && suelo < lienzo_.altoTwips())
        lienzo_.caja(0, suelo, lienzo_.anchoTwips(), lienzo_.altoTwips(), colores::kSuelo);
}

} // namespace zk
