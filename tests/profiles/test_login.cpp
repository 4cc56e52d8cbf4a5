/*
 * Drives the profile chooser through its own widgets and checks the outcome in the shared settings
 * `estado`, in index.usr and perfiles/, and in the messages shown. A test writes its files first,
 * because loading the window already reads the index and the default profile. It then loads the
 * window through `v.login`, or registers with `modales.cuando` what to do while the chooser is
 * open and calls `muestraLogin`. Expected messages and dialog answers are queued before the click
 * or load that uses them. A chosen or imported profile is read over the default's values, so the
 * expected numbers mix both files.
 */
#include "comun.h"

using namespace zk;
using namespace zk::prueba;

namespace {

class ElLogin : public PruebaPerfiles {
protected:
    // Returns the entries in list order, blank ones included, so a comparison also catches a wrong
    // order or a repeated name.
    QStringList lista(Login& l)
    {
        QStringList r;
        for (int i = 0; i < l.Combo1->count(); ++i) r << l.Combo1->itemText(i);
        return r;
    }
    // The chooser after an intact start, with a second profile "Obra".
    void conObra()
    {
        escribe(QStringLiteral("index.usr"), "Default\r\nObra\r\n");
        escribe(QStringLiteral("perfiles/Default.usr"), kDefaultUsr);
        // Both values differ from the default's 30 and false, so `xmaxima` and `GridHorizontal`
        // tell which profile was read last.
        escribe(QStringLiteral("perfiles/Obra.usr"), "Zelkran 2.0\r\nxmax,25\r\nGridH,Verdadero\r\n");
    }
};

TEST_F(ElLogin, FirstStartInAnEmptyFolderMakesEverythingAndAppliesTheDefault)
{
    // Dereferencing the holder loads the window, and that load is the start under test: neither
    // index.usr nor perfiles/ has been written before it.
    Login& l = *v.login;
    EXPECT_EQ(lee(QStringLiteral("index.usr")), QByteArray("Default\r\n"));
    EXPECT_EQ(lee(QStringLiteral("perfiles/Default.usr")), kDefaultUsr);
    EXPECT_EQ(lista(l), QStringList{"Default"});
    EXPECT_EQ(l.Combo1->currentText(), QStringLiteral("Default"));
    // The window's sides are sampled across both sets of fields, two through the current values
    // and two through the `orig` ones.
    EXPECT_EQ(estado.xmaxima, 30);
    EXPECT_EQ(estado.xminorig, -30);
    EXPECT_EQ(estado.ymaxorig, 40);
    EXPECT_EQ(estado.yminima, -10);
    EXPECT_EQ(estado.incrementoGridH, 5);
    EXPECT_EQ(estado.distanciaMinimaAlSuelo, 7);
    EXPECT_EQ(estado.incrementoy, 5);
}

TEST_F(ElLogin, DeletedDefaultIsWrittenAgainAndTheIndexLeftAsItIs)
{
    // The padded name, the name without a file and the empty line each have to survive byte for
    // byte, while the list shows them trimmed: four lines give four entries, the last one blank,
    // and the final line end adds no fifth.
    const QByteArray indice = "Default\r\n  Obra \r\nVieja\r\n\r\n";
    escribe(QStringLiteral("index.usr"), indice);
    Login& l = *v.login;
    EXPECT_EQ(lee(QStringLiteral("perfiles/Default.usr")), kDefaultUsr);
    EXPECT_EQ(lee(QStringLiteral("index.usr")), indice);
    EXPECT_EQ(lista(l), (QStringList{"Default", "Obra", "Vieja", ""})) << "names without files are listed too";
    EXPECT_EQ(estado.xmaxima, 30);
}

TEST_F(ElLogin, ADefaultInAnotherLetterCaseIsKeptAndRead)
{
    escribe(QStringLiteral("index.usr"), "Default\r\n");
    // The file exists under another spelling, so making Default.usr would leave two defaults side
    // by side on a file system that tells the cases apart. The value 12, unlike the shipped 30,
    // proves this file was the one read.
    escribe(QStringLiteral("perfiles/DEFAULT.USR"), "Zelkran 2.0\r\nxmax,12\r\n");
    v.login.obtiene();
    EXPECT_FALSE(existe(QStringLiteral("perfiles/Default.usr")));
    EXPECT_EQ(estado.xmaxima, 12);
}

TEST_F(ElLogin, AnUnwritableProfileFolderIsReportedNotFatal)
{
    // A plain file with the folder's name makes the folder impossible to create for any account,
    // which taking away permissions would not do for root.
    escribe(QStringLiteral("perfiles"), "a file where the folder should be");
    const QString def = ruta(QStringLiteral("perfiles/Default.usr"));
    // One start gives two messages: the default cannot be written, and then it cannot be read.
    // They spell the file name differently, Default.usr and default.usr.
    mensajes.espera(QStringLiteral("No se ha podido grabar el fichero ") + def + ".", Respuesta::Aceptar, Icono::Critico);
    mensajes.espera(QStringLiteral("No se puede abrir el fichero de perfil ") + ruta(QStringLiteral("perfiles/default.usr")) + ".");
    Login& l = *v.login;
    EXPECT_EQ(lista(l), QStringList{"Default"});
    EXPECT_EQ(estado.xmaxima, 30) << "nothing read: the shipped default's values hold";
}

TEST_F(ElLogin, CaptionsFollowTheLanguage)
{
    struct Caso {
        const char* idioma;
        const char *titulo, *etiqueta, *aceptar, *nuevo, *importar;
    };
    // An empty language takes the same captions as "Inglés".
    const Caso casos[] = {
        {"Español", "Elija Perfil de Usuario.", "Perfiles disponibles:", "Aceptar", "Nuevo", "Importar"},
        {"Inglés", "Choose User Profile", "Available Profiles", "OK", "New", "Import"},
        {"", "Choose User Profile", "Available Profiles", "OK", "New", "Import"},
    };
    for (const Caso& c : casos) {
        estado.idioma = QString::fromUtf8(c.idioma);
        Login& l = *v.login;
        EXPECT_EQ(l.windowTitle(), QString::fromUtf8(c.titulo));
        EXPECT_EQ(l.Label1->text(), QString::fromUtf8(c.etiqueta));
        EXPECT_EQ(l.Command2->text(), QString::fromUtf8(c.aceptar));
        EXPECT_EQ(l.Command1->text(), QString::fromUtf8(c.nuevo));
        EXPECT_EQ(l.Command4->text(), QString::fromUtf8(c.importar));
        // Unloading makes the next round load the window afresh under its own language.
        v.login.descarga();
    }
}

TEST_F(ElLogin, AceptarReadsTheChosenNameOverTheDefault)
{
    conObra();
    // `cierra` tells whether Aceptar closes the chooser; `xmax` and `gridH` are the settings
    // expected once it has gone.
    struct Caso {
        const char* nombre;
        QString mensaje; // empty: none
        bool cierra;
        float xmax;
        bool gridH;
    };
    const QString mal = QStringLiteral("Nombre de perfil no válido: ");
    // Blanks around a name and its letter case do not matter. A name without a file is reported,
    // yet the chooser closes with the default in effect. A name holding a path, or nothing but
    // blanks, is refused and leaves the chooser open for another try.
    const Caso casos[] = {
        {"Default", {}, true, 30, false},
        {" Obra ", {}, true, 25, true},
        {"obra", {}, true, 25, true},
        {"Nadie", QStringLiteral("No se puede abrir el fichero de perfil ") + ruta(QStringLiteral("perfiles/Nadie.usr")) + ".",
         true, 30, false},
        {"../Obra", mal + "../Obra", false, 30, false},
        {"/etc/passwd", mal + "/etc/passwd", false, 30, false},
        {"perfiles\\Obra", mal + "perfiles\\Obra", false, 30, false},
        {"  ", QStringLiteral("Nombre de perfil no válido."), false, 30, false},
    };
    for (const Caso& c : casos) {
        bool abierta = false;
        modales.cuando<Login>([&](Login& l) {
            l.Combo1->setEditText(QString::fromUtf8(c.nombre));
            if (!c.mensaje.isEmpty()) mensajes.espera(c.mensaje);
            l.Command2->click();
            // Read before `reject`, which closes the window and would hide whether Aceptar had
            // done so.
            abierta = l.isVisible();
            if (abierta) l.reject(); // the close box, to end the case
        });
        // Each showing reads the default again, which clears what the round before left: "obra"
        // ends with 25 and true, and "Nadie" after it must end with 30 and false.
        muestraLogin(v);
        EXPECT_EQ(!abierta, c.cierra) << c.nombre;
        EXPECT_FALSE(v.login.cargada()) << c.nombre;
        EXPECT_EQ(estado.xmaxima, c.xmax) << c.nombre;
        EXPECT_EQ(estado.GridHorizontal, c.gridH) << c.nombre;
        mensajes.compruebaAgotado();
    }
}

TEST_F(ElLogin, AFailedReadingClosesWithTheDefaultAndEarlierLinesApplied)
{
    conObra();
    // Reading stops at the unknown key `anchura`: `ymax,50` before it stays applied, and `xmax,1`
    // after it is not reached, so `xmaxima` keeps the default's 30.
    escribe(QStringLiteral("perfiles/Mala.usr"), "Zelkran 2.0\r\nymax,50\r\nanchura,60\r\nxmax,1\r\n");
    escribe(QStringLiteral("perfiles/Otra.usr"), "Zelkran 1.0\r\nxmax,1\r\n");
    modales.cuando<Login>([&](Login& l) {
        l.Combo1->setEditText(QStringLiteral("Mala"));
        mensajes.espera(QStringLiteral("El fichero de configuracion contiene valores no válidos"));
        l.Command2->click();
    });
    muestraLogin(v);
    EXPECT_FALSE(v.login.cargada());
    EXPECT_EQ(estado.ymaxima, 50);
    EXPECT_EQ(estado.xmaxima, 30);

    estado.idioma = QStringLiteral("Inglés"); // the format messages are Spanish in every language
    modales.cuando<Login>([&](Login& l) {
        l.Combo1->setEditText(QStringLiteral("Otra"));
        mensajes.espera(QStringLiteral("Formato de fichero incorrecto"), Respuesta::Aceptar, Icono::Critico);
        l.Command2->click();
    });
    muestraLogin(v);
    // The second showing put the default's 40 back over the 50 that Mala left, and the wrong
    // header of Otra let none of its lines apply.
    EXPECT_EQ(estado.ymaxima, 40);
    EXPECT_EQ(estado.xmaxima, 30);
}

TEST_F(ElLogin, ValuesPastTheOptionsBoundsAreToldOnceAtEveryReading)
{
    // The start: the default profile is read over the shipped default's values.
    escribe(QStringLiteral("index.usr"), "Default\r\nObra\r\n");
    const QByteArray defecto = "Zelkran 2.0\r\nxmax,30\r\nxmin,-30\r\nymax,1e30\r\nymin,-10\r\n";
    escribe(QStringLiteral("perfiles/Default.usr"), defecto);
    mensajes.esperaQueContenga(
        QStringLiteral("Línea 4 (ymax,1e30): La casilla «Ymax (m.)» admite coordenadas entre -1000000 y 1000000 m."));
    v.login.obtiene();
    mensajes.compruebaAgotado();
    EXPECT_EQ(estado.ymaxorig, 40) << "the shipped default's";
    EXPECT_EQ(estado.yminorig, -10);
    EXPECT_EQ(estado.xmaxorig, 30);
    EXPECT_EQ(lee(QStringLiteral("perfiles/Default.usr")), defecto) << "the file is not rewritten";
    // Without unloading, the next part would not begin with a new start.
    v.login.descarga();

    // A change of profile, in English: over the default's values.
    escribe(QStringLiteral("perfiles/Default.usr"), kDefaultUsr);
    // `GridH,1` stands after the refused line and must still apply: a refused value, unlike an
    // unreadable one, does not stop the reading.
    escribe(QStringLiteral("perfiles/Obra.usr"), "Zelkran 2.0\r\nxmax,1e30\r\nGridH,1\r\n");
    estado.idioma = QStringLiteral("Inglés");
    modales.cuando<Login>([&](Login& l) {
        l.Combo1->setEditText(QStringLiteral("Obra"));
        mensajes.esperaQueContenga(
            QStringLiteral("Line 2 (xmax,1e30): The box \"Xmax (m.)\" takes coordinates from -1000000 to 1000000 m."));
        l.Command2->click();
    });
    muestraLogin(v);
    mensajes.compruebaAgotado();
    EXPECT_EQ(estado.xmaxorig, 30);
    EXPECT_EQ(estado.xmaxima, 30);
    EXPECT_TRUE(estado.GridHorizontal);

    // An import: an inverted window keeps the default's.
    estado.idioma = QStringLiteral("Español");
    // 45 is within the bounds, but with the default's `ymax` of 40 the window would run from 45 to
    // 40. So `ymin` goes back to -10, while the minimum distance of 8 applies.
    escribe(QStringLiteral("fuera/juan.usr"), "Zelkran 2.0\r\nymin,45\r\nalturaminima,8\r\n");
    modales.cuando<Login>([&](Login& l) {
        dialogos.respuestas = {ruta(QStringLiteral("fuera/juan.usr"))};
        mensajes.espera(QStringLiteral("Los valores de estas líneas del perfil ") + ruta(QStringLiteral("fuera/juan.usr")) +
                            QStringLiteral(" no se han aplicado y se conservan los que había:\nLínea 2 (ymin,45): La "
                                           "ventana quedaría con «Ymin (m.)» = 45, no menor que «Ymax (m.)» = 40."),
                        Respuesta::Aceptar, Icono::Exclamacion);
        l.Command4->click();
    });
    muestraLogin(v);
    EXPECT_FALSE(v.login.cargada());
    EXPECT_EQ(estado.yminorig, -10);
    EXPECT_EQ(estado.yminima, -10);
    EXPECT_EQ(estado.distanciaMinimaAlSuelo, 8);
}

// The chooser reads the default at its start and again when it is chosen: its refused lines are
// told once, naming the file as it stands on disk. Another profile with the same lines is told.
TEST_F(ElLogin, ARefusedDefaultChosenAtTheStartIsToldOnce)
{
    escribe(QStringLiteral("index.usr"), "Default\r\nObra\r\n");
    escribe(QStringLiteral("perfiles/Default.usr"), "Zelkran 2.0\r\nxmax,1e30\r\nxmin,-30\r\n");
    escribe(QStringLiteral("perfiles/Obra.usr"), "Zelkran 2.0\r\nxmax,1e30\r\nxmin,-30\r\n");
    const QString aviso = QStringLiteral(" no se han aplicado y se conservan los que había:\nLínea 2 (xmax,1e30): La "
                                         "casilla «Xmax (m.)» admite coordenadas entre -1000000 y 1000000 m.");
    // "default" names the same file as "Default", so neither may bring a second message; "Obra" is
    // another file and must bring its own.
    for (const char* elegido : {"Default", "default", "Obra"}) {
        SCOPED_TRACE(elegido);
        mensajes.espera(QStringLiteral("Los valores de estas líneas del perfil ") +
                            ruta(QStringLiteral("perfiles/Default.usr")) + aviso,
                        Respuesta::Aceptar, Icono::Exclamacion);
        modales.cuando<Login>([&](Login& l) {
            l.Combo1->setEditText(QString::fromUtf8(elegido));
            // Comparing through QByteArray compares the text; two plain `const char*` would
            // compare addresses.
            if (QByteArray(elegido) == "Obra")
                mensajes.espera(QStringLiteral("Los valores de estas líneas del perfil ") +
                                    ruta(QStringLiteral("perfiles/Obra.usr")) + aviso,
                                Respuesta::Aceptar, Icono::Exclamacion);
            l.Command2->click();
        });
        muestraLogin(v);
        mensajes.compruebaAgotado();
        EXPECT_FALSE(v.login.cargada());
        EXPECT_EQ(estado.xmaxorig, 30) << "the shipped default's";
        EXPECT_EQ(estado.xminorig, -30);
    }
}

// Before any profile is read the settings hold the shipped default's values, so a line the
// start refuses keeps one the options dialog takes, even where a whole axis is refused.
TEST_F(ElLogin, AStartKeepsTheShippedValuesWhereTheDefaultIsRefused)
{
    escribe(QStringLiteral("index.usr"), "Default\r\n");
    struct Caso {
        const char* nombre;
        QByteArray defecto;
        std::vector<int> lineas;
    };
    const Caso casos[] = {
        {"three refused settings", "Zelkran 2.0\r\nxmax,1e30\r\nxmin,-30\r\nymax,-20\r\nymin,-10\r\nGridH,0\r\nGridV,0\r\n"
                                   "incrGridH,5\r\nincrGridV,5\r\nalturaminima,0\r\nincrx,5\r\nincry,5\r\n",
         {2, 4, 5, 10}},
        {"a whole axis refused", "Zelkran 2.0\r\nxmax,1e30\r\nxmin,-1e30\r\nymax,40\r\nymin,-10\r\n", {2, 3}},
        {"grid steps refused", "Zelkran 2.0\r\nincrGridH,0\r\nincrGridV,0,25\r\n", {2, 3}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        escribe(QStringLiteral("perfiles/Default.usr"), c.defecto);
        // Whatever the program held before the start is not what a refused line keeps.
        estado.xmaxima = estado.xmaxorig = estado.ymaxima = estado.ymaxorig = 0;
        estado.distanciaMinimaAlSuelo = 0;
        estado.incrementoGridH = estado.incrementoGridV = 0;
        mensajes.esperaQueContenga(QStringLiteral("Los valores de estas líneas del perfil "));
        v.login.obtiene();
        const auto vistos = mensajes.vistos();
        // Has to stop the test on a mismatch, because `front()` below needs at least one message.
        ASSERT_EQ(vistos.size(), 1u);
        QStringList nombradas;
        // Skips the heading and takes the second word of each line: "Línea 4 (ymax,-20): ..."
        // gives "4".
        for (const QString& l : vistos.front().texto.split(QLatin1Char('\n')).mid(1))
            nombradas << l.section(QLatin1Char(' '), 1, 1);
        QStringList esperadas;
        for (int n : c.lineas) esperadas << QString::number(n);
        EXPECT_EQ(nombradas, esperadas);
        v.login.descarga();
        // Forgets the messages seen, so that the count of one holds for the next round too.
        mensajes.limpia();

        EXPECT_EQ(lee(QStringLiteral("perfiles/Default.usr")), c.defecto) << "the file is not rewritten";
        // What the options dialog then shows is what is in effect.
        Configura& d = *v.configura;
        // The accepted lines of these files repeat the shipped values, so the same seven texts are
        // right in every case, whichever lines were refused.
        const std::pair<QLineEdit*, const char*> cajas[] = {{d.Text1, "-30"}, {d.Text8, "30"}, {d.Text2, "-10"},
                                                            {d.Text9, "40"},  {d.Text3, "7"},  {d.Text6, "5"},
                                                            {d.Text7, "5"}};
        for (const auto& [caja, texto] : cajas) EXPECT_EQ(caja->text(), QString::fromLatin1(texto)) << caja->objectName().toStdString();
        v.configura.descarga();
        EXPECT_EQ(estado.xminima, -30);
        EXPECT_EQ(estado.xmaxima, 30);
        EXPECT_EQ(estado.yminima, -10);
        EXPECT_EQ(estado.ymaxima, 40);
    }
}

TEST_F(ElLogin, ImportarReadsAnyFullPathAndCancelKeepsTheChooserOpen)
{
    conObra();
    escribe(QStringLiteral("fuera/juan.usr"), "Zelkran 2.0\r\nymin,-3\r\n");
    modales.cuando<Login>([&](Login& l) {
        // The answers are used in order: the empty path cancels the first dialog, and the second
        // dialog returns a file outside perfiles/.
        dialogos.respuestas = {QString(), ruta(QStringLiteral("fuera/juan.usr"))};
        l.Command4->click();
        EXPECT_TRUE(l.isVisible()) << "cancelled: nothing read, still open";
        EXPECT_EQ(estado.yminima, -10);
        l.Command4->click();
    });
    muestraLogin(v);
    EXPECT_FALSE(v.login.cargada());
    EXPECT_EQ(estado.yminima, -3);
    EXPECT_EQ(estado.yminorig, -3);
    EXPECT_EQ(estado.xmaxima, 30) << "keys the file lacks keep the default's values";
    // Two titles prove that the dialog opened at both clicks, the cancelled one included.
    EXPECT_EQ(dialogos.titulos.size(), 2u);
}

TEST_F(ElLogin, TheCloseBoxReadsNothingMore)
{
    conObra();
    modales.cuando<Login>([&](Login& l) {
        // The name is typed but not accepted; had closing read it, `xmaxima` would be 25.
        l.Combo1->setEditText(QStringLiteral("Obra"));
        l.reject();
    });
    muestraLogin(v);
    EXPECT_FALSE(v.login.cargada());
    EXPECT_EQ(estado.xmaxima, 30);
}

TEST_F(ElLogin, NuevoOpensTheOptionsAndTheDefaultStillWinsAtAceptar)
{
    conObra();
    modales.cuando<Login>([&](Login& l) {
        // Registered from inside the chooser's handler because Nuevo opens the options while the
        // chooser is still open.
        modales.cuando<Configura>([&](Configura& c) {
            c.Text8->setText(QStringLiteral("50"));
            c.Command1->click();
        });
        l.Command1->click();
        EXPECT_EQ(estado.xmaxima, 50);
        EXPECT_TRUE(l.isVisible());
        // These options were applied but not saved under a name, so the list gains no entry.
        EXPECT_EQ(lista(l), (QStringList{"Default", "Obra"}));
        // "Default" is still the chosen name, so Aceptar reads it again and the 50 just set gives
        // way to 30.
        l.Command2->click();
    });
    muestraLogin(v);
    EXPECT_EQ(estado.xmaxima, 30);
    EXPECT_EQ(llamadas, (std::vector<std::string>{"espanol", "redibuja"}));
}

} // namespace
