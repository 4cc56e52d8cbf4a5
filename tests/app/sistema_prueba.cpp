#include "sistema_prueba.h"

namespace zk::prueba {

void SistemaPrueba::guionArranque(bool ingles)
{
    modales.cuando<Presentacion>([ingles](Presentacion& p) {
        if (ingles) seleccionaOpcion(p.Ingles);
        p.Siguiente->click();
    });
}

} // namespace zk::prueba
