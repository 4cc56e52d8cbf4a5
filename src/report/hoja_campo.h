#pragma once
#include "libro.h"
#include "resultados.h"

#include <QStringList>

// The field sheet: the profile of campo.txt and fa.txt in columns A to E, the B chart and the
// FA chart beside it.
namespace zk::informe {

// Axis bounds: the first of inicio, inicio - paso, inicio - 2 paso ... strictly below v, and
// the first of inicio, inicio + paso ... strictly above v; worked out at once, not stepped.
double bajoDe(double v, double inicio, double paso);
double sobreDe(double v, double inicio, double paso);

struct RangoFa {
    double minimo = 500, maximo = 0; // the smallest and largest FA read
};

// Adds the sheet to `libro` and makes it the active one. `avisos` gets a line for what could
// not be read or did not fit.
void escribeHojaCampo(Libro& libro, bool espanol, const Resultado& campo, const Resultado& fa, RangoFa& rangoFa,
                      QStringList& avisos);

// The last data row a sheet can hold.
inline constexpr int kUltimaFila = 1048576;

} // namespace zk::informe
