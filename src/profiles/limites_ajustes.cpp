/*
 * Judges the numbers of single settings and words the refusals in Spanish or English. pruebaValor
 * tests one value and returns the first Fallo it meets, while rangoLogico compares the two ends of
 * a window. The Fallo then goes, with its Clave, to mensajeFallo for the dialog's wording or to
 * razonFallo for that of a profile line; razonVentana words a window whose ends fail together. No
 * function here keeps state between calls.
 */
#include "limites_ajustes.h"

#include "fields/limites.h"
#include "platform/numeros.h"

namespace zk::perfiles {

namespace {
const QString kRango = QStringLiteral("Introduzca valores lógicos para el rango de coordenadas.");
const QString kRangoEn = QStringLiteral("Please insert logical values for coordinates range.");
const QString kGridPositivo = QStringLiteral("Los valores de incremento de Grid han de ser positivos");
const QString kGridUtil = QStringLiteral("Los valores de incremento de Grid han de ser mayores de 0,5 m y no superar 32767 m.");
const QString kGridUtilEn = QStringLiteral("Grid steps must be greater than 0,5 m and not exceed 32767 m.");

// The window bounds and the minimum distance are coordinates of the field model.
bool acotada(Clave c)
{
    return c == Clave::xmin || c == Clave::xmax || c == Clave::ymin || c == Clave::ymax || c == Clave::alturaminima;
}
} // namespace

QString nombreCaja(Clave c, bool espanol)
{
    switch (c) {
    case Clave::xmin: return QStringLiteral("Xmin (m.)");
    case Clave::xmax: return QStringLiteral("Xmax (m.)");
    case Clave::ymin: return QStringLiteral("Ymin (m.)");
    case Clave::ymax: return QStringLiteral("Ymax (m.)");
    case Clave::alturaminima:
        return espanol ? QStringLiteral("Distancia mínima al suelo (m.)") : QStringLiteral("Minimum to-ground distance (m.)");
    default: return {};
    }
}

// An empty result means the value passed. The grid flags, incrx and incry pass whatever their
// text, and the four window bounds are held to the coordinate limit alone.
std::optional<Fallo> pruebaValor(Clave c, const QString& texto)
{
    if (acotada(c) && !campos::dentro(campos::Limite::Coordenada, texto)) return Fallo::Limite;
    // Text that does not convert counts as 0, which the distance and the grid steps then refuse.
    const float v = num::aFloat(texto).value_or(0.0f);
    switch (c) {
    case Clave::alturaminima:
        // Written as a negation so that a NaN, for which v > 0 is false, is refused too.
        if (!(v > 0)) return Fallo::Rango;
        break;
    case Clave::incrgridh:
    case Clave::incrgridv:
        if (!(v > 0)) return Fallo::GridPositivo;
        // A step the axes painter cannot advance by would stall its walk along the axes.
        if (!esPasoDeGrid(v)) return Fallo::GridUtil;
        break;
    default: break;
    }
    return std::nullopt;
}

// Equal bounds fail as well: 30 and 30 would give a window of no width.
bool rangoLogico(float minimo, float maximo) { return maximo > minimo; }

QString mensajeFallo(Fallo f, Clave c, bool espanol)
{
    switch (f) {
    case Fallo::Limite: return campos::mensajeLimite(campos::Limite::Coordenada, nombreCaja(c, espanol), espanol);
    case Fallo::Rango: return espanol ? kRango : kRangoEn;
    case Fallo::GridPositivo: return kGridPositivo;
    case Fallo::GridUtil: return espanol ? kGridUtil : kGridUtilEn;
    }
    return {};
}

QString razonFallo(Fallo f, Clave c, bool espanol)
{
    switch (f) {
    case Fallo::Rango:
        // Names the box, which the dialog's own range message does not.
        return (espanol ? QStringLiteral("La casilla «%1» ha de ser mayor que 0.")
                        : QStringLiteral("The box \"%1\" must be above 0."))
            .arg(nombreCaja(c, espanol));
    // The dialog's own message for a step not above 0 is Spanish only; this one says both.
    case Fallo::GridPositivo: return mensajeFallo(Fallo::GridUtil, c, espanol);
    case Fallo::Limite:
    case Fallo::GridUtil: break;
    }
    return mensajeFallo(f, c, espanol);
}

QString razonVentana(Clave minimo, float valorMinimo, Clave maximo, float valorMaximo, bool espanol)
{
    // All four texts go into one arg call, so a "%2" inside one of them would not be replaced in
    // its turn.
    return (espanol ? QStringLiteral("La ventana quedaría con «%1» = %2, no menor que «%3» = %4.")
                    : QStringLiteral("The window would have \"%1\" = %2, not below \"%3\" = %4."))
        .arg(nombreCaja(minimo, espanol), num::deFloat(valorMinimo), nombreCaja(maximo, espanol),
             num::deFloat(valorMaximo));
}

} // namespace zk::perfiles
