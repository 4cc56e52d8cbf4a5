/*
 * Holds the numeric bounds of the field model and tests values or typed texts against them. Both
 * forms of dentro take their bound from maximo, as does mensajeLimite, which words the refusal, so
 * the number shown is the one enforced.
 */
#include "limites.h"

#include "platform/numeros.h"

#include <cmath>

namespace zk::campos {

double maximo(Limite l)
{
    switch (l) {
    case Limite::Coordenada: return kMaxCoordenada;
    case Limite::Tamano: return kMaxTamano;
    case Limite::Intensidad: return kMaxIntensidad;
    case Limite::Ninguno: break;
    }
    // Infinity stands for no bound.
    return INFINITY;
}

// The bound applies to the size, so -1000000 passes and -1000001 does not. NaN fails every
// comparison and is refused, except under Ninguno, which is answered first.
bool dentro(Limite l, double valor) { return l == Limite::Ninguno || std::abs(valor) <= maximo(l); }

bool dentro(Limite l, QStringView texto)
{
    if (l == Limite::Ninguno) return true;
    if (!num::esNumero(texto, num::Punto::Acepta)) return true;
    // The float rounds 1000000,01 down to the bound, the double 1000000,00000000001; the
    // text's own digits do not.
    return num::dentroDe(texto, maximo(l), num::Punto::Acepta).value_or(false);
}

QString mensajeLimite(Limite l, const QString& etiqueta, bool espanol)
{
    QString caja = etiqueta.trimmed();
    if (caja.endsWith(QLatin1Char(':'))) caja.chop(1);
    // Trimmed again because dropping the colon can leave the blank that stood before it.
    caja = caja.trimmed();
    // Turned into an integer so that it prints as 1000000; as a double it would come out as 1e+06.
    const QString m = QString::number(qint64(maximo(l)));
    switch (l) {
    case Limite::Coordenada:
        return (espanol ? QStringLiteral("La casilla «%1» admite coordenadas entre -%2 y %2 m.")
                        : QStringLiteral("The box \"%1\" takes coordinates from -%2 to %2 m."))
            .arg(caja, m);
    case Limite::Tamano:
        return (espanol ? QStringLiteral("La casilla «%1» no admite medidas de más de %2 m.")
                        : QStringLiteral("The box \"%1\" takes no length over %2 m."))
            .arg(caja, m);
    case Limite::Intensidad:
        return (espanol ? QStringLiteral("La casilla «%1» no admite intensidades de más de %2 A.")
                        : QStringLiteral("The box \"%1\" takes no current over %2 A."))
            .arg(caja, m);
    case Limite::Ninguno: break;
    }
    return {};
}

} // namespace zk::campos
