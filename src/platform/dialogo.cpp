#include "dialogo.h"

namespace zk {

Dialogo::Dialogo(QWidget* padre, Lugar lugar) : QDialog(padre), lugar_(lugar)
{
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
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
    emit boton->clicked(true);
}

} // namespace zk
