#pragma once
#include "model/elementos.h"
#include "model/lazo.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>
#include <variant>
#include <vector>

// Reading a project file's lines into records by the field tables: every line is checked
// here, before anything reaches the design, so that a bad line is skipped and named once
// instead of being refused by an insertion procedure or entering the design half-read.
namespace zk::proyecto {

// The record of an element or loop line that passed its checks, as its dialog would have
// read it.
using Registro = std::variant<RestriccionHorizontal, FaseSimplex, FaseDuplex, FaseTriplex, FaseCuadruplex,
                              ObstaculoNormal, ObstaculoElevado, Lazo>;
struct Entrada {
    int linea = 0; // 1-based, in the file
    Registro registro;
};

struct Lectura {
    QString autor, fecha, descripcion;
    std::vector<Entrada> entradas; // in file order
    QList<int> omitidas;           // lines skipped as malformed or past a bound, 1-based
    QList<int> recortadas;         // lines whose loop texts were cut to what a loop box takes
    bool sinFin = false;           // the file ended before "FIN"
};

// Longer element and loop lines are not the system's own.
constexpr int kLargoMaximo = 32767;

// Only a file holding the line "Obstaculos" is a project.
bool esProyecto(const QStringList& lineas);
Lectura lee(const QStringList& lineas);

} // namespace zk::proyecto
