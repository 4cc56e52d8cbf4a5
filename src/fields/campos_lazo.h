#pragma once
#include "campos.h"
#include "limites.h"

#include "model/lazo.h"

#include <QString>

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

// The fields of a loop, one table per loop type: where the project file keeps each one,
// the record member, the box of the loop dialog, and how its text becomes the member. The
// writer, the reader, the loop dialogs' insertion and the editor all go by these tables.
namespace zk::campos {

// The most a loop box takes: with every box full a loop's line stays within what opening a
// project reads.
constexpr int kLargoCaja = 1000;

enum class Clase : std::uint8_t {
    Numero,       // a number kept as text in the locale's shortest form: "12,50" gives "12,5"
    Flotante,     // a float; an empty box gives 0 (the suggestion point)
    Compensacion, // a float; a box holding "N/A" gives 0
    Positivo,     // kept as typed, a number above 0: the field engine divides by it
    Sugerida,     // kept as typed; empty gives "N/A"
    Texto,        // kept as typed
    Tipo,         // `pasivo`, the Boolean word that chooses the layout
    Modo,         // `compensacionPorFactor`: a Boolean word, the dialog's Option2
};

// Where a text comes from, which decides how strictly it is taken.
enum class Via : std::uint8_t {
    Fichero,   // a line of a project file
    Insercion, // a new loop's dialog: numbers normalised, "N/A" and empty boxes allowed
    Edicion,   // the editor's write-back: texts exactly as typed, floats must convert
};

// How the reader shortens a number of the conductor and tower fields before it takes it,
// as the 2-conductor layout has always stored them.
enum class Acorta : std::uint8_t { Nunca, ConDos, Siempre };

struct CampoLazo {
    Clase clase;
    QString Lazo::*texto = nullptr;
    float Lazo::*flotante = nullptr;
    const char* caja = nullptr;       // the box (by reactances, for a compensation)
    const char* cajaFactor = nullptr; // a compensation's box by factors
    int desde = 2, hasta = 4;         // the loops that have it, by their conductors
    int desdeEnFichero = 0;           // 0: as `desde`; the fewest conductors whose line holds it
    Acorta acorta = Acorta::Nunca;
    Limite limite = Limite::Ninguno;  // a number's bound; a tower height that is no number has none

    // The conductor and tower names: texts, whatever they look like.
    bool esNombre() const { return texto == &Lazo::nombreConductor || texto == &Lazo::nombrePoste; }
    bool tiene(int conductores) const { return conductores >= desde && conductores <= hasta; }
    bool enFichero(int conductores) const
    {
        return tiene(conductores) && conductores >= (desdeEnFichero ? desdeEnFichero : desde);
    }
};

// Every field of a passive or an active loop in the order of its line: the points, the type
// word, the type's own fields, the eight conductor and tower fields. Field 0 of the line,
// the number of conductors, comes before them all.
const std::vector<CampoLazo>& tablaLazo(bool pasivo);

// Takes the text into the loop's member; false when the text is refused (from a file, also
// a number past its bound: the dialogs refuse those before they read their boxes).
bool leeCampo(const CampoLazo& c, Lazo& l, const QString& texto, Via via);
// The member as a line or a box shows it (Tipo and Modo excepted).
QString textoCampo(const CampoLazo& c, const Lazo& l);

// A conductor or tower field as the reader takes it from a line of a loop of n conductors.
QString acortado(const CampoLazo& c, int conductores, const QString& texto);

// The loop that a loop dialog's boxes describe: `texto` gives a box's text, `porFactor` is
// the compensation option of a passive loop. Fields the loop has are taken in the order of
// the table; the first one refused ends the reading and is named. Fields it lacks keep
// `base`'s values (a new loop starts empty; the editor passes the loop it edits).
struct LazoLeido {
    Lazo lazo;
    std::optional<Rechazo> rechazo;
};
LazoLeido lazoDeCajas(bool pasivo, int conductores, bool porFactor, const std::function<QString(const char*)>& texto,
                      Via via, Lazo base = {});

} // namespace zk::campos
