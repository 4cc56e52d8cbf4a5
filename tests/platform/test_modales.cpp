#include "centros.h"
#include "guardia.h"
#include "platform/dialogo.h"
#include "platform/lugar.h"
#include "platform/modales.h"

#include <QDialog>
#include <QMainWindow>
#include <QGuiApplication>
#include <QScreen>
#include <QTest>
#include <QTimer>
#include <QVBoxLayout>
#include <QWindow>
#include <gtest/gtest.h>

using namespace zk;

namespace {

int desvio(const QRect& a, const QRect& b) { return zk::prueba::desvioDeCentros(a, b); }

QRect libre() { return QGuiApplication::primaryScreen()->availableGeometry(); }

} // namespace

TEST(Lugar, CentredOnItsZoneAndKeptOnTheScreen)
{
    const QRect pantalla(0, 0, 800, 600);
    const struct {
        const char* que;
        QSize marco;
        QRect zona;
        QPoint esperado;
    } casos[] = {
        {"inside the screen: the zone's centre", {200, 100}, {100, 50, 400, 300}, {200, 150}},
        {"odd sizes: the half pixel to the left and up", {201, 101}, {0, 0, 400, 300}, {99, 99}},
        {"over the right edge: moved in", {300, 100}, {600, 0, 200, 100}, {500, 0}},
        {"over the top left corner: moved in", {300, 200}, {-100, -100, 100, 100}, {0, 0}},
        {"larger than the screen: its top left corner", {900, 700}, {0, 0, 800, 600}, {0, 0}},
    };
    for (const auto& c : casos) EXPECT_EQ(centrado(c.marco, c.zona, pantalla), c.esperado) << c.que;
}

// A window not shown yet takes the place its state will give it once shown.
TEST(Lugar, AHiddenMaximisedWindowIsSeenOverTheScreen)
{
    QWidget w;
    w.setGeometry(10, 20, 300, 200);
    EXPECT_EQ(zonaVista(w), QRect(10, 20, 300, 200));
    w.setWindowState(Qt::WindowMaximized);
    EXPECT_EQ(zonaVista(w), w.screen()->availableGeometry());
    w.setWindowState(Qt::WindowFullScreen);
    EXPECT_EQ(zonaVista(w), w.screen()->geometry());
}

// Every show puts a dialog where it asks to stand, centred on its owner or on the screen,
// whatever place it had before: the first and every later opening alike, also after the user
// moved it or its owner.
TEST(ModalesQt, EveryOpeningCentresTheDialogAsItsPlaceSays)
{
    QWidget dueno;
    dueno.setGeometry(20, 30, 500, 400); // off the screen's centre
    dueno.show();
    for (const Lugar lugar : {Lugar::SobreDueno, Lugar::CentroPantalla}) {
        const bool sobreDueno = lugar == Lugar::SobreDueno;
        SCOPED_TRACE(sobreDueno ? "on the owner" : "on the screen");
        ModalesQt m;
        m.setPadre(&dueno);
        Dialogo d(nullptr, lugar);
        d.resize(200, 100);
        for (int vez = 0; vez < 3; ++vez) {
            QRect visto, zona;
            QTimer::singleShot(0, &d, [&] {
                visto = d.frameGeometry();
                zona = sobreDueno ? dueno.frameGeometry() : libre();
                d.move(d.pos() + QPoint(150, -20)); // the user moves it away
                d.hide();
            });
            m.muestra(d);
            EXPECT_LE(desvio(visto, zona), 1) << "opening " << vez;
            dueno.move(dueno.pos() + QPoint(40, 25));
        }
    }
}

// A dialog opened from another stands over that one, not over the main window, and is owned by
// it, also where it stands centred on the screen: the window manager keeps it over that one.
TEST(ModalesQt, TheOwnerOfADialogOpenedFromAnotherIsThatOne)
{
    QWidget principal;
    principal.setGeometry(0, 0, 500, 400);
    principal.show();
    ModalesQt m;
    m.setPadre(&principal);
    Dialogo exterior(nullptr, Lugar::CentroPantalla), interior;
    exterior.resize(300, 250);
    interior.resize(120, 80);
    QRect vistoExterior, vistoInterior;
    QWindow *duenoExterior = nullptr, *duenoInterior = nullptr;
    QTimer::singleShot(0, &exterior, [&] {
        exterior.move(exterior.pos() + QPoint(60, 70));
        vistoExterior = exterior.frameGeometry();
        duenoExterior = exterior.windowHandle()->transientParent();
        QTimer::singleShot(0, &interior, [&] {
            vistoInterior = interior.frameGeometry();
            duenoInterior = interior.windowHandle()->transientParent();
            interior.hide();
        });
        m.muestra(interior);
        exterior.hide();
    });
    m.muestra(exterior);
    EXPECT_LE(desvio(vistoInterior, vistoExterior), 1);
    EXPECT_GT(desvio(vistoInterior, principal.frameGeometry()), 20);
    EXPECT_EQ(duenoExterior, principal.windowHandle());
    EXPECT_EQ(duenoInterior, exterior.windowHandle());
}

// A window that places its own controls keeps the size it gave itself; one with a layout is
// fitted to it.
TEST(ModalesQt, AWindowWithoutLayoutKeepsItsSize)
{
    for (const bool conDisposicion : {false, true}) {
        ModalesQt m;
        QDialog d;
        auto* hijo = new QWidget(&d);
        hijo->setGeometry(8, 8, 100, 50);
        if (conDisposicion) {
            auto* l = new QVBoxLayout(&d);
            l->addWidget(hijo);
            hijo->setFixedSize(100, 50);
        }
        d.resize(300, 200);
        QSize visto;
        QTimer::singleShot(0, &d, [&] {
            visto = d.size();
            d.hide();
        });
        m.muestra(d);
        if (conDisposicion) EXPECT_EQ(visto, d.sizeHint());
        else EXPECT_EQ(visto, QSize(300, 200));
    }
}

// The main window is the one QMainWindow on the screen, whatever other top-level windows stand
// there and whichever of them is active; none while it is hidden.
TEST(Modales, TheMainWindowAmongOtherWindows)
{
    QMainWindow principal, nuncaMostrada;
    QDialog dialogo;
    QWidget herramienta(nullptr, Qt::Tool), presentacion(nullptr, Qt::SplashScreen), suelta;
    for (QWidget* w : std::initializer_list<QWidget*>{&dialogo, &herramienta, &presentacion, &suelta}) {
        w->resize(120, 80);
        w->show();
    }
    EXPECT_EQ(ventanaPrincipal(), nullptr) << "none shown yet";
    principal.show();
    dialogo.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&dialogo, zk::prueba::kGuardiaMs));
    EXPECT_EQ(ventanaPrincipal(), &principal);
    principal.hide();
    EXPECT_EQ(ventanaPrincipal(), nullptr) << "hidden";
}
