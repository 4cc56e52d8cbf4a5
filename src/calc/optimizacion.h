#pragma once
// Automatic design of a passive loop: SelLazo's Aceptar in automatic mode writes the problem
// (optimizar.txt) and the forbidden circles, starts calculos/lazopt.exe with the candidate
// files of the pickers, and turns its answer (optimo.txt, then lazocond.txt) into a new loop.
#include "calculo.h"

#include "loops/ventanas_lazos.h"
#include "model/lazo.h"

#include <QString>
#include <QStringList>

#include <optional>

namespace zk {

// The line check: false when line 1 or line 2 has exactly one phase, or there is none.
bool lineasCorrectas(const Modelo& modelo);

// The lines of optimizar.txt, numbers with the decimal comma.
QStringList lineasOptimizar(const Modelo& modelo, const ListaFases& fases, std::int16_t frecuencia);
// The forbidden circle of every phase sub-conductor, one "x;y;diameter;" a line.
QStringList lineasCirculos(const Modelo& modelo);

// The new passive loop of an answer's first line; nothing when a separator is missing, the
// kind is not 2, 3 or 4, or a value does not convert. No id is given here.
std::optional<Lazo> leeOptimo(const QString& linea);

// The whole exchange; SelLazo is closed at the end whatever happens, every outcome but the
// loop being added is told, and the design changes only when the loop is added.
void optimizaLazo(Calculo& calculo, VentanasLazos& v);

} // namespace zk
