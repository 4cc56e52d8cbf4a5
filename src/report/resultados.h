#pragma once
#include <QString>

#include <array>
#include <vector>

// The engine's result files as the field sheet reads them: one point a line, values split
// by ",", "." decimals, one closing "," after the last value.
namespace zk::informe {

struct Resultado {
    bool existe = false;
    bool ilegible = false;                    // it exists but cannot be opened
    std::vector<std::array<double, 4>> filas; // only the first `valores` of each are used
    int malas = 0;                            // lines that do not hold `valores` numbers, skipped
    int primeraMala = 0;                      // 1-based line number of the first of them
};

// Reads `ruta`, `valores` numbers a line (4 for campo.txt, 2 for fa.txt). Empty lines are
// skipped without counting; a missing file gives `existe` false.
Resultado leeResultado(const QString& ruta, int valores);

// One line split into exactly `valores` finite numbers; false when it does not fit.
bool leeLinea(const QString& linea, int valores, std::array<double, 4>& salida);

} // namespace zk::informe
