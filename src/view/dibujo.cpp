#include "dibujo.h"

namespace zk {

double Dibujo::xMetros(double xc) const { return t_.escala == 0 ? estado_.xminima : estado_.xminima + xc / t_.escala; }
double Dibujo::yMetros(double yc) const { return t_.escala == 0 ? 0 : (t_.fraccionSuelo * lienzo_.altoTwips() - yc) / t_.escala; }

// Placeholders until the painters land; each lives in its own file.
void Dibujo::dibujaTodo() {}
void Dibujo::ajustaVentana() {}
void Dibujo::dibujaEjes() {}
void Dibujo::dibujaZonasProhibidas() {}
void Dibujo::dibujaElementos() {}
void Dibujo::compruebaSolapes() {}
void Dibujo::dibujaLazos() {}
void Dibujo::pintaFondoYSuelo() {}

} // namespace zk
