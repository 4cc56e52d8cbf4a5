// The conductor and tower cost tables of the loop chosen for the calculation.
#include "costes.h"

#include "tablas.h"

#include <cmath>

namespace zk::informe {

namespace {

// Gives nullopt for a text that is no number, which each caller here passes on instead of counting
// it as 0.
std::optional<double> coordenada(const QString& t) { return numeroDe(t); }

std::optional<double> distancia(const QString& x1, const QString& y1, const QString& x2, const QString& y2)
{
    const auto a = coordenada(x1), b = coordenada(y1), c = coordenada(x2), d = coordenada(y2);
    if (!a || !b || !c || !d) return std::nullopt;
    // The length is rounded to single precision before it is used: points 3 apart in x and 4 in y
    // give 5.
    return double(float(std::hypot(*a - *c, *b - *d)));
}

// Towers across one span: a span drawn right to left counts as many as one drawn left to right.
std::optional<double> vano(const QString& desde, const QString& hasta, double d, int extra)
{
    const auto a = coordenada(desde), b = coordenada(hasta);
    if (!a || !b) return std::nullopt;
    // Whole spacings only, plus `extra`, then doubled: from 0 to 25 with d = 10 and extra = 2
    // gives (2 + 2) * 2 = 8. numeroPostes has already refused a d that is not above 0.
    return (std::trunc(std::abs(*b - *a) / d) + extra) * 2;
}

// One missing term makes the whole sum missing, so a partial count is never shown as a total.
std::optional<double> suma(std::initializer_list<std::optional<double>> v)
{
    double s = 0;
    for (const auto& x : v) {
        if (!x) return std::nullopt;
        s += *x;
    }
    return std::isfinite(s) ? std::optional<double>(s) : std::nullopt;
}

} // namespace

// With three conductors the spans are 1-2 and 2-3; with four they are 1-2 and 3-4, and the gap
// between 2 and 3 is left out. Other counts give 0, not nullopt.
std::optional<double> longitudTransversal(const Lazo& l)
{
    const int n = l.numConductores;
    if (n == 2) return distancia(l.x1, l.y1, l.x2, l.y2);
    if (n == 3 || n == 4) {
        const auto a = distancia(l.x1, l.y1, l.x2, l.y2);
        const auto b = n == 3 ? distancia(l.x2, l.y2, l.x3, l.y3) : distancia(l.x3, l.y3, l.x4, l.y4);
        if (!a || !b) return std::nullopt;
        return double(float(*a + *b));
    }
    return 0.0;
}

// At 2000 per km, 400 m along and 100 m across cost 2000 * 500 / 1000 = 1000.
std::optional<double> costeConductor(const Lazo& l)
{
    const auto precio = numeroDe(l.costeConductor), longitud = numeroDe(l.longitud);
    const auto t = longitudTransversal(l);
    if (!precio || !longitud || !t) return std::nullopt;
    // The price is per km, the lengths in metres.
    const double v = decimal(float(*precio * (*longitud + *t) / 1000));
    return std::isfinite(v) ? std::optional<double>(v) : std::nullopt;
}

std::optional<double> numeroPostes(const Lazo& l, double d)
{
    // Written as a negation so that NaN is refused along with zero and negative spacings.
    if (!(d > 0)) return std::nullopt;
    const auto longitud = numeroDe(l.longitud);
    if (!longitud) return std::nullopt;
    const double largo = std::trunc(*longitud / d);
    const int n = l.numConductores;
    if (n == 2) return suma({2 * largo, vano(l.x1, l.x2, d, 2)});
    // Length 100, d = 10 and x at 0, 25 and 50 give 30 + 6 + 8 = 44. The spans count by x alone.
    if (n == 3) return suma({3 * largo, vano(l.x1, l.x2, d, 1), vano(l.x2, l.x3, d, 2)});
    if (n == 4) return suma({4 * largo, vano(l.x1, l.x2, d, 2), vano(l.x3, l.x4, d, 2)});
    return 0.0;
}

std::optional<double> costePostes(const Lazo& l, double d)
{
    const auto numero = numeroPostes(l, d), precio = numeroDe(l.costePoste);
    if (!numero || !precio) return std::nullopt;
    const double v = decimal(float(*precio * *numero));
    return std::isfinite(v) ? std::optional<double>(v) : std::nullopt;
}

void escribeCostes(Contexto& c)
{
    Hoja& h = *c.hoja;
    // lazoCostes counts from 1, and componeLibro calls this only when it is above 0; at() throws
    // if it is past the last loop.
    const Lazo& l = c.modelo.lazos.at(std::size_t(c.lazoCostes - 1));
    // A reference, so every step below also moves the row kept in the context.
    int& f = c.filaCostes;
    // With filaLazos at 20 the conductor title falls on row 23, its headings on 25 and its values
    // on 26; the tower table follows on 29, 31 and 32.
    f = c.filaLazos + 3;
    titulo(h, f, 2, c.t({"Costes Conductor", "Conductor Costs"}));
    f += 2;
    cabeceras(h, f, 2,
              {c.t({"Nombre", "Name"}), QStringLiteral("R'(ohm/km)"), QStringLiteral("RGM (m)"),
               QStringLiteral("L (m)"), c.t({"Coste(€/km)", "Cost(€/km)"}), c.t({"Coste (€)", "Cost (€)"})});
    h.centra({f, 1, f, 16});
    ++f;
    h.texto(f, 2, l.nombreConductor);
    numeroONa(h, f, 3, numeroDe(l.resistencia));
    numeroONa(h, f, 4, numeroDe(l.rgm));
    numeroONa(h, f, 5, numeroDe(l.longitud));
    numeroONa(h, f, 6, numeroDe(l.costeConductor));
    numeroONa(h, f, 7, costeConductor(l));

    f += 3;
    titulo(h, f, 2, c.t({"Coste de Postes", "Towers cost"}));
    f += 2;
    cabeceras(h, f, 2,
              {c.t({"Nombre", "Name"}), c.t({"Altura (m)", "Height (m)"}), c.t({"Coste (€/ud)", "Cost (€/ud)"}),
               c.t({"Número", "Amount"}), c.t({"Coste(€)", "Cost(€)"})});
    h.centra({f, 1, f, 16});
    ++f;
    h.texto(f, 2, l.nombrePoste);
    numeroOTexto(h, f, 3, l.alturaPoste);
    numeroONa(h, f, 4, numeroDe(l.costePoste));
    // The same spacing goes to both calls, so the amount and the cost agree.
    numeroONa(h, f, 5, numeroPostes(l, c.distanciaPostes));
    numeroONa(h, f, 6, costePostes(l, c.distanciaPostes));
}

} // namespace zk::informe
