#pragma once
#include "model/lazo.h"
#include "platform/dialogo.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>

namespace zk {

class Calculo;

// The field-calculation dialog: height, X range and step, tower spacing and the loops to use.
// Loaded afresh for every showing; what outlives it is in Calculo::datosCampo.
class FormCampo : public Dialogo {
    Q_OBJECT
public:
    explicit FormCampo(Calculo& calculo);

    QGroupBox* Frame1 = nullptr;
    QLabel* Label5 = nullptr;
    QLineEdit* Text1 = nullptr; // height of the calculation line
    QLabel* Label1 = nullptr;
    QLabel* Label6 = nullptr;
    QLineEdit* Text5 = nullptr; // distance between towers
    QLabel* Label7 = nullptr;
    QGroupBox* Frame2 = nullptr;
    QLabel* Label2 = nullptr;
    QLineEdit* Text2 = nullptr; // first X
    QLabel* Label3 = nullptr;
    QLineEdit* Text3 = nullptr; // last X
    QLabel* Label4 = nullptr;
    QLineEdit* Text4 = nullptr; // X step
    QGroupBox* Frame3 = nullptr;
    QRadioButton* Option1 = nullptr; // passive list
    QListWidget* List1 = nullptr;
    QRadioButton* Option2 = nullptr; // active list
    QListWidget* List2 = nullptr;
    QPushButton* Command1 = nullptr; // Aceptar
    QPushButton* Command2 = nullptr; // Cancelar

    void aceptar();
    void cancelar();

    // The list text of a loop: "Lazo N (x1, y1, x2, y2...)"; N is its 1-based position.
    static QString textoLazo(const QString& prefijo, int n, const Lazo& l);
    // The loop number an item names: the text between the first blank and the first "(";
    // 0 when there is none.
    static int numeroDeItem(const QString& texto);
    // A window bound as the box shows it: the locale's text cut to two decimals.
    static QString textoLimite(float valor);

protected:
    void alCerrar() override { cancelar(); }

private:
    void carga();
    bool valida();
    void marca(const QListWidget* lista);
    void cierra();

    Calculo& calculo_;
};

} // namespace zk
