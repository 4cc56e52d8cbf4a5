#pragma once
#include "loops/formlazo.h"

namespace zk {

const DefinicionLazo& defFormLazoActivo();

// What the active loop dialog keeps besides the common members: the last suggested currents,
// as shown (decimal comma), kept for the whole run.
struct DatosLazoActivo : DatosLazo {
    QString moduloSugerido1, anguloSugerido1;
    QString moduloSugerido2, anguloSugerido2;
};

// The active loop dialog: two to four conductors driven by the currents I1 (and I2), with the
// point at which suggested currents are asked for. Aceptar reads its boxes into a loop by the
// active field table.
class FormLazoActivo : public FormLazo {
    Q_OBJECT
public:
    FormLazoActivo(VentanasLazos& v, std::function<void()> descarga);

    ZK_CAJA_LAZO(Text1);  // X of the suggestion point
    ZK_CAJA_LAZO(Text2);  // I1 suggested, always disabled
    ZK_CAJA_LAZO(Text3);  // I1
    ZK_CAJA_LAZO(Text4);  // Y of the suggestion point
    ZK_CAJA_LAZO(Text5);  // X1
    ZK_CAJA_LAZO(Text6);  // Y1
    ZK_CAJA_LAZO(Text7);
    ZK_CAJA_LAZO(Text8);
    ZK_CAJA_LAZO(Text9);  // X3, "N/A" for two conductors
    ZK_CAJA_LAZO(Text10);
    ZK_CAJA_LAZO(Text11); // X4, "N/A" unless four conductors
    ZK_CAJA_LAZO(Text12);
    ZK_CAJA_LAZO(Text13); // phase of I1, degrees
    ZK_CAJA_LAZO(Text14); // I2
    ZK_CAJA_LAZO(Text15); // phase of I2
    ZK_CAJA_LAZO(Text16); // conductor name
    ZK_CAJA_LAZO(Text17); // R', ohm/km
    ZK_CAJA_LAZO(Text18); // rgm, m
    ZK_CAJA_LAZO(Text19); // I2 suggested, always disabled
    ZK_CAJA_LAZO(Text20); // loop length, m
    ZK_CAJA_LAZO(Text21); // conductor cost per km
    ZK_CAJA_LAZO(Text22); // tower type
    ZK_CAJA_LAZO(Text23); // tower height
    ZK_CAJA_LAZO(Text24); // tower price
    ZK_BOTON_LAZO(Command1); // I sugerida
    ZK_BOTON_LAZO(Command2); // Aceptar
    ZK_BOTON_LAZO(Command3); // Cancelar
    ZK_BOTON_LAZO(Command4); // Cambiar (conductor)
    ZK_BOTON_LAZO(Command5); // Usar I sug.
    ZK_BOTON_LAZO(Command6); // Cambiar (tower)

    DatosLazoActivo& datos() { return static_cast<DatosLazoActivo&>(datos_); }

    // A suggestion just computed for this loop: the lasting members and the suggestion boxes
    // ("141,42 |_-45"); the second pair is left alone when `modulo2` is empty.
    void ponSugerencia(const QString& modulo1, const QString& angulo1, const QString& modulo2 = {},
                       const QString& angulo2 = {});

private:
    // Only a suggestion of this loop is ever copied: one computed in this opening, or the
    // stored one that the editor shows in the boxes.
    bool sugerenciaPropia_ = false;

    void intensidadSugerida();
    void usaIntensidadSugerida();
};

} // namespace zk
