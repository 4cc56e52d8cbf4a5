#include "ajuste.h"
#include "dibujo.h"

#include <cmath>

namespace zk {

namespace {

// The working window. A bound moves only when an extent lies beyond it, and then takes the
// extent plus the kind's margin, so the visiting order shapes the result.
struct Ventana {
    AjusteVentana::Cotas& c;
    float margen;

    void alto(float& cota, float extension) { if (extension > cota) cota = extension + margen; }
    void bajo(float& cota, float extension) { if (extension < cota) cota = extension - margen; }
    void xAlto(float e) { alto(c.xmax, e); }
    void xBajo(float e) { bajo(c.xmin, e); }
    void yAlto(float e) { alto(c.ymax, e); }
    void yBajo(float e) { bajo(c.ymin, e); }
};

// A tie takes the second; the values are then equal anyway.
float mayor(float a, float b) { return a > b ? a : b; }

void visita(Ventana& v, const RestriccionHorizontal& r) { v.yAlto(r.y); }

void visita(Ventana& v, const FaseSimplex& f)
{
    const float D = f.diametro;
    v.xAlto(f.x + D / 2);
    v.xBajo(f.x - D / 2);
    v.yBajo(f.y - D / 2);
    v.yAlto(f.y + D / 2);
}

void visita(Ventana& v, const FaseDuplex& f)
{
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

void visita(Ventana& v, const FaseTriplex& f)
{
    const float d12 = mayor(f.diametro1, f.diametro2);
    const float T = f.tipoII ? f.diametro3 : d12;
    const float B = f.tipoII ? d12 : f.diametro3;
    v.yAlto(f.y + f.altura + T / 2);
    v.yBajo(f.y - B / 2);
    // Both types are fitted by the type II footprint.
    v.xBajo(f.x - f.diametro1 / 2);
    v.xAlto(f.x + f.separacion + f.diametro2 / 2);
}

void visita(Ventana& v, const FaseCuadruplex& f)
{
    v.yAlto(f.y + f.altura + mayor(f.diametro1, f.diametro2) / 2);
    v.yBajo(f.y - mayor(f.diametro3, f.diametro4) / 2);
    v.xBajo(f.x - mayor(f.diametro1, f.diametro3) / 2);
    v.xAlto(f.x + mayor(f.diametro2, f.diametro4) / 2);
}

void visita(Ventana& v, const ObstaculoNormal& o)
{
    v.xAlto(o.x + o.anchura + o.dcha);
    v.xBajo(o.x - o.izda);
    v.yAlto(o.altura + o.alturaProhibida);
}

void visita(Ventana& v, const ObstaculoElevado& o)
{
    v.xBajo(o.x - o.izda);
    v.xAlto(o.x + o.anchura + o.dcha);
    v.yAlto(o.altura + o.distanciaSuelo + o.alturaProhibida);
}

bool positivoFinito(double v) { return std::isfinite(v) && v > 0; }

} // namespace

VentanaDiseno AjusteVentana::ajusta(const Modelo& m, const EstadoPrincipal& e)
{
    const Cotas origen{e.xminorig, e.xmaxorig, e.yminorig, e.ymaxorig};
    const bool mismoOrigen = origen_ && origen_->xmin == origen.xmin && origen_->xmax == origen.xmax &&
                             origen_->ymin == origen.ymin && origen_->ymax == origen.ymax;
    if (!mismoOrigen) {
        origen_ = origen;
        vistos_.fill(0);
    }
    // A kind that grew continues from where it stopped; every kind after it is visited again
    // from its start, from the bounds the kind before it left.
    bool rehace = false;
    std::size_t k = 0;
    const auto sigue = [&](const auto& array, float margen) {
        const std::size_t hasta = array.size();
        const std::size_t desde = rehace || vistos_[k] > hasta ? 0 : vistos_[k];
        if (rehace || desde != hasta) {
            Cotas c = desde > 0 ? tras_[k] : k == 0 ? origen : tras_[k - 1];
            Ventana v{c, margen};
            for (std::size_t i = desde; i < hasta; ++i) visita(v, array[i]);
            tras_[k] = c;
            vistos_[k] = hasta;
            rehace = true;
        }
        ++k;
    };
    if (!mismoOrigen) rehace = true;
    sigue(m.restricciones, 3);
    sigue(m.simplex, 3);
    sigue(m.duplex, 0);
    sigue(m.triplex, 3);
    sigue(m.cuadruplex, 3);
    sigue(m.obstNormales, 0);
    sigue(m.obstElevados, 5);
    const Cotas& c = tras_[kClases - 1];
    // The zoom commands only multiply or divide by 1.5; a zoom of no sense (0, negative, or
    // not finite, say from a hand-made state) would divide by zero or flip the window.
    const float zoom = std::isfinite(e.zoom) && e.zoom > 0 ? e.zoom : 1.0f;
    return {c.xmin / zoom, c.xmax / zoom, c.ymin / zoom, c.ymax / zoom};
}

std::optional<Encuadre> encuadre(const VentanaDiseno& w, double anchoTwips, double altoTwips)
{
    // Held wide: a wide screen passes the 16-bit range in twips.
    const long long ancho = std::llround(anchoTwips);
    const long long alto = std::llround(altoTwips);
    if (ancho <= 0 || alto <= 0) return std::nullopt;
    float xmin = w.xmin, xmax = w.xmax, ymin = w.ymin, ymax = w.ymax;
    const float escalaX = float(ancho) / (xmax - xmin);
    const float escalaY = float(alto) / (ymax - ymin);
    if (!positivoFinito(escalaX) || !positivoFinito(escalaY)) return std::nullopt;
    float escala = 0;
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
    const float fraccion = ymin <= 0 ? 1 - std::fabs(ymin) / (ymax - ymin) : ymax / (ymax - ymin);
    if (!(positivoFinito(escala) && std::isfinite(xmin) && std::isfinite(xmax) && std::isfinite(ymin) &&
          std::isfinite(ymax) && std::isfinite(fraccion)))
        return std::nullopt;
    return Encuadre{{xmin, xmax, ymin, ymax}, escala, fraccion};
}

void Dibujo::ajustaVentana()
{
    const VentanaDiseno v = AjusteVentana().ajusta(modelo_, estado_);
    estado_.xminima = v.xmin;
    estado_.xmaxima = v.xmax;
    estado_.yminima = v.ymin;
    estado_.ymaxima = v.ymax;
}

} // namespace zk
