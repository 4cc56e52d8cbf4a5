#pragma once
#include "elements/insercion.h"
#include "loops/formlazo.h"
#include "fields/campos_lazo.h"

namespace zk {

// Appends the loop (the next id, its position) and redraws; an active loop is first tested
// on the canvas as last drawn and, on a place that is not free, warned of (not while drawing
// is paused). A full model is told and changes nothing.
bool insertaLazo(Insercion& c, Lazo lazo);

// The loop a loop dialog's boxes describe, read by the loop type's field table: a new loop
// (`Via::Insercion`, the number of conductors from the boxes) or the write-back of the loop
// being edited (`Via::Edicion`, its own number of conductors).
campos::LazoLeido lazoDeDialogo(const FormLazo& d, campos::Via via, const Lazo& base = {});
// The loop into its dialog's boxes for editing: its points, currents and texts, the
// compensation option and the compensations it uses (the others "N/A"), boxes it lacks "N/A".
void ponLazoEnDialogo(FormLazo& d, const Lazo& lazo);

// "El lazo no se ha insertado: …", naming the box.
QString mensajeRechazoLazo(const campos::Rechazo& r, const EstadoPrincipal& e);

} // namespace zk
