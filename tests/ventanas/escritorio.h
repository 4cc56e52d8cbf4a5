#pragma once
// What the real-window tests share: the desktop, waits on the window system's state, and a
// script that answers windows as they come up on the screen, from inside whatever event loop
// a modal window runs.
#include "escritorio_x.h"
#include "guardia.h"

#include <QElapsedTimer>
#include <QEventLoop>
#include <QObject>
#include <QPointer>
#include <QTimer>
#include <QWidget>

#include <functional>
#include <string>
#include <vector>

namespace zk::prueba {

inline constexpr int kAnchoEscritorio = 1600;
inline constexpr int kAltoEscritorio = 1000;
// A window manager answers in milliseconds; this only bounds a test that would hang.
inline constexpr int kLimiteMs = kGuardiaMs;

EscritorioX& escritorio();

// Runs the event loop until `listo` holds or `limiteMs` has passed; says whether it holds.
inline bool esperaHasta(const std::function<bool()>& listo, int limiteMs = kLimiteMs)
{
    QElapsedTimer reloj;
    reloj.start();
    while (!listo()) {
        if (reloj.elapsed() > limiteMs) return false;
        QEventLoop bucle;
        QTimer::singleShot(5, &bucle, &QEventLoop::quit);
        bucle.exec();
    }
    return true;
}

// A rectangle, for a failure's message.
inline std::string describe(const QRect& q)
{
    return std::to_string(q.x()) + "," + std::to_string(q.y()) + " " + std::to_string(q.width()) + "x" +
           std::to_string(q.height());
}

// Where a window stands, for a failure's message.
inline std::string describe(VentanaX w)
{
    const QMargins m = escritorio().extension(w).value_or(QMargins());
    return "frame " + describe(escritorio().marco(w)) + ", client " + describe(escritorio().cliente(w)) + ", extents " +
           std::to_string(m.left()) + " " + std::to_string(m.top()) + " " + std::to_string(m.right()) + " " +
           std::to_string(m.bottom());
}

// Mapped on the X server, as the user sees it.
inline bool enPantallaX(const QWidget& w) { return w.isVisible() && escritorio().mapeada(w.winId()); }

// Each window of the application that comes up on the screen and that `es` takes is handed to
// `haz` once, just after its first poll on the screen; where it stood before that poll is the
// X server's to say (EscritorioX::marcoAlMapear).
class Guion : public QObject {
public:
    using Filtro = std::function<bool(QWidget&)>;
    using Accion = std::function<void(QWidget&)>;

    Guion()
    {
        connect(&reloj_, &QTimer::timeout, this, &Guion::mira);
        reloj_.start(2);
    }
    void cuando(Filtro es, Accion haz) { reacciones_.push_back({std::move(es), std::move(haz), {}, false}); }
    // The same for the next such window alone.
    void laProxima(Filtro es, Accion haz) { reacciones_.push_back({std::move(es), std::move(haz), {}, true}); }

private:
    struct Reaccion {
        Filtro es;
        Accion haz;
        std::vector<QPointer<QWidget>> vistas;
        bool unaVez;
        bool hecha = false;
    };
    void mira();

    QTimer reloj_;
    std::vector<Reaccion> reacciones_;
};

} // namespace zk::prueba
