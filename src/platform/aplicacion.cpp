#include "aplicacion.h"

#include <clocale>

namespace zk {

void numerosDeC() { std::setlocale(LC_NUMERIC, "C"); }

Aplicacion::Aplicacion(int& argc, char** argv) : QApplication(argc, argv) { numerosDeC(); }

} // namespace zk
