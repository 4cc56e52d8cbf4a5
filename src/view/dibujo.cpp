#include "dibujo.h"

#include "ajuste.h"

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

void Dibujo::dibujaTodo()
{
    if (pausas_ > 0) {
        pendiente_ = true;
        return;
    }
    const long long ancho = std::llround(lienzo_.anchoTwips());
    const long long alto = std::llround(lienzo_.altoTwips());
    // An empty canvas or a window of no (or no finite) extent gives no transform: the window
    // and transform of the last good redraw stay, so every conversion keeps agreeing with
    // what is on the canvas, and nothing divides by zero.
    if (const auto e = encuadre(AjusteVentana().ajusta(modelo_, estado_), lienzo_.anchoTwips(), lienzo_.altoTwips()))
        encuadra(*e);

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
    avisos_.entrega();
}

void Dibujo::encuadra(const Encuadre& e)
{
    estado_.xminima = e.ventana.xmin;
    estado_.xmaxima = e.ventana.xmax;
    estado_.yminima = e.ventana.ymin;
    estado_.ymaxima = e.ventana.ymax;
    t_.escala = e.escala;
    t_.fraccionSuelo = e.fraccionSuelo;
}

void Dibujo::pintaFondoYSuelo()
{
    lienzo_.borra(colores::kFondo);
    const double suelo = double(t_.fraccionSuelo) * lienzo_.altoTwips();
    if (std::isfinite(suelo) && suelo < lienzo_.altoTwips())
        lienzo_.caja(0, suelo, lienzo_.anchoTwips(), lienzo_.altoTwips(), colores::kSuelo);
}

} // namespace zk
