#pragma once
#include "aciertos.h"

#include "elements/elementos.h"
#include "loops/ventanas_lazos.h"
#include "model/estado.h"
#include "model/modelo.h"
#include "platform/plataforma.h"
#include "view/dibujo.h"

namespace zk {

// What the editor and the deleters work on.
struct ContextoEdicion {
    Plataforma& plataforma;
    Modelo& modelo;
    EstadoPrincipal& estado;
    Transformacion& transformacion;
    Dibujo& dibujo;
    Elementos& elementos;
    VentanasLazos& lazos;

    // A canvas point in twips from the top left, with the transform in force now.
    PuntoLienzo punto(double x, double y) const
    {
        return {x, double(transformacion.fraccionSuelo) * dibujo.lienzo().altoTwips() - y, estado.xminima,
                transformacion.escala};
    }
};

} // namespace zk
