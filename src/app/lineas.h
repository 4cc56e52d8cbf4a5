#pragma once
#include "model/modelo.h"

namespace zk {

// Whether the phases make lines the engine can take: each line present has two phases or
// more, and there is at least one phase.
struct ComprobacionLineas {
    int linea1 = 0;
    int otras = 0;
    bool hayLazos = false;
    bool aceptables() const { return linea1 != 1 && otras != 1 && linea1 + otras >= 1; }
    bool hayFases() const { return linea1 + otras > 0; }
};

ComprobacionLineas compruebaLineas(const Modelo& m);

} // namespace zk
