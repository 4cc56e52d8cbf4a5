#pragma once
// The answer file's line and the optimiser program's whole run.
#include "optimo/busqueda.h"

#include <filesystem>
#include <string>
#include <vector>

namespace zk::optimo {

// A number as the system reads it: decimal comma, no exponent, at most `decimales` decimals.
std::string conComa(double v, int decimales);

// The first line of optimo.txt (CR LF included): kind, points, the factor flag, the
// compensations, the conductor's name, R' and radius as the candidate file gave them.
std::string lineaOptimo(const Problema& p, const Solucion& s);

struct Argumentos {
    int conductores = 0;
    std::filesystem::path conductoresLazo, postes, circulos;
};
// The command line "<2|3|4> <conductor candidates> <tower candidates> [circles]"; throws
// campo::ErrorEntrada naming what is wrong.
Argumentos leeArgumentos(const std::vector<std::string>& args);

// Where lazopt tells, beside its answer, how far its search is (lineaAvance).
inline constexpr const char* archivoAvance = "optimo.avance";

// lazopt: `carpeta` (the working folder, the program folder) holds optimizar.txt and gets
// optimo.txt (written under a temporary name) then lazocond.txt, and while it searches
// optimo.avance; `carpetaError` gets engine-error.txt on failure, when neither answer file is
// left. Returns the exit code.
int ejecutaOptimizador(const std::vector<std::string>& args, const std::filesystem::path& carpeta,
                       const std::filesystem::path& carpetaError, std::string* error = nullptr);

} // namespace zk::optimo
