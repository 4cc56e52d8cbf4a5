/*
 * Moves loops between the dialogs, the model and the canvas. On insertion the dialog's boxes are
 * read through the field table into a loop or a rejection, the dialog is unloaded, and then either
 * the rejection is told or the loop is added to the model and drawn. For editing, the same kind of
 * table is walked the other way to fill the boxes from a loop. Active and passive loops share
 * these paths and part only where the passive one has its compensation options.
 */
#include "loops/insercion_lazos.h"

#include "loops/formlazopasivo.h"
#include "loops/ventanas_lazos.h"
#include "platform/dialogo.h"
#include "platform/numeros.h"

namespace zk {

using campos::Clase;

bool insertaLazo(Insercion& c, Lazo lazo)
{
    if (!c.modelo.inserta(std::move(lazo))) {
        avisaLleno(c, QStringLiteral("lazos"), QStringLiteral("loops"));
        return false;
    }
    // Under a paused redraw the canvas lags behind the model and cannot tell.
    const Lazo& l = c.modelo.lazos.back();
    // Tested before the redraw, while the canvas does not yet show the new loop. The warning does
    // not undo the insertion.
    if (!l.pasivo && !c.dibujo.enPausa() && !c.dibujo.enZonaLibre(l)) c.dibujo.avisoColocacion();
    c.dibujo.dibujaTodo();
    return true;
}

namespace {
// True only for a passive dialog with the factors chosen; for an active one the cast gives null
// and the answer is false.
bool porFactor(const FormLazo& d)
{
    const auto* p = dynamic_cast<const FormLazoPasivo*>(&d);
    return p && !p->Option1->isChecked();
}
} // namespace

campos::LazoLeido lazoDeDialogo(const FormLazo& d, campos::Via via, const Lazo& base)
{
    const bool pasivo = d.definicion().pasivo;
    // An edited loop keeps its own count whatever its boxes say, and is also the base for the
    // result; an insertion starts from an empty Lazo.
    const int n = via == campos::Via::Edicion ? base.conductores() : d.conductores();
    return campos::lazoDeCajas(pasivo, n, porFactor(d), [&d](const char* caja) { return d.texto(QString::fromLatin1(caja)); },
                               via, via == campos::Via::Edicion ? base : Lazo{});
}

namespace {
void ponCaja(QLineEdit* t, const QString& texto, bool tocaHabilitado)
{
    // A table entry whose box the dialog does not have is passed over.
    if (!t) return;
    t->setText(texto);
    if (tocaHabilitado) t->setEnabled(texto != kNA);
}
} // namespace

void ponLazoEnDialogo(FormLazo& d, const Lazo& l)
{
    const int n = l.conductores();
    const auto caja = [&d](const char* nombre) { return d.caja(QString::fromLatin1(nombre)); };
    const auto& tabla = campos::tablaLazo(l.pasivo);
    for (const campos::CampoLazo& c : tabla) {
        switch (c.clase) {
        // The points and currents a loop lacks show "N/A", disabled.
        case Clase::Numero: ponCaja(caja(c.caja), c.tiene(n) ? l.*c.texto : kNA, true); break;
        // These boxes keep their enabled state, so the suggested currents of the active dialog
        // stay disabled.
        case Clase::Flotante:
        case Clase::Positivo:
        case Clase::Sugerida:
        case Clase::Texto: ponCaja(caja(c.caja), campos::textoCampo(c, l), false); break;
        case Clase::Tipo:
        case Clase::Modo:
        case Clase::Compensacion: break;
        }
    }
    auto* p = dynamic_cast<FormLazoPasivo*>(&d);
    if (!p) return;
    // The option's handler rewrites the compensation boxes, so they are written after it.
    seleccionaOpcion(l.compensacionPorFactor ? p->Option2 : p->Option1);
    for (const campos::CampoLazo& c : tabla)
        if (c.clase == Clase::Compensacion) {
            // Both boxes of each compensation are blanked first, so that the pass below need only
            // fill the ones in use, in the column of the chosen option.
            ponCaja(caja(c.caja), kNA, true);
            ponCaja(caja(c.cajaFactor), kNA, true);
        }
    for (const campos::CampoLazo& c : tabla)
        if (c.clase == Clase::Compensacion && c.tiene(n))
            ponCaja(caja(l.compensacionPorFactor ? c.cajaFactor : c.caja), num::deFloat(l.*c.flotante), true);
}

// Both texts go into one arg() call, so a "%1" typed in the box is shown as it is and not replaced
// in turn.
QString mensajeRechazoLazo(const campos::Rechazo& r, const EstadoPrincipal& e)
{
    return (r.positivo ? e.texto(QStringLiteral("El lazo no se ha insertado: la casilla %1 debe contener un número "
                                                "mayor que 0 (\"%2\")."),
                                 QStringLiteral("The loop was not inserted: box %1 must hold a number above 0 (\"%2\")."))
                       : e.texto(QStringLiteral("El lazo no se ha insertado: la casilla %1 no contiene un número "
                                                "válido (\"%2\")."),
                                 QStringLiteral("The loop was not inserted: box %1 does not hold a valid number (\"%2\").")))
        .arg(r.caja, r.texto);
}

void VentanasLazos::insertaDesdeDialogo(bool pasivo)
{
    FormLazo& d = pasivo ? static_cast<FormLazo&>(*formLazoPasivo) : static_cast<FormLazo&>(*formLazoActivo);
    // The boxes have to be read before the dialog is unloaded; `d` is not used after that.
    campos::LazoLeido r = lazoDeDialogo(d, campos::Via::Insercion);
    if (pasivo) formLazoPasivo.descarga();
    else formLazoActivo.descarga();
    if (r.rechazo) {
        ctx.plataforma.mensajes.aviso(mensajeRechazoLazo(*r.rechazo, ctx.estado), Icono::Critico);
        return;
    }
    Insercion ins{ctx.modelo, ctx.estado, ctx.dibujo, ctx.plataforma.mensajes};
    insertaLazo(ins, std::move(r.lazo));
}

} // namespace zk
