#include "sistema.h"

namespace zk {

Sistema::Sistema(Plataforma p) : Nucleo(p), principal(*this), informe(plataforma, modelo, estado, calculo)
{
    conectaSistema(*this);
}

} // namespace zk
