#pragma once
#include "model/estado.h"
#include "platform/dialogo.h"

#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTextEdit>

namespace zk {

// What the splash leaves behind once it is gone.
struct DatosPresentacion {
    bool salir = false;
};

// The splash: chooses the interface language at every start.
class Presentacion : public Dialogo {
    Q_OBJECT
public:
    Presentacion(EstadoPrincipal& estado, DatosPresentacion& datos, QWidget* padre = nullptr);

    QLabel* Label2;
    QLabel* Label1;
    QRadioButton* espanol;
    QRadioButton* Ingles;
    QPushButton* Siguiente;
    QPushButton* Salir;
    QLabel* Label3;
    QLabel* Image1;
    QTextEdit* Text1;

private:
    void espanolClick();
    void InglesClick();
    void SiguienteClick();
    void SalirClick();

    EstadoPrincipal& estado_;
    DatosPresentacion& datos_;
};

// "About" window.
class About : public Dialogo {
    Q_OBJECT
public:
    explicit About(QWidget* padre = nullptr);
    QLabel* Label1;
    QPushButton* Command1;
};

} // namespace zk
