#pragma once
#include <QList>
#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

// Reading a project file's lines: every line is checked here, before anything reaches the
// dialogs, so that a bad line is skipped and named once instead of being refused by an
// insertion procedure or entering the design half-read.
namespace zk::proyecto {

// An element or loop line that passed its checks: field 0 as written, the rest trimmed.
struct Entrada {
    int linea = 0; // 1-based, in the file
    bool lazo = false;
    QStringList campos;
};

struct Lectura {
    QString autor, fecha, descripcion;
    std::vector<Entrada> entradas; // in file order
    QList<int> omitidas;           // lines skipped as malformed, 1-based
    bool sinFin = false;           // the file ended before "FIN"
};

// Longer element and loop lines are not the system's own.
constexpr int kLargoMaximo = 32767;

// Only a file holding the line "Obstaculos" is a project.
bool esProyecto(const QStringList& lineas);
Lectura lee(const QStringList& lineas);

// Where a loop line keeps each field; -1 for a field its kind has not.
struct Disposicion {
    int conductores = 2;
    bool pasivo = true;
    int tipo = 5;      // the Boolean word of `pasivo`
    int modo = -1;     // passive: the Boolean word of `compensacionPorFactor`
    int compensacion = -1, numCompensaciones = 0;
    int i1 = -1, f1 = -1, i2 = -1, f2 = -1; // active: currents and phase angles
    int xPunto = -1, yPunto = -1, sugerida1 = -1, sugerida2 = -1;
    int cola = 0;      // the first of the eight conductor and tower fields
    int total = 0;     // fields on the line, field 0 included
};
// From field 0 ("2", "3" or "4") and the kind field; nullopt when either is unknown.
std::optional<Disposicion> disposicion(const QStringList& campos);

} // namespace zk::proyecto
