#pragma once
#include "model/geometria.h"

namespace zk {

// The painters draw every duplex that is not "2condhoriz" as vertical, whatever its text.
inline Subconductores subconductoresDibujo(FaseDuplex f)
{
    if (f.tipoElemento != QLatin1String("2condhoriz")) f.tipoElemento = QStringLiteral("2condvert");
    return subconductores(f);
}

} // namespace zk
