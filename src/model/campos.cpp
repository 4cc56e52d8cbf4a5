/*
 * Writes booleans as text, reads them back from Spanish or English words, and rids field text of
 * semicolons and line breaks.
 */
#include "campos.h"

#include "platform/numeros.h"

namespace zk::campos {

QString booleano(bool valor) { return num::deBooleano(valor); }

// The match is exact in case: "true" gives nullopt, which keeps an unknown word apart from false.
std::optional<bool> leeBooleano(const QString& palabra)
{
    if (palabra == QLatin1String("Verdadero") || palabra == QLatin1String("True")) return true;
    if (palabra == QLatin1String("Falso") || palabra == QLatin1String("False")) return false;
    return std::nullopt;
}

QString enCampo(QString t)
{
    t.replace(QLatin1Char(';'), QLatin1Char(','));
    t.replace(QLatin1Char('\r'), QLatin1Char(' '));
    t.replace(QLatin1Char('\n'), QLatin1Char(' '));
    return t;
}

} // namespace zk::campos
