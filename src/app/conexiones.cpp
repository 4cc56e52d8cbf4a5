#include "composicion.h"
#include "principal.h"

namespace zk {

void conectaSistema(Sistema& sistema, Principal& principal)
{
    (void)sistema;
    (void)principal;
}

} // namespace zk
