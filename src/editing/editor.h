#pragma once
#include "contexto.h"

#include "elements/elementos.h"

namespace zk {

// Edits in place every element and loop under a canvas point: each one hit gets its own
// dialog in edit mode, one after the other, and what Aceptar confirmed goes back into the
// same record.
class Editor {
public:
    explicit Editor(ContextoEdicion c) : c_(c) {}

    // x, y: twips from the canvas's top left corner.
    void editaElementos(double x, double y);

    // Shows a loaded dialog in edit mode under `titulo`; true when it ended by its Aceptar
    // (hidden, still loaded, not cancelled), so a close through the frame never counts.
    template <class T>
    bool muestraEnEdicion(Ventana<T>& ventana, const QString& titulo)
    {
        T& d = *ventana;
        d.Editando->setText(QStringLiteral("SI"));
        d.setWindowTitle(titulo);
        c_.plataforma.modales.muestra(d);
        T* w = ventana.siCargada();
        if (w) w->Editando->setText(QStringLiteral("NO"));
        return w && !w->isVisible() && !c_.modelo.edicionCancelada;
    }

    // A box that Aceptar let through without a number: the record stays as it was.
    void refusaCasilla(const QString& tipo, const QString& casilla, const QString& texto);

private:
    template <class R, class T>
    void editaElemento(R& registro, Ventana<T>& ventana, const char* tituloEs, const char* tituloEn);
    template <class T>
    void editaLazo(const Lazo& lazo, Ventana<T>& ventana, const QString& titulo);
    void editaLazoPasivo(const Lazo& lazo);
    void editaLazoActivo(const Lazo& lazo);

    ContextoEdicion c_;
};

} // namespace zk
