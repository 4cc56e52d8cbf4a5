#include "picturebox.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

namespace zk {

namespace {
constexpr double kT = Lienzo::kTwipsPorPixel;
}

PictureBox::PictureBox(Lienzo& lienzo, QWidget* padre) : QWidget(padre), lienzo_(lienzo)
{
    setMouseTracking(true);
    setFocusPolicy(Qt::ClickFocus);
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
    if (alRedimensionar) alRedimensionar();
    update();
}

void PictureBox::mouseMoveEvent(QMouseEvent* e)
{
    emit ratonMovido(e->position().x() * kT, e->position().y() * kT, e->buttons());
}

void PictureBox::mousePressEvent(QMouseEvent* e)
{
    emit ratonPulsado(e->position().x() * kT, e->position().y() * kT, e->button());
}

void PictureBox::mouseReleaseEvent(QMouseEvent* e)
{
    emit ratonSoltado(e->position().x() * kT, e->position().y() * kT, e->button());
}

void PictureBox::mouseDoubleClickEvent(QMouseEvent* e)
{
    emit dobleClic(e->position().x() * kT, e->position().y() * kT);
}

void PictureBox::keyPressEvent(QKeyEvent* e)
{
    emit teclaPulsada(e->key());
    QWidget::keyPressEvent(e);
}

} // namespace zk
