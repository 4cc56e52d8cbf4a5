#pragma once
#include "contexto.h"

#include <cstdint>
#include <vector>

namespace zk {

// Deletes the elements or the loops under a canvas point, keeping every array dense, every
// indice equal to its position and the ids running from 1 to ultimoId.
class Borrado {
public:
    explicit Borrado(ContextoEdicion c) : c_(c) {}

    // Every element whose rectangle holds the point, when the pixel there is black, after one
    // question. Returns how many were selected (also when the user declines). Redraws.
    int borraElementos(double x, double y);
    // Every loop with a conductor closer than 150 twips, each after its own question.
    void borraLazo(double x, double y);

    // The popup's Borrar: loops on a loop colour, elements on black, nothing on anything else.
    void borraBajoPunto(double x, double y);
    // The Delete key: elements on black only; loops are never deleted from the keyboard.
    void teclaSuprimir(double x, double y);

private:
    static bool contiene(const Rectangulo& r, float xm, float ym);

    ContextoEdicion c_;
};

} // namespace zk
