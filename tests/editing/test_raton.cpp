// The canvas's mouse and keyboard reach the editor and the deleters of the whole system.
#include "entorno_edicion.h"

#include <QCursor>
#include <QKeyEvent>
#include <QMouseEvent>

#include <cmath>

using namespace zk;
using namespace zk::prueba;

namespace {
// Drives the main window's canvas in two ways. The `mueve` and `clicDerecho` helpers emit the
// canvas's own signals with canvas coordinates, so the widget's event handling is skipped, while
// `evento` and `tecla` send real Qt events through it. The tests then check the status bar, the
// enabled menu actions and the model. Answers to dialogs and message boxes have to be registered
// before the action that opens them.
class Raton : public EntornoEdicion {
protected:
    void mueve(double xm, double ym) { emit principal->Picturedef->ratonMovido(xc(xm), yc(ym), Qt::NoButton); }
    bool activo(const char* nombre) { return principal->accion(QString::fromUtf8(nombre))->isEnabled(); }
    void clicDerecho(double xm, double ym)
    {
        emit principal->Picturedef->ratonPulsado(xc(xm), yc(ym), Qt::RightButton);
        principal->menu(QStringLiteral("Edicion"))->hide();
    }

    // A real event on the canvas at a point in metres. `desfase` (pixels) is how far the
    // event's window-relative position lies from the pointer's: Qt computes it against the
    // window it takes for the one under the pointer, and after a dialog that can be the
    // dialog's.
    void evento(QEvent::Type tipo, double xm, double ym, Qt::MouseButton boton = Qt::NoButton, QPoint desfase = {})
    {
        PictureBox* c = principal->Picturedef;
        // `xc` and `yc` give twips, the unit of the canvas signals, while Qt events carry pixels,
        // hence the division.
        const QPointF local(xc(xm) / Lienzo::kTwipsPorPixel, yc(ym) / Lienzo::kTwipsPorPixel);
        const QPointF global = c->mapToGlobal(local);
        // Only the local and window positions are shifted by `desfase`; the global one stays true.
        // A handler that trusted the local position would therefore land in the wrong place.
        QMouseEvent e(tipo, local - QPointF(desfase), local - QPointF(desfase), global, boton,
                      tipo == QEvent::MouseMove ? Qt::NoButton : Qt::MouseButtons(boton), Qt::NoModifier);
        QCoreApplication::sendEvent(c, &e);
    }
    void tecla(int codigo)
    {
        QKeyEvent e(QEvent::KeyPress, codigo, Qt::NoModifier);
        QCoreApplication::sendEvent(principal->Picturedef, &e);
    }
    // The X and Y of the status bar's read-out.
    std::pair<float, float> lectura()
    {
        // "X: 12,34  Y: -0,5" splits into "X:", "12,34", "Y:" and "-0,5", so the numbers are parts
        // 1 and 3. Skipping empty parts absorbs the double space.
        const QStringList partes = principal->StatusBar1->panelTexto(5).split(QLatin1Char(' '), Qt::SkipEmptyParts);
        // NAN is never near a number, so an unreadable panel fails the caller's EXPECT_NEAR.
        if (partes.size() != 4) return {NAN, NAN};
        return {num::aFloat(partes[1]).value_or(NAN), num::aFloat(partes[3]).value_or(NAN)};
    }
    void nuevaFase(bool acepta)
    {
        // Command1 accepts the dialog and Command2 cancels it.
        modales.cuando<FormConductor>([acepta](FormConductor& d) { (acepta ? d.Command1 : d.Command2)->click(); });
        principal->ejecuta(Orden::Simplex);
    }
    static constexpr float kTolerancia = 0.1f; // a pixel is about 0.06 m on this canvas
};
} // namespace

TEST_F(Raton, StatusBarShowsThePointInMetresCutToTwoDecimals)
{
    // Canvas x 0 is the left edge, so it must read as `xminima`.
    EXPECT_EQ(principal->textoPosicion(0, yc(0)), QStringLiteral("X: ") + num::deFloat(estado().xminima) + QStringLiteral("  Y: 0"));
    mueve(12.3456, -0.5);
    // 12.3456 is cut to 12,34, where rounding would give 12,35.
    EXPECT_EQ(principal->StatusBar1->panelTexto(5), QStringLiteral("X: 12,34  Y: -0,5"));
    // The stored position stays in twips and is not cut like the text.
    EXPECT_FLOAT_EQ(estado().XRaton, float(xc(12.3456)));
}

TEST_F(Raton, PopupOffersEditAndDeleteByThePixelUnderTheMouse)
{
    FaseSimplex f = simplex(4, 12);
    f.diametro = 4;
    pon(f);
    pon(lazo(true, 2, 25));
    struct Caso {
        const char* que;
        double x, y;
        bool edita;
    };
    // The forbidden area counts as background: one metre to the right of the phase's centre there
    // is already nothing to edit.
    const Caso casos[] = {{"background", -10, 20, false}, {"forbidden area", 5, 12, false},
                          {"element body", 4, 12, true},  {"loop conductor", -6, 25, true},
                          {"ground band", 8, -1, true}};
    for (const Caso& c : casos) {
        clicDerecho(c.x, c.y);
        for (const char* n : {"Modificar", "ModifyItem", "borrar", "DeleteItem"}) EXPECT_EQ(activo(n), c.edita) << c.que << n;
        for (const char* n : {"Properties", "ConfigureMe"}) EXPECT_EQ(activo(n), !c.edita) << c.que << n;
        EXPECT_TRUE(activo("subezoom"));
    }
}

