#pragma once

class QWidget;

namespace zk::campo {

// Has `ventana`, about to be shown as an icon, stand centred on its screen's free area by its
// whole frame, cut to the size that fits there, by the frame the window manager puts it in as it
// maps the icon: left where the window manager maps it, it comes back from its icon wherever the
// window system's defaults put it, under some window managers with its title bar above the
// screen. Placed while still an icon, it is never seen elsewhere.
void colocaEnPantalla(QWidget& ventana);

} // namespace zk::campo
