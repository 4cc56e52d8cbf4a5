#pragma once
// The bounded wait for a program's result files: polls every 100 ms with the interface
// painted, shows its progress with a Cancel button, watches the process and gives up after
// a time-out. What to tell the user is the caller's: the wait only says how it ended.
#include "procesos.h"

#include <QString>
#include <QWidget>

#include <functional>
#include <memory>
#include <optional>

namespace zk {

struct PeticionEspera {
    std::shared_ptr<Proceso> proceso; // null: nothing was started, the wait fails at once
    std::function<bool()> listo;      // the results are complete
    QString titulo;                   // the progress window's caption and text; no caption, no window
    QString texto;
    QString textoCancelar;
    int limiteMs = 60000;
    // Asked at every poll besides the window's own Cancel; true gives up.
    std::function<bool()> cancelado;
    // The program's one-line reason for a failure, read when it ended without results.
    QString archivoMotivo;
    // How far the program is, 0 to 1, asked at every poll; nothing while it has not said.
    // The bar shows that share, and is full when the results come; without it, and until the
    // program first says, the bar is busy: the time limit says nothing of the work.
    std::function<std::optional<double>()> avance;
};

struct FinEsperaMotor {
    enum class Tipo { Listo, Fallido, Cancelado, Agotado };
    Tipo tipo = Tipo::Fallido;
    QString motivo; // Fallido: the first non-blank line of archivoMotivo, "" when there is none
};

FinEsperaMotor esperaMotor(const PeticionEspera& peticion);

// Shows a window of its own wait, not modally, active, and returns once it has been painted:
// a program started next may answer before the window manager has put the window up, and a
// window shown only for that time would be an empty frame.
void muestraPintada(QWidget& ventana);

inline constexpr int kPasoEsperaMs = 100;
// The bar's steps for a program that says how far it is.
inline constexpr int kPasosAvance = 1000;

} // namespace zk
