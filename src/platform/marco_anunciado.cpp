#include "marco_anunciado.h"

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QWidget>

#ifdef ZK_CON_X11
#include <X11/Xatom.h>
#include <X11/Xlib.h>

#include <algorithm>
#include <chrono>
#include <cstring>
#include <thread>
#include <vector>
#endif

namespace zk {

#ifdef ZK_CON_X11
namespace {

// A window manager answers in a few milliseconds, on a busy machine in a few hundred; one that
// has said it answers and does not is not waited for longer. Given up on too soon, the window
// would show first at a guessed place.
constexpr int kLimiteMs = 2000;

// A property of 32-bit items, as the window system keeps it.
std::vector<long> propiedad(Display* d, Window w, Atom nombre, Atom tipo)
{
    Atom real = 0;
    int formato = 0;
    unsigned long n = 0, resto = 0;
    unsigned char* datos = nullptr;
    std::vector<long> r;
    if (XGetWindowProperty(d, w, nombre, 0, 4096, False, tipo, &real, &formato, &n, &resto, &datos) == Success &&
        datos && formato == 32)
        r.assign(reinterpret_cast<const long*>(datos), reinterpret_cast<const long*>(datos) + n);
    if (datos) XFree(datos);
    return r;
}

std::optional<QMargins> extension(Display* d, Window w, Atom nombre)
{
    const std::vector<long> e = propiedad(d, w, nombre, XA_CARDINAL); // left, right, top, bottom
    if (e.size() != 4) return std::nullopt;
    return QMargins(int(e[0]), int(e[2]), int(e[1]), int(e[3]));
}

bool admite(Display* d, Atom peticion)
{
    const std::vector<long> a = propiedad(d, DefaultRootWindow(d), XInternAtom(d, "_NET_SUPPORTED", False), XA_ATOM);
    return std::find(a.begin(), a.end(), long(peticion)) != a.end();
}

} // namespace

std::optional<QMargins> marcoAnunciado(QWidget& ventana)
{
    auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    Display* d = x11 ? x11->display() : nullptr;
    if (!d || !ventana.isWindow()) return std::nullopt;
    const Atom peticion = XInternAtom(d, "_NET_REQUEST_FRAME_EXTENTS", False);
    const Atom nombre = XInternAtom(d, "_NET_FRAME_EXTENTS", False);
    if (!admite(d, peticion)) return std::nullopt;
    // Made now, with the type, decorations and size hints the window manager judges by.
    const Window w = Window(ventana.winId());
    XDeleteProperty(d, w, nombre);
    XEvent e;
    std::memset(&e, 0, sizeof e);
    e.xclient.type = ClientMessage;
    e.xclient.window = w;
    e.xclient.message_type = peticion;
    e.xclient.format = 32;
    XSendEvent(d, DefaultRootWindow(d), False, SubstructureRedirectMask | SubstructureNotifyMask, &e);
    XFlush(d);
    QElapsedTimer reloj;
    reloj.start();
    for (;;) {
        XSync(d, False);
        if (const auto m = extension(d, w, nombre)) return m;
        if (reloj.elapsed() > kLimiteMs) return std::nullopt;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
}

std::optional<QMargins> marcoDicho(const QWidget& ventana)
{
    auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    Display* d = x11 ? x11->display() : nullptr;
    if (!d || !ventana.isWindow() || !ventana.testAttribute(Qt::WA_WState_Created)) return std::nullopt;
    return extension(d, Window(ventana.internalWinId()), XInternAtom(d, "_NET_FRAME_EXTENTS", False));
}

#else

std::optional<QMargins> marcoAnunciado(QWidget&) { return std::nullopt; }
std::optional<QMargins> marcoDicho(const QWidget&) { return std::nullopt; }

#endif

} // namespace zk
