/*
 * Drives the main window's commands as a user would, through ejecuta(), toolbar buttons, menu
 * actions and the window's frame, and checks the model, the state, the files and the panels
 * afterwards. Questions are answered by expectations registered just before the command that asks
 * them. Where a command would open another window, the test either scripts that window or replaces
 * its entry in principal->destinos. Two tests need no system and call the zoom text and the line
 * check directly.
 */
#include "sistema_prueba.h"

#include "app/lineas.h"

#include <QFile>

using namespace zk;
using namespace zk::prueba;

namespace {
class Ordenes : public SistemaPrueba {
protected:
    // The tests of this fixture begin with a system already started in Spanish. A fatal failure
    // here keeps the test's body from running, so the bodies can use principal and sistema without
    // checking them.
    void SetUp() override { ASSERT_TRUE(arranca()); }
    // Leaves an empty file: these tests only ask whether it still exists.
    void toca(const QString& relativa)
    {
        QFile f(ruta(relativa));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    }
    // Callers vary only the position and the line number, the value that the line check counts by.
    FaseSimplex fase(float x, std::int16_t linea)
    {
        FaseSimplex f;
        f.x = x;
        f.y = 10;
        f.diametro = 1;
        f.linea = linea;
        return f;
    }
};
} // namespace

TEST_F(Ordenes, NewProjectAskedYesEmptiesTheModelAndTheResults)
{
    sistema->modelo.inserta(fase(0, 1));
    sistema->estado.resuelto = true;
    sistema->estado.autor = QStringLiteral("Ana");
    // A zoom other than the starting 1.0, so that a reset would be noticed.
    sistema->estado.zoom = 1.5f;
    toca("calculos/fa.txt");
    toca("calculos/campo.txt");
    mensajes.espera(QStringLiteral("Atención, se perderá el espacio de trabajo actual. ¿Continuar?"), Respuesta::Si,
                    Icono::Pregunta);
    principal->ejecuta(Orden::NuevoProyecto);
    EXPECT_TRUE(sistema->modelo.vacio());
    EXPECT_EQ(sistema->modelo.ultimoId, 0);
    EXPECT_FALSE(sistema->estado.resuelto);
    EXPECT_TRUE(sistema->estado.autor.isEmpty());
    EXPECT_EQ(sistema->estado.zoom, 1.5f); // kept
    EXPECT_FALSE(QFile::exists(ruta("calculos/fa.txt")));
    EXPECT_FALSE(QFile::exists(ruta("calculos/campo.txt")));
    // With ultimoId back at 0 the next phase gets id 1, as in a system just started.
    ASSERT_TRUE(sistema->modelo.inserta(fase(0, 1)));
    EXPECT_EQ(sistema->modelo.simplex[0].id, 1);
}

TEST_F(Ordenes, NewProjectAnsweredNoChangesNothing)
{
    sistema->modelo.inserta(fase(0, 1));
    toca("calculos/campo.txt");
    mensajes.espera(QStringLiteral("Atención, se perderá el espacio de trabajo actual. ¿Continuar?"), Respuesta::No);
    // Goes through the toolbar, so this also ties button 1 to the command that the previous test
    // runs directly.
    principal->pulsaBoton(1);
    EXPECT_EQ(sistema->modelo.numSimplex(), 1);
    EXPECT_TRUE(QFile::exists(ruta("calculos/campo.txt")));
}

TEST_F(Ordenes, ExitAndTheWindowFrameAskTheSameQuestion)
{
    const QString pregunta = QStringLiteral("¿Está seguro de que desea salir?");
    // A refused exit must leave the window open, because the same window is then closed twice
    // through its frame: once refused and once accepted.
    mensajes.espera(pregunta, Respuesta::No, Icono::Ninguno);
    principal->ejecuta(Orden::Cerrar);
    EXPECT_TRUE(principal->isVisible());
    mensajes.espera(pregunta, Respuesta::No);
    principal->close();
    EXPECT_TRUE(principal->isVisible());
    mensajes.espera(pregunta, Respuesta::Si);
    principal->close();
    EXPECT_FALSE(principal->isVisible());
}

