#pragma once
// The candidate files that the pickers write in automatic mode for the loop optimiser: one
// ticked row a line, "field;field;field;", Windows-1252, CR LF.
#include "model/modelo.h"
#include "platform/plataforma.h"

#include <QString>

namespace zk::candidatos {

// Relative to the program folder: the conductors' file is named after the id the next
// element would take, so two designs with the same count share it.
QString relativaConductores(const Modelo& modelo);
QString relativaPostes();

} // namespace zk::candidatos