TEST_F(Raton, DoubleClickEditsWhereItIsAndModificarAtTheLastMousePosition)
{
    pon(simplex(4, 12));
    // The last move is left on empty background, so the dialog can only come from the double
    // click's own coordinates.
    mueve(-10, 20);
    modales.cuando<FormConductor>([](FormConductor& d) { d.Command2->click(); });
    emit principal->Picturedef->dobleClic(xc(4), yc(12));
    // The double click also moves the stored mouse position, so it is put back on the background
    // before Modificar reads it.
    mueve(-10, 20);
    principal->accion(QStringLiteral("Modificar"))->trigger(); // nothing there
}

TEST_F(Raton, BorrarDeletesTheLoopOnALoopColourAndTheDeleteKeyNeverDoes)
{
    pon(simplex(4, 12));
    pon(lazo(false, 2, 25));
    mueve(-6, 25);
    // No message is expected here: over a loop the key must not even ask.
    emit principal->Picturedef->teclaPulsada(Qt::Key_Delete);
    EXPECT_EQ(modelo().numLazos(), 1);
    mensajes.espera(QStringLiteral("Se borrará el lazo. ¿Continuar?"), Respuesta::Si);
    principal->accion(QStringLiteral("borrar"))->trigger();
    EXPECT_EQ(modelo().numLazos(), 0);
    EXPECT_EQ(modelo().numSimplex(), 1);

    mueve(8, -1); // the ground band: nothing, no message
    principal->accion(QStringLiteral("borrar"))->trigger();
    emit principal->Picturedef->teclaPulsada(Qt::Key_A);
    mueve(4, 12);
    mensajes.espera(QStringLiteral("Atención, se va a borrar el elemento. ¿Desea continuar?"), Respuesta::Si);
    mensajes.espera(QStringLiteral("Se ha borrado el elemento."));
    emit principal->Picturedef->teclaPulsada(Qt::Key_Delete);
    EXPECT_EQ(modelo().numSimplex(), 0);
    compruebaDenso();
}

// The last move the canvas saw lies 50 m to the left, where the user went for the menu; after
// the dialog, what the mouse does on the phase acts on the phase.
TEST_F(Raton, AfterAnAcceptedDialogTheReadOutAndTheDoubleClickTakeThePointUnderThePointer)
{
    evento(QEvent::MouseMove, -40, 15);
    nuevaFase(true); // the default phase, at X 10, Y 15
    ASSERT_EQ(modelo().numSimplex(), 1);

    // 900 pixels at about 0.06 m each would put the read-out some 54 m too far left if the local
    // position were used.
    evento(QEvent::MouseMove, 10, 15, Qt::NoButton, {900, 0});
    const auto [x, y] = lectura();
    EXPECT_NEAR(x, 10, kTolerancia) << principal->StatusBar1->panelTexto(5);
    EXPECT_NEAR(y, 15, kTolerancia);

    // Moves the stored position away from the phase, so the double click has to supply the point
    // itself.
    evento(QEvent::MouseMove, -40, 15);
    bool editada = false;
    modales.cuando<FormConductor>([&editada](FormConductor& d) {
        // Text1 holds the X of the phase being edited, so "10" proves that the dialog opened on
        // the phase under the pointer.
        editada = d.Text1->text() == QStringLiteral("10");
        d.Command2->click();
    });
    evento(QEvent::MouseButtonDblClick, 10, 15, Qt::LeftButton);
    EXPECT_TRUE(editada);
    EXPECT_NEAR(estado().XRaton, xc(10), Lienzo::kTwipsPorPixel);
}

TEST_F(Raton, AfterACancelledDialogThePopupAndTheDeleteKeyActOnThePointUnderThePointer)
{
    pon(simplex(10, 15));
    pon(simplex(-40, 15));
    // This point is on neither phase, so a stale position would find nothing to delete.
    evento(QEvent::MouseMove, -20, 30);
    nuevaFase(false);

    evento(QEvent::MouseButtonPress, 10, 15, Qt::RightButton);
    principal->menu(QStringLiteral("Edicion"))->hide();
    EXPECT_TRUE(activo("borrar"));
    mensajes.espera(QStringLiteral("Atención, se va a borrar el elemento. ¿Desea continuar?"), Respuesta::Si);
    mensajes.espera(QStringLiteral("Se ha borrado el elemento."));
    principal->accion(QStringLiteral("borrar"))->trigger();
    ASSERT_EQ(modelo().numSimplex(), 1);
    EXPECT_EQ(modelo().simplex[0].x, -40.0f) << "the phase pointed at is the one deleted";

    evento(QEvent::MouseMove, -20, 30);
    nuevaFase(false);
    PictureBox* c = principal->Picturedef;
    // A key event carries no position, and the test sends no move after the dialog. The real
    // cursor is placed on the remaining phase so that Delete has to take its point from there.
    QCursor::setPos(c->mapToGlobal(QPointF(xc(-40) / Lienzo::kTwipsPorPixel, yc(15) / Lienzo::kTwipsPorPixel)).toPoint());
    mensajes.espera(QStringLiteral("Atención, se va a borrar el elemento. ¿Desea continuar?"), Respuesta::Si);
    mensajes.espera(QStringLiteral("Se ha borrado el elemento."));
    tecla(Qt::Key_Delete);
    EXPECT_EQ(modelo().numSimplex(), 0);
    compruebaDenso();
}
