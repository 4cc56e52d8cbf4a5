#pragma once
// The options dialog's tests of the settings a profile holds, one judgement for the dialog's
// boxes and for the profile readers, which apply a profile without the dialog: a window past
// the field model's bounds, inverted, or a grid step the painter cannot use would leave no
// drawing.
#include "perfiles.h"

#include <QString>

#include <optional>

namespace zk::perfiles {

// What a setting's number fails, in the order the dialog's Aceptar tests (after blanks and
// numbers): the bound, the range, a grid step not above 0, a grid step the painter cannot use.
enum class Fallo { Limite, Rango, GridPositivo, GridUtil };

// The name of a bounded setting's box as the dialog labels it, without its " :"
// ("Xmax (m.)"); the window bounds and the minimum distance only.
QString nombreCaja(Clave c, bool espanol);

// The dialog's test of one setting's number on its own, its pair apart: the bound on the
// text's exact value, then the sign or step the setting needs. `texto` is a number.
std::optional<Fallo> pruebaValor(Clave c, const QString& texto);

// A window the dialog takes: its maximum above its minimum, as 32-bit floats.
bool rangoLogico(float minimo, float maximo);

// The dialog's refusal for a failure of the setting `c`, in the interface language where the
// dialog speaks it.
QString mensajeFallo(Fallo f, Clave c, bool espanol);

// Why a profile line's value was not applied, in the interface language.
QString razonFallo(Fallo f, Clave c, bool espanol);
// Why the lines of a window pair were not applied.
QString razonVentana(Clave minimo, float valorMinimo, Clave maximo, float valorMaximo, bool espanol);

} // namespace zk::perfiles
