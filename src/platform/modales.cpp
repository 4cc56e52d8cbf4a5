#include "modales.h"

#include "traduccion.h"

#include <QEvent>
#include <QApplication>
#include <QEventLoop>
#include <QScreen>
#include <QPointer>

namespace zk {

namespace {
class FinAlOcultar : public QObject {
public:
    explicit FinAlOcultar(QEventLoop& bucle) : bucle_(bucle) {}
    bool eventFilter(QObject*, QEvent* e) override
    {
        if (e->type() == QEvent::Hide) bucle_.quit();
        return false;
    }

private:
    QEventLoop& bucle_;
};
} // namespace

QWidget* duenoDeCaja(QWidget* porDefecto)
{
    QWidget* modal = QApplication::activeModalWidget();
    return modal && modal->isVisible() ? modal : porDefecto;
}

void ModalesQt::muestra(QWidget& ventana)
{
    if (traduccion) traduccion->alDia();
    QPointer<QWidget> guarda(&ventana);
    QEventLoop bucle;
    FinAlOcultar filtro(bucle);
    ventana.installEventFilter(&filtro);
    QObject::connect(&ventana, &QObject::destroyed, &bucle, &QEventLoop::quit);
    ventana.setWindowModality(Qt::ApplicationModal);
    // A window without a layout sizes itself; fitting it to its children would cut them.
    if (ventana.layout()) ventana.adjustSize();
    // A dialog with an owner is a window of its own too, and would otherwise stand over the
    // owner's centre.
    const std::optional<QPoint> lugar = ventana.isWindow() && coloca ? coloca(ventana.size()) : std::nullopt;
    if (lugar) {
        ventana.move(*lugar);
    } else if (!ventana.parentWidget()) {
        // Otherwise a window without an owner is centred on the active window, or the screen.
        const QWidget* activa = QApplication::activeWindow();
        const QRect zona = activa && activa != &ventana ? activa->frameGeometry()
                           : ventana.screen()                ? ventana.screen()->availableGeometry()
                                                             : QRect();
        if (zona.isValid()) ventana.move(zona.center() - QPoint(ventana.width() / 2, ventana.height() / 2));
    }
    ventana.show();
    ventana.raise();
    ventana.activateWindow();
    if (ventana.isVisible()) bucle.exec(QEventLoop::DialogExec);
    if (guarda) guarda->removeEventFilter(&filtro);
}

} // namespace zk
