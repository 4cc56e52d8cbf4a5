#pragma once
#include "platform/dialogo.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QString>

#include <optional>

namespace zk {

class VentanasPerfiles;
namespace perfiles {
enum class Resultado;
enum class Fallo;
}

// The options dialog: the settings a profile holds and the interface language.
class Configura : public Dialogo {
    Q_OBJECT
public:
    // Sets the controls' design values, then runs the load step (fills from the main window).
    explicit Configura(VentanasPerfiles& ventanas, QWidget* padre = nullptr);

    void actualizaIndex(QString nombrePerfil);
    // Applies the boxes to the main window and redraws; tests nothing (callers test first).
    void actualizaValores();
    void ponEnIngles();
    void ponEnEspanol();

    // The first refusal of Aceptar's tests, in order; nullopt when every box passes.
    std::optional<QString> pruebaAceptar() const;

    QGroupBox* Frame1;
    QLabel *Label1, *Label2, *Label3, *Label6, *Label7, *Label8, *Label9, *Label10, *Label11, *Label12;
    QLineEdit *Text1, *Text2, *Text3, *Text4, *Text5, *Text6, *Text7, *Text8, *Text9;
    QCheckBox* Check1; // vertical grid
    QCheckBox* Check2; // horizontal grid
    QRadioButton* Option1; // Spanish
    QRadioButton* Option2; // English
    QPushButton* Command1; // Aceptar
    QPushButton* Command2; // Cancelar
    QPushButton* Command3; // Inicial
    QPushButton* Command4; // Guardar

protected:
    void alCerrar() override { cierra(); }

private:
    void carga();
    perfiles::Resultado cargaPerfil(const QString& fichero);
    void aceptar();
    void inicial();
    void guardar();
    void cierra();
    void rotulaEspanol();
    void rotulaIngles();
    std::optional<QString> pruebaGuardar() const;
    // The dialog's message for the first box, in the boxes' order, whose number fails so.
    std::optional<QString> primerFallo(perfiles::Fallo fallo) const;
    bool ventanaLogica() const;

    VentanasPerfiles& v_;
};

} // namespace zk
