#pragma once
#include "libro.h"

#include <QString>

#include <atomic>

namespace zk::informe {

// Why a workbook was not written, as the writer knows it; the report words it in the
// interface language.
struct FalloEscritura {
    enum class Tipo {
        Ninguno,
        Cancelado,   // asked to stop: nothing was written
        Permiso,     // the folder does not let the file be created
        SoloLectura, // the folder is on a read-only file system
        SinEspacio,  // the disk or the user's quota is full
        SinMemoria,
        Fichero,     // the file could not be created or written, for another reason
        Interno,     // the library refused the workbook; `detalle` has its words
    };
    Tipo tipo = Tipo::Ninguno;
    QString detalle;
    bool ok() const { return tipo == Tipo::Ninguno; }
};

// Writes `libro` as an .xlsx file at `ruta` (created or replaced). A sheet with blocks is
// written row after row, so that its memory does not grow with its cells: its rows go to a
// temporary file beside `ruta` as they are written. A merged range spans one row. `cancelado`, when given, is
// looked at between rows; once true the writer stops and leaves no file at `ruta`.
FalloEscritura escribeXlsx(const Libro& libro, const QString& ruta, const std::atomic<bool>* cancelado = nullptr);

} // namespace zk::informe
