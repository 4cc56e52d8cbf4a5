#pragma once
#include "marco/centrado.h"

#include <QMargins>
#include <QPointer>
#include <QRect>
#include <QWidget>

#include <utility>

namespace zk {

// Where a window stands each time it is shown.
enum class Lugar {
    SobreDueno,     // centred on the window it is opened from
    CentroPantalla, // centred on the screen
};

// What the user sees `ventana` take, frame included. One not shown yet but already set to
// maximised (or full screen) will take its screen's free area (or the whole screen).
QRect zonaVista(const QWidget& ventana);

// Moves `ventana`, about to be shown, where `lugar` puts it: centred on `dueno` (on the
// screen when there is none) or on the screen, and kept on the screen. Its frame counts: one
// not framed yet is taken to get its owner's frame (or the last one seen) and is placed again
// once the window manager has framed it. Wherever it stands, `dueno` owns it: the window
// manager keeps it over that window and minimises it with it.
void coloca(QWidget& ventana, Lugar lugar, const QWidget* dueno);

// Places the dialogs Qt opens of its own (the file dialog's question before it overwrites a
// file, the printer dialog and its own boxes), which no code of the system places: centred on
// the window each belongs to, just before its window is mapped, when it has its own size and
// no frame of it has been on the screen yet. Installed once, by the application object.
void colocaCadaDialogo(QObject& aplicacion);

// Shows `ventana` maximised. Restored, it fills the screen's free area with its frame, as it
// does where no window manager maximises it.
void muestraMaximizada(QWidget& ventana);

// A Qt window that takes its size only as it is shown (a message box, a progress window),
// placed by `coloca` once that size is known: Qt's own centring uses the size it had before
// and guesses the frame, which leaves it well above its owner's middle.
template <class Ventana>
class Colocada : public Ventana {
public:
    template <class... Argumentos>
    Colocada(Lugar lugar, const QWidget* dueno, Argumentos&&... argumentos)
        : Ventana(std::forward<Argumentos>(argumentos)...), lugar_(lugar), dueno_(dueno)
    {
    }

protected:
    void showEvent(QShowEvent* e) override
    {
        Ventana::showEvent(e);
        coloca(*this, lugar_, dueno_ ? dueno_.data() : this->parentWidget());
    }

private:
    Lugar lugar_;
    QPointer<const QWidget> dueno_;
};

} // namespace zk
