#include "composicion.h"
#include "principal.h"

namespace zk {

void conectaSistema(Sistema& s, Principal& p)
{
    auto& el = s.elementos;
    p.destinos[Orden::Simplex] = [&el] { el.muestraNuevo(el.formConductor); };
}

} // namespace zk
