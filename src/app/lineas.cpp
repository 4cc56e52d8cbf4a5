#include "lineas.h"

namespace zk {

ComprobacionLineas compruebaLineas(const Modelo& m)
{
    ComprobacionLineas c;
    auto cuenta = [&c](bool uno) { ++(uno ? c.linea1 : c.otras); };
    for (const auto& f : m.simplex) cuenta(f.linea == 1);
    for (const auto& f : m.duplex) cuenta(f.linea == 1);
    for (const auto& f : m.triplex) cuenta(f.linea == 1);
    for (const auto& f : m.cuadruplex) cuenta(f.linea == 1);
    c.hayLazos = m.numLazos() >= 1;
    return c;
}

} // namespace zk
