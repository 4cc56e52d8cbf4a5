/*
 * Tests the options dialog: how it fills from the settings, what Aceptar and Guardar refuse, and
 * when each button changes the settings. Dereferencing v.configura loads the form from estado, and
 * descarga() unloads it, so a test that changes estado or a file first unloads the form and then
 * takes a new reference. Aceptar and Guardar test the boxes before they store values, switch the
 * main window's language and redraw. Inicial works differently: it writes the default profile into
 * the settings at once, and Cancelar doesn't undo that. Expected messages and file names are
 * queued before the click that uses them.
 */
#include "comun.h"

using namespace zk;
using namespace zk::prueba;

namespace {

const QString kBlanco = QStringLiteral("No puede dejar casillas en blanco.");
const QString kNumeros = QStringLiteral("Hay valores numéricos no válidos.");
const QString kRango = QStringLiteral("Introduzca valores lógicos para el rango de coordenadas.");
const QString kGrid = QStringLiteral("Los valores de incremento de Grid han de ser positivos");
const QString kGridUtil = QStringLiteral("Los valores de incremento de Grid han de ser mayores de 0,5 m y no superar 32767 m.");
const QString kPositivos = QStringLiteral("Los valores en las casillas deben ser positivos.");

class ElConfigura : public PruebaPerfiles {
protected:
    ElConfigura()
    {
        conDefault();
        escribe(QStringLiteral("index.usr"), "Default\r\n");
        escribe(QStringLiteral("perfiles/Default.usr"), kDefaultUsr);
    }
    // Box by its number in the control names (Text1 ... Text9).
    static QLineEdit* caja(Configura& c, int n)
    {
        // The numbers don't follow the layout: 1 and 8 are Xmin and Xmax, 2 and 9 Ymin and Ymax, 3
        // the minimum distance, 4 and 5 the X and Y steps, 6 and 7 the vertical and horizontal
        // grid steps. The argument must be from 1 to 9, as it indexes the array unchecked.
        QLineEdit* t[] = {c.Text1, c.Text2, c.Text3, c.Text4, c.Text5, c.Text6, c.Text7, c.Text8, c.Text9};
        return t[n - 1];
    }
    struct Entrada {
        int caja;
        const char* texto;
    };
    // Changes only the boxes listed; the others keep what the load put in them, so a case needs to
    // name just the faulty ones.
    static void rellena(Configura& c, std::initializer_list<Entrada> entradas)
    {
        for (const Entrada& e : entradas) caja(c, e.caja)->setText(QString::fromUtf8(e.texto));
    }
};

TEST_F(ElConfigura, LoadFillsFromTheMainWindowAndShowsTheProfileWindow)
{
    // The boxes must show the chosen window, kept in the "orig" fields: Text1 is -30 although
    // xminima is now -45.
    estado.xminima = -45; // the fit widened the design window
    estado.xmaxima = 45;
    estado.yminima = -12;
    estado.ymaxima = 48;
    estado.GridVertical = true;
    // Every step its own value, so a box filled from its neighbour's setting shows.
    estado.incrementox = 3;
    estado.incrementoy = 6;
    estado.incrementoGridV = 2.5f;
    estado.incrementoGridH = 4;
    Configura& c = *v.configura;
    const char* esperados[] = {"-30", "-10", "7", "3", "6", "2,5", "4", "30", "40"};
    for (int i = 1; i <= 9; ++i) EXPECT_EQ(caja(c, i)->text(), QString::fromUtf8(esperados[i - 1])) << "Text" << i;
    EXPECT_TRUE(c.Check1->isChecked());
    EXPECT_FALSE(c.Check2->isChecked());
    EXPECT_TRUE(c.Option1->isChecked());
    EXPECT_EQ(c.windowTitle(), QStringLiteral("Configuración"));
    EXPECT_EQ(c.Command3->text(), QStringLiteral("Inicial")) << "a Spanish load keeps the form's texts";
}

TEST_F(ElConfigura, AceptarRefusesWithTheFirstFailingTest)
{
    struct Caso {
        const char* nombre;
        const char* idioma;
        std::initializer_list<Entrada> entradas;
        QString mensaje;
    };
    // The cases also fix the order of the tests. With "abc" in Ymin and nothing in Ymax the
    // message is about the blank, so all boxes are tested for blanks before any is read as a
    // number. An Xmin of -1e30 lies below Xmax and would pass the range test; the coordinate bound
    // has to catch it. "7.5" is refused because the decimal sign is a comma.
    const Caso casos[] = {
        {"blank", "Español", {{5, ""}}, kBlanco},
        {"blank, English", "Inglés", {{1, " "}}, QStringLiteral("Please fill in all required fields")},
        {"blank before letters", "Español", {{2, "abc"}, {9, ""}}, kBlanco},
        {"letters", "Español", {{4, "abc"}}, kNumeros},
        {"decimal point", "Inglés", {{3, "7.5"}}, QStringLiteral("There are invalid numbers")},
        {"Xmin equal to Xmax", "Español", {{1, "30"}}, kRango},
        {"Ymin above Ymax", "Inglés", {{2, "41"}}, QStringLiteral("Please insert logical values for coordinates range.")},
        {"minimum distance 0", "Español", {{3, "0"}}, kRango},
        {"grid step 0, English", "Inglés", {{6, "0"}}, kGrid},
        {"grid step negative", "Español", {{7, "-5"}}, kGrid},
        {"grid step rounding to 0", "Español", {{7, "0,5"}}, kGridUtil},
        {"grid step too large", "Inglés", {{6, "40000"}}, QStringLiteral("Grid steps must be greater than 0,5 m and not exceed 32767 m.")},
        // Past what the field model takes, before the range is judged.
        {"Xmin past the bound", "Español", {{1, "-1e30"}},
         QStringLiteral("La casilla «Xmin (m.)» admite coordenadas entre -1000000 y 1000000 m.")},
        {"Ymax past the bound, English", "Inglés", {{9, "2000000"}},
         QStringLiteral("The box \"Ymax (m.)\" takes coordinates from -1000000 to 1000000 m.")},
        {"minimum distance past the bound", "Español", {{3, "1E+07"}},
         QStringLiteral("La casilla «Distancia mínima al suelo (m.)» admite coordenadas entre -1000000 y 1000000 m.")},
    };
    for (const Caso& k : casos) {
        estado.idioma = QString::fromUtf8(k.idioma);
        // Copied before the form loads, so the comparison below covers the load as well as the
        // refused Aceptar.
        const EstadoPrincipal antes = estado;
        Configura& c = *v.configura;
        rellena(c, k.entradas);
        mensajes.espera(k.mensaje, Respuesta::Aceptar, Icono::Exclamacion);
        c.Command1->click();
        mensajes.compruebaAgotado();
        // A refusal keeps the form open with what was typed, and neither the settings nor the main
        // window are touched.
        EXPECT_TRUE(v.configura.cargada()) << k.nombre;
        EXPECT_EQ(estado.xmaxima, antes.xmaxima) << k.nombre;
        EXPECT_EQ(estado.incrementoGridH, antes.incrementoGridH) << k.nombre;
        EXPECT_TRUE(llamadas.empty()) << k.nombre;
        // Unloading drops this case's text; the next round's load fills the boxes from the
        // settings again.
        v.configura.descarga();
    }
}

TEST_F(ElConfigura, AceptarAppliesSwitchesAndRedraws)
{
    estado.idioma = QStringLiteral("Inglés");
    Configura& c = *v.configura;
    // All nine boxes get different values, so two boxes stored in each other's setting would be
    // noticed.
    rellena(c, {{1, "-20"}, {8, "20,5"}, {2, "-5"}, {9, "35"}, {3, "8"}, {4, "-2"}, {5, "3"}, {6, "2,5"}, {7, "4"}});
    c.Check2->setChecked(true);
    c.Command1->click();
    EXPECT_FALSE(v.configura.cargada());
    EXPECT_EQ(estado.xminima, -20);
    // Aceptar sets both the current and the chosen window, so they agree again even if a fit had
    // moved them apart.
    EXPECT_EQ(estado.xminorig, -20);
    EXPECT_EQ(estado.xmaxima, 20.5f);
    EXPECT_EQ(estado.xmaxorig, 20.5f);
    EXPECT_EQ(estado.yminima, -5);
    EXPECT_EQ(estado.yminorig, -5);
    EXPECT_EQ(estado.ymaxima, 35);
    EXPECT_EQ(estado.ymaxorig, 35);
    EXPECT_EQ(estado.distanciaMinimaAlSuelo, 8);
    EXPECT_EQ(estado.incrementox, -2) << "the axis steps are stored as they are";
    EXPECT_EQ(estado.incrementoy, 3);
    EXPECT_EQ(estado.incrementoGridV, 2.5f);
    EXPECT_EQ(estado.incrementoGridH, 4);
    EXPECT_TRUE(estado.GridHorizontal);
    EXPECT_FALSE(estado.GridVertical);
    // The vertical grid's step divides the X axis, the horizontal one's the Y axis.
    EXPECT_EQ(panel6, QStringLiteral("X-axis step = 2,5 m."));
    EXPECT_EQ(panel7, QStringLiteral("Y-axis step = 4 m."));
    // The language call comes before the redraw, and it is made even though the language was
    // already English when the form loaded.
    EXPECT_EQ(llamadas, (std::vector<std::string>{"ingles", "redibuja"}));
    EXPECT_EQ(estado.idioma, QStringLiteral("Inglés"));
}

TEST_F(ElConfigura, LanguageOptionsRelabelAndWriteTheLanguageAtOnce)
{
    estado.idioma = QString(); // the splash closed through its frame
    // The load itself turns an empty language into "Inglés" in the settings, before any option is
    // chosen.
    Configura& c = *v.configura;
    EXPECT_EQ(estado.idioma, QStringLiteral("Inglés"));
    EXPECT_TRUE(c.Option2->isChecked());
    EXPECT_EQ(c.Command4->text(), QStringLiteral("Save as"));
    EXPECT_EQ(c.Label12->text(), QStringLiteral("Interfaz Language:"));
    EXPECT_EQ(c.Check1->text(), QStringLiteral("Show Vertical Grid"));
    EXPECT_EQ(c.Label1->text(), QStringLiteral("Xmin (m.) :")) << "never relabelled";

    seleccionaOpcion(c.Option1);
    EXPECT_EQ(estado.idioma, QStringLiteral("Español"));
    // Choosing Spanish puts another text here than a Spanish load, which leaves the form's own
    // "Inicial".
    EXPECT_EQ(c.Command3->text(), QStringLiteral("Predeterminado"));
    EXPECT_EQ(c.Check2->text(), QStringLiteral("Grid Horizontal "));
    c.Text1->clear();
    // The Spanish message shows that Aceptar goes by the language just chosen, not the one the
    // form loaded with.
    mensajes.espera(kBlanco);
    c.Command1->click();

    seleccionaOpcion(c.Option2);
    c.Command2->click(); // Cancelar: the language stays, the main window is not switched
    EXPECT_FALSE(v.configura.cargada());
    EXPECT_EQ(estado.idioma, QStringLiteral("Inglés"));
    EXPECT_TRUE(llamadas.empty());
}

TEST_F(ElConfigura, CloseBoxIsCancelar)
{
    Configura& c = *v.configura;
    c.Text8->setText(QStringLiteral("99"));
    // Closing through the frame ends in reject(): the 99 typed in Xmax is dropped and the form
    // unloads.
    c.reject();
    EXPECT_FALSE(v.configura.cargada());
    EXPECT_EQ(estado.xmaxima, 30);
}

TEST_F(ElConfigura, InicialLoadsTheDefaultIntoTheWindowAndTheBoxes)
{
    struct Caso {
        const char* nombre;
        QByteArray defecto;
        // Set to the opposite of a switch the file must change: the first case starts with both on
        // and reads two zeros, the second starts with both off and reads GridV,1.
        bool gridAntes; // both switches before Inicial: the file's must change them
        std::vector<const char*> cajas; // Text1 ... Text9
        bool check1, check2;
        float xmaxorig, incrementoGridV;
    };
    const Caso casos[] = {
        {"the shipped default", kDefaultUsr, true, {"-30", "-10", "7", "5", "5", "5", "5", "30", "40"}, false, false,
         30, 5},
        // Each line its own value and both switches against each other: a line shown in
        // another's box shows.
        {"a default of the user's",
         "Zelkran 2.0\r\nxmax,31\r\nxmin,-29\r\nymax,41\r\nymin,-11\r\nGridH,0\r\nGridV,1\r\nincrGridH,4\r\n"
         "incrGridV,2,5\r\nalturaminima,7,5\r\nincrx,3\r\nincry,6\r\n",
         false, {"-29", "-11", "7,5", "3", "6", "2,5", "4", "31", "41"}, true, false, 31, 2.5f},
    };
    for (const Caso& k : casos) {
        SCOPED_TRACE(k.nombre);
        // Inicial changed the settings in the round before, so each round starts from the defaults
        // again.
        conDefault();
        escribe(QStringLiteral("perfiles/Default.usr"), k.defecto);
        // 80, and the grid step 2 below, match neither file, so the values checked later can only
        // come from Inicial.
        estado.xmaxima = estado.xmaxorig = 80;
        estado.GridHorizontal = estado.GridVertical = k.gridAntes;
        estado.incrementoGridV = 2;
        llamadas.clear();
        Configura& c = *v.configura;
        mensajes.espera(QStringLiteral("Perfil cargado correctamente"), Respuesta::Aceptar, Icono::Informacion);
        c.Command3->click();
        EXPECT_TRUE(v.configura.cargada());
        // Inicial refreshes the boxes of the open form. In the second case "incrGridV,2,5" shows
        // as "2,5" in Text6 and "incrGridH,4" as "4" in Text7.
        for (int i = 1; i <= 9; ++i) EXPECT_EQ(caja(c, i)->text(), QString::fromUtf8(k.cajas[i - 1])) << "Text" << i;
        EXPECT_EQ(c.Check1->isChecked(), k.check1);
        EXPECT_EQ(c.Check2->isChecked(), k.check2);
        EXPECT_EQ(estado.xmaxorig, k.xmaxorig);
        EXPECT_EQ(estado.GridVertical, k.check1);
        EXPECT_EQ(estado.GridHorizontal, k.check2);
        EXPECT_EQ(estado.incrementoGridV, k.incrementoGridV);
        EXPECT_TRUE(llamadas.empty()) << "nothing redrawn before Aceptar";
        c.Command2->click();
        EXPECT_EQ(estado.xmaxima, k.xmaxorig) << "Cancelar does not undo Inicial";
    }
}

TEST_F(ElConfigura, InicialWithABrokenDefaultShowsOnlyTheFormatMessage)
{
    // The first line doesn't match, so nothing after it is read: xmax,1 reaches neither the box
    // nor the setting. The message has no final full stop and a critical icon, unlike the one for
    // loading a named profile.
    escribe(QStringLiteral("perfiles/Default.usr"), "Zelkran 3.0\r\nxmax,1\r\n");
    Configura& c = *v.configura;
    mensajes.espera(QStringLiteral("Formato de fichero incorrecto"), Respuesta::Aceptar, Icono::Critico);
    c.Command3->click();
    EXPECT_EQ(c.Text8->text(), QStringLiteral("30"));
    EXPECT_EQ(estado.xmaxima, 30);
    v.configura.descarga();

    // Three lines, three outcomes: xmax,44 is applied, incrx,0 leaves the step at 5, and the
    // unknown key ancho brings the message.
    escribe(QStringLiteral("perfiles/Default.usr"), "Zelkran 2.0\r\nxmax,44\r\nincrx,0\r\nancho,3\r\n");
    Configura& d = *v.configura;
    mensajes.espera(QStringLiteral("El fichero de configuracion contiene valores no válidos"));
    d.Command3->click();
    EXPECT_EQ(d.Text8->text(), QStringLiteral("44")) << "what was read before the failure stays shown";
    EXPECT_EQ(d.Text4->text(), QStringLiteral("5")) << "the step applied, not the text";
    EXPECT_EQ(estado.incrementox, 5);
}

TEST_F(ElConfigura, InicialKeepsAndShowsWhatTheDefaultCannotSet)
{
    // Xmin 50 lies above Xmax 40, so the pair is refused and both keep -30 and 30, while ymax,45
    // is still applied. The grid step 0 is the fifth line, counting the header as the first, which
    // gives the number in the message.
    escribe(QStringLiteral("perfiles/Default.usr"), "Zelkran 2.0\r\nxmin,50\r\nxmax,40\r\nymax,45\r\nincrGridV,0\r\n");
    Configura& c = *v.configura;
    // The box and its setting differ from here on: the refused line leaves "3" in the box and 5 in
    // the setting.
    c.Text6->setText(QStringLiteral("3")); // typed before Inicial: kept, as the setting is
    mensajes.esperaQueContenga(QStringLiteral("Línea 5 (incrGridV,0): Los valores de incremento de Grid"));
    c.Command3->click(); // one message, and no confirmation
    mensajes.compruebaAgotado();
    EXPECT_EQ(c.Text1->text(), QStringLiteral("-30"));
    EXPECT_EQ(c.Text8->text(), QStringLiteral("30"));
    EXPECT_EQ(c.Text9->text(), QStringLiteral("45"));
    EXPECT_EQ(c.Text6->text(), QStringLiteral("3"));
    EXPECT_EQ(estado.xminorig, -30);
    EXPECT_EQ(estado.xmaxorig, 30);
    EXPECT_EQ(estado.ymaxorig, 45);
    EXPECT_EQ(estado.incrementoGridV, 5);
    v.configura.descarga();
}

TEST_F(ElConfigura, GuardarAsksForTheNameFirstThenTests)
{
    struct Caso {
        const char* nombre;
        const char* idioma;
        std::initializer_list<Entrada> entradas;
        QString mensaje;
    };
    // Guardar is stricter than Aceptar about the steps: an X step of -2, which Aceptar stores, is
    // refused here. A grid step of 0 gets the message about positive boxes, while 0,4 is positive
    // but rounds to 0 and gets the one about useful steps. The blank message stays in Spanish even
    // in English.
    const Caso casos[] = {
        {"blank Xmin", "Inglés", {{1, ""}}, kBlanco},
        {"blank X step", "Español", {{4, ""}}, kBlanco},
        {"letters", "Inglés", {{9, "x"}}, QStringLiteral("There are invalid numbers")},
        {"negative X step", "Español", {{4, "-2"}}, kPositivos},
        {"Y step 0", "Inglés", {{5, "0"}}, kPositivos},
        {"minimum distance 0", "Español", {{3, "0"}}, kPositivos},
        {"grid step 0", "Español", {{6, "0"}}, kPositivos},
        {"grid step rounding to 0", "Español", {{7, "0,4"}}, kGridUtil},
        {"inverted window", "Español", {{1, "31"}}, kRango},
    };
    for (const Caso& k : casos) {
        estado.idioma = QString::fromUtf8(k.idioma);
        Configura& c = *v.configura;
        rellena(c, k.entradas);
        // A valid name is given in every case, so the refusal can only come from the boxes.
        dialogos.respuestas = {ruta(QStringLiteral("perfiles/Obra"))};
        mensajes.espera(k.mensaje, Respuesta::Aceptar, Icono::Exclamacion);
        c.Command4->click();
        mensajes.compruebaAgotado();
        // The name was used up although the boxes are wrong, which proves that Guardar asks before
        // it tests.
        EXPECT_TRUE(dialogos.respuestas.empty()) << k.nombre;
        EXPECT_TRUE(v.configura.cargada()) << k.nombre;
        EXPECT_FALSE(existe(QStringLiteral("perfiles/Obra.usr"))) << k.nombre;
        EXPECT_TRUE(llamadas.empty()) << k.nombre;
        v.configura.descarga();
    }
}

TEST_F(ElConfigura, GuardarAppliesWritesConfirmsAndIndexes)
{
    Configura& c = *v.configura;
    // Every box its own value: a box saved on another's line shows in the file.
    rellena(c, {{1, "-38,5"}, {8, "31"}, {2, "-11"}, {9, "41"}, {3, "7,5"}, {4, "3"}, {5, "6"}, {6, "2,5"}, {7, "4"}});
    c.Check1->setChecked(true);
    // The blanks on both sides are removed and .usr is added, giving perfiles/Obra.usr.
    dialogos.respuestas = {QStringLiteral("  ") + ruta(QStringLiteral("perfiles/Obra")) + QStringLiteral(" ")};
    mensajes.espera(QStringLiteral("Se ha grabado el perfil correctamente"), Respuesta::Aceptar, Icono::Informacion);
    c.Command4->click();
    EXPECT_FALSE(v.configura.cargada());
    // Twelve lines: the header, the window, the switches and, unlike the main window's save, both
    // grid steps.
    EXPECT_EQ(lee(QStringLiteral("perfiles/Obra.usr")),
              QByteArray("Zelkran 2.0\r\nxmin,-38,5\r\nxmax,31\r\nymin,-11\r\nymax,41\r\nGridH,Falso\r\n"
                         "GridV,Verdadero\r\nincrGridH,4\r\nincrGridV,2,5\r\nalturaminima,7,5\r\nincrx,3\r\nincry,6\r\n"));
    // The index gains the profile's name on a line of its own, without folder or extension, after
    // the existing entry.
    EXPECT_EQ(lee(QStringLiteral("index.usr")), QByteArray("Default\r\nObra\r\n"));
    // Guardar applies the boxes to the running settings too, as Aceptar does, besides writing the
    // file.
    EXPECT_EQ(estado.xminorig, -38.5f);
    EXPECT_EQ(panel6, QString::fromUtf8("División eje X = 2,5 m."));
    EXPECT_EQ(panel7, QString::fromUtf8("División eje Y = 4 m."));
    EXPECT_EQ(llamadas, (std::vector<std::string>{"espanol", "redibuja"}));

    // The file reads back into the same settings.
    EstadoPrincipal otro;
    // Asked for in lower case although the file was saved as Obra.usr.
    EXPECT_EQ(perfiles::importa(QStringLiteral("obra"), estado.LocalPath, otro, mensajes), perfiles::Resultado::Completo);
    EXPECT_EQ(otro.xminima, -38.5f);
    EXPECT_EQ(otro.xmaxima, 31);
    EXPECT_EQ(otro.yminima, -11);
    EXPECT_EQ(otro.ymaxima, 41);
    EXPECT_FALSE(otro.GridHorizontal);
    EXPECT_TRUE(otro.GridVertical);
    EXPECT_EQ(otro.incrementoGridH, 4);
    EXPECT_EQ(otro.incrementoGridV, 2.5f);
    EXPECT_EQ(otro.distanciaMinimaAlSuelo, 7.5f);
    EXPECT_EQ(otro.incrementox, 3);
    EXPECT_EQ(otro.incrementoy, 6);
}

TEST_F(ElConfigura, GuardarAfterAProfileWithoutGridStepsSavesOneThatReadsBack)
{
    // A fresh start whose default profile lacks the grid-step lines.
    estado = EstadoPrincipal{};
    estado.LocalPath = carpeta() + QLatin1Char('/');
    estado.idioma = QStringLiteral("Español");
    escribe(QStringLiteral("perfiles/Default.usr"),
            "Zelkran 2.0\r\nxmax,30\r\nxmin,-30\r\nymax,40\r\nymin,-10\r\nalturaminima,7\r\nincrx,5\r\nincry,5\r\n");
    // Must succeed before the form loads, because the boxes checked below are filled from the
    // state it leaves.
    ASSERT_EQ(perfiles::importa(perfiles::kDefault, estado.LocalPath, estado, mensajes), perfiles::Resultado::Completo);
    Configura& c = *v.configura;
    // The file has no such line and the fixture's 5 was wiped above, so this is the step a fresh
    // state has after the import. With 0 here Guardar would refuse the boxes.
    EXPECT_EQ(c.Text6->text(), QStringLiteral("5"));
    EXPECT_EQ(c.Text7->text(), QStringLiteral("5"));
    dialogos.respuestas = {ruta(QStringLiteral("perfiles/Obra"))};
    mensajes.espera(QStringLiteral("Se ha grabado el perfil correctamente"), Respuesta::Aceptar, Icono::Informacion);
    c.Command4->click();
    EXPECT_TRUE(lee(QStringLiteral("perfiles/Obra.usr")).contains("\r\nincrGridH,5\r\nincrGridV,5\r\n"));
    EstadoPrincipal otro;
    // A complete result means the reader accepted each line that was saved, grid steps included.
    EXPECT_EQ(perfiles::importa(QStringLiteral("Obra"), estado.LocalPath, otro, mensajes), perfiles::Resultado::Completo);
}

TEST_F(ElConfigura, GuardarCancelledChangesNothing)
{
    Configura& c = *v.configura;
    // The empty name stands for a cancelled dialog. Guardar then stops without a message and
    // leaves the form open.
    dialogos.respuestas = {QString()};
    c.Command4->click();
    EXPECT_TRUE(v.configura.cargada());
    EXPECT_TRUE(llamadas.empty());
    // Lists the whole folder, so a file written under some other name would show too.
    EXPECT_EQ(QDir(ruta(QStringLiteral("perfiles"))).entryList(QDir::Files), QStringList{"Default.usr"});
    v.configura.descarga();
}

TEST_F(ElConfigura, AFailedGuardarIsReportedAndNeitherConfirmedNorIndexed)
{
    Configura& c = *v.configura;
    // The folder doesn't exist, so the write fails after the boxes have passed their tests. The
    // message names the path with .usr added, the file actually tried.
    const QString mala = ruta(QStringLiteral("no/existe/Obra"));
    dialogos.respuestas = {mala};
    mensajes.espera(QStringLiteral("No se ha podido grabar el fichero ") + mala + ".usr.", Respuesta::Aceptar,
                    Icono::Critico);
    c.Command4->click();
    EXPECT_TRUE(v.configura.cargada()) << "open for another name";
    EXPECT_EQ(lee(QStringLiteral("index.usr")), QByteArray("Default\r\n"));
    v.configura.descarga();
}

TEST_F(ElConfigura, LanguageSwitchesSetTheLanguageAndCallTheMainWindow)
{
    // Has none of its calls set, so the switch must skip the missing one and still store the
    // language.
    AccionesPrincipal nada;
    ponEnIngles(estado, nada); // nothing to call: no failure
    EXPECT_EQ(estado.idioma, QStringLiteral("Inglés"));
    Configura& c = *v.configura;
    // These methods do call the main window, unlike the language options of the form. The second
    // ponEnIngles() changes nothing in the settings and is passed on all the same, hence two
    // "ingles" in the list.
    c.ponEnEspanol();
    c.ponEnIngles();
    c.ponEnIngles();
    EXPECT_EQ(estado.idioma, QStringLiteral("Inglés"));
    EXPECT_EQ(llamadas, (std::vector<std::string>{"espanol", "ingles", "ingles"}));
    v.configura.descarga();
}

} // namespace
