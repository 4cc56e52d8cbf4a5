/*
 * Builds the pieces in declaration order, then wires them once all of them exist.
 */
#include "sistema.h"

namespace zk {

Sistema::Sistema(Plataforma p)
    : Nucleo(p), principal(*this),
      edicion(ContextoEdicion{plataforma, modelo, estado, transformacion, dibujo, elementos, lazos}),
      informe(plataforma, modelo, estado, calculo)
{
    conectaSistema(*this);
}

} // namespace zk
