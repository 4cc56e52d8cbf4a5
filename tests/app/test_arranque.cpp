/*
 * Runs the whole start-up, from the splash through the chooser to the first redraw, and checks the
 * state, files, menus and panels it leaves. Handlers for the windows and expected messages are
 * registered first, because principal->arranca() shows the windows and returns only once they are
 * answered. Tests that take the usual path call arranca(); those that answer a window differently
 * call construye() and register their own handlers. Profiles and leftover results are written to
 * the test's folder before the system starts.
 */
#include "sistema_prueba.h"

#include <QDir>
#include <QFile>

#include <utility>

using namespace zk;
using namespace zk::prueba;

namespace {
// ASSERT_TRUE returns from this helper alone, so a failure here is recorded but the calling test
// goes on. The file is closed, and its content written out, when f is destroyed on return.
void toca(const QString& ruta)
{
    QFile f(ruta);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("1,2,3,\r\n");
}

class Arranque : public SistemaPrueba {};
} // namespace

TEST_F(Arranque, StartsInSpanishWithTheStateOfTheLoadStep)
{
    // Both result files must exist beforehand, or the checks that the start-up deletes them would
    // pass without proving anything.
    toca(ruta("calculos/fa.txt"));
    toca(ruta("calculos/campo.txt"));
    ASSERT_TRUE(arranca());
    const auto& e = sistema->estado;
    EXPECT_EQ(e.idioma, QStringLiteral("Español"));
    EXPECT_FALSE(QFile::exists(ruta("calculos/fa.txt")));
    EXPECT_FALSE(QFile::exists(ruta("calculos/campo.txt")));
    EXPECT_EQ(e.frecuencia, 50);
    EXPECT_EQ(e.zoom, 1.0f);
    EXPECT_FALSE(e.resuelto);
    EXPECT_TRUE(e.LocalPath.endsWith(QLatin1Char('/')));
    EXPECT_FALSE(e.LocalPath.endsWith(QStringLiteral("//")));
    EXPECT_EQ(principal->StatusBar1->panelTexto(4), QStringLiteral("Zoom : x1"));
    // The menus of both languages exist side by side; the language in force only decides which set
    // is visible.
    EXPECT_TRUE(principal->menu(QStringLiteral("Archivo"))->menuAction()->isVisible());
    EXPECT_FALSE(principal->menu(QStringLiteral("File"))->menuAction()->isVisible());
    EXPECT_FALSE(principal->accion(QStringLiteral("Calcular"))->isEnabled());
    EXPECT_TRUE(principal->accion(QStringLiteral("Calculate"))->isEnabled());
    EXPECT_TRUE(principal->isVisible());
    EXPECT_TRUE(principal->StatusBar1->panelTexto(6).startsWith(QStringLiteral("División eje X = ")));
    EXPECT_TRUE(principal->StatusBar1->panelTexto(7).startsWith(QStringLiteral("División eje Y = ")));
    EXPECT_EQ(principal->StatusBar1->panelTexto(6), QStringLiteral("División eje X = 5 m."));
    EXPECT_EQ(principal->StatusBar1->panelTexto(7), QStringLiteral("División eje Y = 5 m."));
    // The default profile was created and applied; the redraw widened one axis to the canvas.
    EXPECT_TRUE(QFile::exists(ruta("perfiles/Default.usr")));
    EXPECT_TRUE(QFile::exists(ruta("index.usr")));
    EXPECT_EQ(e.yminorig, -10.0f);
    EXPECT_EQ(e.ymaxorig, 40.0f);
    EXPECT_EQ(e.xminorig, -30.0f);
    // The profile's window is 60 m wide (-30 to 30) and 50 m high (-10 to 40). The redraw may
    // widen it but not cut it, so these are inequalities: exact values would depend on the
    // canvas's proportions.
    EXPECT_TRUE(e.yminima <= -10.0f && e.ymaxima >= 40.0f && e.xminima <= -30.0f && e.xmaxima >= 30.0f);
    EXPECT_GT(sistema->transformacion.escala, 0.0f);
    EXPECT_EQ(e.incrementoGridV, 5.0f);
}

TEST_F(Arranque, AProfilePastTheOptionsBoundsStartsWithAUsableWindowAndOneMessage)
{
    // The start-up has not run yet, so the folder for the profiles has to be made here.
    ASSERT_TRUE(QDir(carpeta()).mkpath(QStringLiteral("perfiles")));
    for (const auto& [fichero, bytes] : {std::pair{"index.usr", "Default\r\nLejos\r\n"},
                                         std::pair{"perfiles/Lejos.usr", "Zelkran 2.0\r\nxmax,1e30\r\n"}}) {
        QFile f(ruta(fichero));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }
    construye();
    modales.cuando<Presentacion>([](Presentacion& p) { p.Siguiente->click(); });
    // aceptaLogin() would take the chooser as it comes, with the default profile; here the name
    // typed has to be that of the profile under test, both in index.usr and as a file.
    modales.cuando<Login>([](Login& l) {
        l.Combo1->setEditText(QStringLiteral("Lejos"));
        l.Command2->click();
    });
    mensajes.esperaQueContenga(QStringLiteral("Línea 2 (xmax,1e30): La casilla «Xmax (m.)»"));
    ASSERT_TRUE(principal->arranca());
    const auto& e = sistema->estado;
    EXPECT_EQ(e.xmaxorig, 30.0f) << "the default's bound stays";
    // The redraw may widen the window past 30, so the upper limit only shows that the 1e30 did not
    // get through.
    EXPECT_TRUE(e.xmaxima >= 30.0f && e.xmaxima < 1000.0f) << e.xmaxima;
    EXPECT_GT(sistema->transformacion.escala, 0.0f);
    // Neither the profile's loading nor the redraw after it may add a second message.
    EXPECT_EQ(mensajes.vistos().size(), 1u);
}

