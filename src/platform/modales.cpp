/*
 * Picks the owner and place of a window about to appear, and runs modal windows.
 * ModalesQt::muestra prepares and shows the window, then blocks in a local event loop that ends
 * when the window is hidden or destroyed.
 */
#include "modales.h"

#include "dialogo.h"
#include "traduccion.h"

#include <QEvent>
#include <QApplication>
#include <QEventLoop>
#include <QMainWindow>
#include <QPointer>

namespace zk {

namespace {
// Ends the loop on the window's Hide event; returning false lets the window still handle it.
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

QWidget* ventanaPrincipal()
{
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->isVisible() && qobject_cast<QMainWindow*>(w)) return w;
    return nullptr;
}

void colocaParaMostrar(QWidget& ventana, QWidget* duenoPorDefecto)
{
    if (!ventana.isWindow()) return;
    const QWidget* dueno = duenoDeCaja(duenoPorDefecto);
    // The active modal window can be the one being placed, and a window cannot own itself.
    coloca(ventana, lugarDe(ventana), dueno == &ventana ? duenoPorDefecto : dueno);
}

void preparaModal(QWidget& ventana, QWidget* duenoPorDefecto)
{
    ventana.setWindowModality(Qt::ApplicationModal);
    // A window without a layout sizes itself; fitting it to its children would cut them.
    if (ventana.layout()) ventana.adjustSize();
    colocaParaMostrar(ventana, duenoPorDefecto);
}

void ModalesQt::muestra(QWidget& ventana)
{
    if (traduccion) traduccion->alDia();
    QPointer<QWidget> guarda(&ventana);
    QEventLoop bucle;
    // Declared after bucle so that it is destroyed first, as it holds a reference to it.
    FinAlOcultar filtro(bucle);
    ventana.installEventFilter(&filtro);
    QObject::connect(&ventana, &QObject::destroyed, &bucle, &QEventLoop::quit);
    preparaModal(ventana, padre_);
    ventana.show();
    ventana.raise();
    ventana.activateWindow();
    // A window already hidden again has sent its Hide, and a quit() before exec() is lost, so the
    // loop would wait on.
    if (ventana.isVisible()) bucle.exec(QEventLoop::DialogExec);
    if (guarda) guarda->removeEventFilter(&filtro);
}

} // namespace zk
