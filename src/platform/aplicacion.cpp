#include "aplicacion.h"

#include <clocale>

namespace zk {

void numerosEnC() { std::setlocale(LC_NUMERIC, "C"); }

Aplicacion::Aplicacion(int& argc, char** argv) : QApplication(argc, argv) { numerosEnC(); }

} // namespace zk
