#pragma once
#include <QString>

namespace zk {

// Builds the real platform and the whole system over `carpetaPrograma`, runs the start-up
// and the event loop; returns the program's exit code.
int ejecutaPrograma(const QString& carpetaPrograma);

} // namespace zk
