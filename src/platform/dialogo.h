#pragma once
#include "lugar.h"

#include <QDialog>
#include <QRadioButton>

namespace zk {

// Base of the system's dialogs: closing through the frame or with Escape does what the
// dialog's Cancelar does. Each says once where it stands; every show puts it there.
class Dialogo : public QDialog {
    Q_OBJECT
public:
    explicit Dialogo(QWidget* padre = nullptr, Lugar lugar = Lugar::SobreDueno);
    void reject() override { alCerrar(); }
    Lugar lugar() const { return lugar_; }

protected:
    // Override with the dialog's Cancelar; the default only hides.
    virtual void alCerrar() { hide(); }
    // A dialog of boxes opens, at every show, with the focus in the first enabled box of its
    // tab order: what the user types as it opens goes there.
    void abreEnPrimeraCaja() { primeraCaja_ = true; }
    void showEvent(QShowEvent* e) override;

private:
    Lugar lugar_;
    bool primeraCaja_ = false;
};

// The place `ventana` asks for: its own as a Dialogo, centred on its owner otherwise.
Lugar lugarDe(const QWidget& ventana);

// Selecting an option button from code runs its Click handler, as a click of the user would.
void seleccionaOpcion(QRadioButton* boton);

} // namespace zk
