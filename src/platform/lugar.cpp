#include "lugar.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

#include <algorithm>

namespace zk {

namespace {

QMargins marcoDe(const QWidget& w)
{
    const QRect f = w.frameGeometry(), g = w.geometry();
    return {g.left() - f.left(), g.top() - f.top(), f.right() - g.right(), f.bottom() - g.bottom()};
}

const QScreen* pantallaDe(const QWidget& ventana, const QWidget* dueno)
{
    if (dueno && dueno->screen()) return dueno->screen();
    if (ventana.screen()) return ventana.screen();
    return QGuiApplication::primaryScreen();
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
    if (!zona.isValid()) return;
    QMargins m = marcoDe(ventana);
    if (m.isNull() && dueno && dueno->isVisible()) m = marcoDe(*dueno);
    const QSize marco = ventana.size().grownBy(m);
    ventana.move(centrado(marco, zona, libre));
}

} // namespace zk
