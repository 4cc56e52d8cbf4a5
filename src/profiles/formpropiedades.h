#pragma once
#include "platform/dialogo.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

namespace zk {

class VentanasPerfiles;

// The project's author, date (free text) and description, Spanish only.
class FormPropiedades : public Dialogo {
    Q_OBJECT
public:
    // Sets the controls' design values, then runs the load step (fills from the main window).
    explicit FormPropiedades(VentanasPerfiles& ventanas, QWidget* padre = nullptr);

    QGroupBox* Frame1;
    QLabel *Label1, *Label2, *Label3;
    QLineEdit* Text1;      // autor
    QLineEdit* Text2;      // fecha
    QPlainTextEdit* Text3; // descripcion, several lines
    QPushButton* Command1; // Aceptar
    QPushButton* Command2; // Cancelar

protected:
    void alCerrar() override { cierra(); }

private:
    void aceptar();
    void cierra();

    VentanasPerfiles& v_;
};

} // namespace zk
