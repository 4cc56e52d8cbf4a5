/*
 * Centres a frame on an area, then shifts each axis on its own to keep it on the screen.
 */
#include "centrado.h"

#include <algorithm>

namespace zk {

namespace {

int enTramo(int inicio, int largo, int tramoInicio, int tramoLargo)
{
    // Without this, std::clamp would get an upper bound below its lower one: 900 on 800 from 0
    // gives -100.
    if (largo > tramoLargo) return tramoInicio;
    return std::clamp(inicio, tramoInicio, tramoInicio + tramoLargo - largo);
}

} // namespace

QPoint centrado(QSize marco, const QRect& zona, const QRect& pantalla)
{
    QPoint p(zona.x() + (zona.width() - marco.width()) / 2, zona.y() + (zona.height() - marco.height()) / 2);
    if (pantalla.isValid()) {
        p.setX(enTramo(p.x(), marco.width(), pantalla.x(), pantalla.width()));
        p.setY(enTramo(p.y(), marco.height(), pantalla.y(), pantalla.height()));
    }
    return p;
}

} // namespace zk
