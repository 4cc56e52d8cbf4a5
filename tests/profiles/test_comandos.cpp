/*
 * Tests the commands that load and save a profile from the main window. Loading reads a file into
 * the options dialog, and the settings change only if Aceptar accepts the boxes; saving writes the
 * current settings without opening that dialog. Dialog handlers, file names and expected messages
 * are queued before the command that uses them, because the command runs its modal dialogs before
 * it returns. The fixture starts from the default profile, so a value left alone can be told from
 * one that was read.
 */
#include "comun.h"

using namespace zk;
using namespace zk::prueba;

namespace {

class Comandos : public PruebaPerfiles {
protected:
    Comandos()
    {
        conDefault();
        escribe(QStringLiteral("index.usr"), "Default\r\n");
        escribe(QStringLiteral("perfiles/Default.usr"), kDefaultUsr);
    }
};

TEST_F(Comandos, LoadingAProfileFillsTheOptionsDialogOnly)
{
    // The two switches against the settings and against each other: each check box must take
    // its own line.
    estado.GridVertical = true;
    // The numbers use a decimal comma, so only the first comma of a line separates the key:
    // "xmin,-38,5" gives the text "-38,5". Each number differs from the default, so a box that
    // missed its line would show.
    escribe(QStringLiteral("perfiles/Obra.usr"),
            "Zelkran 2.0\r\nxmin,-38,5\r\nxmax,31\r\nymin,-9\r\nymax,41\r\nGridH,Verdadero\r\nGridV,0\r\n"
            "incrGridH,2\r\nincrGridV,3\r\nalturaminima,8\r\nincrx,0\r\nincry,6\r\n");
    modales.cuando<Configura>([&](Configura& c) {
        EXPECT_EQ(c.Text1->text(), QStringLiteral("-38,5"));
        EXPECT_EQ(c.Text8->text(), QStringLiteral("31"));
        EXPECT_EQ(c.Text2->text(), QStringLiteral("-9"));
        EXPECT_EQ(c.Text9->text(), QStringLiteral("41"));
        EXPECT_EQ(c.Text3->text(), QStringLiteral("8"));
        EXPECT_EQ(c.Text4->text(), QStringLiteral("0")) << "the text as it stands in the file";
        EXPECT_EQ(c.Text5->text(), QStringLiteral("6"));
        EXPECT_EQ(c.Text6->text(), QStringLiteral("3"));
        EXPECT_EQ(c.Text7->text(), QStringLiteral("2"));
        EXPECT_FALSE(c.Check1->isChecked());
        EXPECT_TRUE(c.Check2->isChecked());
        // Checked while the dialog is open: the file says 31, yet the setting is still 30.
        EXPECT_EQ(estado.xmaxima, 30);
        c.Command2->click();
    });
    // A bare name is looked up in the profiles folder; the second load below gives the full path
    // to the same file.
    ImportaPerfilPrincipal(v, QStringLiteral("Obra"));
    EXPECT_EQ(estado.xminorig, -30);
    EXPECT_FALSE(estado.GridHorizontal);
    EXPECT_TRUE(estado.GridVertical);
    EXPECT_TRUE(llamadas.empty());

    // The same file again, now accepted, so the values seen in the boxes must reach the settings.
    modales.cuando<Configura>([&](Configura& c) { c.Command1->click(); });
    ImportaPerfilPrincipal(v, ruta(QStringLiteral("perfiles/Obra.usr")));
    EXPECT_EQ(estado.incrementox, 0) << "Aceptar does not range-test the axis steps";
    EXPECT_EQ(estado.incrementoy, 6);
    EXPECT_EQ(estado.xminorig, -38.5f);
    EXPECT_EQ(estado.xmaxorig, 31);
    EXPECT_EQ(estado.yminorig, -9);
    EXPECT_EQ(estado.ymaxorig, 41);
    EXPECT_EQ(estado.distanciaMinimaAlSuelo, 8);
    EXPECT_EQ(estado.incrementoGridH, 2);
    EXPECT_EQ(estado.incrementoGridV, 3);
    EXPECT_TRUE(estado.GridHorizontal);
    EXPECT_FALSE(estado.GridVertical);
    // Exactly one entry of each kind: the load cancelled earlier added nothing to the list.
    EXPECT_EQ(llamadas, (std::vector<std::string>{"espanol", "redibuja"}));
}

TEST_F(Comandos, LoadingFailures)
{
    escribe(QStringLiteral("perfiles/Ancho.usr"), "Zelkran 2.0\r\nanchura,60\r\nxmax,1\r\n");
    escribe(QStringLiteral("perfiles/Viejo.usr"), "Zelkran 1.0\r\nxmax,1\r\n");
    escribe(QStringLiteral("perfiles/Vacio.usr"), "");
    // Reading stops at the line that fails. Here xmax becomes 26, the grid switch can't be read,
    // and xmin,1 is never reached, so Text1 still shows -30. In Ancho the unknown key comes first,
    // so Text8 keeps 30.
    escribe(QStringLiteral("perfiles/Rejilla.usr"), "Zelkran 2.0\r\nxmax,26\r\ngridh,tal vez\r\nxmin,1\r\n");
    struct Caso {
        const char* fichero;
        const char* idioma;
        QString mensaje;
        Icono icono;
        bool abre;
        const char* xmax; // Text8 when the dialog opens
    };
    // This message stays in Spanish in both languages, as the Ancho case with "Inglés" shows; the
    // format and name messages do change with the language.
    const QString valores = QStringLiteral("El fichero de configuracion contiene valores no válidos");
    const Caso casos[] = {
        {"Ancho", "Inglés", valores, Icono::Critico, true, "30"},
        {"Rejilla", "Español", valores, Icono::Critico, true, "26"},
        {"Viejo", "Inglés", QStringLiteral("Wrong file format."), Icono::Exclamacion, false, ""},
        {"Vacio", "Español", QStringLiteral("Formato de fichero incorrecto."), Icono::Exclamacion, false, ""},
        {"Nadie", "Español",
         QStringLiteral("No se puede abrir el fichero de perfil ") + ruta(QStringLiteral("perfiles/Nadie.usr")) + ".",
         Icono::Critico, false, ""},
        {"../Ancho", "Inglés", QStringLiteral("Invalid profile name: ../Ancho"), Icono::Exclamacion, false, ""},
    };
    for (const Caso& c : casos) {
        estado.idioma = QString::fromUtf8(c.idioma);
        mensajes.espera(c.mensaje, Respuesta::Aceptar, c.icono);
        // The dialog opens after bad values, with what was read so far, but not after a wrong
        // first line, an empty or missing file, or a refused name. No handler is queued for those
        // cases.
        if (c.abre)
            modales.cuando<Configura>([&](Configura& d) {
                EXPECT_EQ(d.Text8->text(), QString::fromUtf8(c.xmax)) << c.fichero;
                EXPECT_EQ(d.Text1->text(), QStringLiteral("-30")) << c.fichero;
                d.Command2->click();
            });
        ImportaPerfilPrincipal(v, QString::fromUtf8(c.fichero));
        // Both queues are checked in each round, so a message or dialog that didn't come is
        // reported in its own case and not in the next.
        mensajes.compruebaAgotado();
        modales.compruebaAgotado();
        EXPECT_EQ(estado.xmaxima, 30) << c.fichero;
        EXPECT_FALSE(v.configura.cargada()) << c.fichero;
    }
}

TEST_F(Comandos, LoadingShowsAValuePastTheBoundsForTheDialogToRefuse)
{
    escribe(QStringLiteral("perfiles/Lejos.usr"), "Zelkran 2.0\r\nxmax,1e30\r\n");
    modales.cuando<Configura>([&](Configura& c) {
        EXPECT_EQ(c.Text8->text(), QStringLiteral("1e30"));
        mensajes.espera(QStringLiteral("La casilla «Xmax (m.)» admite coordenadas entre -1000000 y 1000000 m."),
                        Respuesta::Aceptar, Icono::Exclamacion);
        // Aceptar is refused and leaves the dialog open, so Cancelar has to close it; otherwise
        // the load would not return.
        c.Command1->click();
        c.Command2->click();
    });
    ImportaPerfilPrincipal(v, QStringLiteral("Lejos"));
    EXPECT_EQ(estado.xmaxorig, 30);
    EXPECT_TRUE(llamadas.empty());
}

TEST_F(Comandos, CargarPerfilGoesThroughTheOpenDialog)
{
    // An empty name is how the file dialog reports a cancel. No dialog handler or message is
    // queued at this point, since a cancelled load has no use for either.
    dialogos.respuestas = {QString()};
    cargarPerfil(v); // cancelled: nothing
    dialogos.respuestas = {ruta(QStringLiteral("perfiles/Default.usr"))};
    modales.cuando<Configura>([&](Configura& c) {
        EXPECT_EQ(c.Text9->text(), QStringLiteral("40"));
        c.Command2->click();
    });
    cargarPerfil(v);
}

TEST_F(Comandos, GrabaPerfilWritesTenLinesAndNothingElse)
{
    // The current and the chosen window differ here, so the file shows which one is saved: xmax
    // must come out as 30, not 44.
    estado.xmaxima = 44; // the fitted design window; the profile keeps the chosen one
    estado.xminorig = -29;
    estado.yminorig = -11;
    estado.ymaxorig = 41;
    estado.GridHorizontal = true;
    estado.incrementoGridH = 2;
    estado.distanciaMinimaAlSuelo = 7.5f;
    estado.incrementox = 3;
    estado.incrementoy = 6;
    // Two answers for two calls: the first cancels and writes no file; the second has a leading
    // space and no extension, and still gives perfiles/Obra.usr.
    dialogos.respuestas = {QString(), QStringLiteral(" ") + ruta(QStringLiteral("perfiles/Obra"))};
    grabaPerfil(v);
    EXPECT_FALSE(existe(QStringLiteral("perfiles/Obra.usr")));
    grabaPerfil(v);
    // The grid steps are left out, although incrementoGridH was set to 2 above. Switches are
    // written as words and 7.5 as "7,5".
    EXPECT_EQ(lee(QStringLiteral("perfiles/Obra.usr")),
              QByteArray("Zelkran 2.0\r\nxmin,-29\r\nxmax,30\r\nymin,-11\r\nymax,41\r\nGridH,Verdadero\r\n"
                         "GridV,Falso\r\nalturaminima,7,5\r\nincrx,3\r\nincry,6\r\n"));
    // Unlike saving from the options dialog, this command doesn't add the new profile to the
    // index.
    EXPECT_EQ(lee(QStringLiteral("index.usr")), QByteArray("Default\r\n"));
    EXPECT_EQ(lee(QStringLiteral("perfiles/Default.usr")), kDefaultUsr);

    // It reads back through every reader; the grid steps it lacks stay as they are.
    EstadoPrincipal otro;
    // Values found nowhere else in the test, so a step overwritten by the reader would show.
    otro.incrementoGridH = 9;
    otro.incrementoGridV = 8;
    EXPECT_EQ(perfiles::importa(QStringLiteral("Obra"), estado.LocalPath, otro, mensajes), perfiles::Resultado::Completo);
    EXPECT_TRUE(otro.GridHorizontal);
    EXPECT_EQ(otro.incrementoGridH, 9);
    EXPECT_EQ(otro.incrementoGridV, 8);
    // No message is queued: the missing grid-step lines must not count as an error when the dialog
    // loads the file.
    modales.cuando<Configura>([&](Configura& c) {
        EXPECT_TRUE(c.Check2->isChecked());
        c.Command2->click();
    });
    ImportaPerfilPrincipal(v, QStringLiteral("Obra"));
}

TEST_F(Comandos, AFailedGrabaPerfilIsReported)
{
    // The name already ends in .usr, and the expected message shows it once, so the extension is
    // added only when it is lacking.
    const QString mala = ruta(QStringLiteral("no/existe/Obra.usr"));
    dialogos.respuestas = {mala};
    mensajes.espera(QStringLiteral("No se ha podido grabar el fichero ") + mala + ".", Respuesta::Aceptar, Icono::Critico);
    grabaPerfil(v);
}

} // namespace
