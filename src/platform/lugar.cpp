#include "lugar.h"

#include <QEvent>
#include <QGuiApplication>
#include <QPointer>
#include <QScreen>
#include <QWidget>
#include <QWindow>

#include <algorithm>

namespace zk {

namespace {

// The frame the window manager put round the last of our windows it framed: the guess for
// one it has not framed yet.
QMargins ultimoMarco;

// Mapped on the screen: a window in its own show event is visible to Qt but not there yet.
bool enPantalla(const QWidget& w)
{
    return w.isVisible() && w.windowHandle() && w.windowHandle()->isVisible();
}

QMargins marcoDe(const QWidget& w)
{
    const QRect f = w.frameGeometry(), g = w.geometry();
    const QMargins m(g.left() - f.left(), g.top() - f.top(), f.right() - g.right(), f.bottom() - g.bottom());
    if (!m.isNull()) ultimoMarco = m;
    return m;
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

const QScreen* pantallaDe(const QWidget& ventana, const QWidget* dueno)
{
    if (dueno && dueno->screen()) return dueno->screen();
    if (ventana.screen()) return ventana.screen();
    return QGuiApplication::primaryScreen();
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

int enTramo(int inicio, int largo, int tramoInicio, int tramoLargo)
{
    if (largo > tramoLargo) return tramoInicio;
    return std::clamp(inicio, tramoInicio, tramoInicio + tramoLargo - largo);
}

} // namespace

QRect zonaVista(const QWidget& ventana)
{
    if (!ventana.isVisible() && ventana.screen()) {
        if (ventana.windowState() & Qt::WindowFullScreen) return ventana.screen()->geometry();
        if (ventana.windowState() & Qt::WindowMaximized) return ventana.screen()->availableGeometry();
    }
    return ventana.frameGeometry();
}

QPoint centrado(QSize marco, const QRect& zona, const QRect& pantalla)
{
    QPoint p(zona.x() + (zona.width() - marco.width()) / 2, zona.y() + (zona.height() - marco.height()) / 2);
    if (pantalla.isValid()) {
        p.setX(enTramo(p.x(), marco.width(), pantalla.x(), pantalla.width()));
        p.setY(enTramo(p.y(), marco.height(), pantalla.y(), pantalla.height()));
    }
    return p;
}

void coloca(QWidget& ventana, Lugar lugar, const QWidget* dueno)
{
    const QScreen* pantalla = pantallaDe(ventana, dueno);
    const QRect libre = pantalla ? pantalla->availableGeometry() : QRect();
    const QRect zona = lugar == Lugar::SobreDueno && dueno ? zonaVista(*dueno) : libre;
    tomaDueno(ventana, dueno);
    if (!zona.isValid()) return;
    QMargins m = marcoDe(ventana);
    if (m.isNull()) {
        if (!enPantalla(ventana) && !ventana.findChild<QObject*>(Reasiento::kNombre, Qt::FindDirectChildrenOnly))
            new Reasiento(ventana, lugar, dueno);
        m = dueno && dueno->isVisible() && !marcoDe(*dueno).isNull() ? marcoDe(*dueno) : ultimoMarco;
    }
    ponMarcoEn(ventana, centrado(ventana.size().grownBy(m), zona, libre), m);
}

} // namespace zk
