/*
 * Stores lambdas in the window's order table and in the profiles' context, so that an order given
 * later reaches the piece that carries it out. They capture by reference, so both arguments must
 * outlive every call of them.
 */
#include "composicion.h"
#include "principal.h"

namespace zk {

void conectaSistema(Sistema& s, Principal& p)
{
    auto& el = s.elementos;
    p.destinos[Orden::Simplex] = [&el] { el.muestraNuevo(el.formConductor); };

    auto& pf = s.perfiles;
    pf.contexto.padre = &p;
    pf.contexto.acciones = AccionesPrincipal{
        [&p] { p.ponEnIngles(); },
        [&p] { p.ponEnEspanol(); },
        [&s] { s.dibujo.dibujaTodo(); },
        [&p](const QString& panel6, const QString& panel7) {
            p.StatusBar1->setPanel(6, panel6);
            p.StatusBar1->setPanel(7, panel7);
        },
    };
    p.destinos[Orden::CrearPerfil] = [&pf] { muestraConfigura(pf); };
    p.destinos[Orden::Configurar] = [&pf] { muestraConfigura(pf); };
    p.destinos[Orden::CargarPerfil] = [&pf] { cargarPerfil(pf); };
    p.destinos[Orden::GrabarPerfil] = [&pf] { grabaPerfil(pf); };
}

} // namespace zk
