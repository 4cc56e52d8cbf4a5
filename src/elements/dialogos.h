#pragma once
#include "dialogo_elemento.h"

namespace zk {

const DefinicionDialogo& defFormConductor();

// Simplex phase.
class FormConductor : public DialogoElemento {
    Q_OBJECT
public:
    explicit FormConductor(Elementos& e) : DialogoElemento(defFormConductor(), e) {}
    QLineEdit* Text1 = caja(QStringLiteral("Text1"));
    QLineEdit* Text2 = caja(QStringLiteral("Text2"));
    QLineEdit* Text3 = caja(QStringLiteral("Text3"));
    QLineEdit* Text4 = caja(QStringLiteral("Text4"));
    QLineEdit* Text5 = caja(QStringLiteral("Text5"));
};

} // namespace zk
