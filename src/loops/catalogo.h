#pragma once
#include <QString>
#include <QStringList>

#include <vector>

// The conductor and tower catalogues: ";"-separated text files whose first line holds the
// column titles and every further line one item, up to the first empty line. The second
// line fixes the number of separators for the whole file. Field texts stay texts: what the
// pickers show and pass on is what the file holds.
namespace zk::catalogo {

enum class Tipo { Conductores, Postes };

// Grid columns (1-based, as the file's fields) that the system uses.
namespace campo {
constexpr int kNombre = 1;      // both: conductor name, tower type
constexpr int kResistencia = 2; // ohm/km
constexpr int kRgm = 4;         // geometric mean radius, m
constexpr int kCoste = 7;       // per km
constexpr int kAltura = 2;      // tower height, m
constexpr int kPrecio = 5;      // price of one tower
} // namespace campo

// Fewest fields a catalogue of the kind needs: the highest field the system reads.
int camposMinimos(Tipo tipo);

// Rows of the picker's grid are 16-bit: the title row and at most this many items.
constexpr int kMaxElementos = 32766;
// A file larger than this cannot be a catalogue of at most kMaxElementos lines.
constexpr qint64 kMaxBytes = 16 * 1024 * 1024;
// Fields of a line: real catalogues have about a dozen. The grid has a column per field, and
// a much wider one would freeze the picker.
constexpr int kMaxCampos = 64;

struct Catalogo {
    int separadores = 0;            // S: every item line holds S ";" and S + 1 fields
    QStringList titulos;            // S + 1 texts, trimmed
    std::vector<QStringList> items; // S + 1 texts each: 1..S trimmed, the last one as written
};

enum class Fallo {
    Ninguno,
    NoExiste,
    NoSeLee,     // a folder, unreadable, or too large
    SinElementos, // no title line, or no item line that could be used
    PocosCampos, // the first item line has fewer fields than the kind needs
    DemasiadosCampos, // the first item line has more than kMaxCampos fields
};

struct Lectura {
    Fallo fallo = Fallo::Ninguno;
    Catalogo catalogo;
    int camposPrimerItem = 0; // fields of line 2 (for PocosCampos, DemasiadosCampos)
    // Item lines left out, by reason.
    int conCamposMal = 0; // a number of ";" other than line 2's
    int conPunto = 0;     // a number the system reads written with "." as decimal mark
    int conValorMal = 0;  // such a number missing, not a number, or out of range
    int sinLeer = 0;      // past the grid's row limit

    int omitidas() const { return conCamposMal + conPunto + conValorMal + sinLeer; }
    bool valida() const { return fallo == Fallo::Ninguno; }
};

// Splits the lines of a catalogue file (ends already removed) and keeps the items that the
// system can use: for conductors a resistance and a geometric mean radius above 0 and a cost
// of 0 or more; for towers a height above 0 and a price of 0 or more, every one a number
// with the decimal comma. Anything else is left out and counted.
Lectura analiza(const QStringList& lineas, Tipo tipo);

// Reads and analyses a file (Windows-1252 or UTF-8 with BOM, CR LF or LF).
Lectura lee(const QString& ruta, Tipo tipo);

// What to tell the user about a reading, in the interface language; empty when the file was
// read whole. A failed reading is told as a fault of the file, left-out lines as a warning.
QString mensaje(const Lectura& lectura, const QString& ruta, Tipo tipo, bool espanol);

// A catalogue name without a folder lives in the program folder's database/; a path of its
// own (absolute, or with a drive as Windows users write it) is used as given.
QString ruta(const QString& nombre, const QString& carpetaPrograma);

// The texts in which a chosen item travels to the loop dialogs. `fila` holds the grid
// columns 1 .. S + 1 (fila[0] is column 1).
// CadenaConductor: columns 1, 2, 4, 7 -> "name;R;rgm;cost:".
QString cadenaConductor(const QStringList& fila);
// CadenaPoste: columns 1, 2, 5 -> "type;height;price:".
QString cadenaPoste(const QStringList& fila);
// One line of the optimiser's candidate files: columns 1, 2, 4 (conductors) or 1, 2, 5
// (towers), each followed by ";".
QString lineaCandidato(const QStringList& fila, Tipo tipo);

// Splits a catalogue text into `campos` fields: each field but the last ends at the next
// ";", the last at the first ":" after its start (or at the end of the text); every field is
// trimmed. Missing separators leave the later fields empty, never shift text into them.
QStringList parteCadena(const QString& cadena, int campos);

struct DatosConductor {
    QString nombre, resistencia, rgm, coste;
};
struct DatosPoste {
    QString nombre, altura, precio;
};
DatosConductor parteConductor(const QString& cadenaConductor);
DatosPoste partePoste(const QString& cadenaPoste);

} // namespace zk::catalogo
