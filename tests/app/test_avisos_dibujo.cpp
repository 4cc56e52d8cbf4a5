// The redraw's warnings against the canvas's resizes: a box runs an event loop of its own,
// which must not run inside the window system's change of the window's geometry.
#include "sistema_prueba.h"

#include "platform/texto.h"

#include <QCoreApplication>
#include <QResizeEvent>

using namespace zk;
using namespace zk::prueba;

namespace {

const QString kAvisoZonas = QStringLiteral("Hay lazos situados en zonas no permitidas");

class AvisosDibujo_ : public SistemaPrueba {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(arranca());
        // The loop's first conductor inside the first phase's 8 m circle.
        const QString proyecto = ruta(QStringLiteral("zonas.zpr"));
        ASSERT_TRUE(texto::escribeLineas(
            proyecto, {QStringLiteral("Obstaculos"), QStringLiteral("2;15;-5;8;1;1;1;1000;0;conductor"),
                       QStringLiteral("Lazos:"),
                       QStringLiteral("2;-5;12;8;10;Verdadero;Falso;0;AAC;0,1937;0,00597;1000;1850;HV;15;1650;"),
                       QStringLiteral("FIN")}));
        mensajes.espera(kAvisoZonas);
        ASSERT_TRUE(sistema->proyecto.abre(proyecto));
        mensajes.compruebaAgotado();
        mensajes.limpia();
    }
    // The canvas told of a new size, as the layout does inside the main window's own change.
    void redimensionaLienzo()
    {
        QWidget& lienzo = *principal->Picturedef;
        QResizeEvent e(lienzo.size(), lienzo.size());
        enCambio = true;
        QCoreApplication::sendEvent(&lienzo, &e);
        enCambio = false;
    }
    bool enCambio = false;
};

} // namespace

TEST_F(AvisosDibujo_, AResizesWarningComesOnceTheResizeIsOverAndOnceForSeveral)
{
    mensajes.alMostrar = [this](const QString& texto) {
        EXPECT_FALSE(enCambio) << "shown inside the resize: " << qPrintable(texto);
    };
    mensajes.espera(kAvisoZonas);
    redimensionaLienzo();
    redimensionaLienzo();
    EXPECT_TRUE(mensajes.vistos().empty());
    QCoreApplication::processEvents();
    ASSERT_EQ(mensajes.vistos().size(), 1u) << "one warning for the resizes before it came";
    EXPECT_EQ(mensajes.ultimo().texto, kAvisoZonas);
    EXPECT_EQ(int(mensajes.ultimo().icono), int(Icono::Exclamacion));
    EXPECT_EQ(mensajes.ultimo().titulo, QStringLiteral("Zelkran"));

    // The next resize warns again.
    mensajes.espera(kAvisoZonas);
    redimensionaLienzo();
    QCoreApplication::processEvents();
    EXPECT_EQ(mensajes.vistos().size(), 2u);
}

// Any other redraw warns before it returns, with the canvas whole: axes drawn.
TEST_F(AvisosDibujo_, AnyOtherRedrawWarnsBeforeItReturnsOverTheWholeDrawing)
{
    bool conEjes = false;
    mensajes.alMostrar = [&](const QString&) {
        const Lienzo& l = sistema->dibujo.lienzo();
        for (int y = 0; y < l.altoPx() && !conEjes; ++y)
            for (int x = 0; x < l.anchoPx() && !conEjes; ++x) conEjes = l.pixel(x, y) == colores::kEjes;
    };
    mensajes.espera(kAvisoZonas);
    sistema->dibujo.dibujaTodo();
    EXPECT_EQ(mensajes.vistos().size(), 1u);
    EXPECT_TRUE(conEjes) << "the warning came before the axes were drawn";
}
