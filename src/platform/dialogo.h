#pragma once
#include <QDialog>
#include <QRadioButton>

namespace zk {

// Base of the system's dialogs: closing through the frame or with Escape does what the
// dialog's Cancelar does.
class Dialogo : public QDialog {
    Q_OBJECT
public:
    explicit Dialogo(QWidget* padre = nullptr);
    void reject() override { alCerrar(); }

protected:
    // Override with the dialog's Cancelar; the default only hides.
    virtual void alCerrar() { hide(); }
};

// Selecting an option button from code runs its Click handler, as a click of the user would.
void seleccionaOpcion(QRadioButton* boton);

} // namespace zk
