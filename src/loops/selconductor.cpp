/*
 * Lets the user pick conductors from the catalogue grid that SelCatalogo provides, and places a
 * note beside it in automatic mode. In manual mode the choice is stored for the tower picker,
 * which is shown next; a loop dialog's request is answered through a callback instead. Automatic
 * mode passes the candidate lines to a hook. The mode is read while the window is built, so it
 * must be set before loading.
 */
#include "selconductor.h"

#include "loops/ventanas_lazos.h"

#include <QFileInfo>

namespace zk {

namespace {
// In twips: 1215 by 2100 makes a note of 81 by 140 pixels.
constexpr int kAnchoNota = 1215;
constexpr int kAltoNota = 2100;
} // namespace

SelConductor::SelConductor(VentanasLazos& v)
    : SelCatalogo(v, v.datosSelConductor, catalogo::Tipo::Conductores, 8295, 5835)
{
    setObjectName(QStringLiteral("SelConductor"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint);
    Label1 = new QLabel(
        QStringLiteral("NOTA: Se recomienda elegir un número de conductores que sean potencia de 2."), this);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setFrameShape(QFrame::Box);
    Label1->setWordWrap(true);
    Label1->setAlignment(Qt::AlignCenter);
    Label1->resize(px(kAnchoNota), px(kAltoNota));

    const EstadoPrincipal& e = v.ctx.estado;
    setWindowTitle(e.manual ? e.texto(QStringLiteral("Seleccione conductor"), QStringLiteral("Choose one conductor"))
                            : e.texto(QStringLiteral("Seleccione conductores para optimización"),
                                      QStringLiteral("Choose conductors to use for optimize")));
    ponTitulosBotones();
    ponTamanoTwips(8295, 5835);
    cargaCatalogoPorDefecto();
    Label1->setVisible(!e.manual);
}

void SelConductor::disposicion()
{
    SelCatalogo::disposicion();
    // Label1 is null until the constructor makes it, so a layout pass before that places only what
    // the base class places.
    if (!Label1) return;
    const double ancho = double(width()) * kTwipsPorPixel;
    const double izquierdaRejilla = double(MSFlexGrid1->x()) * kTwipsPorPixel;
    const double anchoRejilla = double(MSFlexGrid1->width()) * kTwipsPorPixel;
    // Centres the note between the right edges of the grid and the window, then shifts it 120
    // twips right. With those edges at 6000 and 8000, the left side is 7000 - 607.5 + 120 = 6512.5
    // twips.
    const double izquierda = (izquierdaRejilla + anchoRejilla + ancho) / 2 - kAnchoNota / 2.0 + 120;
    const double arriba = double(Command3->y() + Command3->height()) * kTwipsPorPixel + 100;
    Label1->move(px(izquierda), px(arriba));
}

void SelConductor::alCerrar()
{
    // Every road empties the caller's conductor, the toolbar's included.
    const auto devuelve = datos_.devuelve;
    // The toolbar road sets no callback, so the hook does the clearing; with quienLlamo empty, the
    // default hook clears the passive dialog's conductor.
    if (devuelve) devuelve(QString());
    else if (v_.ctx.ganchos.vaciaConductorLazo) v_.ctx.ganchos.vaciaConductorLazo(datos_.quienLlamo);
    v_.selConductor.descarga();
}

void SelConductor::automatico(const QStringList& candidatos)
{
    const auto gancho = v_.ctx.ganchos.candidatosConductores;
    if (!gancho) {
        v_.avisaNoDisponible(true);
        return;
    }
    gancho(v_, candidatos);
}

void SelConductor::sinMarca()
{
    v_.ctx.plataforma.mensajes.aviso(
        v_.ctx.estado.texto(QStringLiteral("Debe seleccionar un conductor."), QStringLiteral("You must select one conductor.")));
}

void SelConductor::elegido(const QString& cadena)
{
    if (datos_.soloDimeConductor) {
        const auto devuelve = datos_.devuelve;
        if (devuelve) devuelve(cadena);
        v_.selConductor.descarga();
        return;
    }
    // datosSelPoste outlives both pickers, so the conductor waits there until the tower picker
    // copies it on for SelLazo.
    v_.datosSelPoste.conductor = cadena;
    v_.selConductor.descarga();
    v_.muestra(v_.selPoste);
}

void SelConductor::importar()
{
    setWindowTitle(v_.ctx.estado.texto(QStringLiteral("Seleccione conductores para optimización"),
                                       QStringLiteral("Select conductors to use in optimization process")));
    QString f = pideFichero();
    if (f.isEmpty()) return;
    // ".txt" completes a name typed without it; a file that exists as chosen is taken as it is.
    if (!f.endsWith(QStringLiteral(".txt")) &&
        !QFileInfo(catalogo::ruta(f, v_.ctx.plataforma.carpetaPrograma)).isFile())
        f += QStringLiteral(".txt");
    Importa(f);
}

} // namespace zk
