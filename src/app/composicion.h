#pragma once
#include <QString>

namespace zk {

// Builds the real platform and the whole system over `carpetaPrograma`, runs the start-up
// and the event loop; returns the program's exit code.
int ejecutaPrograma(const QString& carpetaPrograma);

} // namespace zk

namespace zk {
class Sistema;
class Principal;
// Hands every piece the targets and hooks it needs of the others.
void conectaSistema(Sistema& sistema, Principal& principal);
} // namespace zk
