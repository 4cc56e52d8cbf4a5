#pragma once
#include "model/elementos.h"
#include "model/geometria.h"
#include "model/lazo.h"

namespace zk {

// A canvas point and the drawing transform in force when the user pointed at it, kept for a
// whole edit or delete: the redraws that follow each dialog must not move the point.
struct PuntoLienzo {
    double x = 0;       // twips from the canvas's left edge
    double h = 0;       // twips above the ground line
    float xminima = 0;  // the window's left bound, metres
    float escala = 0;   // twips per metre

    // The point in metres, as 32-bit floats.
    float xMetros() const { return escala == 0 ? xminima : float(x / escala + xminima); }
    float yMetros() const { return escala == 0 ? 0.0f : float(h / escala); }
    // A point in metres, in twips from the canvas's left edge and above the ground line.
    double xLienzo(double xm) const { return (xm - xminima) * escala; }
    double hLienzo(double ym) const { return ym * escala; }
};

// Hit tests of the editor, by geometry alone.
namespace aciertos {

// Distance in twips from the point to a centre in metres, rounded halves to even.
double distanciaRedondeada(const PuntoLienzo& p, double xm, double ym);

bool toca(const PuntoLienzo& p, const RestriccionHorizontal& r);
bool toca(const PuntoLienzo& p, const FaseSimplex& f);
bool toca(const PuntoLienzo& p, const FaseDuplex& f);
bool toca(const PuntoLienzo& p, const FaseTriplex& f);
bool toca(const PuntoLienzo& p, const FaseCuadruplex& f);
bool toca(const PuntoLienzo& p, const ObstaculoNormal& o);
bool toca(const PuntoLienzo& p, const ObstaculoElevado& o); // the body alone, edges included

// Loops: a conductor closer than 150 twips. The editor rounds the distance, the deleter
// keeps its fraction. A loop whose number of conductors is not "2", "3" or "4", or whose
// coordinates do not parse, is never hit.
bool tocaLazoParaEditar(const PuntoLienzo& p, const Lazo& l);
bool tocaLazoParaBorrar(const PuntoLienzo& p, const Lazo& l);

} // namespace aciertos
} // namespace zk
