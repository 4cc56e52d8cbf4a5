// Where the keyboard goes as a dialog of boxes opens: into its first box, the value there
// selected so that what the user types replaces it, and Tab on to the box read next. Every
// kind of dialog of boxes alike.
#include "sistema_prueba.h"

#include "calc/form_campo.h"
#include "elements/dialogos.h"
#include "loops/formlazoactivo.h"
#include "loops/formlazopasivo.h"
#include "profiles/configura.h"
#include "profiles/formpropiedades.h"

#include <QLineEdit>
#include <QTest>
#include <gtest/gtest.h>

#include <functional>
#include <type_traits>
#include <utility>

namespace zk::prueba {
namespace {

// The first box, then the one Tab leads to.
using Cajas = std::function<std::pair<QLineEdit*, QLineEdit*>(QDialog&)>;

// The search runs when the returned function is called, since the dialog does not exist while the
// table is built. Only the pointers to the names are kept, so pass string literals. A name that no
// QLineEdit in the dialog bears gives null, which the test asserts against before using the box.
Cajas porNombre(const char* primera, const char* segunda)
{
    return [primera, segunda](QDialog& d) {
        return std::pair(d.findChild<QLineEdit*>(QString::fromUtf8(primera)),
                         d.findChild<QLineEdit*>(QString::fromUtf8(segunda)));
    };
}

// For dialogs whose boxes are reached as fields rather than by object name. The cast is unchecked:
// T must be the same type given to the ventana that takes this result, whose handler only receives
// a T.
template <class T>
Cajas miembros(QLineEdit* T::*primera, QLineEdit* T::*segunda)
{
    return [primera, segunda](QDialog& d) {
        T& t = static_cast<T&>(d);
        return std::pair(t.*primera, t.*segunda);
    };
}

struct Caso {
    const char* nombre;
    std::function<void(Sistema&, ModalesGuionados&, const std::function<void(QDialog&)>&)> abre;
    Cajas cajas;
};

// The handler is registered before the opening call, which brings up the dialog it has to meet. T
// picks the dialog the handler answers to; the check itself sees a plain QDialog, so one body
// serves every case.
template <class T>
Caso ventana(const char* nombre, std::function<void(Sistema&)> abre, Cajas cajas)
{
    return {nombre,
            [abre](Sistema& s, ModalesGuionados& m, const std::function<void(QDialog&)>& f) {
                m.cuando<T>([f](T& d) { f(d); });
                abre(s);
            },
            std::move(cajas)};
}

template <class T>
Caso elemento(const char* nombre, Orden o, const char* primera, const char* segunda)
{
    return ventana<T>(nombre, [o](Sistema& s) { s.principal.ejecuta(o); }, porNombre(primera, segunda));
}

template <class T>
Caso lazo(const char* nombre, int conductores, const char* primera, const char* segunda)
{
    return ventana<T>(
        nombre,
        [conductores](Sistema& s) {
            // Any T other than FormLazoPasivo opens the active loop, so a third kind of loop
            // dialog needs its own branch here.
            if constexpr (std::is_same_v<T, FormLazoPasivo>) s.lazos.abreLazoPasivo(conductores, {}, {});
            else s.lazos.abreLazoActivo(conductores, {}, {});
        },
        porNombre(primera, segunda));
}

class Foco : public SistemaPrueba, public ::testing::WithParamInterface<bool> {};

TEST_P(Foco, TypingAsADialogOpensFillsItsFirstBox)
{
    construye();
    modales.comoEnPantalla = principal;
    ASSERT_TRUE(arranca(GetParam()));
    // The pairs are spelled out because the numbering does not follow the reading order: the
    // obstacle starts at Text2, and the field calculation goes from Text1 to Text5.
    const Caso casos[] = {
        elemento<FormConductor>("simplex phase", Orden::Simplex, "Text1", "Text2"),
        elemento<Form2condhoriz>("horizontal duplex phase", Orden::DuplexHoriz, "Text1", "Text2"),
        elemento<FormObstaculoNormal>("obstacle", Orden::ObstNormal, "Text2", "Text3"),
        lazo<FormLazoPasivo>("passive loop, 2 conductors", 2, "Text1", "Text2"),
        lazo<FormLazoPasivo>("passive loop, 4 conductors", 4, "Text1", "Text2"),
        lazo<FormLazoActivo>("active loop, 2 conductors", 2, "Text5", "Text6"),
        lazo<FormLazoActivo>("active loop, 3 conductors", 3, "Text5", "Text6"),
        ventana<FormCampo>("field calculation", [](Sistema& s) { s.calculo.muestraFormCampo(); },
                           porNombre("Text1", "Text5")),
        ventana<Configura>("options", [](Sistema& s) { s.principal.ejecuta(Orden::Configurar); },
                           miembros(&Configura::Text1, &Configura::Text2)),
        ventana<FormPropiedades>(
            "project properties",
            [](Sistema& s) {
                // The check below needs text in the first box, so the project gets an author
                // before its dialog opens.
                s.estado.autor = QStringLiteral("Ana");
                s.principal.ejecuta(Orden::Propiedades);
            },
            miembros(&FormPropiedades::Text1, &FormPropiedades::Text2)),
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        // The checks live in the handler, so a dialog that never opened would pass unnoticed
        // without this flag.
        bool visto = false;
        c.abre(*sistema, modales, [&](QDialog& d) {
            visto = true;
            const auto [primera, segunda] = c.cajas(d);
            ASSERT_TRUE(primera && segunda);
            // A value shown there, which the keys must replace, not extend.
            ASSERT_FALSE(primera->text().isEmpty());
            // Keys as the window system hands them to the window, wherever its focus is.
            QTest::keyClick(d.windowHandle(), '7');
            // With "12" selected, the key leaves "7"; with the cursor merely placed there it would
            // give "127" or "712", and with the focus elsewhere "12" would stay.
            EXPECT_EQ(primera->text(), QStringLiteral("7"));
            QTest::keyClick(d.windowHandle(), Qt::Key_Tab);
            EXPECT_EQ(d.focusWidget(), segunda) << (d.focusWidget() ? d.focusWidget()->objectName().toStdString() : "");
            d.reject();
        });
        modales.compruebaAgotado();
        EXPECT_TRUE(visto);
    }
}

// Without these names GoogleTest would number the cases 0 and 1, and the registered names would
// end in "/0" and "/1", which CadaPruebaSeLlamaIgualEnCadaCompilacion rejects.
INSTANTIATE_TEST_SUITE_P(Sistema, Foco, ::testing::Values(false, true),
                         [](const auto& i) { return i.param ? "English" : "Spanish"; });

} // namespace
} // namespace zk::prueba
