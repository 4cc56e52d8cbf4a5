/*
 * Builds the Qt application, then restores numeric formatting and passes itself to
 * colocaCadaDialogo.
 */
#include "aplicacion.h"

#include "lugar.h"

#include <clocale>

namespace zk {

void numerosEnC() { std::setlocale(LC_NUMERIC, "C"); }

Aplicacion::Aplicacion(int& argc, char** argv) : QApplication(argc, argv)
{
    numerosEnC();
    colocaCadaDialogo(*this);
}

} // namespace zk
