/*
 * Builds the wait window: a text over a Cancelar button, held at the size its layout asks for.
 * Clicking the button or closing the window only sets `cancelado`, which Informe's waits poll;
 * Informe clears it before each wait, since one window serves several.
 */
#include "espere.h"

#include <QVBoxLayout>

namespace zk {

Espere::Espere() : Dialogo(nullptr, Lugar::CentroPantalla)
{
    setObjectName(QStringLiteral("Espere"));
    // The same Spanish texts in both languages, as the users know this window.
    setWindowTitle(QStringLiteral("Calculando..."));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::CustomizeWindowHint |
                   Qt::WindowCloseButtonHint);
    Label1 = new QLabel(QStringLiteral("Realizando cálculos... por favor espere unos instantes."));
    Label1->setObjectName(QStringLiteral("Label1"));
    Command1 = new QPushButton(QStringLiteral("Cancelar"));
    Command1->setObjectName(QStringLiteral("Command1"));
    auto* l = new QVBoxLayout(this);
    l->addWidget(Label1);
    l->addWidget(Command1, 0, Qt::AlignCenter);
    l->setSizeConstraint(QLayout::SetFixedSize);
    // The click leaves the window up; Informe::quitaEspere takes it down.
    connect(Command1, &QPushButton::clicked, this, [this] { cancelado = true; });
    adjustSize();
}

} // namespace zk
