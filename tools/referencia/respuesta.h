#pragma once
// The answer line in optimo.txt's form, "n;x1;y1;...;1;C1[:C2:C3]:name;R';GMR;", and back.
#include "busqueda.h"

#include <string>

namespace zk::referencia {

std::string lineaRespuesta(const Caso& caso, std::size_t candidato, const Vector& v);

struct Leida {
    std::size_t candidato = 0;
    Vector v;
};
// Throws std::invalid_argument when the line's conductor is no candidate.
Leida diseno(const Caso& caso, const juez::Respuesta& r);

} // namespace zk::referencia
