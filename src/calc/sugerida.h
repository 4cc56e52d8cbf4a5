#pragma once
// "I sugerida" of the active loop dialog: the line, the point and the loop written into
// calculos/, dornel.exe started there, its answer shown in the dialog.
#include "calculo.h"

#include "loops/formlazoactivo.h"
#include "loops/ventanas_lazos.h"

#include <QString>

#include <optional>

namespace zk {

// One answer line of Ioptima1.txt / Ioptima2.txt ("141.42;-0.785398"): the magnitude and the
// angle in degrees as the dialog shows them (decimal comma, 7 significant digits); nothing
// when it is not two numbers. The magnitude's value as the engine wrote it is kept too, since
// the bound is judged before it is rounded to what the dialog shows.
struct CorrienteSugerida {
    QString modulo, angulo;
    double moduloExacto = 0;
};
std::optional<CorrienteSugerida> leeCorrienteSugerida(const QString& linea);

// The whole exchange for the dialog `f`; every refusal or failure is told and leaves the
// dialog's suggestion as it was.
void calculaIntensidadSugerida(Calculo& calculo, VentanasLazos& v, FormLazoActivo& f);

} // namespace zk
