#pragma once
#include <QMargins>
#include <QRect>

class QWidget;

namespace zk {

// Where a window stands each time it is shown.
enum class Lugar {
    SobreDueno,     // centred on the window it is opened from
    CentroPantalla, // centred on the screen
};

// What the user sees `ventana` take, frame included. One not shown yet but already set to
// maximised (or full screen) will take its screen's free area (or the whole screen).
QRect zonaVista(const QWidget& ventana);

// The top-left corner that centres a frame of `marco` on `zona`, moved inside `pantalla`
// where it fits there.
QPoint centrado(QSize marco, const QRect& zona, const QRect& pantalla);

// Moves `ventana`, about to be shown, where `lugar` puts it: centred on `dueno` (on the
// screen when there is none) or on the screen, and kept on the screen. Its frame counts: one
// not framed yet is taken to get its owner's frame (or the last one seen) and is placed again
// once the window manager has framed it.
void coloca(QWidget& ventana, Lugar lugar, const QWidget* dueno);

} // namespace zk
