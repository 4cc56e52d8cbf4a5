/*
 * Joins the parts of the system without their calling each other directly: menu and toolbar orders
 * go into the main window's table as lambdas, and the loop and profile parts get callbacks into
 * the calculation, the drawing and the main window. The lambdas run later and hold references into
 * the one Sistema, which must stay alive and in place while they can be called.
 */
#include "sistema.h"

#include "calc/optimizacion.h"
#include "calc/sugerida.h"

namespace zk {

void conectaSistema(Sistema& s)
{
    Principal& p = s.principal;
    // Capturing these local references by reference still works after the return, because they are
    // bound to members of `s`; a local copy captured the same way would dangle.
    auto& el = s.elementos;
    p.destinos[Orden::Simplex] = [&el] { el.muestraNuevo(el.formConductor); };
    p.destinos[Orden::Horizontal] = [&el] { el.muestraNuevo(el.formLineaHorizontal); };
    p.destinos[Orden::DuplexHoriz] = [&el] { el.muestraNuevo(el.form2condhoriz); };
    p.destinos[Orden::DuplexVert] = [&el] { el.muestraNuevo(el.form2condvert); };
    p.destinos[Orden::Triplex1] = [&el] { el.muestraNuevo(el.form3cond1); };
    p.destinos[Orden::Triplex2] = [&el] { el.muestraNuevo(el.form3cond2); };
    p.destinos[Orden::Cuadruplex] = [&el] { el.muestraNuevo(el.form4cond); };
    p.destinos[Orden::ObstNormal] = [&el] { el.muestraNuevo(el.formObstaculoNormal); };
    // "tipo I" is the obstacle at a distance from the ground, "tipo II" the one resting on it.
    p.destinos[Orden::ObstElevado] = [&el] { el.muestraNuevo(el.formObstaculoElevado); };
    p.destinos[Orden::ObstElevadoApoyado] = [&el] { el.muestraNuevo(el.formObstaculoElevadoI); };

    p.destinos[Orden::Resultados] = [&c = s.calculo] { c.muestraFormCampo(); };
    // Both menu items and the end of toolbar button 26.
    p.destinos[Orden::GenInforme] = [&i = s.informe] { i.creaInforme(); };

    auto& lz = s.lazos;
    p.destinos[Orden::DisenoManual] = [&lz] { lz.disenoManual(); };
    p.destinos[Orden::DisenoAutomatico] = [&lz] { lz.disenoAutomatico(); };
    lz.ctx.ganchos.intensidadSugerida = [&c = s.calculo](VentanasLazos& v, FormLazoActivo& f) {
        calculaIntensidadSugerida(c, v, f);
    };
    lz.ctx.ganchos.optimiza = [&c = s.calculo](VentanasLazos& v) { optimizaLazo(c, v); };

    // What lies under the last mouse position on the canvas.
    auto& ed = s.edicion;
    auto& e = s.estado;
    // The coordinates are read from the state when the order runs, not when it is wired.
    p.destinos[Orden::Modificar] = [&ed, &e] { ed.editor.editaElementos(e.XRaton, e.YRaton); };
    p.destinos[Orden::Borrar] = [&ed, &e] { ed.borrado.borraBajoPunto(e.XRaton, e.YRaton); };
    p.teclaSuprimir = [&ed, &e] { ed.borrado.teclaSuprimir(e.XRaton, e.YRaton); };

    auto& pf = s.perfiles;
    pf.contexto.padre = &p;
    // Filled by position: the first three callbacks take no arguments, so swapping two of them
    // would still compile, with, say, the languages exchanged.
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
    p.destinos[Orden::Propiedades] = [&pf] { muestraPropiedades(pf); };

    auto& pr = s.proyecto;
    p.destinos[Orden::AbreProyecto] = [&pr] { pr.abreProyecto(); };
    p.destinos[Orden::Guardar] = [&pr] { pr.guardar(); };
    p.destinos[Orden::GuardarComo] = [&pr] { pr.guardarComo(); };
}

} // namespace zk
