#pragma once
// User profiles (*.usr) and index.usr: the path rule, the readers' steps, the writers' line
// orders and the index steps. No widgets here; the windows and commands build on it.
#include "model/estado.h"
#include "platform/mensajes.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>
#include <utility>

namespace zk::perfiles {

inline const QString kCabecera = QStringLiteral("Zelkran 2.0");
inline const QString kIndice = QStringLiteral("index.usr");
inline const QString kCarpeta = QStringLiteral("perfiles");
inline const QString kDefault = QStringLiteral("Default.usr");

// Keys as a reader recognises them, after lower-casing.
enum class Clave { xmax, xmin, ymax, ymin, gridh, gridv, incrgridh, incrgridv, alturaminima, incrx, incry };
std::optional<Clave> clave(const QString& claveMinusculas);

// The program folder with its trailing "/": LocalPath once the start-up has set it.
QString carpetaBase(const EstadoPrincipal& estado, const QString& carpetaPrograma);

// The folder the profiles' open and save dialogs start in: `base` + "perfiles", where a bare
// name saved is one the chooser finds, made when missing as the chooser's start makes it. When
// it cannot be made, the program folder, where the dialogs started before.
QString carpetaDialogos(const QString& base);

// Text of a chooser entry that stays inside perfiles/: not blank, no "/" or "\", no "..".
bool esNombreDePerfil(const QString& nombre);

// The path rule: blanks trimmed; a name that is not an absolute path goes into
// `base` + "perfiles/"; ".usr" appended unless it already ends so (letter case included).
// A relative name that could leave perfiles/ gives nullopt. The result is the path as
// formed; readers match its file name ignoring letter case.
std::optional<QString> rutaPerfil(const QString& fichero, const QString& base);

// ".usr" appended to the trimmed name unless it ends so (the save commands' rule).
QString conExtensionUsr(const QString& nombre);

// A grid step the axes painter can advance by: above 0, rounding (halves to even) to a
// whole number of metres from 1 to 32767.
bool esPasoDeGrid(float paso);

enum class Resultado {
    Completo,       // read to its end
    Rechazados,     // read to its end, but values the options dialog would refuse were not applied
    NombreNoValido, // a relative name that would leave perfiles/
    NoExiste,       // no regular file by that name
    Formato,        // empty, wrong header, or far too large for a profile
    Valores,        // a line without a comma, an unknown key or a value that does not convert
};

// A line of a profile as written, with its number in the file (the header is line 1).
struct LineaPerfil {
    int numero = 0;
    QString texto;
};

// Reads the file at `ruta` (a path already formed) and hands every line after the header to
// `aplica`, in file order; reading stops at the first line without a comma, with an
// unknown key, or whose value `aplica` refuses (returns false).
Resultado recorre(const QString& ruta,
                  const std::function<bool(Clave, const QString& valor, const LineaPerfil& linea)>& aplica);

// One key applied to the main window's state by the key table: bounds into both the design
// and the profile window, "incrx"/"incry" 5 when not above 0. False when the value does not
// convert; nothing is changed then. No bound is judged here.
bool aplica(Clave c, const QString& valor, EstadoPrincipal& estado);

// Reads and applies a profile named by `fichero` (path rule) and reports every failure:
// the two reading messages of the format (Spanish in every language), an invalid name or a
// missing file (by language). A value that the options dialog would refuse (past the field
// model's bounds, a grid step the painter cannot use, a window that is empty or inverted) is
// not applied: the setting keeps the value it had, reading goes on, and one message in the
// interface language names every such line and why; the file is left as it is. `mostrado`
// sees every key applied with the text the options dialog shows for it. `yaAvisados` keeps the
// messages of refused lines told so far: the same file read again with the same lines refused
// is not told twice (the profile chooser reads Default.usr at its start and again when it is
// chosen).
Resultado importa(const QString& fichero, const QString& base, EstadoPrincipal& estado, Mensajes& mensajes,
                  const std::function<void(Clave, const QString& texto)>& mostrado = {},
                  QStringList* yaAvisados = nullptr);

// A profile line whose value was not applied, and why.
struct Rechazo {
    LineaPerfil linea;
    QString razon;
};

// The one message of a reading (nothing for Completo). `rechazos`, in file order, are named
// for Rechazados, and after the invalid-values message for Valores.
void informa(Resultado r, const QString& fichero, const EstadoPrincipal& estado, Mensajes& mensajes,
             const QList<Rechazo>& rechazos = {});

// Line orders of the three writers.
QStringList lineasDefault();
// The values Default.usr is written with, into both windows and every setting: what the
// program holds before it reads any profile, so that a line a profile refuses keeps a value
// the options dialog takes.
void aplicaDefault(EstadoPrincipal& estado);
QStringList lineasGuardar(const EstadoPrincipal& estado);    // the options dialog's Guardar
QStringList lineasGrabaPerfil(const EstadoPrincipal& estado); // the main window's command
// Writes through a temporary file renamed into place; a failure is reported (critical) and
// leaves any old file as it was.
bool escribe(const QString& ruta, const QStringList& lineas, const EstadoPrincipal& estado, Mensajes& mensajes);

// index.usr, in the program folder.
QStringList leeIndice(const QString& base);
// The bare name of a saved profile: folders dropped, then everything from the first ".".
QString nombreDesnudo(const QString& ruta);
// Appends the bare name of `nombrePerfil` unless a trimmed line already equals it; a missing
// index is created again with "Default" first. False when the file could not be written.
bool actualizaIndice(const QString& base, const QString& nombrePerfil);

// Texts of status-bar panels 6 and 7 in the interface language.
std::pair<QString, QString> textosPanelesEjes(const EstadoPrincipal& estado);

} // namespace zk::perfiles
