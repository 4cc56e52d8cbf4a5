#pragma once
#include <QWidget>

#include <functional>
#include <optional>

namespace zk {

class TraduccionQt;

// Where a window goes: its top-left corner on the screen for its size, or nothing to let it
// take its usual place.
using Colocador = std::function<std::optional<QPoint>(const QSize&)>;

// Every modal show goes through here: on screen it runs the window's event loop; in tests a
// script fills the window's controls and presses its buttons instead.
class Modales {
public:
    virtual ~Modales() = default;
    // Returns when the window has been hidden or destroyed.
    virtual void muestra(QWidget& ventana) = 0;
};

// The owner of a box shown now: the innermost modal window on screen, else `porDefecto`. A
// box owned by the main window would lift the main window over the modal windows the box
// stands on.
QWidget* duenoDeCaja(QWidget* porDefecto);

class ModalesQt : public Modales {
public:
    void muestra(QWidget& ventana) override;
    // Where a window goes (its top-left corner on the screen), given its size; without an
    // answer one without an owner is centred on the active window or the screen, one with an
    // owner on its owner.
    Colocador coloca;
    // Qt's own texts in the window (an edit box's menu) follow the interface language.
    TraduccionQt* traduccion = nullptr;
};

} // namespace zk
