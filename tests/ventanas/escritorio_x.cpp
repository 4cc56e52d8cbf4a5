#include "escritorio_x.h"
#include "guardia.h"

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstring>
#include <initializer_list>
#include <thread>
#include <vector>

namespace zk::prueba {

namespace {

Display* dpy(void* c) { return static_cast<Display*>(c); }

// Starts `argv` with DISPLAY set to `pantalla` (none for ""), `fdHijo` kept open in the child.
// The kernel kills it when the thread that started it ends, however the program ends (a crash,
// CTest's SIGKILL at its time-out), so that no display outlives its test program.
int lanza(const std::vector<std::string>& argv, const std::string& pantalla, int fdHijo = -1)
{
    const pid_t padre = getpid();
    const pid_t pid = fork();
    if (pid != 0) return pid;
    prctl(PR_SET_PDEATHSIG, SIGKILL);
    // Ended before the line above took: the kernel will not tell.
    if (getppid() != padre) _exit(127);
    if (!pantalla.empty()) setenv("DISPLAY", pantalla.c_str(), 1);
    if (fdHijo >= 0) fcntl(fdHijo, F_SETFD, 0);
    // Their chatter is not the test's.
    const int nulo = open("/dev/null", O_WRONLY);
    if (nulo >= 0) dup2(nulo, STDOUT_FILENO), dup2(nulo, STDERR_FILENO);
    std::vector<char*> a;
    for (const std::string& s : argv) a.push_back(const_cast<char*>(s.c_str()));
    a.push_back(nullptr);
    execvp(a[0], a.data());
    _exit(127);
}

bool vive(int pid) { return pid > 0 && waitpid(pid, nullptr, WNOHANG) == 0; }

template <class F>
bool esperaA(F&& listo, std::chrono::milliseconds limite)
{
    const auto fin = std::chrono::steady_clock::now() + limite;
    while (!listo()) {
        if (std::chrono::steady_clock::now() > fin) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return true;
}

std::vector<unsigned long> propiedad(Display* d, Window w, Atom nombre, Atom tipo)
{
    Atom real = 0;
    int formato = 0;
    unsigned long n = 0, resto = 0;
    unsigned char* datos = nullptr;
    std::vector<unsigned long> r;
    if (XGetWindowProperty(d, w, nombre, 0, 4096, False, tipo, &real, &formato, &n, &resto, &datos) == Success &&
        datos && formato == 32)
        r.assign(reinterpret_cast<unsigned long*>(datos), reinterpret_cast<unsigned long*>(datos) + n);
    if (datos) XFree(datos);
    return r;
}

QString texto(Display* d, Window w, Atom nombre, Atom tipo)
{
    Atom real = 0;
    int formato = 0;
    unsigned long n = 0, resto = 0;
    unsigned char* datos = nullptr;
    QString r;
    if (XGetWindowProperty(d, w, nombre, 0, 4096, False, tipo, &real, &formato, &n, &resto, &datos) == Success &&
        datos && formato == 8)
        r = QString::fromUtf8(reinterpret_cast<const char*>(datos), int(n));
    if (datos) XFree(datos);
    return r;
}

int ignoraErrores(Display*, XErrorEvent*) { return 0; }

// The window the window manager put `w` in, as a screenshot tool takes it: the root window's
// child that holds it, border included.
QRect exterior(Display* d, Window w)
{
    for (;;) {
        Window raiz = 0, padre = 0, *hijos = nullptr;
        unsigned n = 0;
        if (!XQueryTree(d, w, &raiz, &padre, &hijos, &n)) return {};
        if (hijos) XFree(hijos);
        if (!padre || padre == raiz) break;
        w = padre;
    }
    XWindowAttributes a;
    if (!XGetWindowAttributes(d, w, &a)) return {};
    return QRect(a.x, a.y, a.width + 2 * a.border_width, a.height + 2 * a.border_width);
}

// Twm with its own defaults, but no window placed by the user dragging its outline: the program
// places its own, and one it did not place must not wait for a hand. A dialog keeps twm's own
// frame for a window transient for another, a border with no title bar (Debian's file gives it a
// title bar), so that its frame is not its owner's.
constexpr char kTwmrc[] = "NoGrabServer\nRandomPlacement\n";

// Starts twm on `pantalla` with the file above, read through a pipe: no file to clean up.
int lanzaTwm(const std::string& pantalla)
{
    int tubo[2];
    if (pipe2(tubo, O_CLOEXEC) != 0) return -1;
    const bool escrita = write(tubo[1], kTwmrc, sizeof kTwmrc - 1) == ssize_t(sizeof kTwmrc - 1);
    close(tubo[1]);
    const int pid = escrita ? lanza({"twm", "-f", "/dev/fd/" + std::to_string(tubo[0])}, pantalla, tubo[0]) : -1;
    close(tubo[0]);
    return pid;
}

// Some client redirects the root window's children: a window manager manages the screen, even
// one that says so in no property.
bool redirigida(Display* d)
{
    XWindowAttributes a;
    return XGetWindowAttributes(d, DefaultRootWindow(d), &a) && (a.all_event_masks & SubstructureRedirectMask);
}

// A client message about `w` with `datos`, sent to `destino` as the window manager takes requests.
void mandaMensaje(Display* d, Window destino, Window w, Atom tipo, std::initializer_list<long> datos, long mascara)
{
    XEvent e;
    std::memset(&e, 0, sizeof e);
    e.xclient.type = ClientMessage;
    e.xclient.window = w;
    e.xclient.message_type = tipo;
    e.xclient.format = 32;
    std::copy(datos.begin(), datos.end(), e.xclient.data.l);
    XSendEvent(d, destino, False, mascara, &e);
    XFlush(d);
}

} // namespace

EscritorioX::EscritorioX(int ancho, int alto, Gestor gestor)
{
    int tubo[2];
    if (pipe(tubo) != 0) {
        fallo_ = "no pipe for Xvfb's display number";
        return;
    }
    xvfb_ = lanza({"Xvfb", "-displayfd", std::to_string(tubo[1]), "-screen", "0",
                   std::to_string(ancho) + "x" + std::to_string(alto) + "x24", "-nolisten", "tcp", "-noreset"},
                  "", tubo[1]);
    close(tubo[1]);
    std::string numero;
    pollfd p{tubo[0], POLLIN, 0};
    char c = 0;
    while (poll(&p, 1, kGuardiaMs) > 0 && read(tubo[0], &c, 1) == 1 && c != '\n') numero += c;
    close(tubo[0]);
    if (numero.empty() || !vive(xvfb_)) {
        fallo_ = "Xvfb did not start (is the package xvfb installed?)";
        para();
        return;
    }
    nombre_ = ":" + numero;
    Display* d = XOpenDisplay(nombre_.c_str());
    if (!d) {
        fallo_ = "cannot open Xvfb's display " + nombre_;
        para();
        return;
    }
    conexion_ = d;
    XSetErrorHandler(ignoraErrores);
    const bool twm = gestor == Gestor::Twm;
    const std::string cual = twm ? "twm" : "openbox";
    openbox_ = twm ? lanzaTwm(nombre_) : lanza({"openbox", "--sm-disable"}, nombre_);
    const Atom comprobacion = atomo("_NET_SUPPORTING_WM_CHECK");
    const auto gestiona = [&] {
        return twm ? redirigida(d) : !propiedad(d, DefaultRootWindow(d), comprobacion, XA_WINDOW).empty();
    };
    const bool gestionada = esperaA([&] { return gestiona() || !vive(openbox_); }, std::chrono::milliseconds(kGuardiaMs));
    if (!gestionada || !vive(openbox_)) {
        fallo_ = cual + " did not manage the display (is the package " + cual + " installed?)";
        para();
        return;
    }
    if (!gestionaUnaVentana()) {
        fallo_ = cual + " took the display but framed no window";
        para();
        return;
    }
    // Selected before any window of the application is made.
    XSelectInput(d, DefaultRootWindow(d), SubstructureNotifyMask);
    XSync(d, False);
}

bool EscritorioX::gestionaUnaVentana() const
{
    // openbox claims the screen before it has read its theme and entered its loop, and the
    // windows asked to be mapped in that time never came up: a window of our own, framed,
    // says it is past that. Asked again while it is not, the first request may be lost.
    Display* d = dpy(conexion_);
    const Window raiz = DefaultRootWindow(d);
    const Window sonda = XCreateSimpleWindow(d, raiz, 0, 0, 10, 10, 0, 0, 0);
    const auto enmarcada = [&] {
        Window r = 0, padre = 0, *hijos = nullptr;
        unsigned n = 0;
        if (XQueryTree(d, sonda, &r, &padre, &hijos, &n) && hijos) XFree(hijos);
        return padre != 0 && padre != raiz;
    };
    const auto fin = std::chrono::steady_clock::now() + std::chrono::milliseconds(kGuardiaMs);
    bool lista = false;
    while (!lista && vive(openbox_) && std::chrono::steady_clock::now() < fin) {
        XMapWindow(d, sonda);
        XFlush(d);
        lista = esperaA(enmarcada, std::chrono::seconds(1));
    }
    XDestroyWindow(d, sonda);
    XSync(d, False);
    return lista;
}

EscritorioX::~EscritorioX() { para(); }

void EscritorioX::para()
{
    if (conexion_) XCloseDisplay(dpy(conexion_));
    conexion_ = nullptr;
    for (int* pid : {&openbox_, &xvfb_}) {
        if (*pid <= 0) continue;
        kill(*pid, SIGTERM);
        waitpid(*pid, nullptr, 0);
        *pid = -1;
    }
}

unsigned long EscritorioX::atomo(const char* nombre) const { return XInternAtom(dpy(conexion_), nombre, False); }

QRect EscritorioX::cliente(VentanaX w) const
{
    Display* d = dpy(conexion_);
    XWindowAttributes a;
    if (!XGetWindowAttributes(d, w, &a) || a.map_state != IsViewable) return {};
    int x = 0, y = 0;
    Window hijo = 0;
    XTranslateCoordinates(d, w, DefaultRootWindow(d), 0, 0, &x, &y, &hijo);
    return QRect(x, y, a.width, a.height);
}

std::optional<QMargins> EscritorioX::extension(VentanaX w) const
{
    const auto e = propiedad(dpy(conexion_), w, atomo("_NET_FRAME_EXTENTS"), XA_CARDINAL);
    if (e.size() != 4) return std::nullopt;
    return QMargins(int(e[0]), int(e[2]), int(e[1]), int(e[3])); // left, right, top, bottom
}

void EscritorioX::leeSucesos() const
{
    Display* d = dpy(conexion_);
    const Window raiz = DefaultRootWindow(d);
    // What the server has done so far is reported by now: a window seen mapped had its
    // reports queued before the answer that said so.
    XSync(d, False);
    const auto lugar = [](int x, int y, int ancho, int alto, int borde) {
        return QRect(x, y, ancho + 2 * borde, alto + 2 * borde);
    };
    while (XPending(d)) {
        XEvent e;
        XNextEvent(d, &e);
        switch (e.type) {
        case CreateNotify:
            if (e.xcreatewindow.parent == raiz) {
                const XCreateWindowEvent& c = e.xcreatewindow;
                geometria_[c.window] = lugar(c.x, c.y, c.width, c.height, c.border_width);
            }
            break;
        case ConfigureNotify:
            if (e.xconfigure.event == raiz) {
                const XConfigureEvent& c = e.xconfigure;
                geometria_[c.window] = lugar(c.x, c.y, c.width, c.height, c.border_width);
            }
            break;
        case MapNotify:
            if (e.xmap.event == raiz && geometria_.count(e.xmap.window))
                alMapear_[e.xmap.window] = geometria_[e.xmap.window];
            break;
        case ReparentNotify: {
            // The frame is the root's child the window was put in, however deep.
            Window padre = e.xreparent.parent;
            while (padre != raiz && !geometria_.count(padre)) {
                Window r = 0, abuelo = 0, *hijos = nullptr;
                unsigned n = 0;
                if (!XQueryTree(d, padre, &r, &abuelo, &hijos, &n)) break;
                if (hijos) XFree(hijos);
                if (abuelo == raiz) break;
                padre = abuelo;
            }
            if (padre == raiz) enMarco_.erase(e.xreparent.window);
            else enMarco_[e.xreparent.window] = padre;
            break;
        }
        case DestroyNotify:
            if (e.xdestroywindow.event == raiz) {
                geometria_.erase(e.xdestroywindow.window);
                alMapear_.erase(e.xdestroywindow.window);
            }
            break;
        }
    }
}

QRect EscritorioX::marcoAlMapear(VentanaX w) const
{
    leeSucesos();
    const auto m = enMarco_.find(w);
    if (m == enMarco_.end()) return {};
    const auto g = alMapear_.find(m->second);
    return g == alMapear_.end() ? QRect() : g->second;
}

QRect EscritorioX::marco(VentanaX w) const
{
    const QRect c = cliente(w);
    if (c.isNull()) return {};
    if (const auto e = extension(w)) return c.marginsAdded(*e);
    return exterior(dpy(conexion_), w);
}

QRect EscritorioX::marcoDelIcono(VentanaX w) const
{
    return exterior(dpy(conexion_), w);
}

bool EscritorioX::mapeada(VentanaX w) const
{
    XWindowAttributes a;
    return XGetWindowAttributes(dpy(conexion_), w, &a) && a.map_state == IsViewable;
}

VentanaX EscritorioX::transitoriaDe(VentanaX w) const
{
    Window t = 0;
    return XGetTransientForHint(dpy(conexion_), w, &t) ? t : 0;
}

QStringList EscritorioX::estados(VentanaX w) const
{
    QStringList r;
    for (unsigned long a : propiedad(dpy(conexion_), w, atomo("_NET_WM_STATE"), XA_ATOM)) {
        char* n = XGetAtomName(dpy(conexion_), a);
        if (n) r << QString::fromLatin1(n);
        if (n) XFree(n);
    }
    return r;
}

bool EscritorioX::iconica(VentanaX w) const
{
    const Atom wmState = atomo("WM_STATE");
    const auto e = propiedad(dpy(conexion_), w, wmState, wmState);
    return !e.empty() && e[0] == IconicState;
}

std::optional<VentanaX> EscritorioX::conTitulo(const QString& titulo) const
{
    Display* d = dpy(conexion_);
    const Atom utf8 = atomo("UTF8_STRING"), nombre = atomo("_NET_WM_NAME");
    std::vector<unsigned long> gestionadas = propiedad(d, DefaultRootWindow(d), atomo("_NET_CLIENT_LIST"), XA_WINDOW);
    if (gestionadas.empty()) {
        leeSucesos();
        for (const auto& [cliente, marco] : enMarco_) gestionadas.push_back(cliente);
    }
    for (unsigned long w : gestionadas)
        if (texto(d, w, nombre, utf8) == titulo) return w;
    return std::nullopt;
}

void EscritorioX::pideMaximizada(VentanaX w, bool maximizada) const
{
    // _NET_WM_STATE_ADD or _REMOVE of both maximised states, as the user asks it (source 2).
    mandaMensaje(dpy(conexion_), DefaultRootWindow(dpy(conexion_)), w, atomo("_NET_WM_STATE"),
                 {maximizada ? 1 : 0, long(atomo("_NET_WM_STATE_MAXIMIZED_VERT")),
                  long(atomo("_NET_WM_STATE_MAXIMIZED_HORZ")), 2},
                 SubstructureRedirectMask | SubstructureNotifyMask);
}

void EscritorioX::pideTamano(VentanaX w, int ancho, int alto) const
{
    XResizeWindow(dpy(conexion_), w, unsigned(ancho), unsigned(alto));
    XFlush(dpy(conexion_));
}

void EscritorioX::pideLugar(VentanaX w, int x, int y) const
{
    XMoveWindow(dpy(conexion_), w, x, y);
    XFlush(dpy(conexion_));
}

void EscritorioX::desiconiza(VentanaX w) const
{
    // A window manager takes an icon's map request for a restore.
    XMapWindow(dpy(conexion_), w);
    XFlush(dpy(conexion_));
}

void EscritorioX::pideCierre(VentanaX w) const
{
    mandaMensaje(dpy(conexion_), w, w, atomo("WM_PROTOCOLS"), {long(atomo("WM_DELETE_WINDOW")), CurrentTime},
                 NoEventMask);
}

} // namespace zk::prueba
