#pragma once
#include "lienzo.h"

#include <QWidget>
#include <functional>

namespace zk {

// The widget that shows a Lienzo and reports the mouse in twips and the keys pressed while
// it has the focus, which a click gives it. A resize re-allocates the
// image and asks for a redraw through `alRedimensionar`.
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

private:
    Lienzo& lienzo_;
};

} // namespace zk
