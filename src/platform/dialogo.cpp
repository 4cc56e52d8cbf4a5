#include "dialogo.h"

namespace zk {

Dialogo::Dialogo(QWidget* padre) : QDialog(padre)
{
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
}

void seleccionaOpcion(QRadioButton* boton)
{
    if (!boton) return;
    boton->setChecked(true);
    emit boton->clicked(true);
}

} // namespace zk
