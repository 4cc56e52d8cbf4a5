#include "en_pantalla.h"

#include "marco/centrado.h"
#include "marco/marco_anunciado.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

namespace zk::campo {

void colocaEnPantalla(QWidget& ventana)
{
    // Placed before it is mapped, by a frame asked of the window manager, it would be mapped as a
    // normal window: Qt asks for an icon only of a window it has not placed.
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
