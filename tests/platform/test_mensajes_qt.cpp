#include "centros.h"
#include "platform/mensajes_qt.h"
#include "platform/modales.h"

#include <QApplication>
#include <QDialog>
#include <QKeyEvent>
#include <QMessageBox>
#include <QPointer>
#include <QTimer>
#include <QWindow>
#include <gtest/gtest.h>

#include <functional>
#include <vector>

using namespace zk;

namespace {
// What stood on the screen while the box was open.
struct Vista {
    QWidget* dueno = nullptr;
    QWindow* transitoria = nullptr; // the window the window manager keeps the box over
};

// Shows a message while `ventanas` are open modally one inside the other (none: over the
// main window only); `mientras` runs with the box on screen, then the box is closed.
Respuesta muestraSobre(MensajesQt& mensajes, const std::vector<QDialog*>& ventanas, Vista& vista,
                       std::function<void(QMessageBox&)> mientras = {}, Botones botones = Botones::Aceptar)
{
    ModalesQt modales;
    const QList<QPointer<QDialog>> abiertas(ventanas.begin(), ventanas.end());
    Respuesta r = Respuesta::Aceptar;
    std::function<void(std::size_t)> abre = [&](std::size_t i) {
        if (i == std::size_t(abiertas.size())) {
            QTimer::singleShot(0, [&] {
                QPointer<QMessageBox> caja = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
                ASSERT_TRUE(caja);
                vista.dueno = caja->parentWidget();
                vista.transitoria = caja->windowHandle() ? caja->windowHandle()->transientParent() : nullptr;
                if (mientras) mientras(*caja);
                if (caja) caja->reject();
            });
            r = mensajes.muestra(QStringLiteral("Rellene todas las casillas necesarias."), botones,
                                 Icono::Exclamacion, kTituloZelkran);
            for (const QPointer<QDialog>& v : abiertas)
                if (v) v->hide();
            return;
        }
        QTimer::singleShot(0, abiertas[i], [&abre, i] { abre(i + 1); });
        modales.muestra(*abiertas[i]);
    };
    abre(0);
    return r;
}
} // namespace

// A box stands on the innermost modal window, so the window manager keeps the whole chain
// over the main window; with no modal window open it stands on the main window.
TEST(MensajesQt, ABoxIsOwnedByTheInnermostModalWindow)
{
    QWidget principal;
    principal.setGeometry(0, 0, 800, 600);
    principal.show();
    MensajesQt mensajes([] { return true; });
    mensajes.setPadre(&principal);

    {
        Vista vista;
        muestraSobre(mensajes, {}, vista);
        EXPECT_EQ(vista.dueno, &principal);
    }
    {
        QDialog tipo, lazo; // the loop-type dialog and the loop dialog it opens
        Vista vista;
        bool seVeian = false;
        muestraSobre(mensajes, {&tipo, &lazo}, vista, [&](QMessageBox&) { seVeian = tipo.isVisible() && lazo.isVisible(); });
        EXPECT_EQ(vista.dueno, &lazo);
        EXPECT_EQ(vista.transitoria, lazo.windowHandle());
        EXPECT_TRUE(seVeian);
    }
}

// The owner unloaded while its box is open takes the box with it; the question then counts
// as answered No and nothing is freed twice.
TEST(MensajesQt, AnOwnerUnloadedUnderItsBoxEndsTheBox)
{
    QWidget principal;
    principal.show();
    MensajesQt mensajes([] { return true; });
    mensajes.setPadre(&principal);
    QDialog tipo;
    QPointer<QDialog> lazo = new QDialog;
    Vista vista;
    const Respuesta r = muestraSobre(
        mensajes, {&tipo, lazo.data()}, vista,
        [&](QMessageBox& caja) {
            QPointer<QMessageBox> guarda(&caja);
            delete lazo.data();
            EXPECT_FALSE(guarda);
        },
        Botones::SiNo);
    EXPECT_EQ(r, Respuesta::No);
}

// The Return key presses the default button: Yes, unless the question's Yes would destroy
// what the user did not come to change.
TEST(MensajesQt, ReturnPressesTheQuestionsDefaultButton)
{
    QWidget principal;
    principal.show();
    MensajesQt mensajes([] { return true; });
    mensajes.setPadre(&principal);
    const struct {
        Botones botones;
        Respuesta esperada;
    } casos[] = {{Botones::SiNo, Respuesta::Si}, {Botones::SiNoPorDefectoNo, Respuesta::No}};
    for (const auto& c : casos) {
        Vista vista;
        const Respuesta r = muestraSobre(
            mensajes, {}, vista,
            [](QMessageBox& caja) {
                QKeyEvent pulsa(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
                QApplication::sendEvent(&caja, &pulsa);
            },
            c.botones);
        EXPECT_EQ(r, c.esperada) << int(c.botones);
    }
}

// A box stands centred on its owner once it has taken the size its text gives it, whether
// it stands on the main window or on a modal window off the main window's centre.
TEST(MensajesQt, ABoxStandsCentredOnItsOwner)
{
    QWidget principal;
    principal.setGeometry(20, 30, 500, 400); // off the screen's centre
    principal.show();
    MensajesQt mensajes([] { return true; });
    mensajes.setPadre(&principal);
    QDialog lazo;
    lazo.resize(300, 200);
    const struct {
        const char* sobre;
        std::vector<QDialog*> ventanas;
    } casos[] = {{"the main window", {}}, {"a modal window", {&lazo}}};
    for (const auto& c : casos) {
        Vista vista;
        QRect caja, dueno;
        muestraSobre(mensajes, c.ventanas, vista, [&](QMessageBox& m) {
            caja = m.frameGeometry();
            dueno = m.parentWidget()->frameGeometry();
        });
        EXPECT_LE(zk::prueba::desvioDeCentros(caja, dueno), 1) << c.sobre << ": " << caja.x() << "," << caja.y()
                                                               << " " << caja.width() << "x" << caja.height();
    }
}
