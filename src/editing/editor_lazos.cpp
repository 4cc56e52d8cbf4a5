#include "editor.h"

#include "loops/insercion_lazos.h"

namespace zk {

namespace {

// After a loop dialog: the dialog and SelLazo unloaded, the flag cleared; a redraw unless the
// dialog's own Cancelar drew already.
template <class T>
void cierraLazo(ContextoEdicion& c, Ventana<T>& ventana)
{
    const bool cancelado = !ventana.cargada();
    ventana.descarga();
    c.lazos.selLazo.descarga();
    c.modelo.edicionCancelada = false;
    if (!cancelado) c.dibujo.dibujaTodo();
}

} // namespace

template <class T>
void Editor::editaLazo(const Lazo& lazo, Ventana<T>& v, const QString& titulo)
{
    if (v.cargada()) v.descarga();
    ponLazoEnDialogo(*v, lazo);
    if (muestraEnEdicion(v, titulo)) {
        // Texts go back exactly as typed; the compensations and the suggestion point must
        // be numbers.
        campos::LazoLeido r = lazoDeDialogo(*v, campos::Via::Edicion, lazo);
        if (r.rechazo)
            refusaCasilla(c_.estado.texto(QStringLiteral("El lazo"), QStringLiteral("The loop")), r.rechazo->caja,
                          r.rechazo->texto);
        else
            c_.modelo.reemplaza(r.lazo);
    }
    cierraLazo(c_, v);
}

void Editor::editaLazoPasivo(const Lazo& lazo)
{
    editaLazo(lazo, c_.lazos.formLazoPasivo,
              c_.estado.texto(QStringLiteral("Editar Lazo Pasivo"), QStringLiteral("Edit Passive Loop")));
}

void Editor::editaLazoActivo(const Lazo& lazo)
{
    editaLazo(lazo, c_.lazos.formLazoActivo,
              c_.estado.texto(QStringLiteral("Editar Lazo Activo"), QStringLiteral("Edit Active Loop")));
}

} // namespace zk
