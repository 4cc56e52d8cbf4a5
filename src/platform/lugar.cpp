#include "lugar.h"

#include "dialogo.h"
#include "marco/marco_anunciado.h"
#include "modales.h"

#include <QApplication>
#include <QDialog>
#include <QEvent>
#include <QGuiApplication>
#include <QPointer>
#include <QScreen>
#include <QWidget>
#include <QWindow>
#include <QWindowStateChangeEvent>

#include <optional>

namespace zk {

namespace {

// The frame the window manager put round the last of our windows it framed: the guess for
// one it has not framed yet.
QMargins ultimoMarco;

// The window whose platform window is being made visible: Qt holds it visible, but the
// window system has not mapped it yet.
const QWidget* porMapear = nullptr;

// Mapped on the screen: a window in its own show event is visible to Qt but not there yet.
bool enPantalla(const QWidget& w)
{
    return &w != porMapear && w.isVisible() && w.windowHandle() && w.windowHandle()->isVisible();
}

QMargins marcoDe(const QWidget& w)
{
    const QRect f = w.frameGeometry(), g = w.geometry();
    const QMargins m = marcoDicho(w).value_or(
        QMargins(g.left() - f.left(), g.top() - f.top(), f.right() - g.right(), f.bottom() - g.bottom()));
    if (!m.isNull()) ultimoMarco = m;
    return m;
}

const QScreen* pantallaDe(const QWidget& ventana, const QWidget* dueno)
{
    if (dueno && dueno->screen()) return dueno->screen();
    if (ventana.screen()) return ventana.screen();
    return QGuiApplication::primaryScreen();
}

// A window placed by a guess of its frame is placed once more as soon as the window manager
// has framed it (its first move then, or its first paint where the window manager left it just
// where it was asked), before the user can reach it.
class Reasiento : public QObject {
public:
    static inline const QString kNombre = QStringLiteral("zk_reasiento");
    Reasiento(QWidget& ventana, Lugar lugar, const QWidget* dueno) : QObject(&ventana), lugar_(lugar), dueno_(dueno)
    {
        setObjectName(kNombre);
        ventana.installEventFilter(this);
    }
    bool eventFilter(QObject* o, QEvent* e) override
    {
        auto& v = static_cast<QWidget&>(*o);
        if (e->type() == QEvent::Hide) {
            termina(v);
        } else if ((e->type() == QEvent::Move || e->type() == QEvent::Paint) && v.isVisible() &&
                   !marcoDe(v).isNull()) {
            termina(v);
            coloca(v, lugar_, dueno_.data());
        }
        return false;
    }

private:
    void termina(QWidget& v)
    {
        v.removeEventFilter(this);
        deleteLater();
    }
    Lugar lugar_;
    QPointer<const QWidget> dueno_;
};

// Marks a window the system placed itself: it keeps to its own rule at every show.
constexpr char kColocadaPorSistema[] = "zk_colocada";

// Watches every platform window as it is about to be mapped.
class Colocador : public QObject {
public:
    using QObject::QObject;
    bool eventFilter(QObject* o, QEvent* e) override
    {
        if (e->type() != QEvent::Show || !o->isWindowType()) return false;
        auto* w = static_cast<QWindow*>(o);
        for (QWidget* v : QApplication::topLevelWidgets()) {
            if (v->windowHandle() != w) continue;
            // The system's own windows are placed as they are shown, each by its own rule.
            if (qobject_cast<QDialog*>(v) && !qobject_cast<Dialogo*>(v) && !v->property(kColocadaPorSistema).toBool()) {
                QWidget* suyo = v->parentWidget() ? v->parentWidget()->window() : nullptr;
                porMapear = v;
                coloca(*v, Lugar::SobreDueno, suyo ? suyo : duenoDeCaja(ventanaPrincipal()));
                porMapear = nullptr;
            }
            break;
        }
        return false;
    }
};

// The client area that a frame of `marco` fills the screen's free area with.
QRect cabida(const QWidget& ventana, const QMargins& marco)
{
    const QScreen* pantalla = pantallaDe(ventana, nullptr);
    return pantalla ? pantalla->availableGeometry().marginsRemoved(marco) : ventana.geometry();
}

// A window shown maximised before its frame was known is fitted to the screen's free area by
// the frame the window manager gives it: when it is first restored or, where the window manager
// maximises no window, from its first frame on, since it stands at its restore size all along.
// A resizable window's frame may differ from the last one seen (a handle under it that a dialog
// lacks), and it may reach the program after the size: as a move of the client area, or as the
// first paint where the frame was drawn round the window where it stood. So every size, move and
// state the window system reports fits it again while its frame differs from the one last fitted
// by; a size or place off the fit with that same frame is the user's, and that, a size the
// program set itself or the window maximised again ends it, so that no one's own sizing is undone.
class Restauracion : public QObject {
public:
    static inline const QString kNombre = QStringLiteral("zk_restauracion");
    // `sinMaximizar`: the window manager maximises no window.
    Restauracion(QWidget& ventana, bool sinMaximizar)
        : QObject(&ventana), sinMaximizar_(sinMaximizar), restaurada_(sinMaximizar)
    {
        setObjectName(kNombre);
        ventana.installEventFilter(this);
    }
    bool eventFilter(QObject* o, QEvent* e) override
    {
        auto& v = static_cast<QWidget&>(*o);
        constexpr Qt::WindowStates kAmpliada = Qt::WindowMaximized | Qt::WindowFullScreen;
        if (ajustando_ || !v.isVisible()) return false;
        switch (e->type()) {
        case QEvent::WindowStateChange:
            if (sinMaximizar_) break;
            if (restaurada_ && (v.windowState() & kAmpliada)) {
                termina(v);
                break;
            }
            restaurada_ = (static_cast<QWindowStateChangeEvent*>(e)->oldState() & kAmpliada) &&
                          !(v.windowState() & (kAmpliada | Qt::WindowMinimized));
            // Still the maximised size and frame where the restored ones come later.
            if (restaurada_) ajusta(v, false);
            break;
        case QEvent::Resize:
            if (!restaurada_) break;
            if (e->spontaneous()) ajusta(v, true);
            else termina(v);
            break;
        case QEvent::Move:
            if (restaurada_ && e->spontaneous()) ajusta(v, true);
            break;
        case QEvent::Paint:
            if (restaurada_ && (!pedido_ || pedido_->isNull())) ajusta(v, true);
            break;
        default:
            break;
        }
        return false;
    }

private:
    // `visto`: what the window system reports, not a state change whose restored size may
    // still come.
    void ajusta(QWidget& v, bool visto)
    {
        const QMargins m = marcoDe(v);
        const QRect debida = cabida(v, m);
        if (v.geometry() == debida) {
            if (visto) pedido_ = m;
            return;
        }
        if (pedido_ && *pedido_ == m) {
            termina(v);
            return;
        }
        pedido_ = m;
        ajustando_ = true;
        v.setGeometry(debida);
        ajustando_ = false;
    }
    void termina(QWidget& v)
    {
        v.removeEventFilter(this);
        deleteLater();
    }
    const bool sinMaximizar_;
    bool restaurada_;
    bool ajustando_ = false;
    std::optional<QMargins> pedido_; // the frame the last fit was worked out by, or seen to hold
};

// Puts the frame's top-left corner at `p`, `marco` the frame known or guessed. It goes by the
// client area, which the window manager leaves where it is asked (static gravity): a frame
// position that Qt turns into one of its client area before the frame is known, or that the
// window manager takes for the client area's, would leave the window a title bar too high,
// where Qt believes it stands as asked and no later move reaches it. A window on screen goes
// by its platform window.
void ponMarcoEn(QWidget& ventana, QPoint p, const QMargins& marco)
{
    const QPoint cliente = p + QPoint(marco.left(), marco.top());
    if (QWindow* w = ventana.windowHandle(); w && enPantalla(ventana)) w->setPosition(cliente);
    else ventana.setGeometry(QRect(cliente, ventana.size()));
}

// The window manager keeps a window over the one it is transient for and minimises it along
// with it. A window made without a parent would be transient for Qt's hidden group leader.
void tomaDueno(QWidget& ventana, const QWidget* dueno)
{
    if (!dueno || !ventana.isWindow()) return;
    QWindow* suyo = dueno->window()->windowHandle();
    if (!suyo || !dueno->window()->isVisible() || dueno->window() == &ventana) return;
    ventana.winId();
    QWindow* propio = ventana.windowHandle();
    if (!propio || propio->isAncestorOf(suyo, QWindow::IncludeTransients)) return;
    propio->setTransientParent(suyo);
}

} // namespace

void muestraMaximizada(QWidget& ventana)
{
    // Restored, the window manager gives back this size; only where the frame was a guess is
    // it fitted again by the frame the window gets then.
    const std::optional<QMargins> anunciado = marcoAnunciado(ventana);
    ventana.setGeometry(cabida(ventana, anunciado.value_or(ultimoMarco)));
    if (!anunciado && !ventana.findChild<QObject*>(Restauracion::kNombre, Qt::FindDirectChildrenOnly))
        new Restauracion(ventana, !maximizaElGestor());
    ventana.showMaximized();
}

QRect zonaVista(const QWidget& ventana)
{
    if (!ventana.isVisible() && ventana.screen()) {
        if (ventana.windowState() & Qt::WindowFullScreen) return ventana.screen()->geometry();
        if (ventana.windowState() & Qt::WindowMaximized) return ventana.screen()->availableGeometry();
    }
    return ventana.geometry().marginsAdded(marcoDe(ventana));
}

void colocaCadaDialogo(QObject& aplicacion) { aplicacion.installEventFilter(new Colocador(&aplicacion)); }

void coloca(QWidget& ventana, Lugar lugar, const QWidget* dueno)
{
    if (&ventana != porMapear) ventana.setProperty(kColocadaPorSistema, true);
    const QScreen* pantalla = pantallaDe(ventana, dueno);
    const QRect libre = pantalla ? pantalla->availableGeometry() : QRect();
    const QRect zona = lugar == Lugar::SobreDueno && dueno ? zonaVista(*dueno) : libre;
    tomaDueno(ventana, dueno);
    if (!zona.isValid()) return;
    QMargins m = marcoDe(ventana);
    if (m.isNull()) {
        if (const auto anunciado = enPantalla(ventana) ? std::nullopt : marcoAnunciado(ventana)) {
            m = *anunciado;
        } else {
            if (!enPantalla(ventana) && !ventana.findChild<QObject*>(Reasiento::kNombre, Qt::FindDirectChildrenOnly))
                new Reasiento(ventana, lugar, dueno);
            m = dueno && dueno->isVisible() && !marcoDe(*dueno).isNull() ? marcoDe(*dueno) : ultimoMarco;
        }
    }
    ponMarcoEn(ventana, centrado(ventana.size().grownBy(m), zona, libre), m);
}

} // namespace zk
