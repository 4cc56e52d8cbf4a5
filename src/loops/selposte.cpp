/*
 * Lets the user pick towers from the catalogue grid, as the step between the conductor picker and
 * the loop-type dialog. A manual choice joins the conductor kept in datosSelPoste, and both go
 * into SelLazo's data before that dialog is shown. With soloDimeConductor set, the tower goes to
 * the caller's callback instead.
 */
#include "selposte.h"

#include "loops/ventanas_lazos.h"

namespace zk {

SelPoste::SelPoste(VentanasLazos& v) : SelCatalogo(v, v.datosSelPoste, catalogo::Tipo::Postes, 8250, 5865)
{
    setObjectName(QStringLiteral("SelPoste"));
    const EstadoPrincipal& e = v.ctx.estado;
    setWindowTitle(e.manual ? e.texto(QStringLiteral("Elija poste"), QStringLiteral("Choose tower"))
                            : e.texto(QStringLiteral("Elija postes para optimización"),
                                      QStringLiteral("Choose towers for optimization")));
    ponTitulosBotones();
    ponTamanoTwips(8250, 5865);
    cargaCatalogoPorDefecto();
}

// Unlike the conductor picker, closing here runs no callback and clears no stored conductor.
void SelPoste::alCerrar() { v_.selPoste.descarga(); }

void SelPoste::automatico(const QStringList& candidatos)
{
    const auto gancho = v_.ctx.ganchos.candidatosPostes;
    if (!gancho) {
        v_.avisaNoDisponible(true);
        return;
    }
    gancho(v_, candidatos);
}

void SelPoste::elegido(const QString& cadena)
{
    if (datos_.soloDimeConductor) {
        const auto devuelve = datos_.devuelve;
        if (devuelve) devuelve(cadena);
        v_.selPoste.descarga();
        return;
    }
    v_.selPoste.descarga();
    v_.datosSelLazo.poste = cadena;
    v_.datosSelLazo.conductor = v_.datosSelPoste.conductor;
    v_.muestra(v_.selLazo);
}

} // namespace zk
