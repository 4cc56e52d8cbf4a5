#pragma once
#include "libro.h"

#include <QString>

namespace zk::informe {

// Writes `libro` as an .xlsx file at `ruta` (created or replaced). Returns the library's
// reason on failure, empty on success.
QString escribeXlsx(const Libro& libro, const QString& ruta);

} // namespace zk::informe