TEST_F(Ordenes, EnglishItemsRunTheSameHandlersAsTheirSpanishTwins)
{
    // The question's language follows the one in force, not the item pressed, so the language is
    // switched before each group. Answering No keeps the window and the model for the next
    // question.
    principal->ponEnIngles();
    mensajes.espera(QStringLiteral("Are you sure you want to exit?"), Respuesta::No);
    principal->accion(QStringLiteral("ExitProgram"))->trigger();
    mensajes.espera(QStringLiteral("Current Workspace will be lost. Continue?"), Respuesta::No);
    principal->accion(QStringLiteral("NewProject"))->trigger();
    principal->ponEnEspanol();
    mensajes.espera(QStringLiteral("¿Está seguro de que desea salir?"), Respuesta::No);
    principal->accion(QStringLiteral("Cerrar"))->trigger();
}

TEST_F(Ordenes, LanguageSwitchBothWaysSetsMenusAndToolTips)
{
    struct Caso {
        int boton;
        const char* espanol;
        const char* ingles;
    };
    // Buttons 5 and 26 read the same in both languages. The texts are compared whole, so the space
    // at the end of button 19's Spanish text counts.
    const Caso casos[] = {{1, "Nuevo Proyecto", "New Project"},
                          {8, "Nueva Restricción Horizontal", "New Horizontal Restriction"},
                          {19, "Nuevo Obstáculo Elevado ", "New Lifted Obstacle"},
                          {21, "Cálculo Manual", "Manual Solve"},
                          {5, "Zoom +", "Zoom +"},
                          {26, "Generar Informe en Excel", "Generar Informe en Excel"}};
    // A start in Spanish leaves this button's first text in place; only switching back from
    // English puts in the "Nueva Restricción Horizontal" of the table.
    EXPECT_EQ(principal->boton(8)->toolTip(), QStringLiteral("Nueva Línea Horizontal")); // the form's own
    principal->ponEnIngles();
    principal->ponEnIngles(); // twice is the same as once
    for (const Caso& c : casos) EXPECT_EQ(principal->boton(c.boton)->toolTip(), QString::fromUtf8(c.ingles)) << c.boton;
    for (const char* m : {"Archivo", "Insertar", "Perfiles", "Herramientas", "Ayuda"})
        EXPECT_FALSE(principal->menu(QString::fromUtf8(m))->menuAction()->isVisible()) << m;
    for (const char* m : {"File", "InsertItem", "ProfilesMenu", "Tools", "HelpMenu"})
        EXPECT_TRUE(principal->menu(QString::fromUtf8(m))->menuAction()->isVisible()) << m;
    principal->ponEnEspanol();
    EXPECT_EQ(sistema->estado.idioma, QStringLiteral("Español"));
    for (const Caso& c : casos) EXPECT_EQ(principal->boton(c.boton)->toolTip(), QString::fromUtf8(c.espanol)) << c.boton;
    for (const char* m : {"File", "InsertItem", "ProfilesMenu", "Tools", "HelpMenu"})
        EXPECT_FALSE(principal->menu(QString::fromUtf8(m))->menuAction()->isVisible()) << m;
}

TEST_F(Ordenes, ToolbarHasTwentySixButtonsWithSevenSeparatorsThatDoNothing)
{
    int separadores = 0;
    // Separators take a number like any button, so adding or removing one shifts the numbers given
    // to pulsaBoton(). Of the 26, 19 are real buttons.
    for (int n = 1; n <= 26; ++n) {
        ASSERT_NE(principal->boton(n), nullptr) << n;
        if (principal->boton(n)->isSeparator()) {
            ++separadores;
            principal->pulsaBoton(n); // no message, no window
        }
    }
    EXPECT_EQ(separadores, 7);
    // Only the Spanish twin has Ctrl+G: in Qt a shortcut shared by two active actions of a window
    // is ambiguous and triggers neither.
    EXPECT_EQ(principal->accion(QStringLiteral("Guardar"))->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_G));
    EXPECT_TRUE(principal->accion(QStringLiteral("Save"))->shortcut().isEmpty());
}

