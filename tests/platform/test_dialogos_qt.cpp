// The dialogs Qt opens of its own, which no code of the system places: each stands centred on
// the window it belongs to and is owned by it.
#include "centros.h"
#include "platform/dialogo.h"

#include <QDialog>
#include <QMainWindow>
#include <QMessageBox>
#include <QPushButton>
#include <QWindow>
#include <gtest/gtest.h>

#include <functional>

using namespace zk;

namespace {

int desvio(const QRect& a, const QRect& b) { return zk::prueba::desvioDeCentros(a, b); }

// The main window, a window of Qt's own open beside it and one of ours, modal, each with its
// own centre on the small test screen.
struct Escritorio {
    Escritorio()
    {
        principal.setGeometry(10, 10, 420, 320);
        principal.show();
        boton = new QPushButton(QStringLiteral("Detalles"), &otra);
        boton->setGeometry(10, 10, 80, 30);
        otra.resize(300, 240);
        otra.show();
        otra.move(440, 300); // the user moved it away from where it opened
        modal.setGeometry(440, 20, 300, 240);
        modal.setWindowModality(Qt::ApplicationModal);
    }
    QMainWindow principal;
    QDialog otra{&principal};
    QPushButton* boton;
    Dialogo modal;
};

} // namespace

TEST(DialogosDeQt, EachStandsOnTheWindowItBelongsToOwnedByIt)
{
    const struct {
        const char* que;
        bool conModal;                                    // one of ours open, modal
        std::function<QWidget*(Escritorio&)> padre;       // the box's parent
        std::function<const QWidget&(Escritorio&)> suya;  // the window it belongs to
    } casos[] = {
        {"its parent a window of its own", false, [](Escritorio& e) { return &e.otra; },
         [](Escritorio& e) -> const QWidget& { return e.otra; }},
        {"its parent a widget in that window", false, [](Escritorio& e) { return e.boton; },
         [](Escritorio& e) -> const QWidget& { return e.otra; }},
        {"its parent that window, over a modal one", true, [](Escritorio& e) { return &e.otra; },
         [](Escritorio& e) -> const QWidget& { return e.otra; }},
        {"no parent, a modal window open", true, [](Escritorio&) { return nullptr; },
         [](Escritorio& e) -> const QWidget& { return e.modal; }},
        {"no parent, no modal window", false, [](Escritorio&) { return nullptr; },
         [](Escritorio& e) -> const QWidget& { return e.principal; }},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.que);
        Escritorio e;
        if (c.conModal) e.modal.show();
        const QWidget& suya = c.suya(e);
        for (const QWidget* otra : {static_cast<const QWidget*>(&e.principal), static_cast<const QWidget*>(&e.otra),
                                    static_cast<const QWidget*>(&e.modal)})
            if (otra != &suya) ASSERT_GT(desvio(otra->frameGeometry(), suya.frameGeometry()), 40);
        QMessageBox caja(QMessageBox::Warning, QStringLiteral("Zelkran"), QStringLiteral("¿Reemplazar?"),
                         QMessageBox::Yes | QMessageBox::No, c.padre(e));
        caja.show();
        EXPECT_LE(desvio(caja.frameGeometry(), suya.frameGeometry()), 1);
        ASSERT_TRUE(caja.windowHandle());
        EXPECT_EQ(caja.windowHandle()->transientParent(), suya.windowHandle());
        caja.hide();
    }
}
