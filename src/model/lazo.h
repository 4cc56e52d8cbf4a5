#pragma once
#include <QString>

#include <cstdint>

namespace zk {

// One mitigation loop. Coordinates, currents and catalogue data are kept as the texts the
// dialogs hold (numbers in the locale's form); a point the loop lacks is "".
struct Lazo {
    bool pasivo = true;
    int numConductores = 0; // 2, 3 or 4
    std::int16_t indice = 0;
    std::int16_t id = 0;
    QString x1, x2, x3, x4;
    QString y1, y2, y3, y4;
    QString intensidad1, intensidad2;
    QString fase1, fase2;
    float compensacion1 = 0;
    float compensacion2 = 0;
    float compensacion3 = 0;
    float xPunto = 0;
    float yPunto = 0;
    QString intensidad1Sugerida, intensidad2Sugerida;
    bool compensacionPorFactor = false;
    bool optimizado = false;
    QString nombreConductor;
    QString resistencia;
    QString rgm;
    QString costeConductor;
    QString nombrePoste;
    QString alturaPoste;
    QString costePoste;
    bool considerado = false;
    QString longitud;

    // 2, 3 or 4; 0 for a loop of no size the system knows.
    int conductores() const { return numConductores >= 2 && numConductores <= 4 ? numConductores : 0; }
};

} // namespace zk
