// Where the keyboard goes as a dialog of boxes opens: into its first box, the text there
// selected so that what the user types replaces it, and Tab on to the box read next.
#include "sistema_prueba.h"

#include "elements/dialogos.h"
#include "loops/formlazoactivo.h"
#include "loops/formlazopasivo.h"

#include <QLineEdit>
#include <QTest>
#include <gtest/gtest.h>

#include <functional>
#include <type_traits>

namespace zk::prueba {
namespace {

struct Caso {
    const char* nombre;
    std::function<void(Sistema&, ModalesGuionados&, const std::function<void(QDialog&)>&)> abre;
    const char* primera; // the first box, then the one Tab leads to
    const char* segunda;
};

template <class T>
Caso elemento(const char* nombre, Orden o, const char* primera, const char* segunda)
{
    return {nombre,
            [o](Sistema& s, ModalesGuionados& m, const std::function<void(QDialog&)>& f) {
                m.cuando<T>([f](T& d) { f(d); });
                s.principal.ejecuta(o);
            },
            primera, segunda};
}

template <class T>
Caso lazo(const char* nombre, int conductores, const char* primera, const char* segunda)
{
    return {nombre,
            [conductores](Sistema& s, ModalesGuionados& m, const std::function<void(QDialog&)>& f) {
                m.cuando<T>([f](T& d) { f(d); });
                if constexpr (std::is_same_v<T, FormLazoPasivo>) s.lazos.abreLazoPasivo(conductores, {}, {});
                else s.lazos.abreLazoActivo(conductores, {}, {});
            },
            primera, segunda};
}

class Foco : public SistemaPrueba, public ::testing::WithParamInterface<bool> {};

TEST_P(Foco, TypingAsADialogOpensFillsItsFirstBox)
{
    construye();
    modales.comoEnPantalla = principal;
    ASSERT_TRUE(arranca(GetParam()));
    const Caso casos[] = {
        elemento<FormConductor>("simplex phase", Orden::Simplex, "Text1", "Text2"),
        elemento<Form2condhoriz>("horizontal duplex phase", Orden::DuplexHoriz, "Text1", "Text2"),
        elemento<FormObstaculoNormal>("obstacle", Orden::ObstNormal, "Text2", "Text3"),
        lazo<FormLazoPasivo>("passive loop, 2 conductors", 2, "Text1", "Text2"),
        lazo<FormLazoPasivo>("passive loop, 4 conductors", 4, "Text1", "Text2"),
        lazo<FormLazoActivo>("active loop, 2 conductors", 2, "Text5", "Text6"),
        lazo<FormLazoActivo>("active loop, 3 conductors", 3, "Text5", "Text6"),
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        bool visto = false;
        c.abre(*sistema, modales, [&](QDialog& d) {
            visto = true;
            auto* primera = d.findChild<QLineEdit*>(QString::fromUtf8(c.primera));
            auto* segunda = d.findChild<QLineEdit*>(QString::fromUtf8(c.segunda));
            ASSERT_TRUE(primera && segunda);
            // Keys as the window system hands them to the window, wherever its focus is.
            QTest::keyClick(d.windowHandle(), '7');
            EXPECT_EQ(primera->text(), QStringLiteral("7"));
            QTest::keyClick(d.windowHandle(), Qt::Key_Tab);
            EXPECT_EQ(d.focusWidget(), segunda) << (d.focusWidget() ? d.focusWidget()->objectName().toStdString() : "");
            d.reject();
        });
        modales.compruebaAgotado();
        EXPECT_TRUE(visto);
    }
}

INSTANTIATE_TEST_SUITE_P(Sistema, Foco, ::testing::Values(false, true),
                         [](const auto& i) { return i.param ? "English" : "Spanish"; });

} // namespace
} // namespace zk::prueba
