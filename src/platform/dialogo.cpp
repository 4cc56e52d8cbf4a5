/*
 * Gives dialogs a stated place and a first focus at each show, and lets code press an option
 * button.
 */
#include "dialogo.h"

#include <QLineEdit>

namespace zk {

Dialogo::Dialogo(QWidget* padre, Lugar lugar) : QDialog(padre), lugar_(lugar)
{
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
}

void Dialogo::showEvent(QShowEvent* e)
{
    QDialog::showEvent(e);
    if (!primeraCaja_) return;
    // The focus chain is a ring, so coming back to this dialog ends a search that found no usable
    // box.
    for (QWidget* w = nextInFocusChain(); w && w != this; w = w->nextInFocusChain()) {
        const auto* caja = qobject_cast<QLineEdit*>(w);
        if (caja && caja->isEnabled() && !caja->isReadOnly() && caja->isVisibleTo(this)) {
            // As a Tab gives it: the text selected, so that typing replaces it.
            w->setFocus(Qt::TabFocusReason);
            return;
        }
    }
}

Lugar lugarDe(const QWidget& ventana)
{
    const auto* d = qobject_cast<const Dialogo*>(&ventana);
    return d ? d->lugar() : Lugar::SobreDueno;
}

void seleccionaOpcion(QRadioButton* boton)
{
    if (!boton) return;
    boton->setChecked(true);
    // setChecked emits no clicked signal, so handlers tied to the click need this one.
    emit boton->clicked(true);
}

} // namespace zk
