#pragma once
#include <QPointer>
#include <QWidget>

namespace zk {

class TraduccionQt;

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

// The program's main window: the first QMainWindow on the screen, if any.
QWidget* ventanaPrincipal();

// Puts a window about to be shown where it asks to stand (lugarDe), its owner the one
// duenoDeCaja gives: the same place at every show, whatever the design behind it holds.
void colocaParaMostrar(QWidget& ventana, QWidget* duenoPorDefecto);

// What every modal show does before the window appears: it is made modal, fitted to its
// layout and placed (colocaParaMostrar).
void preparaModal(QWidget& ventana, QWidget* duenoPorDefecto);

class ModalesQt : public Modales {
public:
    void muestra(QWidget& ventana) override;
    // The owner of a window shown while no other is: the main window.
    void setPadre(QWidget* padre) { padre_ = padre; }
    // Qt's own texts in the window (an edit box's menu) follow the interface language.
    TraduccionQt* traduccion = nullptr;

private:
    QPointer<QWidget> padre_;
};

} // namespace zk
