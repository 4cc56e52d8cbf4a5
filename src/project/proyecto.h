#pragma once
#include "lectura.h"

#include "app/nucleo.h"
#include "app/principal.h"

#include <QString>

namespace zk {

// The project commands of the main window: Save, Save As and Open of *.zpr files.
class Proyecto {
public:
    Proyecto(Nucleo& nucleo, Principal& principal) : s_(nucleo), principal_(principal) {}
    Proyecto(const Proyecto&) = delete;
    Proyecto& operator=(const Proyecto&) = delete;

    // Save: to `ficheroActual` when it holds a name, else Save As.
    void guardar();
    // Save As: the save dialog, then grabaProyecto with the name chosen ("" when cancelled).
    void guardarComo();
    // Open: the open dialog, then abre with the file chosen; a cancel changes nothing.
    void abreProyecto();

    // Writes the whole design to `fichero` through a temporary file, so a failed write
    // leaves an old file whole. Only what opening takes back is written: a line or a file
    // past the reader's bounds is refused, and characters the file's code page lacks are
    // named and saved only when the user agrees. Says why and returns false when nothing
    // was saved.
    bool grabaProyecto(const QString& fichero);
    // Replaces the design by the project in `fichero`, its lines read into records and
    // inserted as the dialogs would have inserted them. A file that cannot be a project, or
    // holds more than the design takes, is refused with a message before anything is
    // cleared; lines that cannot be read are skipped and named once. True when replaced.
    bool abre(const QString& fichero);

    // No project of the system comes near this; a larger file is not read, nor written.
    static constexpr qint64 kTamanoMaximo = 16 * 1024 * 1024;

private:
    // Why `fichero` cannot be opened as a project, or "" with its lines in `lineas`.
    QString compruebaFichero(const QString& fichero, QStringList& lineas) const;
    // Why the lines would not open again, or "".
    QString noSeAbriria(const QStringList& lineas) const;
    // Whether the lines may be written: true when every character fits the code page or the
    // user agrees to lose those that do not.
    bool aceptaPerdidas(const QStringList& lineas) const;

    Nucleo& s_;
    Principal& principal_;
};

} // namespace zk
