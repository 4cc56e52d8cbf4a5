// Where the windows stand under twm, which announces no frame before it draws one and maximises
// no window: the program places them by the frames it finds once twm has drawn them. Twm gives a
// dialog a frame of its own, a border with no title bar, so the frame guessed from its owner's is
// wrong and only the placement once the dialog is framed puts it right.
#include "pausas.h"
#include "sistema_real.h"

#include "platform/lugar.h"
#include "profiles/formpropiedades.h"

#include <QDialog>
#include <QMessageBox>
#include <QPrintDialog>
#include <QScreen>

#include <functional>
#include <memory>
#include <ostream>
#include <string>

namespace zk::prueba {
namespace {

constexpr int kAperturas = 3;

class Twm : public SistemaReal {
protected:
    void SetUp() override
    {
        SistemaReal::SetUp();
        ASSERT_NO_FATAL_FAILURE(arranca());
        // Where a frame is said the program places every window by it, and these tests would
        // see none of the fallbacks they are about.
        ASSERT_FALSE(escritorio().extension(xPrincipal()).has_value()) << "the window manager announces frames";
    }
    QRect libre() const { return principal->screen()->availableGeometry(); }
};

// Twm does not maximise the main window, which stands at its restore size: its frame fills the
// screen's free area, title bar and borders on the screen, as when it is restored.
TEST_F(Twm, TheMainWindowsFrameFillsTheScreensFreeArea)
{
    const VentanaX x = xPrincipal();
    EXPECT_TRUE(esperaHasta([&] { return escritorio().marco(x) == libre(); }))
        << describe(x) << " on " << describe(libre());
    EXPECT_GT(escritorio().cliente(x).top() - escritorio().marco(x).top(), 2) << "no title bar: " << describe(x);

    principal->showNormal();
    EXPECT_TRUE(esperaHasta([&] { return !principal->isMaximized() && escritorio().marco(x) == libre(); }))
        << "restored: " << describe(x) << " on " << describe(libre());
}

// Twm maps the results window as an icon at the place it is given, where it comes back when
// restored: with none, at the screen's corner with its title bar above the screen.
TEST_F(Twm, TheResultsWindowRestoredStandsCentredWithItsWholeFrameOnTheScreen)
{
    const VentanaX x = restauraResultados();
    ASSERT_NE(x, 0u);
    EXPECT_EQ(escritorio().marcoAlMapear(x), escritorio().marco(x)) << "its first frame stood elsewhere";
    cierraResultados(x);
}

// No window waits for a frame twm never announces: each shows at once, its thread never put to
// sleep on the way.
TEST_F(Twm, NoWindowWaitsForAFrame)
{
    const QString aviso = QStringLiteral("El diámetro debe ser mayor que 0.");
    const struct {
        const char* nombre;
        Guion::Filtro es;
        std::function<void(QWidget&)> cierra;
        std::function<void()> abre;
    } casos[] = {
        {"message box", cajaCon(aviso), acepta, [&] { mensajes.aviso(aviso); }},
        {"dialog of boxes", es<FormPropiedades>(), [](QWidget& w) { static_cast<QDialog&>(w).reject(); },
         [this] { principal->ejecuta(Orden::Propiedades); }},
        {"main window shown maximised again", [this](QWidget& w) { return &w == principal; }, [](QWidget&) {},
         [this] {
             principal->hide();
             muestraMaximizada(*principal);
         }},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nombre);
        const int antes = pausasDelHiloPrincipal();
        bool visto = false;
        guion.laProxima(c.es, [&visto, cierra = c.cierra](QWidget& w) {
            visto = true;
            cierra(w);
        });
        c.abre();
        ASSERT_TRUE(esperaHasta([&] { return visto && !ventanaModal(); })) << "never on the screen";
        EXPECT_EQ(pausasDelHiloPrincipal(), antes) << "the program waited on its way to the screen";
    }
}

// What the user does to the main window, where it goes, and where it then stands given where
// its frame was fitted to the screen's free area.
struct CasoUsuario {
    const char* nombre;
    std::function<void(VentanaX)> haz;
    std::function<QRect(const QRect& ajustada)> donde;
};

// A failure names the case, not its bytes.
void PrintTo(const CasoUsuario& c, std::ostream* os) { *os << c.nombre; }

class UsuarioEnTwm : public Twm, public ::testing::WithParamInterface<CasoUsuario> {};

// The fit of the main window's frame to the screen's free area goes on at every new frame until
// the user moves or sizes the window, and then leaves it where the user put it.
TEST_P(UsuarioEnTwm, TheMainWindowStaysWhereTheUserPutsIt)
{
    const VentanaX x = xPrincipal();
    ASSERT_TRUE(esperaHasta([&] { return escritorio().marco(x) == libre() && principal->geometry() == escritorio().cliente(x); }))
        << describe(x) << " on " << describe(libre());
    const QRect donde = GetParam().donde(escritorio().cliente(x));
    GetParam().haz(x);
    // Qt has taken in the change it would undo: a fit that undoes it stands in its way.
    EXPECT_TRUE(esperaHasta([&] { return escritorio().cliente(x) == donde && principal->geometry() == donde; }))
        << describe(x) << ", to Qt " << describe(principal->geometry()) << "; put at " << describe(donde);
}

INSTANTIATE_TEST_SUITE_P(
    Casos, UsuarioEnTwm,
    ::testing::Values(
        CasoUsuario{"moved", [](VentanaX x) { escritorio().pideLugar(x, 120, 90); },
                    [](const QRect& a) { return QRect(QPoint(120, 90), a.size()); }},
        CasoUsuario{"sized", [](VentanaX x) { escritorio().pideTamano(x, 1000, 700); },
                    [](const QRect& a) { return QRect(a.topLeft(), QSize(1000, 700)); }}),
    [](const auto& info) { return std::string(info.param.nombre); });

// Every kind of dialog, placed before it shows or as it is mapped, stands centred on its owner by
// its own frame: only its placement once framed, by the frame twm drew, gets it there.
TEST_F(Twm, EveryKindOfDialogStandsCentredOnItsOwnerByItsOwnFrame)
{
    // Restored and off the screen's centre, so that its centre and the screen's differ.
    principal->showNormal();
    principal->setGeometry(QRect(40, 60, 900, 600));
    ASSERT_TRUE(esperaHasta([this] { return escritorio().cliente(xPrincipal()) == QRect(40, 60, 900, 600); }))
        << describe(xPrincipal());
    ASSERT_GT(desvioDeCentros(escritorio().marco(xPrincipal()), libre()), 100);

    struct Caso {
        const char* nombre;
        Guion::Filtro es;
        std::function<void(QWidget&)> cierra;
        std::function<void()> abre;
    };
    const QString aviso = QStringLiteral("El diámetro debe ser mayor que 0.");
    const auto rechaza = [](QWidget& w) { static_cast<QDialog&>(w).reject(); };
    const Caso casos[] = {
        {"message box", cajaCon(aviso), acepta, [&] { mensajes.aviso(aviso); }},
        {"dialog of boxes", es<FormPropiedades>(), rechaza, [this] { principal->ejecuta(Orden::Propiedades); }},
        {"printer dialog", es<QPrintDialog>(), rechaza, [this] { principal->ejecuta(Orden::Imprimir); }},
    };
    for (const Caso& c : casos)
        for (int vez = 0; vez < kAperturas; ++vez) {
            SCOPED_TRACE(std::string(c.nombre) + ", opening " + std::to_string(vez + 1));
            struct Vista {
                bool centrada = false;
                bool enmarcada = false; // a frame of twm's round it, no title bar on it
                std::string donde;
                VentanaX dueno = 0;
            };
            auto vista = std::make_shared<Vista>();
            guion.laProxima(c.es, [this, vista, cierra = c.cierra](QWidget& w) {
                const VentanaX x = w.winId();
                // Held open until it stands centred: its first frame stands where its owner's
                // frame put it.
                vista->centrada = esperaHasta([&] {
                    return desvioDeCentros(escritorio().marco(x), escritorio().marco(xPrincipal())) <= 1;
                });
                const QRect marco = escritorio().marco(x), cliente = escritorio().cliente(x);
                vista->enmarcada = marco != cliente && cliente.top() - marco.top() == cliente.left() - marco.left();
                vista->donde = "frame " + describe(marco) + ", client " + describe(cliente) + " on " +
                               describe(escritorio().marco(xPrincipal()));
                vista->dueno = escritorio().transitoriaDe(x);
                cierra(w);
            });
            c.abre();
            ASSERT_TRUE(esperaHasta([&] { return !vista->donde.empty() && !ventanaModal(); })) << "never on the screen";
            EXPECT_TRUE(vista->centrada) << vista->donde;
            EXPECT_TRUE(vista->enmarcada) << "not the frame this test is about: " << vista->donde;
            EXPECT_EQ(vista->dueno, xPrincipal()) << "not owned by the main window";
            if (!vista->centrada) break; // each opening more would wait as long to say the same
        }
}

} // namespace
} // namespace zk::prueba
