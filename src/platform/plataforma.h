#pragma once
#include "dialogos_comunes.h"
#include "mensajes.h"
#include "modales.h"
#include "procesos.h"

#include <QString>

namespace zk {

// What the rest of the system knows of the platform: handed down by value of references,
// so tests can put recorders and scripts in its place.
struct Plataforma {
    Mensajes& mensajes;
    Modales& modales;
    DialogosComunes& dialogos;
    Procesos& procesos;
    QString carpetaPrograma; // absolute, without a trailing separator

    QString ruta(const QString& relativa) const { return carpetaPrograma + QLatin1Char('/') + relativa; }
};

} // namespace zk
