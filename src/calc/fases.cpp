#include "fases.h"

#include "platform/numeros.h"

namespace zk {

namespace {

// Offsets are worked in double and stored once, so a bundle's point does not pick up the
// rounding of its sub-conductor positions.
template <class F>
FaseCalculo punto(const F& f, std::int16_t linea, double x, double y)
{
    FaseCalculo r;
    r.x = float(x);
    r.y = float(y);
    r.linea = linea;
    r.intensidad = f.intensidad;
    r.fase = f.fase;
    return r;
}

QString campo(float v) { return num::deFloat(v) + QLatin1Char(';'); }

} // namespace

std::int16_t ListaFases::anadeFase(const FaseCalculo& f)
{
    fases_.push_back(f);
    return std::int16_t(fases_.size());
}

FaseCalculo faseEquivalente(const FaseSimplex& f) { return punto(f, f.linea, f.x, f.y); }

FaseCalculo faseEquivalente(const FaseDuplex& f)
{
    const double d = f.separacion;
    if (!f.vertical()) return punto(f, f.linea, f.x + d / 2, f.y);
    return punto(f, f.linea, f.x, f.y + d / 2);
}

FaseCalculo faseEquivalente(const FaseTriplex& f)
{
    const double d = f.separacion, h = f.altura;
    if (f.tipoII) return punto(f, f.linea, f.x + d / 2, f.y + h / 3);
    return punto(f, f.linea, f.x, f.y + 2 * h / 3);
}

FaseCalculo faseEquivalente(const FaseCuadruplex& f)
{
    // The centre of the four sub-conductors, like every other bundle: the upper-left
    // conductor would shift the whole phase by half the bundle in both directions.
    const double d = f.separacion, h = f.altura;
    return punto(f, f.linea, f.x + d / 2, f.y + h / 2);
}

void generaFases(const Modelo& m, ListaFases& lista)
{
    lista.vacia();
    for (const auto& f : m.simplex) lista.anadeFase(faseEquivalente(f));
    for (const auto& f : m.duplex) lista.anadeFase(faseEquivalente(f));
    for (const auto& f : m.triplex) lista.anadeFase(faseEquivalente(f));
    for (const auto& f : m.cuadruplex) lista.anadeFase(faseEquivalente(f));
}

QString lineaFase(const FaseCalculo& f)
{
    QString l = campo(f.x) + campo(f.y) + campo(f.intensidad) + campo(f.fase);
    return l.replace(QLatin1Char(','), QLatin1Char('.'));
}

} // namespace zk