TEST_F(Arranque, EnglishOnTheSplashSwitchesMenusAndPanels)
{
    // A default profile of the user's, with a step of its own for each grid.
    ASSERT_TRUE(QDir(carpeta()).mkpath(QStringLiteral("perfiles")));
    // Each bound is 1 m away from the default's (31 for 30, -29 for -30, 41 for 40, -11 for -10),
    // so a start-up that overwrote the user's profile with the default one would show. In
    // incrGridV,2,5 the first comma ends the key and the second is the decimal one: the step is
    // 2.5.
    for (const auto& [fichero, bytes] :
         {std::pair{"index.usr", "Default\r\n"},
          std::pair{"perfiles/Default.usr", "Zelkran 2.0\r\nxmax,31\r\nxmin,-29\r\nymax,41\r\nymin,-11\r\n"
                                            "GridH,0\r\nGridV,1\r\nincrGridH,4\r\nincrGridV,2,5\r\n"}}) {
        QFile f(ruta(fichero));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }
    ASSERT_TRUE(arranca(true));
    const auto& e = sistema->estado;
    EXPECT_EQ(e.idioma, QStringLiteral("Inglés"));
    EXPECT_FALSE(principal->menu(QStringLiteral("Archivo"))->menuAction()->isVisible());
    EXPECT_TRUE(principal->menu(QStringLiteral("HelpMenu"))->menuAction()->isVisible());
    EXPECT_EQ(e.xminorig, -29.0f);
    EXPECT_EQ(e.xmaxorig, 31.0f);
    EXPECT_EQ(e.yminorig, -11.0f);
    EXPECT_EQ(e.ymaxorig, 41.0f);
    EXPECT_FALSE(e.GridHorizontal);
    EXPECT_TRUE(e.GridVertical);
    // The vertical grid's step divides the X axis, the horizontal one's the Y axis.
    EXPECT_EQ(principal->StatusBar1->panelTexto(6), QStringLiteral("X-axis step = 2,5 m."));
    EXPECT_EQ(principal->StatusBar1->panelTexto(7), QStringLiteral("Y-axis step = 4 m."));
    EXPECT_EQ(principal->boton(1)->toolTip(), QStringLiteral("New Project"));
    EXPECT_EQ(principal->boton(5)->toolTip(), QStringLiteral("Zoom +"));
    // Button 26 has the same text in both languages, so the Spanish one is right here.
    EXPECT_EQ(principal->boton(26)->toolTip(), QStringLiteral("Generar Informe en Excel"));
}

TEST_F(Arranque, SplashClosedThroughItsFrameLeavesNoLanguageAndGoesOnInEnglish)
{
    construye();
    // Closing the frame presses neither Siguiente nor Salir. The start-up must go on to the
    // chooser all the same, which is why aceptaLogin() is still needed.
    modales.cuando<Presentacion>([](Presentacion& p) { p.close(); });
    aceptaLogin();
    ASSERT_TRUE(principal->arranca());
    EXPECT_EQ(sistema->estado.idioma, QStringLiteral("Inglés"));
}

TEST_F(Arranque, SalirEndsBeforeAnyWindowIsShown)
{
    construye();
    // No handler is registered for the chooser, since the start-up has to end at the splash.
    modales.cuando<Presentacion>([](Presentacion& p) { p.Salir->click(); });
    EXPECT_FALSE(principal->arranca());
    EXPECT_FALSE(principal->isVisible());
}

TEST_F(Arranque, SplashButtonTextsFollowTheLanguageOption)
{
    construye();
    modales.cuando<Presentacion>([](Presentacion& p) {
        EXPECT_EQ(p.Siguiente->text(), QStringLiteral("Siguiente"));
        seleccionaOpcion(p.Ingles);
        EXPECT_EQ(p.Siguiente->text(), QStringLiteral("Start"));
        EXPECT_EQ(p.Salir->text(), QStringLiteral("Exit to Windows"));
        EXPECT_EQ(p.Label3->text(), QStringLiteral("Optimized for 1024x768 resolution."));
        seleccionaOpcion(p.espanol);
        // Going back to Spanish does not restore the first text: the button opens as "Siguiente"
        // and reads "Comenzar" once the option is chosen again.
        EXPECT_EQ(p.Siguiente->text(), QStringLiteral("Comenzar"));
        p.Siguiente->click();
    });
    aceptaLogin();
    ASSERT_TRUE(principal->arranca());
    EXPECT_EQ(sistema->estado.idioma, QStringLiteral("Español"));
}

TEST_F(Arranque, ASecondCopyShowsOnlyTheRefusalAndTouchesNothing)
{
    // The first copy has to finish starting before the two files are made, because its own
    // start-up deletes them. It stays alive to the end of the test, so the second copy, on the
    // same platform and folder, finds it running.
    ASSERT_TRUE(arranca());
    toca(ruta("calculos/fa.txt"));
    toca(ruta("calculos/campo.txt"));

    Sistema segundo(plataforma);
    Principal otra(segundo);
    mensajes.espera(QStringLiteral("No puede ejecutar dos instancias de Zelkran a la vez."), Respuesta::Aceptar,
                    Icono::Informacion);
    EXPECT_FALSE(otra.arranca());
    EXPECT_EQ(mensajes.ultimo().titulo, QStringLiteral("Aplicación."));
    EXPECT_TRUE(QFile::exists(ruta("calculos/fa.txt")));
    EXPECT_TRUE(QFile::exists(ruta("calculos/campo.txt")));
    EXPECT_FALSE(otra.isVisible());
    EXPECT_EQ(modales.mostradas(), 2); // the first copy's splash and chooser only
}
