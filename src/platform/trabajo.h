#pragma once
// Long work off the GUI thread: while it runs the windows are painted and the timers run,
// but no command can be given, so nothing the work reads changes under it.
#include <QWidget>

#include <atomic>
#include <functional>

namespace zk {

// Runs `trabajo` on a thread of its own and returns once it has ended. Meanwhile the only
// input taken is that of `atendida` (the wait window), and no other window can be closed;
// what the user does elsewhere is dropped, not kept for later. `cancelado`, asked on this
// thread at every poll, raises the flag `trabajo` is given and looks at when it can.
void trabajaAparte(const std::function<void(const std::atomic<bool>& parar)>& trabajo,
                   const std::function<bool()>& cancelado, const QWidget* atendida);

// Hides `ventana` and has the window system take it off the screen now, not once the
// program next waits for events: a box or a program shown next would come while it stands.
void quitaDePantalla(QWidget& ventana);

} // namespace zk
