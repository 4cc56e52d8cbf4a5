#pragma once
#include "ordenes.h"

#include <QIcon>
#include <vector>

namespace zk {

// One toolbar button: its tool tips (as the window starts, after the Spanish switch, after
// the English one; nullptr where a switch leaves it alone) and its command.
struct Boton {
    int numero;
    const char* formulario; // nullptr: separator
    const char* espanol;
    const char* ingles;
    Orden orden;
};
const std::vector<Boton>& tablaBotones();

// The toolbar's pictures, painted so that each tells its command at a glance.
QIcon iconoBoton(int numero);

} // namespace zk
