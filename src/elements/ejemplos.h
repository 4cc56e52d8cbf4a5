#pragma once
#include <QPainter>
#include <QPointF>
#include <QRect>

// Pieces of the dialogs' example pictures: the element's geometry over the grey ground,
// with its dimensions marked.
namespace zk::ejemplo {

// Ground band along the bottom; returns the y of the ground line.
double suelo(QPainter& g, const QRect& r);
// A conductor: black dot inside its red forbidden circle of radius `radio`.
void conductor(QPainter& g, QPointF centro, double radio);
// A dimension line between two points with its label beside the middle.
void cota(QPainter& g, QPointF a, QPointF b, const QString& texto);
// A forbidden zone (translucent red) and a black body inside it.
void zona(QPainter& g, const QRectF& r);
void cuerpo(QPainter& g, const QRectF& r);
// A horizontal restriction: its line at `y` and the forbidden band down to the ground.
void restriccion(QPainter& g, double y, double suelo, const QRect& r);

} // namespace zk::ejemplo
