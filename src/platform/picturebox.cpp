/*
 * Paints the canvas image and turns mouse and key events into signals in twips. Mouse handlers
 * convert the event's global position through enTwips, while keyPressEvent asks for the cursor
 * itself, since a key event carries no position.
 */
#include "picturebox.h"

#include <QCursor>
#include <QEnterEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

namespace zk {

namespace {
constexpr double kT = Lienzo::kTwipsPorPixel;
}

PictureBox::PictureBox(Lienzo& lienzo, QWidget* padre) : QWidget(padre), lienzo_(lienzo)
{
    // Without tracking, moves would arrive only while a button is held.
    setMouseTracking(true);
    setFocusPolicy(Qt::ClickFocus);
    // Qt then skips clearing the background, so the image has to cover the widget; resizeEvent
    // gives both the same size.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void PictureBox::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.drawImage(0, 0, lienzo_.imagen());
}

void PictureBox::resizeEvent(QResizeEvent*)
{
    lienzo_.redimensiona(width(), height());
    // Called once the canvas has its new size, and before the repaint is requested.
    if (alRedimensionar) alRedimensionar();
    update();
}

QPointF PictureBox::enTwips(const QPointF& global) const { return mapFromGlobal(global) * kT; }

void PictureBox::mouseMoveEvent(QMouseEvent* e)
{
    const QPointF p = enTwips(e->globalPosition());
    emit ratonMovido(p.x(), p.y(), e->buttons());
}

void PictureBox::mousePressEvent(QMouseEvent* e)
{
    const QPointF p = enTwips(e->globalPosition());
    emit ratonPulsado(p.x(), p.y(), e->button());
}

void PictureBox::mouseReleaseEvent(QMouseEvent* e)
{
    const QPointF p = enTwips(e->globalPosition());
    emit ratonSoltado(p.x(), p.y(), e->button());
}

void PictureBox::mouseDoubleClickEvent(QMouseEvent* e)
{
    const QPointF p = enTwips(e->globalPosition());
    emit dobleClic(p.x(), p.y());
}

void PictureBox::enterEvent(QEnterEvent* e)
{
    const QPointF p = enTwips(e->globalPosition());
    emit ratonMovido(p.x(), p.y(), e->buttons());
    QWidget::enterEvent(e);
}

void PictureBox::keyPressEvent(QKeyEvent* e)
{
    const QPointF puntero = mapFromGlobal(QCursor::pos());
    // Sent before teclaPulsada, so a listener handling the key already has the current point.
    if (rect().contains(puntero.toPoint())) emit ratonMovido(puntero.x() * kT, puntero.y() * kT, QGuiApplication::mouseButtons());
    emit teclaPulsada(e->key());
    // The base class ignores the key, which lets it go on to the parent widget.
    QWidget::keyPressEvent(e);
}

} // namespace zk
