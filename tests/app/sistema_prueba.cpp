/*
 * Queues, before the start-up runs, the handlers that will press the buttons of its splash and of
 * its chooser.
 */
#include "sistema_prueba.h"

namespace zk::prueba {

void SistemaPrueba::guionArranque(bool ingles)
{
    modales.cuando<Presentacion>([ingles](Presentacion& p) {
        if (ingles) seleccionaOpcion(p.Ingles);
        p.Siguiente->click();
    });
    aceptaLogin();
}

void SistemaPrueba::aceptaLogin()
{
    modales.cuando<Login>([](Login& l) { l.Command2->click(); });
}

} // namespace zk::prueba
