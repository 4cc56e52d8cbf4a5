#include "en_pantalla.h"

#include "marco/centrado.h"
#include "marco/marco_anunciado.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

namespace zk::campo {

void colocaEnPantalla(QWidget& ventana)
{
    // Not before it is shown: Qt maps a window given a place beforehand as a normal window, not
    // as an icon, and restores a minimised one it is asked to move.
    alGestionarse(ventana, [&ventana] {
        const std::optional<QMargins> marco = marcoDicho(ventana);
        const QScreen* pantalla = ventana.screen() ? ventana.screen() : QGuiApplication::primaryScreen();
        if (!marco || !pantalla) return;
        const QRect libre = pantalla->availableGeometry();
        const QSize tamano = ventana.size().boundedTo(libre.size().shrunkBy(*marco)).expandedTo(ventana.minimumSize());
        const QPoint esquina = centrado(tamano.grownBy(*marco), libre, libre);
        colocaIcono(ventana, QRect(esquina + QPoint(marco->left(), marco->top()), tamano));
    });
}

} // namespace zk::campo
