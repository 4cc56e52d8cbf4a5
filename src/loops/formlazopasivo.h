#pragma once
#include "loops/formlazo.h"

namespace zk {

const DefinicionLazo& defFormLazoPasivo();

// The passive loop dialog: two to four conductors, compensated by reactances (`Option1`) or
// by factors (`Option2`). Aceptar reads its boxes into a loop by the passive field table.
class FormLazoPasivo : public FormLazo {
    Q_OBJECT
public:
    FormLazoPasivo(VentanasLazos& v, std::function<void()> descarga);

    ZK_CAJA_LAZO(Text1); // X1
    ZK_CAJA_LAZO(Text2); // Y1
    ZK_CAJA_LAZO(Text3);
    ZK_CAJA_LAZO(Text4);
    ZK_CAJA_LAZO(Text5); // X3, "N/A" for two conductors
    ZK_CAJA_LAZO(Text6);
    ZK_CAJA_LAZO(Text7); // X4, "N/A" unless four conductors
    ZK_CAJA_LAZO(Text8);
    ZK_CAJA_LAZO(Text9);  // Xc1
    ZK_CAJA_LAZO(Text10); // Xc2
    ZK_CAJA_LAZO(Text11); // Xc3
    ZK_CAJA_LAZO(Text12); // Fc1
    ZK_CAJA_LAZO(Text13); // Fc2
    ZK_CAJA_LAZO(Text14); // Fc3
    ZK_CAJA_LAZO(Text15); // conductor name
    ZK_CAJA_LAZO(Text16); // R', ohm/km
    ZK_CAJA_LAZO(Text17); // rgm, m
    ZK_CAJA_LAZO(Text18); // loop length, m
    ZK_CAJA_LAZO(Text19); // conductor cost per km
    ZK_CAJA_LAZO(Text20); // tower name
    ZK_CAJA_LAZO(Text21); // tower height
    ZK_CAJA_LAZO(Text22); // tower price
    QRadioButton* Option1 = opcion(QStringLiteral("Option1")); // reactances
    QRadioButton* Option2 = opcion(QStringLiteral("Option2")); // factors
    ZK_BOTON_LAZO(Command1); // Aceptar
    ZK_BOTON_LAZO(Command2); // Cancelar
    ZK_BOTON_LAZO(Command3); // Cambiar (conductor)
    ZK_BOTON_LAZO(Command4); // Cambiar (tower)

private:
    // The option handlers rewrite the compensation boxes; what was typed there is lost.
    void porReactancias();
    void porFactores();
};

} // namespace zk
