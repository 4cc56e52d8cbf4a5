#include "lineas.h"

#include "platform/numeros.h"

namespace zk {

namespace {
bool esLinea1(const QString& linea)
{
    const auto v = num::aFloat(linea);
    return v && *v == 1.0f;
}
} // namespace

ComprobacionLineas compruebaLineas(const Modelo& m)
{
    ComprobacionLineas c;
    auto cuenta = [&c](bool uno) { ++(uno ? c.linea1 : c.otras); };
    for (const auto& f : m.simplex) cuenta(f.linea == 1);
    for (const auto& f : m.duplex) cuenta(esLinea1(f.linea));
    for (const auto& f : m.triplex) cuenta(esLinea1(f.linea));
    for (const auto& f : m.cuadruplex) cuenta(esLinea1(f.linea));
    c.hayLazos = m.numLazos() >= 1;
    return c;
}

} // namespace zk
