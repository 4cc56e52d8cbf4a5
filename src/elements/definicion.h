#pragma once
#include "platform/lugar.h"
#include "platform/mensajes.h"

#include <QPainter>
#include <QString>

#include <functional>
#include <vector>

namespace zk {

class DialogoElemento;
class Elementos;

// The ten element dialogs share one shape; each is described by a table of these.

struct Texto {
    const char* es;        // nullptr (marco exterior): no such frame
    const char* en = nullptr; // nullptr: the same in both languages
    QString de(bool espanol) const { return QString::fromUtf8(espanol || !en ? es : en); }
};

struct Casilla {
    const char* nombre;   // "Text1", "text5", ...; nullptr: a separator line in place of a box
    Texto etiqueta;
    const char* defecto;  // already in the locale's form: "0,4"
};

struct Marco {
    Texto titulo;
    std::vector<Casilla> casillas;
    bool conLinea = false; // the line options "1" / "2" sit in this frame
    Texto etiquetaLinea{"Línea: ", "Line: "};
    int columnas = 1;      // boxes are laid out top to bottom, then in further columns
};

// One step of an Aceptar validation chain. The first failing step shows its message and
// stops, unless it is only a warning.
struct Paso {
    enum class Tipo {
        EnBlanco,     // a box has length 0
        ConPunto,     // a box contains "."
        NoNumerico,   // a box is not a number (with "." accepted when a point test follows)
        MenorQue,     // a box's number is below `limite`
        MenorQueMinimoPerfil, // a box's number is below the profile's minimum ground distance
        FueraDeLimite, // a box's number is past the field model's bound; the message names both
    };
    Tipo tipo;
    std::vector<const char*> cajas{}; // empty: every box of the dialog
    Texto mensaje;
    Icono iconoEs = Icono::Exclamacion;
    Icono iconoEn = Icono::Exclamacion;
    float limite = 0;
    bool aviso = false;      // shows its message and lets the chain go on
    bool aceptaPunto = false; // for NoNumerico: a "." is left to a later step
};

// Every box held to the field model's bound, refused as a non-number would be: after the
// number and "." checks, before any other.
inline Paso pasoLimites() { return {.tipo = Paso::Tipo::FueraDeLimite, .mensaje = {nullptr}}; }

struct DefinicionDialogo {
    const char* nombre;      // the window's name, e.g. "FormConductor"
    Texto titulo;
    Texto marcoExterior;     // es nullptr: picture and frames sit on the window itself
    Texto marcoEjemplo{nullptr, nullptr}; // nullptr: the picture stands in the outer frame
    std::vector<Marco> marcos;
    std::vector<Paso> cadena;
    bool mensajesSoloEspanol = false;
    // Draws the example picture of the element's geometry.
    std::function<void(QPainter&, const QRect&)> ejemplo;
    // Runs the insertion procedure in new-element mode.
    std::function<void(Elementos&)> inserta;
    // Some dialogs name their buttons otherwise.
    const char* nombreAceptar = "Command1";
    const char* nombreCancelar = "Command2";
    // Aceptar above Cancelar under the frames, instead of side by side at the bottom.
    bool botonesEnColumna = false;
    Lugar lugar = Lugar::SobreDueno;
};

} // namespace zk
