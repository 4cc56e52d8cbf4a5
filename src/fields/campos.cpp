/*
 * Converts between values and the words that project-file lines hold. Element kinds go both ways
 * through one constant table, so writing and reading cannot drift apart; unknown words come back
 * as nullopt for the caller to judge.
 */
#include "campos.h"

#include "platform/numeros.h"

#include <array>
#include <utility>

namespace zk::campos {

QString booleano(bool valor) { return num::deBooleano(valor); }

std::optional<bool> leeBooleano(const QString& palabra)
{
    // The match is exact, case included: "verdadero" or a word with a blank around it gives
    // nullopt.
    if (palabra == QLatin1String("Verdadero") || palabra == QLatin1String("True")) return true;
    if (palabra == QLatin1String("Falso") || palabra == QLatin1String("False")) return false;
    return std::nullopt;
}

namespace {
constexpr std::array<std::pair<TipoElemento, const char*>, 8> kTextosTipo = {{
    {TipoElemento::Restriccion, "Horizontal"},
    {TipoElemento::Simplex, "conductor"},
    {TipoElemento::DuplexHoriz, "2condhoriz"},
    {TipoElemento::DuplexVert, "2condvert"},
    {TipoElemento::Triplex, "3conductores"},
    {TipoElemento::Cuadruplex, "4conductores"},
    {TipoElemento::Normal, "Normal"},
    {TipoElemento::Elevado, "Elevado"},
}};
} // namespace

QString textoDe(TipoElemento tipo)
{
    // Converted once, on the first call, in the table's order, so index i serves both arrays.
    static const std::array<QString, kTextosTipo.size()> textos = [] {
        std::array<QString, kTextosTipo.size()> r;
        for (std::size_t i = 0; i < r.size(); ++i) r[i] = QString::fromLatin1(kTextosTipo[i].second);
        return r;
    }();
    for (std::size_t i = 0; i < kTextosTipo.size(); ++i)
        if (kTextosTipo[i].first == tipo) return textos[i];
    // A kind with no row in the table gives an empty text.
    return {};
}

std::optional<TipoElemento> tipoDe(const QString& texto)
{
    for (const auto& [t, palabra] : kTextosTipo)
        if (texto == QLatin1String(palabra)) return t;
    return std::nullopt;
}

QString enCampo(QString t)
{
    // Replacement is one character for one, so a "\r\n" pair leaves two blanks: "a;b\r\nc" becomes
    // "a,b  c".
    t.replace(QLatin1Char(';'), QLatin1Char(','));
    t.replace(QLatin1Char('\r'), QLatin1Char(' '));
    t.replace(QLatin1Char('\n'), QLatin1Char(' '));
    return t;
}

} // namespace zk::campos
