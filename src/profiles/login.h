#pragma once
#include "platform/dialogo.h"

#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QString>
#include <QStringList>

namespace zk {

class VentanasPerfiles;

// The profile chooser shown once at start: makes sure perfiles/, Default.usr and index.usr
// exist, applies the default profile, then lets the user pick, import or create another.
class Login : public Dialogo {
    Q_OBJECT
public:
    // Sets the controls' design values, then runs the load step.
    explicit Login(VentanasPerfiles& ventanas, QWidget* padre = nullptr);

    void CreaIndex();
    void LeeIndex();
    void ImportaPerfil(QString fichero);

    QLabel* Label1;
    QComboBox* Combo1;
    QPushButton* Command2; // Aceptar
    QPushButton* Command1; // Nuevo
    QPushButton* Command4; // Importar

protected:
    // The close box reads nothing more: the default profile stays.
    void alCerrar() override { cierra(); }

private:
    void carga();
    void aceptar();
    void nuevo();
    void importar();
    void cierra();

    VentanasPerfiles& v_;
    QStringList avisados_; // refused profile lines told while the chooser is up, told once
};

} // namespace zk
