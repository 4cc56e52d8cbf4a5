/*
 * Saves the rows ticked in the conductor and tower pickers for the optimiser and moves the
 * automatic mode on from window to window. The conductor step leads to the tower picker, and the
 * tower step to the loop window. A write that fails is reported and leaves the current picker
 * open.
 */
#include "candidatos.h"

#include "loops/ventanas_lazos.h"
#include "platform/texto.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace zk {

namespace candidatos {

QString relativaConductores(const Modelo& modelo)
{
    // With ultimoId at 4 the name is optimiza/opt5.txt.
    return QStringLiteral("optimiza/opt%1.txt").arg(int(modelo.ultimoId) + 1);
}

QString relativaPostes() { return QStringLiteral("optimiza/optpostes.txt"); }

} // namespace candidatos

namespace {

// The optimiza folder is made when missing; a file that cannot be written is told.
bool escribeCandidatos(ContextoLazos& c, const QString& relativa, const QStringList& lineas)
{
    const QString ruta = c.plataforma.ruta(relativa);
    // The result is not looked at: if the folder cannot be made, the write below fails and gives
    // the message.
    QDir().mkpath(QFileInfo(ruta).absolutePath());
    if (texto::escribeLineas(ruta, lineas)) return true;
    c.plataforma.mensajes.aviso(c.estado.texto(QStringLiteral("No se puede escribir el archivo de candidatos %1."),
                                               QStringLiteral("The candidate file %1 cannot be written."))
                                    .arg(ruta),
                                Icono::Critico);
    return false;
}

} // namespace

void VentanasLazos::candidatosConductores(const QStringList& lineas)
{
    // With fewer than two lines nothing is written, yet the tower picker still opens.
    if (lineas.size() >= 2 && !escribeCandidatos(ctx, candidatos::relativaConductores(ctx.modelo), lineas)) return;
    if (SelConductor* s = selConductor.siCargada(); s && s->Label1) s->Label1->hide();
    muestra(selPoste);
    selConductor.descarga();
}

void VentanasLazos::candidatosPostes(const QStringList& lineas)
{
    const QString ruta = ctx.plataforma.ruta(candidatos::relativaPostes());
    // The tower file has one fixed name, so the old one goes first; otherwise a choice of fewer
    // than two rows would leave the previous candidates for the optimiser.
    if (QFileInfo::exists(ruta) && !QFile::remove(ruta)) {
        ctx.plataforma.mensajes.aviso(ctx.estado.texto(QStringLiteral("No se puede borrar el archivo anterior %1."),
                                                       QStringLiteral("The previous file %1 cannot be deleted."))
                                          .arg(ruta),
                                      Icono::Critico);
        return;
    }
    // One row or none is not a set to choose from here: no file is left and the picker stays open.
    if (lineas.size() < 2) return;
    if (!escribeCandidatos(ctx, candidatos::relativaPostes(), lineas)) return;
    // The automatic road goes on to the geometry; the tower picker closes behind it.
    muestra(selLazo);
    selPoste.descarga();
}

} // namespace zk
