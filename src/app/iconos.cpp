/*
 * Draws a button's icon from its number with vector shapes. A transparent 24 x 24 pixmap gets an
 * antialiased painter, and the number picks a case, some of them built from shared pieces for the
 * conductor, the ground and the lens. Coordinates are the pixmap's own pixels, y growing
 * downwards. A piece may leave its pen and brush set, so what is drawn next must set its own. A
 * number without a case gives a fully transparent icon.
 */
#include "iconos.h"

#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

namespace zk {

namespace {
const QColor kNegro(20, 20, 20);
const QColor kRojo(200, 0, 0);
const QColor kVerde(0, 150, 0);
const QColor kAzul(0, 0, 150);
const QColor kPapel(250, 250, 245);

// The translucent halo reaches 2.5 px past the disc and goes down first, so the disc covers its
// middle. With the default r the halo's radius is 5: two conductors 10 px apart, as in case 11,
// just touch.
void conductor(QPainter& g, QPointF c, double r = 2.5)
{
    g.setPen(QPen(kRojo, 1));
    g.setBrush(QColor(200, 0, 0, 70));
    g.drawEllipse(c, r + 2.5, r + 2.5);
    g.setPen(Qt::NoPen);
    g.setBrush(kNegro);
    g.drawEllipse(c, r, r);
}

// The strip's top is y = 19: whatever stands on the ground must end there, as the building of case
// 17 does with 9 + 10.
void suelo(QPainter& g)
{
    g.fillRect(QRectF(1, 19, 22, 4), QColor(175, 175, 175));
}

void lupa(QPainter& g, bool mas)
{
    g.setPen(QPen(kNegro, 2));
    g.setBrush(QColor(220, 235, 250));
    g.drawEllipse(QPointF(10, 10), 6.5, 6.5);
    // The handle starts about 7.1 px from the lens's centre, just past its 6.5 px radius, and the
    // 2 px pen closes the gap.
    g.drawLine(QPointF(15, 15), QPointF(21, 21));
    g.drawLine(QPointF(7, 10), QPointF(13, 10));
    if (mas) g.drawLine(QPointF(10, 7), QPointF(10, 13));
}


void pinta(QPainter& g, int n)
{
    switch (n) {
    case 1: // new project: a blank sheet
    case 2: // open: a folder
    case 3: // save: a disk
        if (n == 1) {
            g.setPen(QPen(kNegro, 1));
            g.setBrush(kPapel);
            QPolygonF hoja({{5, 2}, {15, 2}, {19, 6}, {19, 22}, {5, 22}});
            g.drawPolygon(hoja);
            g.drawLine(QPointF(15, 2), QPointF(15, 6));
            g.drawLine(QPointF(15, 6), QPointF(19, 6));
        } else if (n == 2) {
            g.setPen(QPen(QColor(120, 90, 20), 1));
            g.setBrush(QColor(235, 190, 80));
            g.drawPolygon(QPolygonF({{2, 6}, {9, 6}, {11, 8}, {21, 8}, {21, 20}, {2, 20}}));
            g.setBrush(QColor(250, 215, 120));
            g.drawPolygon(QPolygonF({{5, 11}, {23, 11}, {20, 20}, {2, 20}}));
        } else {
            g.setPen(QPen(kNegro, 1));
            g.setBrush(QColor(60, 80, 160));
            g.drawRoundedRect(QRectF(3, 3, 18, 18), 2, 2);
            g.setBrush(QColor(230, 230, 230));
            g.drawRect(QRectF(7, 3, 10, 6));
            g.setBrush(kPapel);
            g.drawRect(QRectF(6, 13, 12, 8));
        }
        break;
    case 5: lupa(g, true); break;
    case 6: lupa(g, false); break;
    case 8: // horizontal restriction: a red band above the ground
        suelo(g);
        g.fillRect(QRectF(1, 3, 22, 9), QColor(200, 0, 0, 90));
        g.setPen(QPen(kNegro, 2));
        g.drawLine(QPointF(1, 12), QPointF(23, 12));
        break;
    case 10: conductor(g, {12, 11}, 3); break;
    case 11: conductor(g, {7, 12}); conductor(g, {17, 12}); break;
    case 12: conductor(g, {12, 6}); conductor(g, {12, 17}); break;
    case 13: conductor(g, {12, 17}); conductor(g, {7, 7}); conductor(g, {17, 7}); break;
    case 14: conductor(g, {7, 17}); conductor(g, {17, 17}); conductor(g, {12, 7}); break;
    case 15:
        conductor(g, {7, 7}); conductor(g, {17, 7}); conductor(g, {7, 17}); conductor(g, {17, 17});
        break;
    case 17: // normal obstacle: a building on the ground with its margins
        suelo(g);
        g.fillRect(QRectF(3, 5, 18, 14), QColor(200, 0, 0, 90));
        g.fillRect(QRectF(7, 9, 10, 10), kNegro);
        break;
    case 18: // elevated obstacle resting on the ground
        suelo(g);
        // The red band runs down to the ground, 2 + 17 = 19, though the block ends at 12; in case
        // 19 it ends at 14 and leaves a gap above the ground.
        g.fillRect(QRectF(3, 2, 18, 17), QColor(200, 0, 0, 90));
        g.fillRect(QRectF(7, 5, 10, 7), kNegro);
        break;
    case 19: // elevated obstacle at a height
        suelo(g);
        g.fillRect(QRectF(3, 2, 18, 12), QColor(200, 0, 0, 90));
        g.fillRect(QRectF(7, 5, 10, 6), kNegro);
        break;
    case 21: // manual design: a hand-placed loop under a phase
        conductor(g, {12, 5});
        g.setPen(QPen(kVerde, 1.5, Qt::DashLine));
        g.setBrush(Qt::NoBrush);
        g.drawLine(QPointF(5, 17), QPointF(19, 17));
        g.setPen(Qt::NoPen);
        g.setBrush(kVerde);
        g.drawEllipse(QPointF(5, 17), 3, 3);
        g.drawEllipse(QPointF(19, 17), 3, 3);
        break;
    case 22: { // automatic optimisation: a loop and a spark
        g.setPen(Qt::NoPen);
        g.setBrush(kVerde);
        g.drawEllipse(QPointF(5, 18), 3, 3);
        g.drawEllipse(QPointF(15, 18), 3, 3);
        g.setBrush(QColor(240, 180, 0));
        g.setPen(QPen(QColor(150, 100, 0), 1));
        g.drawPolygon(QPolygonF({{14, 1}, {8, 11}, {12, 11}, {9, 16}, {19, 7}, {14, 7}, {17, 1}}));
        break;
    }
    case 24: { // results: a field profile
        g.setPen(QPen(kNegro, 1));
        g.drawLine(QPointF(3, 21), QPointF(22, 21));
        g.drawLine(QPointF(3, 21), QPointF(3, 2));
        // The braces round this case keep p local: without them the jump to a later label would
        // pass its initialisation, which C++ refuses.
        QPainterPath p;
        p.moveTo(3, 19);
        // Both curves meet at (12.5, 3) with level handles, so the peak is smooth.
        p.cubicTo(9, 19, 9, 3, 12.5, 3);
        p.cubicTo(16, 3, 16, 19, 22, 19);
        g.setPen(QPen(kAzul, 2));
        g.drawPath(p);
        break;
    }
    case 26: { // report: a sheet with a grid and a curve
        g.setPen(QPen(QColor(20, 110, 50), 1));
        g.setBrush(kPapel);
        g.drawRect(QRectF(3, 2, 18, 20));
        // Lines at 7, 12 and 17; the next, 22, is the sheet's own lower edge.
        for (double y = 7; y < 22; y += 5) g.drawLine(QPointF(3, y), QPointF(21, y));
        g.drawLine(QPointF(9, 2), QPointF(9, 22));
        g.setPen(QPen(kAzul, 1.5));
        g.drawPolyline(QPolygonF({{10, 20}, {13, 12}, {16, 9}, {20, 16}}));
        break;
    }
    default: break;
    }
}
} // namespace

QIcon iconoBoton(int numero)
{
    QPixmap p(24, 24);
    p.fill(Qt::transparent);
    QPainter g(&p);
    g.setRenderHint(QPainter::Antialiasing);
    pinta(g, numero);
    // The painter must let go of the pixmap before the icon takes it.
    g.end();
    return QIcon(p);
}

} // namespace zk
