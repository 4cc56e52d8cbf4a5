#pragma once
// One exchange with an engine that answers through files: the stale answers deleted, the
// program started, the bounded wait, and the user told of every way it can end badly.
#include "model/estado.h"
#include "platform/espera.h"
#include "platform/plataforma.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <optional>

namespace zk {

// What the engine does, in the messages' sentences ("el cálculo de la intensidad sugerida",
// "the suggested current calculation") and in the progress window ("Calculando …").
struct NombreMotor {
    QString es, en;
    QString esperaEs, esperaEn;
};

// The share of its work an engine says it has done: the first line of its progress file, a
// number from 0 to 1 with "." or "," as decimal mark; nothing while there is no such line.
std::optional<double> leeAvance(const QString& ruta);

class Intercambio {
public:
    Intercambio(Plataforma& plataforma, const EstadoPrincipal& estado, NombreMotor nombre, int limiteMs);

    // Deletes each file (and its ".tmp") that exists; false, the user told, when one stays.
    bool borra(const QStringList& rutas);
    // Writes `lineas` (Windows-1252, CR LF), deleting the old file first; false, told, on failure.
    bool escribe(const QString& ruta, const QStringList& lineas);
    // Starts `programa` with `argumentos` in `carpeta`, then waits until `listo`; true when
    // it answered. Every other end is told, with the engine's own reason from `motivo`.
    bool ejecuta(const QString& programa, const QStringList& argumentos, const QString& carpeta,
                 std::function<bool()> listo, const QString& motivo);
    // A first line that does not say what it should.
    void avisaRespuesta(const QString& ruta, const QString& linea);

    std::function<bool()> cancelado; // for tests: asked at every poll
    // Where the engine tells how far it is (leeAvance); empty: it does not, the bar is busy.
    QString archivoAvance;

private:
    void critico(const QString& es, const QString& en);

    Plataforma& plataforma_;
    const EstadoPrincipal& estado_;
    NombreMotor nombre_;
    int limiteMs_;
};

} // namespace zk
