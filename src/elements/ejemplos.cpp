/*
 * Paints straight onto the caller's painter with fixed colours. The ground y that suelo returns is
 * the kind of value restriccion takes as its lower edge. Pen, brush and font changes are left on
 * the painter, so each piece that strokes sets its own pen first.
 */
#include "ejemplos.h"

namespace zk::ejemplo {

double suelo(QPainter& g, const QRect& r)
{
    // QRect::bottom() is the last row inside the rectangle, hence the + 1 below: with rows 0 to
    // 99, y is 77 and the band covers 23 rows.
    const double y = r.bottom() - 22;
    g.fillRect(QRectF(r.left(), y, r.width(), r.bottom() - y + 1), QColor(175, 175, 175));
    g.setPen(QPen(QColor(1, 0, 0), 1, Qt::DotLine));
    g.drawLine(QPointF(r.left(), y), QPointF(r.right(), y));
    return y;
}

void conductor(QPainter& g, QPointF c, double radio)
{
    g.setPen(QPen(QColor(200, 0, 0), 1));
    g.setBrush(QColor(200, 0, 0, 110));
    g.drawEllipse(c, radio, radio);
    g.setPen(Qt::NoPen);
    g.setBrush(Qt::black);
    g.drawEllipse(c, 3, 3);
    g.setBrush(Qt::NoBrush);
}

void cota(QPainter& g, QPointF a, QPointF b, const QString& texto)
{
    g.setPen(QPen(QColor(0, 0, 120), 1));
    g.drawLine(a, b);
    const QLineF l(a, b);
    // The normal has the line's own length, so it is cut to 4 to give end ticks reaching 4 units
    // to either side.
    const QLineF n = l.normalVector();
    QLineF tope(QPointF(0, 0), QPointF(n.dx(), n.dy()));
    tope.setLength(4);
    for (QPointF p : {a, b}) g.drawLine(p - QPointF(tope.dx(), tope.dy()), p + QPointF(tope.dx(), tope.dy()));
    QFont f = g.font();
    f.setPointSize(8);
    g.setFont(f);
    const QPointF m = (a + b) / 2;
    g.drawText(QRectF(m.x() - 40, m.y() - 14, 80, 14), Qt::AlignCenter, texto);
}

void zona(QPainter& g, const QRectF& r)
{
    g.fillRect(r, QColor(200, 0, 0, 110));
}

void cuerpo(QPainter& g, const QRectF& r)
{
    g.fillRect(r, Qt::black);
}

void restriccion(QPainter& g, double y, double suelo, const QRect& r)
{
    g.fillRect(QRectF(r.left(), y, r.width(), suelo - y), QColor(200, 0, 0, 110));
    g.setPen(QPen(Qt::black, 2));
    g.drawLine(QPointF(r.left(), y), QPointF(r.right(), y));
}

} // namespace zk::ejemplo
