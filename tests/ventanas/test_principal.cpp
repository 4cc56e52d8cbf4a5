// The main window as the window manager changes it: restored, maximised again and resized by
// the user, with the design's warnings coming up over it.
#include "sistema_real.h"

#include "platform/texto.h"

#include <QApplication>
#include <QMessageBox>
#include <QScreen>

#include <execinfo.h>

#include <cstdlib>
#include <cstring>

namespace zk::prueba {
namespace {

const QString kAvisoZonas = QStringLiteral("Hay lazos situados en zonas no permitidas");

// A loop whose first conductor stands inside the first phase's forbidden circle.
const QStringList kProyectoEnZonaProhibida = {
    QStringLiteral("Autor, "),
    QStringLiteral("Fecha, "),
    QStringLiteral("Descripcion, "),
    QStringLiteral("Obstaculos"),
    QStringLiteral("2;15;-5;8;1;1;1;1000;0;conductor"),
    QStringLiteral("2;15;0;8;1;2;2;1000;120;conductor"),
    QStringLiteral("2;15;5;8;1;3;3;1000;240;conductor"),
    QStringLiteral("Lazos:"),
    QStringLiteral("2;-5;12;8;10;Verdadero;Falso;0;AAC 150-AL1 (19 hilos);0,1937;0,00597;1000;1850;"
                   "Hormigon HV-1000 15 m;15;1650;"),
    QStringLiteral("FIN"),
};

// Whether the code running now was called from inside a change of a widget's geometry: a box
// whose loop runs there lets the main window's layout animate a half-done change.
bool enCambioDeGeometria()
{
    void* marcos[512];
    const int n = backtrace(marcos, 512);
    char** nombres = backtrace_symbols(marcos, n);
    bool dentro = false;
    for (int i = 0; nombres && i < n && !dentro; ++i)
        for (const char* s : {"_ZN7QWidget11setGeometryE", "_ZN7QLayout8activateEv", "handleResizeEvent",
                              "_ZN7QWidget6resizeE"})
            dentro = dentro || std::strstr(nombres[i], s);
    std::free(nombres);
    return dentro;
}

class Principal_ : public SistemaReal {
protected:
    // Every warning box as it comes up: how many of its kind stood on the screen with it, then
    // accepted as the user does.
    void cuentaAvisos()
    {
        guion.cuando(cajaCon(kAvisoZonas), [this](QWidget& caja) {
            ++avisos;
            if (enCambioDeGeometria()) ++anidados;
            int juntas = 0;
            for (QWidget* w : QApplication::topLevelWidgets())
                if (cajaCon(kAvisoZonas)(*w) && w->isVisible()) ++juntas;
            masJuntas = std::max(masJuntas, juntas);
            acepta(caja);
        });
    }
    bool enCalma() const { return !ventanaModal(); }
    // The design as opened: three phases and the loop.
    void compruebaDiseno() const
    {
        EXPECT_EQ(sistema->modelo.lazos.size(), 1u);
        EXPECT_EQ(sistema->modelo.numSimplex(), 3);
    }
    QRect pantalla() const { return QRect(0, 0, kAnchoEscritorio, kAltoEscritorio); }

    int avisos = 0;
    int anidados = 0;
    int masJuntas = 0;
};

TEST_F(Principal_, ChangingTheWindowUnderTheForbiddenAreaWarningKeepsTheProgramAndTheDesign)
{
    cuentaAvisos();
    arranca();
    const QString proyecto = ruta(QStringLiteral("zonas.zpr"));
    ASSERT_TRUE(texto::escribeLineas(proyecto, kProyectoEnZonaProhibida));
    ASSERT_TRUE(sistema->proyecto.abre(proyecto));
    ASSERT_TRUE(esperaHasta([&] { return avisos >= 1 && enCalma(); }));
    compruebaDiseno();

    const VentanaX x = xPrincipal();
    for (int vuelta = 0; vuelta < 4; ++vuelta) {
        SCOPED_TRACE(vuelta);
        // Restored, as a double click on the title bar does.
        int antes = avisos;
        escritorio().pideMaximizada(x, false);
        ASSERT_TRUE(esperaHasta([&] { return !maximizadaX() && avisos > antes && enCalma(); }))
            << "restored: no warning over the restored window";
        ASSERT_TRUE(esperaHasta([&] { return pantalla().contains(escritorio().marco(x)); }))
            << "restored off the screen: " << describe(x);

        // Resized by its corner, twice in a row.
        for (const QSize tamano : {QSize(900, 640), QSize(1100, 700)}) {
            antes = avisos;
            escritorio().pideTamano(x, tamano.width(), tamano.height());
            ASSERT_TRUE(esperaHasta([&] { return escritorio().cliente(x).size() == tamano && avisos > antes && enCalma(); }))
                << "resized to " << tamano.width() << "x" << tamano.height();
        }

        // Maximised again.
        antes = avisos;
        escritorio().pideMaximizada(x, true);
        ASSERT_TRUE(esperaHasta([&] { return maximizadaX() && avisos > antes && enCalma(); })) << "maximised again";
        compruebaDiseno();
    }
    EXPECT_EQ(masJuntas, 1) << "two of the same warning at once";
    EXPECT_EQ(anidados, 0) << "of " << avisos << " warnings, shown inside a change of the window's geometry";
}

// Restored, the window fills the screen's free area with its frame: title bar and borders on
// the screen, where the user can reach them.
TEST_F(Principal_, RestoredItsWholeFrameStandsOnTheScreen)
{
    arranca();
    const VentanaX x = xPrincipal();
    const QRect libre = principal->screen()->availableGeometry();
    escritorio().pideMaximizada(x, false);
    ASSERT_TRUE(esperaHasta([&] { return !maximizadaX() && escritorio().marco(x) == libre; })) << describe(x);
    ASSERT_TRUE(escritorio().extension(x).has_value());
    EXPECT_GT(escritorio().extension(x)->top(), 0) << "no title bar";
}

} // namespace
} // namespace zk::prueba
