// Where the keyboard goes as a dialog of boxes opens on the screen (offscreen here): into the
// first box the user can type in, its value selected, so that what is typed replaces it.
#include "platform/dialogo.h"
#include "platform/modales.h"

#include <QLineEdit>
#include <QTest>
#include <QTimer>
#include <QVBoxLayout>
#include <gtest/gtest.h>

#include <functional>

using namespace zk;

namespace {

class DeCajas : public Dialogo {
public:
    DeCajas()
    {
        auto* l = new QVBoxLayout(this);
        for (auto* c : {&primera, &segunda}) {
            *c = new QLineEdit(QStringLiteral("12,5"));
            l->addWidget(*c);
        }
        abreEnPrimeraCaja();
    }
    QLineEdit* primera;
    QLineEdit* segunda;
};

// Opens `d` as every modal window opens and, as soon as its event loop runs, types `teclas`
// where the window's keys go. Returns that widget.
QWidget* tecleaAlAbrir(QDialog& d, const QString& teclas)
{
    ModalesQt m;
    QWidget* foco = nullptr;
    QTimer::singleShot(0, &d, [&] {
        foco = d.focusWidget();
        if (foco) QTest::keyClicks(foco, teclas);
        d.hide();
    });
    m.muestra(d);
    return foco;
}

} // namespace

TEST(Dialogo, TypingAsItOpensReplacesTheFirstBoxsValue)
{
    const struct {
        const char* que;
        std::function<void(QLineEdit&)> haz; // done to the first box before the opening
        bool saltada;                         // the user cannot type in it
    } casos[] = {
        {"an editable box", [](QLineEdit&) {}, false},
        {"a disabled box", [](QLineEdit& c) { c.setEnabled(false); }, true},
        {"a read-only box", [](QLineEdit& c) { c.setReadOnly(true); }, true},
        {"a hidden box", [](QLineEdit& c) { c.hide(); }, true},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.que);
        DeCajas d;
        c.haz(*d.primera);
        QLineEdit* esperada = c.saltada ? d.segunda : d.primera;
        EXPECT_EQ(tecleaAlAbrir(d, QStringLiteral("7")), esperada);
        EXPECT_EQ(esperada->text(), QStringLiteral("7"));
        EXPECT_EQ((c.saltada ? d.primera : d.segunda)->text(), QStringLiteral("12,5"));
    }
}

// Every opening alike, also after the user left the focus in another box and the cursor in
// the middle of the first box's value.
TEST(Dialogo, EveryOpeningSelectsTheFirstBoxAgain)
{
    DeCajas d;
    ASSERT_EQ(tecleaAlAbrir(d, QStringLiteral("3")), d.primera);
    d.primera->setText(QStringLiteral("12,5"));
    d.primera->setCursorPosition(2);
    d.segunda->setFocus();
    EXPECT_EQ(tecleaAlAbrir(d, QStringLiteral("4")), d.primera);
    EXPECT_EQ(d.primera->text(), QStringLiteral("4"));
    EXPECT_EQ(d.segunda->text(), QStringLiteral("12,5"));
}
