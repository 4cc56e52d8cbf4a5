#pragma once
// What the window manager says of a window's frame, for the system's windows and the field
// engine's results window alike.
#include <QMargins>
#include <QRect>

#include <functional>
#include <optional>

class QWidget;

namespace zk {

// The frame the window manager will draw round `ventana`, a top-level window it has not framed
// yet, asked of the window manager itself before the window is mapped: a guess from another
// window's frame misses where a window of another kind (resizable, say) gets another frame,
// and the window would show first at the wrong place. Nothing where no X11 window manager
// answers that question within a moment.
std::optional<QMargins> marcoAnunciado(QWidget& ventana);

// The frame the window manager last said it draws round `ventana`, read from the window
// system at once: Qt's own account of it can lag behind a change of state (a restored
// window's borders) or, where the window manager says nothing, behind its framing the window
// (Qt looks again only once the window is moved or sized), and a window centred on that account
// stands off its owner's middle. Where the window manager says nothing, the frame it drew round
// the window as the window system has it. Nothing for a window not made yet or not framed, or
// where there is no X11.
std::optional<QMargins> marcoDicho(const QWidget& ventana);

// Calls `haz` once the window manager has taken `ventana`, a top-level window, in: framed and
// placed it, and said so in its state (WM_STATE), as it does for one mapped as an icon too, so
// that the window can be placed by its frame (marcoDicho) before the user can restore it. Never
// where there is no X11 or no window manager.
void alGestionarse(QWidget& ventana, std::function<void()> haz);

// Puts the client area of `ventana`, which the window manager keeps as an icon, at `cliente`,
// where it comes back once restored: asked of the window system itself, since Qt restores a
// minimised window it is asked to move. Nothing where there is no X11.
void colocaIcono(QWidget& ventana, const QRect& cliente);

// Whether the window manager maximises a window asked to be: one that says it cannot (twm, which
// lists no maximised state among the ones it keeps) leaves it at the size it was given. Taken to
// maximise where no X11 window manager manages the screen to say.
bool maximizaElGestor();

// Has the window system carry out every request made so far: a window hidden is then off the
// screen before what comes next shows. Nothing where there is no X11.
void sincronizaConElServidor();

} // namespace zk
