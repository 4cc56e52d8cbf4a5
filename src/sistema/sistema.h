#pragma once
#include "app/nucleo.h"
#include "app/principal.h"
#include "project/proyecto.h"
#include "editing/edicion.h"
#include "report/informe.h"

namespace zk {

// The whole system: the main window's pieces, the main window itself, and the pieces that
// work on the main window (they come after it, so they join here). Created once by the
// program and afresh by every test; its construction wires every command.
class Sistema : public Nucleo {
public:
    explicit Sistema(Plataforma p);

    Principal principal;
    Proyecto proyecto{*this, principal};
    Edicion edicion;
    Informe informe;
};

// Hands every piece the targets and hooks it needs of the others.
void conectaSistema(Sistema& sistema);

} // namespace zk
