#pragma once
#include "lienzo.h"

#include <QWidget>
#include <functional>

namespace zk {

// The widget that shows a Lienzo and reports the mouse in twips and the keys pressed while
// it has the focus, which a click gives it. A resize re-allocates the
// image and asks for a redraw through `alRedimensionar`.
//
// Every point it reports is the one under the pointer on the screen, mapped onto the canvas:
// after a dialog or a menu, the window-relative position Qt hands an event can be relative to
// a window that is no longer there. The pointer coming onto the canvas, and a key pressed
// while it is over it, report that point too, so nothing acts on a point the canvas missed.
class PictureBox : public QWidget {
    Q_OBJECT
public:
    explicit PictureBox(Lienzo& lienzo, QWidget* padre = nullptr);

    Lienzo& lienzo() { return lienzo_; }
    std::function<void()> alRedimensionar;

signals:
    void ratonMovido(double xTwips, double yTwips, Qt::MouseButtons botones);
    void ratonPulsado(double xTwips, double yTwips, Qt::MouseButton boton);
    void ratonSoltado(double xTwips, double yTwips, Qt::MouseButton boton);
    void dobleClic(double xTwips, double yTwips);
    void teclaPulsada(int tecla);

protected:
    void paintEvent(QPaintEvent*) override;
    void resizeEvent(QResizeEvent*) override;
    void mouseMoveEvent(QMouseEvent*) override;
    void mousePressEvent(QMouseEvent*) override;
    void mouseReleaseEvent(QMouseEvent*) override;
    void mouseDoubleClickEvent(QMouseEvent*) override;
    void keyPressEvent(QKeyEvent*) override;
    void enterEvent(QEnterEvent*) override;

private:
    // The screen point in twips of this canvas.
    QPointF enTwips(const QPointF& global) const;

    Lienzo& lienzo_;
};

} // namespace zk