TEST_F(Ordenes, ZoomCommandsTextAndButtonLimits)
{
    // Each step multiplies the zoom by 1.5: 1.5^5 = 7.59375, still below the limit. The sixth step
    // gives 11.390625, shown cut as 11.3, and disables the button.
    for (int i = 0; i < 5; ++i) principal->ejecuta(Orden::ZoomMas);
    EXPECT_FLOAT_EQ(sistema->estado.zoom, 7.59375f);
    EXPECT_TRUE(principal->boton(5)->isEnabled());
    principal->pulsaBoton(5);
    EXPECT_EQ(principal->StatusBar1->panelTexto(4), QStringLiteral("Zoom: x11.3"));
    EXPECT_FALSE(principal->boton(5)->isEnabled());
    principal->ejecuta(Orden::ZoomMenos);
    EXPECT_EQ(principal->StatusBar1->panelTexto(4), QStringLiteral("Zoom: x7.5"));
    EXPECT_TRUE(principal->boton(5)->isEnabled());
    // Ten steps down from 7.59375, at 1.5 each, come to about 0.13, shown as x0.1. At the lower
    // end it is button 6 that is disabled, and one step up enables it again.
    for (int i = 0; i < 5; ++i) principal->ejecuta(Orden::ZoomMenos);
    for (int i = 0; i < 5; ++i) principal->ejecuta(Orden::ZoomMenos);
    EXPECT_FALSE(principal->boton(6)->isEnabled());
    EXPECT_EQ(principal->StatusBar1->panelTexto(4), QStringLiteral("Zoom: x0.1"));
    principal->ejecuta(Orden::ZoomMas);
    EXPECT_TRUE(principal->boton(6)->isEnabled());
}

TEST_F(Ordenes, TheOptionsDialogPutsEachGridStepInItsOwnPanel)
{
    // The two steps differ so that a swap would show. Text6 is the spacing of the vertical lines,
    // which divide the X axis and belong in panel 6; Text7 is that of the horizontal ones, in
    // panel 7. The decimal comma is used both in the box and on the panel.
    modales.cuando<Configura>([](Configura& c) {
        c.Text6->setText(QStringLiteral("2,5"));
        c.Text7->setText(QStringLiteral("4"));
        c.Command1->click();
    });
    principal->ejecuta(Orden::Configurar);
    EXPECT_EQ(sistema->estado.incrementoGridV, 2.5f);
    EXPECT_EQ(sistema->estado.incrementoGridH, 4.0f);
    EXPECT_EQ(principal->StatusBar1->panelTexto(6), QStringLiteral("División eje X = 2,5 m."));
    EXPECT_EQ(principal->StatusBar1->panelTexto(7), QStringLiteral("División eje Y = 4 m."));
}

TEST(TextoZoom, CutsToOneDecimalWithAPoint)
{
    // The text is cut, not rounded: 11.390625 would round to 11.4 and 0.6666667 to 0.7. A whole
    // number shows no decimal at all.
    EXPECT_EQ(Principal::textoZoom(1.5f), QStringLiteral("Zoom: x1.5"));
    EXPECT_EQ(Principal::textoZoom(1.0f), QStringLiteral("Zoom: x1"));
    EXPECT_EQ(Principal::textoZoom(11.390625f), QStringLiteral("Zoom: x11.3"));
    EXPECT_EQ(Principal::textoZoom(0.6666667f), QStringLiteral("Zoom: x0.6"));
}

TEST(CompruebaLineas, CountsLineOneAgainstTheRest)
{
    struct Caso {
        const char* nombre;
        std::vector<std::int16_t> simplex;
        std::vector<std::int16_t> duplex;
        bool aceptables;
    };
    const std::vector<Caso> casos = {
        {"empty", {}, {}, false},
        {"two on line 1", {1, 1}, {}, true},
        {"one on line 1", {1}, {}, false},
        {"three and one", {1, 1, 1, 2}, {}, false},
        {"two and two", {1, 2}, {1, 2}, true},
        {"duplex on 1 counts as line 1", {1}, {1}, true},
        {"duplex on a line other than 1 counts for line 2", {}, {2, 7}, true},
        {"line 2 alone with two", {2, 2}, {}, true},
    };
    for (const Caso& c : casos) {
        Modelo m;
        for (auto l : c.simplex) {
            FaseSimplex f;
            f.linea = l;
            m.inserta(f);
        }
        for (auto l : c.duplex) {
            FaseDuplex d;
            d.linea = l;
            m.inserta(d);
        }
        EXPECT_EQ(compruebaLineas(m).aceptables(), c.aceptables) << c.nombre;
    }
}

