#include "marco_anunciado.h"

#include <QAbstractNativeEventFilter>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QPointer>
#include <QWidget>

#ifdef ZK_CON_X11
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <xcb/xcb.h>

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

// The window the window manager put `w` in, as the window system has it now, round the client
// area: what a window manager that says nothing drew. Nothing for a window it has not framed.
std::optional<QMargins> marcoEnArbol(Display* d, Window w)
{
    Window exterior = w;
    for (;;) {
        Window raiz = 0, padre = 0, *hijos = nullptr;
        unsigned n = 0;
        if (!XQueryTree(d, exterior, &raiz, &padre, &hijos, &n)) return std::nullopt;
        if (hijos) XFree(hijos);
        if (!padre || padre == raiz) break;
        exterior = padre;
    }
    XWindowAttributes marco, cliente;
    int x = 0, y = 0;
    Window hijo = 0;
    if (exterior == w || !XGetWindowAttributes(d, exterior, &marco) || !XGetWindowAttributes(d, w, &cliente) ||
        !XTranslateCoordinates(d, w, exterior, 0, 0, &x, &y, &hijo))
        return std::nullopt;
    const int borde = marco.border_width, izquierda = x + borde, arriba = y + borde;
    return QMargins(izquierda, arriba, marco.width + 2 * borde - izquierda - cliente.width,
                    marco.height + 2 * borde - arriba - cliente.height);
}

bool admite(Display* d, Atom peticion)
{
    const std::vector<long> a = propiedad(d, DefaultRootWindow(d), XInternAtom(d, "_NET_SUPPORTED", False), XA_ATOM);
    return std::find(a.begin(), a.end(), long(peticion)) != a.end();
}

// Watches the window system's reports for the window manager's first word on the window's state
// (WM_STATE), which it sets once it has taken the window in, frame and place made; Qt takes the
// report in after this filter, so `haz` runs once it has.
class Gestionada : public QObject, public QAbstractNativeEventFilter {
public:
    Gestionada(QWidget& ventana, Atom estado, std::function<void()> haz)
        : QObject(&ventana), ventana_(&ventana), estado_(estado), haz_(std::move(haz))
    {
        QCoreApplication::instance()->installNativeEventFilter(this);
    }
    ~Gestionada() override { QCoreApplication::instance()->removeNativeEventFilter(this); }
    bool nativeEventFilter(const QByteArray& tipo, void* mensaje, qintptr*) override
    {
        if (visto_ || tipo != "xcb_generic_event_t") return false;
        const auto* e = static_cast<const xcb_generic_event_t*>(mensaje);
        if ((e->response_type & 0x7f) != XCB_PROPERTY_NOTIFY) return false;
        const auto* p = static_cast<const xcb_property_notify_event_t*>(mensaje);
        if (!ventana_ || p->window != ventana_->internalWinId() || p->atom != estado_ ||
            p->state != XCB_PROPERTY_NEW_VALUE)
            return false;
        visto_ = true;
        QMetaObject::invokeMethod(
            this,
            [this] {
                if (ventana_) haz_();
                deleteLater();
            },
            Qt::QueuedConnection);
        return false;
    }

private:
    QPointer<QWidget> ventana_;
    const Atom estado_;
    const std::function<void()> haz_;
    bool visto_ = false;
};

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
    const Window w = Window(ventana.internalWinId());
    if (const auto m = extension(d, w, XInternAtom(d, "_NET_FRAME_EXTENTS", False))) return m;
    return marcoEnArbol(d, w);
}

void alGestionarse(QWidget& ventana, std::function<void()> haz)
{
    auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    Display* d = x11 ? x11->display() : nullptr;
    if (d && ventana.isWindow()) new Gestionada(ventana, XInternAtom(d, "WM_STATE", False), std::move(haz));
}

void colocaIcono(QWidget& ventana, const QRect& cliente)
{
    auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    Display* d = x11 ? x11->display() : nullptr;
    if (!d || !ventana.isWindow() || !ventana.testAttribute(Qt::WA_WState_Created)) return;
    XMoveResizeWindow(d, Window(ventana.internalWinId()), cliente.x(), cliente.y(), unsigned(cliente.width()),
                      unsigned(cliente.height()));
    XFlush(d);
}

bool maximizaElGestor()
{
    auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    Display* d = x11 ? x11->display() : nullptr;
    // A window manager redirects the root window's children, whether it says anything or not.
    XWindowAttributes raiz;
    if (!d || !XGetWindowAttributes(d, DefaultRootWindow(d), &raiz) ||
        !(raiz.all_event_masks & SubstructureRedirectMask))
        return true;
    return admite(d, XInternAtom(d, "_NET_WM_STATE_MAXIMIZED_VERT", False));
}

void sincronizaConElServidor()
{
    auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    // Qt's requests share this connection: the round trip carries them out first.
    if (Display* d = x11 ? x11->display() : nullptr) XSync(d, False);
}

#else

void sincronizaConElServidor() {}
std::optional<QMargins> marcoAnunciado(QWidget&) { return std::nullopt; }
std::optional<QMargins> marcoDicho(const QWidget&) { return std::nullopt; }
void alGestionarse(QWidget&, std::function<void()>) {}
void colocaIcono(QWidget&, const QRect&) {}
bool maximizaElGestor() { return true; }

#endif

} // namespace zk
