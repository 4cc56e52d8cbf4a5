/*
 * Runs a job on its own thread while a local event loop keeps this thread painting and polling for
 * cancellation. An application-wide event filter stands for the whole wait and swallows input
 * aimed at any window but the attended one. The job and the poll share a single atomic flag.
 */
#include "trabajo.h"

#include "espera.h"

#include "marco/marco_anunciado.h"

#include <QCoreApplication>
#include <QEvent>
#include <QEventLoop>
#include <QThread>
#include <QTimer>
#include <QWindow>

#include <memory>


namespace zk {

namespace {

bool esEntrada(QEvent::Type t)
{
    switch (t) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::Wheel:
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::ShortcutOverride:
    case QEvent::Shortcut:
    case QEvent::ContextMenu:
    case QEvent::TouchBegin:
    case QEvent::TouchUpdate:
    case QEvent::TouchEnd:
    case QEvent::TabletPress:
    case QEvent::TabletRelease:
    case QEvent::Drop:
    case QEvent::NonClientAreaMouseButtonPress:
    case QEvent::NonClientAreaMouseButtonRelease:
    case QEvent::NonClientAreaMouseButtonDblClick: return true;
    default: return false;
    }
}

// Drops the input of every window but one, and the window manager's requests to close them.
class SoloAtendida : public QObject {
public:
    explicit SoloAtendida(const QWidget* atendida) : atendida_(atendida) {}
    bool eventFilter(QObject* o, QEvent* e) override
    {
        // Only a close from the window system is stopped; one made by the program's own close() is
        // not spontaneous and passes.
        const bool cierre = e->type() == QEvent::Close && e->spontaneous();
        if (!cierre && !esEntrada(e->type())) return false;
        return !deAtendida(o);
    }

private:
    bool deAtendida(QObject* o) const
    {
        // With no attended window nothing matches, so the listed input is dropped for every
        // object.
        if (!atendida_) return false;
        if (const auto* w = qobject_cast<const QWidget*>(o)) return w->window() == atendida_;
        if (const auto* v = qobject_cast<const QWindow*>(o)) return v == atendida_->windowHandle();
        return false;
    }
    const QWidget* atendida_;
};

} // namespace

void trabajaAparte(const std::function<void(const std::atomic<bool>& parar)>& trabajo,
                   const std::function<bool()>& cancelado, const QWidget* atendida)
{
    std::atomic<bool> parar = false;
    QEventLoop bucle;
    std::unique_ptr<QThread> hilo(QThread::create([&] { trabajo(parar); }));
    // Queued, so a job that ends before exec() leaves its quit waiting in the queue; a direct quit
    // then would be lost and the loop would never end.
    QObject::connect(hilo.get(), &QThread::finished, &bucle, &QEventLoop::quit, Qt::QueuedConnection);
    QTimer sondeo;
    QObject::connect(&sondeo, &QTimer::timeout, [&] {
        if (cancelado && cancelado()) parar = true;
    });
    SoloAtendida filtro(atendida);
    QCoreApplication::instance()->installEventFilter(&filtro);
    sondeo.start(kPasoEsperaMs);
    hilo->start();
    bucle.exec();
    // finished is emitted just before the thread really ends, and destroying a running QThread
    // aborts the program.
    hilo->wait();
    QCoreApplication::instance()->removeEventFilter(&filtro);
}

void quitaDePantalla(QWidget& ventana)
{
    ventana.hide();
    sincronizaConElServidor();
}

} // namespace zk
