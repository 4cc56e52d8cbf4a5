#pragma once
#include "platform/dialogo.h"

#include <QLabel>
#include <QPushButton>

namespace zk {

// The wait window shown, not modally, while the report waits for the field engine. Its
// Cancelar (or closing it) ends the wait.
class Espere : public Dialogo {
    Q_OBJECT
public:
    Espere();

    QLabel* Label1 = nullptr;
    QPushButton* Command1 = nullptr; // Cancelar
    bool cancelado = false;

protected:
    void alCerrar() override { cancelado = true; }
};

} // namespace zk