TEST_F(Ordenes, LineCheckGuardsTheCalculationWithItsMessages)
{
    // With an empty model the check stops the command with a message.
    mensajes.espera(QStringLiteral("No hay lineas correctamente definidas."), Respuesta::Aceptar, Icono::Exclamacion);
    principal->pulsaBoton(24);
    sistema->modelo.inserta(fase(-5, 1));
    sistema->modelo.inserta(fase(5, 1));
    int abierto = 0;
    // Replacing the destination counts the calls and keeps the results window from opening. Having
    // no loops only warns: the command must still get there.
    principal->destinos[Orden::Resultados] = [&abierto] { ++abierto; };
    mensajes.espera(QStringLiteral("No hay lazos definidos. El campo obtenido será sólo el dedibo a la línea."));
    principal->pulsaBoton(24);
    EXPECT_EQ(abierto, 1);
}

TEST_F(Ordenes, ReportButtonFollowsTheFieldDialogUnlessItWasCancelled)
{
    sistema->modelo.inserta(fase(-5, 1));
    sistema->modelo.inserta(fase(5, 1));
    // One loop in the model avoids the warning about having none, which no expectation here
    // covers.
    sistema->modelo.inserta(Lazo{});
    int informes = 0;
    bool cancela = true;
    // Button 26 runs the field dialog first and reads hasCancelado afterwards to decide on the
    // report. The lambda holds cancela by reference, so changing it below alters the next press
    // without installing the handler again.
    principal->destinos[Orden::Resultados] = [&] { sistema->estado.hasCancelado = cancela; };
    principal->destinos[Orden::GenInforme] = [&informes] { ++informes; };
    principal->pulsaBoton(26);
    EXPECT_EQ(informes, 0);
    cancela = false;
    principal->pulsaBoton(26);
    EXPECT_EQ(informes, 1);
}

TEST_F(Ordenes, EveryCommandWhosePieceExistsReachesIt)
{
    const Orden conDestino[] = {Orden::Horizontal,   Orden::Simplex,          Orden::DuplexHoriz,
                                Orden::DuplexVert,   Orden::Triplex1,         Orden::Triplex2,
                                Orden::Cuadruplex,   Orden::ObstNormal,       Orden::ObstElevado,
                                Orden::ObstElevadoApoyado, Orden::CrearPerfil, Orden::CargarPerfil,
                                Orden::GrabarPerfil, Orden::Configurar,       Orden::DisenoManual,
                                Orden::DisenoAutomatico, Orden::Resultados, Orden::GenInforme};
    for (Orden o : conDestino) {
        // Uses find() because operator[] would add an empty entry for a missing command. An entry
        // holding an empty function is no destination either, hence the second condition. Nothing
        // is run, only the wiring is checked.
        const auto d = principal->destinos.find(o);
        EXPECT_TRUE(d != principal->destinos.end() && d->second) << int(o);
    }
}

namespace {
// The loop road reaches its engines: no loop window falls back to "not available".
TEST_F(Ordenes, EveryLoopHookIsWired)
{
    // Only checks that the hooks are set, without calling them; the three groups narrow down which
    // one is missing.
    const GanchosLazos& g = sistema->lazos.ctx.ganchos;
    EXPECT_TRUE(g.abreLazoPasivo && g.abreLazoActivo && g.vaciaConductorLazo);
    EXPECT_TRUE(g.candidatosConductores && g.candidatosPostes);
    EXPECT_TRUE(g.optimiza && g.intensidadSugerida);
}
} // namespace
