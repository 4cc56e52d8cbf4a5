/*
 * Checks the profile functions without opening a window: turning a name into a path, reading a
 * profile into an `EstadoPrincipal`, writing one, keeping index.usr and composing the status
 * texts. The table-driven reading tests write perfiles/caso.usr, import it into a fresh
 * `centinela()` and compare the result through `comparaAjustes` with a second sentinel that has
 * just the expected changes, so a setting that moved without cause shows as well. `importa`
 * reports in two ways, through its `Resultado` and through `mensajes`, and both are checked.
 * Expected messages are queued before the call, because they are raised during it.
 */
#include "comun.h"

#include "platform/numeros.h"

#include <functional>

using namespace zk;
using namespace zk::prueba;
using perfiles::Resultado;

namespace {

// Both texts stay Spanish under "Inglés" too. The list of refused lines that can follow `kValores`
// in the same message does follow the language.
const QString kFormato = QStringLiteral("Formato de fichero incorrecto");
const QString kValores = QStringLiteral("El fichero de configuracion contiene valores no válidos");

// Adds nothing to the base fixture; it gives these tests a suite name of their own.
class Perfiles : public PruebaPerfiles {};

TEST_F(Perfiles, PathRuleKeepsBareNamesInsidePerfiles)
{
    // The base ends in a slash, since the expected paths are it and "perfiles/" joined. None of
    // these folders is created here: the rule is judged on the text alone.
    const QString b = QStringLiteral("/prog/");
    // `nullopt` means that the name is refused and has no path.
    struct Caso {
        const char* fichero;
        std::optional<QString> ruta;
    };
    // Blanks around the name go first. An ending .usr is kept, but .USR does not count as one, so
    // juan.USR becomes juan.USR.usr. A relative name with either kind of slash, or made of two
    // dots, is refused, as it could lead out of perfiles/. A full path gets the ending and is
    // otherwise left as written, its ".." included.
    const Caso casos[] = {
        {"Default", QStringLiteral("/prog/perfiles/Default.usr")},
        {"default.usr", QStringLiteral("/prog/perfiles/default.usr")},
        {"  juan  ", QStringLiteral("/prog/perfiles/juan.usr")},
        {"juan.USR", QStringLiteral("/prog/perfiles/juan.USR.usr")},
        {"/datos/perfiles/juan", QStringLiteral("/datos/perfiles/juan.usr")},
        {" /datos/juan.usr ", QStringLiteral("/datos/juan.usr")},
        {"/datos/../etc/x", QStringLiteral("/datos/../etc/x.usr")}, // a full path is the user's choice
        {"../secreto", std::nullopt},
        {"sub/juan", std::nullopt},
        {"a\\b", std::nullopt},
        {"..", std::nullopt},
    };
    for (const Caso& c : casos)
        EXPECT_EQ(perfiles::rutaPerfil(QString::fromUtf8(c.fichero), b), c.ruta) << c.fichero;
}

TEST_F(Perfiles, ChooserNamesMustBeBare)
{
    struct Caso {
        const char* nombre;
        bool valido;
    };
    // Stricter than `rutaPerfil`: a full path is refused here, and so are two dots in the middle
    // of a name, as in "x..y". Inner blanks are fine, but a name of nothing but blanks counts as
    // empty.
    const Caso casos[] = {{"Default", true}, {" Obra ", true}, {"mi perfil", true}, {"", false}, {"   ", false},
                          {"/etc/passwd", false}, {"../x", false}, {"a\\b", false}, {"x..y", false}};
    for (const Caso& c : casos) EXPECT_EQ(perfiles::esNombreDePerfil(QString::fromUtf8(c.nombre)), c.valido) << c.nombre;
}

TEST_F(Perfiles, GridStepsMustAdvanceThePainter)
{
    struct Caso {
        float paso;
        bool valido;
    };
    // The range excludes 0.5 and includes 32767. Both are exact in a float, so the two edges are
    // tested without rounding.
    const Caso casos[] = {{5, true},      {0.6f, true},    {1.5f, true},  {32767, true}, {0, false},
                          {-1, false},    {0.5f, false},   {0.3f, false}, {32768, false}};
    for (const Caso& c : casos) EXPECT_EQ(perfiles::esPasoDeGrid(c.paso), c.valido) << c.paso;
}

// Every reading starts from this state, so a case lists only what its file changes. Its
// window is one the options dialog takes; each setting has its own value and the two
// switches differ, so a value kept or put back in another's place shows.
EstadoPrincipal centinela()
{
    EstadoPrincipal e;
    e.idioma = QStringLiteral("Español");
    // A profile line for a side of the window sets the current and the original field alike, so
    // each pair starts equal. The sides run from -91 to 93 and from -92 to 94, which keeps each
    // minimum below its maximum.
    e.xmaxima = e.xmaxorig = 93;
    e.xminima = e.xminorig = -91;
    e.ymaxima = e.ymaxorig = 94;
    e.yminima = e.yminorig = -92;
    e.GridHorizontal = true;
    e.GridVertical = false;
    e.incrementoGridH = 95;
    e.incrementoGridV = 96;
    e.incrementox = 97;
    e.incrementoy = 98;
    e.distanciaMinimaAlSuelo = 99;
    return e;
}

// Compares the fifteen profile settings and leaves out `idioma`. A setting added to the profiles
// has to be added here as well, or the tests pass without looking at it. The checks do not stop at
// the first difference, so a failure lists each field that is wrong; `caso` labels it.
void comparaAjustes(const EstadoPrincipal& a, const EstadoPrincipal& b, const char* caso)
{
    EXPECT_EQ(a.xmaxima, b.xmaxima) << caso;
    EXPECT_EQ(a.xmaxorig, b.xmaxorig) << caso;
    EXPECT_EQ(a.xminima, b.xminima) << caso;
    EXPECT_EQ(a.xminorig, b.xminorig) << caso;
    EXPECT_EQ(a.ymaxima, b.ymaxima) << caso;
    EXPECT_EQ(a.ymaxorig, b.ymaxorig) << caso;
    EXPECT_EQ(a.yminima, b.yminima) << caso;
    EXPECT_EQ(a.yminorig, b.yminorig) << caso;
    EXPECT_EQ(a.GridHorizontal, b.GridHorizontal) << caso;
    EXPECT_EQ(a.GridVertical, b.GridVertical) << caso;
    EXPECT_EQ(a.incrementoGridH, b.incrementoGridH) << caso;
    EXPECT_EQ(a.incrementoGridV, b.incrementoGridV) << caso;
    EXPECT_EQ(a.distanciaMinimaAlSuelo, b.distanciaMinimaAlSuelo) << caso;
    EXPECT_EQ(a.incrementox, b.incrementox) << caso;
    EXPECT_EQ(a.incrementoy, b.incrementoy) << caso;
}

TEST_F(Perfiles, ReadingAppliesLineByLineAndStopsAtTheFirstBadOne)
{
    // `cambios` is applied to a sentinel to get the expected state; an empty one means that the
    // file changes nothing.
    struct Caso {
        const char* nombre;
        QByteArray contenido;
        Resultado resultado;
        std::function<void(EstadoPrincipal&)> cambios;
    };
    const QByteArray h = "Zelkran 2.0\r\n";
    // An axis step of zero or less is no error: it becomes 5, not the sentinel's 97 or 98, and the
    // result stays `Completo`. The cases for true words switch the grid off first, because the
    // sentinel's `GridHorizontal` is already true and would hide a line that did nothing. Reading
    // stops at the first line it cannot take and keeps what came before: `xmax,25` stays and the
    // `ymax,50` after an unknown key does not apply. `1e40` is such a line, as a float ends near
    // 3.4e38.
    const Caso casos[] = {
        {"default", kDefaultUsr, Resultado::Completo,
         [](EstadoPrincipal& e) {
             e.xmaxima = e.xmaxorig = 30;
             e.xminima = e.xminorig = -30;
             e.ymaxima = e.ymaxorig = 40;
             e.yminima = e.yminorig = -10;
             e.GridHorizontal = e.GridVertical = false;
             e.incrementoGridH = e.incrementoGridV = 5;
             e.distanciaMinimaAlSuelo = 7;
             e.incrementox = e.incrementoy = 5;
         }},
        {"every key its own value",
         h + "xmax,31\r\nxmin,-29\r\nymax,41\r\nymin,-11\r\nGridH,0\r\nGridV,1\r\nincrGridH,4\r\nincrGridV,2,5\r\n"
             "alturaminima,7,5\r\nincrx,3\r\nincry,6\r\n",
         Resultado::Completo,
         [](EstadoPrincipal& e) {
             // The numbers differ from each other and from the sentinel's, so a key that writes
             // into another's field shows.
             e.xmaxima = e.xmaxorig = 31;
             e.xminima = e.xminorig = -29;
             e.ymaxima = e.ymaxorig = 41;
             e.yminima = e.yminorig = -11;
             e.GridHorizontal = false;
             e.GridVertical = true;
             e.incrementoGridH = 4;
             e.incrementoGridV = 2.5f;
             e.distanciaMinimaAlSuelo = 7.5f;
             e.incrementox = 3;
             e.incrementoy = 6;
         }},
        {"decimal comma", h + "xmin,-38,5\r\nincry,0,5\r\n", Resultado::Completo,
         [](EstadoPrincipal& e) {
             // A line is split at its first comma only: `xmin,-38,5` is the key `xmin` with the
             // value -38,5, that is -38.5.
             e.xminima = e.xminorig = -38.5f;
             e.incrementoy = 0.5f;
         }},
        {"axis step 0", h + "incrx,0\r\n", Resultado::Completo, [](EstadoPrincipal& e) { e.incrementox = 5; }},
        {"axis step negative", h + "incrx,-2\r\nincry,-0,1\r\n", Resultado::Completo,
         [](EstadoPrincipal& e) { e.incrementox = e.incrementoy = 5; }},
        {"grid switches", h + "GridH,0\r\nGridV,Falso\r\n", Resultado::Completo,
         [](EstadoPrincipal& e) { e.GridHorizontal = e.GridVertical = false; }},
        {"true words and numbers", h + "GridH,0\r\nGridV,0\r\nGridH,1\r\nGridV,-1\r\n", Resultado::Completo,
         [](EstadoPrincipal& e) { e.GridVertical = true; }},
        {"true word", h + "GridH,0\r\nGridH,Verdadero\r\n", Resultado::Completo, {}},
        {"upper-case key", h + "XMAX,30\r\n", Resultado::Completo,
         [](EstadoPrincipal& e) { e.xmaxima = e.xmaxorig = 30; }},
        {"later line wins", h + "ymax,10\r\nymax,20\r\n", Resultado::Completo,
         [](EstadoPrincipal& e) { e.ymaxima = e.ymaxorig = 20; }},
        {"LF ends", "Zelkran 2.0\nymin,-5\n", Resultado::Completo,
         [](EstadoPrincipal& e) { e.yminima = e.yminorig = -5; }},
        {"UTF-8 mark", "\xEF\xBB\xBFZelkran 2.0\r\nymin,-5\r\n", Resultado::Completo,
         [](EstadoPrincipal& e) { e.yminima = e.yminorig = -5; }},
        {"header only", h, Resultado::Completo, {}},
        {"usable grid step", h + "incrGridV,0,6\r\n", Resultado::Completo,
         [](EstadoPrincipal& e) { e.incrementoGridV = 0.6f; }},
        {"leading blank in key", h + " xmax,30\r\n", Resultado::Valores, {}},
        {"unknown key stops", h + "xmax,25\r\nanchura,60\r\nymax,50\r\n", Resultado::Valores,
         [](EstadoPrincipal& e) { e.xmaxima = e.xmaxorig = 25; }},
        {"other header", "Zelkran 2.1\r\nxmax,25\r\n", Resultado::Formato, {}},
        {"header with a blank", "Zelkran 2.0 \r\nxmax,25\r\n", Resultado::Formato, {}},
        {"empty file", "", Resultado::Formato, {}},
        {"line without comma", h + "xmax,25\r\nxmin\r\nymax,3\r\n", Resultado::Valores,
         [](EstadoPrincipal& e) { e.xmaxima = e.xmaxorig = 25; }},
        {"empty line", h + "xmax,25\r\n\r\nymax,3\r\n", Resultado::Valores,
         [](EstadoPrincipal& e) { e.xmaxima = e.xmaxorig = 25; }},
        {"letters", h + "xmin,abc\r\n", Resultado::Valores, {}},
        {"decimal point", h + "xmin,1.5\r\n", Resultado::Valores, {}},
        {"not a Boolean", h + "gridh,quiza\r\n", Resultado::Valores, {}},
        {"no float", h + "xmax,1e40\r\nymax,50\r\n", Resultado::Valores, {}},
    };
    for (const Caso& c : casos) {
        escribe(QStringLiteral("perfiles/caso.usr"), c.contenido);
        // Two separate sentinels: the import works on one, the expected changes on the other.
        EstadoPrincipal e = centinela();
        EstadoPrincipal esperado = centinela();
        // Calling an empty `std::function` throws, so the cases without changes have to be
        // skipped.
        if (c.cambios) c.cambios(esperado);
        if (c.resultado == Resultado::Formato) mensajes.espera(kFormato, Respuesta::Aceptar, Icono::Critico);
        if (c.resultado == Resultado::Valores) mensajes.espera(kValores, Respuesta::Aceptar, Icono::Critico);
        // `estado` lends just its folder here; the values go into `e`.
        EXPECT_EQ(perfiles::importa(QStringLiteral("caso"), estado.LocalPath, e, mensajes), c.resultado) << c.nombre;
        comparaAjustes(e, esperado, c.nombre);
        mensajes.compruebaAgotado();
    }
}

// What the options dialog would refuse is not applied; reading goes on, and one message in the
// interface language names each such line and why.
TEST_F(Perfiles, ValuesTheOptionsDialogRefusesKeepTheirSettingAndAreNamedOnce)
{
    struct Caso {
        const char* nombre;
        const char* idioma;
        QByteArray contenido;
        Resultado resultado;
        std::function<void(EstadoPrincipal&)> cambios;
        std::vector<const char*> lineas; // as the message names them
    };
    const QByteArray h = "Zelkran 2.0\r\n";
    // The reason shared by the four grid step lines, whose expected texts below stop at the colon.
    const char* gridUtil = "Los valores de incremento de Grid han de ser mayores de 0,5 m y no superar 32767 m.";
    // Some checks look at one line by itself: the bound of 1000000, a minimum distance above 0 and
    // the range of the grid steps. The bound is judged on the text: -1000000,01 becomes exactly
    // -1000000 in a float and would pass there. The window is judged once reading has ended, also
    // when it ended early. If it is inverted or empty, the lines that set its sides are named and
    // those sides go back; a side kept from before counts too, so `xmin,100` fails against the
    // sentinel's 93.
    const Caso casos[] = {
        {"past the bound", "Español", h + "xmax,1e30\r\n", Resultado::Rechazados, {},
         {"Línea 2 (xmax,1e30): La casilla «Xmax (m.)» admite coordenadas entre -1000000 y 1000000 m."}},
        {"the other lines apply", "Inglés", h + "xmax,1e30\r\nymax,50\r\nXMIN,-2E+07\r\nGridH,0\r\nincrx,3\r\n",
         Resultado::Rechazados,
         [](EstadoPrincipal& e) {
             // The lines between and after the refused ones apply. `XMIN` is matched in any letter
             // case, but the message quotes it as the file has it.
             e.ymaxima = e.ymaxorig = 50;
             e.GridHorizontal = false;
             e.incrementox = 3;
         },
         {"Line 2 (xmax,1e30): The box \"Xmax (m.)\" takes coordinates from -1000000 to 1000000 m.",
          "Line 4 (XMIN,-2E+07): The box \"Xmin (m.)\" takes coordinates from -1000000 to 1000000 m."}},
        {"the text's exact value", "Español", h + "ymin,-1000000,01\r\nymax,1000000\r\n", Resultado::Rechazados,
         [](EstadoPrincipal& e) { e.ymaxima = e.ymaxorig = 1000000; },
         {"Línea 2 (ymin,-1000000,01): La casilla «Ymin (m.)» admite coordenadas entre -1000000 y 1000000 m."}},
        {"minimum distance not above 0", "Español", h + "alturaminima,0\r\n", Resultado::Rechazados, {},
         {"Línea 2 (alturaminima,0): La casilla «Distancia mínima al suelo (m.)» ha de ser mayor que 0."}},
        {"minimum distance past the bound", "Inglés", h + "alturaminima,-1e30\r\n", Resultado::Rechazados, {},
         {"Line 2 (alturaminima,-1e30): The box \"Minimum to-ground distance (m.)\" takes coordinates from -1000000 "
          "to 1000000 m."}},
        {"grid steps the painter cannot use", "Español",
         h + "incrGridH,0\r\nincrGridV,0,5\r\nincrgridh,-1\r\nincrgridv,40000\r\nincry,2\r\n", Resultado::Rechazados,
         [](EstadoPrincipal& e) { e.incrementoy = 2; },
         {"Línea 2 (incrGridH,0): ", "Línea 3 (incrGridV,0,5): ", "Línea 4 (incrgridh,-1): ",
          "Línea 5 (incrgridv,40000): "}},
        {"a window read in any order", "Español", h + "xmin,150\r\nxmax,160\r\n", Resultado::Completo,
         [](EstadoPrincipal& e) {
             // When `xmin,150` is read the maximum is still 93; judging the window at that line
             // would refuse it, although `xmax,160` on the next line makes it valid.
             e.xminima = e.xminorig = 150;
             e.xmaxima = e.xmaxorig = 160;
         },
         {}},
        {"the later line is judged", "Español", h + "xmax,-200\r\nxmax,50\r\n", Resultado::Completo,
         [](EstadoPrincipal& e) { e.xmaxima = e.xmaxorig = 50; }, {}},
        {"inverted window", "Español", h + "xmin,120\r\nymax,50\r\n", Resultado::Rechazados,
         [](EstadoPrincipal& e) { e.ymaxima = e.ymaxorig = 50; },
         {"Línea 2 (xmin,120): La ventana quedaría con «Xmin (m.)» = 120, no menor que «Xmax (m.)» = 93."}},
        {"empty window", "Inglés", h + "ymin,10,5\r\nymax,10,5\r\n", Resultado::Rechazados, {},
         {"Line 2 (ymin,10,5): The window would have \"Ymin (m.)\" = 10,5, not below \"Ymax (m.)\" = 10,5.",
          "Line 3 (ymax,10,5): The window would have \"Ymin (m.)\" = 10,5, not below \"Ymax (m.)\" = 10,5."}},
        {"a bound refused, then the window", "Español", h + "xmax,1e30\r\nxmin,100\r\n", Resultado::Rechazados, {},
         {"Línea 2 (xmax,1e30): La casilla «Xmax (m.)» admite coordenadas entre -1000000 y 1000000 m.",
          "Línea 3 (xmin,100): La ventana quedaría con «Xmin (m.)» = 100, no menor que «Xmax (m.)» = 93."}},
        {"reading stops: still one message", "Español", h + "xmax,1e30\r\nanchura,60\r\nymax,50\r\n",
         Resultado::Valores, {},
         {"Línea 2 (xmax,1e30): La casilla «Xmax (m.)» admite coordenadas entre -1000000 y 1000000 m."}},
        {"the window is judged when reading stops", "Inglés", h + "xmin,120\r\nxmin\r\n", Resultado::Valores, {},
         {"Line 2 (xmin,120): The window would have \"Xmin (m.)\" = 120, not below \"Xmax (m.)\" = 93."}},
    };
    const QString fichero = ruta(QStringLiteral("perfiles/caso.usr"));
    for (const Caso& c : casos) {
        escribe(QStringLiteral("perfiles/caso.usr"), c.contenido);
        EstadoPrincipal e = centinela();
        e.idioma = QString::fromUtf8(c.idioma);
        EstadoPrincipal esperado = e;
        if (c.cambios) c.cambios(esperado);
        // The empty text is contained in any other, so this accepts one message whatever it says.
        if (!c.lineas.empty()) mensajes.esperaQueContenga(QString()); // looked at whole below
        EXPECT_EQ(perfiles::importa(QStringLiteral("caso"), estado.LocalPath, e, mensajes), c.resultado) << c.nombre;
        mensajes.compruebaAgotado();
        comparaAjustes(e, esperado, c.nombre);
        EXPECT_EQ(lee(QStringLiteral("perfiles/caso.usr")), c.contenido) << c.nombre << ": the file is not rewritten";
        if (c.lineas.empty()) {
            EXPECT_TRUE(mensajes.vistos().empty()) << c.nombre;
            continue;
        }
        // Has to stop the test on a mismatch, because `ultimo()` needs a message to return.
        ASSERT_EQ(mensajes.vistos().size(), 1u) << c.nombre;
        const MensajeVisto& m = mensajes.ultimo();
        QStringList lineas = m.texto.split(QLatin1Char('\n'));
        // When reading stopped, the one message opens with `kValores` and an empty line, followed
        // by the same list as in the other cases. Dropping those two lines lets the checks below
        // serve both forms. The icon differs: critical when reading stopped, a warning when values
        // were just refused.
        if (c.resultado == Resultado::Valores) {
            EXPECT_EQ(lineas.mid(0, 2), (QStringList{kValores, QString()})) << c.nombre;
            lineas = lineas.mid(2);
            EXPECT_EQ(int(m.icono), int(Icono::Critico)) << c.nombre;
        } else {
            EXPECT_EQ(int(m.icono), int(Icono::Exclamacion)) << c.nombre;
        }
        const QString cabecera = e.texto(
            QStringLiteral("Los valores de estas líneas del perfil %1 no se han aplicado y se conservan los que había:"),
            QStringLiteral("The values of these lines of the profile %1 were not applied and the previous ones stay:"));
        // `value(0)` gives an empty string if no line is left, where an index would be out of
        // range.
        EXPECT_EQ(lineas.value(0), cabecera.arg(fichero)) << c.nombre;
        // Guards the loop below, which indexes one line past the heading for each expected text.
        ASSERT_EQ(lineas.size(), qsizetype(c.lineas.size() + 1)) << c.nombre << ": " << m.texto.toStdString();
        for (std::size_t i = 0; i < c.lineas.size(); ++i) {
            const QString linea = QString::fromUtf8(c.lineas[i]);
            // A line given only up to its reason gives the grid steps' reason.
            const QString entera = linea.endsWith(QStringLiteral(": ")) ? linea + QString::fromUtf8(gridUtil) : linea;
            EXPECT_EQ(lineas[qsizetype(i + 1)], entera) << c.nombre;
        }
        // Forgets the messages seen, so the checks for one message or none count just the next
        // case's own.
        mensajes.limpia();
    }
}

TEST_F(Perfiles, AMessageNamesAtMostTwentyLinesEachCut)
{
    // A long text with an ordinary value: 2 followed by 100 zeros, times 10 to the -94, is
    // 2000000. So the line is readable and is refused only for passing the bound of -1000000, and
    // its length puts the cut to the test.
    QByteArray contenido = "Zelkran 2.0\r\nymin,-2" + QByteArray(100, '0') + "E-94\r\n";
    for (int i = 0; i < 25; ++i) contenido += "xmax,1e30\r\n";
    escribe(QStringLiteral("perfiles/muchas.usr"), contenido);
    EstadoPrincipal e = centinela();
    mensajes.esperaQueContenga(QString());
    EXPECT_EQ(perfiles::importa(QStringLiteral("muchas"), estado.LocalPath, e, mensajes), Resultado::Rechazados);
    ASSERT_EQ(mensajes.vistos().size(), 1u);
    const QStringList lineas = mensajes.ultimo().texto.split(QLatin1Char('\n'));
    ASSERT_EQ(lineas.size(), 22); // the heading, 20 lines, the count of the rest
    EXPECT_TRUE(lineas[1].startsWith(QStringLiteral("Línea 2 (ymin,-2000")));
    EXPECT_TRUE(lineas[1].contains(QStringLiteral("0…): La casilla «Ymin (m.)»"))) << lineas[1].toStdString();
    // Counts the characters between the opening bracket and the ellipsis: a quoted line is cut to
    // 80, here `ymin,-2` and 73 zeros.
    EXPECT_EQ(lineas[1].indexOf(QChar(0x2026)) - lineas[1].indexOf(QLatin1Char('(')) - 1, 80);
    EXPECT_TRUE(lineas[20].startsWith(QStringLiteral("Línea 21 (xmax,1e30)")));
    EXPECT_EQ(lineas[21], QStringLiteral("Y 6 líneas más."));
    comparaAjustes(e, centinela(), "muchas");
    mensajes.limpia();
}

TEST_F(Perfiles, WhatTheWritersWriteTheReaderTakesWhole)
{
    // From a fresh start, which holds the shipped default's values before any profile is read:
    // the settings a profile lacks keep them, and what the writers then write reads back whole.
    const QByteArray h = "Zelkran 2.0\r\n";
    // The first two profiles lack settings, the grid steps among them, so what the writers then
    // write comes partly from the shipped values.
    const QByteArray casos[] = {
        h,
        h + "xmax,30\r\nxmin,-30\r\nymax,40\r\nymin,-10\r\nGridH,1\r\nGridV,1\r\nalturaminima,7\r\n",
        // Each setting its own value: a writer that puts one on another's line shows.
        h + "xmax,12,5\r\nxmin,-7\r\nymax,22\r\nymin,-3\r\nGridH,0\r\nGridV,1\r\nincrGridH,4\r\nincrGridV,2\r\n"
            "alturaminima,9,25\r\nincrx,3\r\nincry,0,5\r\n",
        kDefaultUsr,
    };
    for (const QByteArray& leido : casos) {
        escribe(QStringLiteral("perfiles/leido.usr"), leido);
        EstadoPrincipal e;
        e.idioma = QStringLiteral("Español");
        // Has to come before the import: the header-only profile sets nothing, so the values put
        // here are the ones the writers write out.
        perfiles::aplicaDefault(e);
        ASSERT_EQ(perfiles::importa(QStringLiteral("leido"), estado.LocalPath, e, mensajes), Resultado::Completo);
        // A step out of this range would be refused when the written file is read back, and the
        // comparison below would then blame the writer.
        EXPECT_TRUE(perfiles::esPasoDeGrid(e.incrementoGridH) && perfiles::esPasoDeGrid(e.incrementoGridV));
        // The main window's command writes no grid steps: they read back as the shipped 5.
        const std::pair<QStringList, bool> escritores[] = {{perfiles::lineasGuardar(e), true},
                                                           {perfiles::lineasGrabaPerfil(e), false}};
        // `conPasos` tells whether this writer puts the grid steps in the file.
        for (const auto& [lineas, conPasos] : escritores) {
            const std::string texto = lineas.join(QLatin1Char('|')).toStdString();
            // The qualified name is the program's writer, which is under test; the plain `escribe`
            // above just lays down the bytes of a test file.
            ASSERT_TRUE(perfiles::escribe(ruta(QStringLiteral("perfiles/escrito.usr")), lineas, e, mensajes));
            EstadoPrincipal otro;
            // The second state starts from the shipped values, not from `e`, so a setting the
            // writer left out cannot pass by being there already.
            perfiles::aplicaDefault(otro);
            EXPECT_EQ(perfiles::importa(QStringLiteral("escrito"), estado.LocalPath, otro, mensajes),
                      Resultado::Completo)
                << texto;
            EstadoPrincipal esperado = e;
            // In the third profile `e` holds steps of 4 and 2, but the file without them reads
            // back as 5 and 5.
            if (!conPasos) esperado.incrementoGridH = esperado.incrementoGridV = 5;
            comparaAjustes(otro, esperado, texto.c_str());
            mensajes.compruebaAgotado();
        }
    }
}

TEST_F(Perfiles, NamesMatchIgnoringLetterCase)
{
    escribe(QStringLiteral("perfiles/Default.usr"), kDefaultUsr);
    // The name asked for differs from the file's in its first letter, so the file has to be found
    // even where the file system tells the cases apart.
    EXPECT_EQ(perfiles::importa(QStringLiteral("default.usr"), estado.LocalPath, estado, mensajes), Resultado::Completo);
    EXPECT_EQ(estado.xmaxima, 30);
}

TEST_F(Perfiles, FilesThatAreNoProfilesAreReportedAndApplyNothing)
{
    // A folder can carry a profile's name; it has to be reported like a file that is not there.
    QDir(carpeta()).mkpath(QStringLiteral("perfiles/carpeta.usr"));
    // A link to an endless device: reading it to its end would never finish, so it must be turned
    // down for not being a regular file.
    QFile::link(QStringLiteral("/dev/zero"), ruta(QStringLiteral("perfiles/cero.usr")));
    // Two mebibytes after a good header. The result is `Formato`, not the `Valores` that a line
    // without a comma gives in a small file, so the file is turned down as a whole.
    escribe(QStringLiteral("perfiles/enorme.usr"), "Zelkran 2.0\r\n" + QByteArray(2 << 20, 'x'));
    struct Caso {
        const char* fichero;
        Resultado resultado;
        QString mensaje;
    };
    const QString abrir = QStringLiteral("No se puede abrir el fichero de perfil ");
    const Caso casos[] = {
        {"nadie", Resultado::NoExiste, abrir + ruta(QStringLiteral("perfiles/nadie.usr")) + "."},
        {"carpeta", Resultado::NoExiste, abrir + ruta(QStringLiteral("perfiles/carpeta.usr")) + "."},
        {"cero", Resultado::NoExiste, abrir + ruta(QStringLiteral("perfiles/cero.usr")) + "."},
        {"enorme", Resultado::Formato, kFormato},
        {"../fuera", Resultado::NombreNoValido, QStringLiteral("Nombre de perfil no válido: ../fuera")},
    };
    for (const Caso& c : casos) {
        EstadoPrincipal e = centinela();
        mensajes.espera(c.mensaje);
        EXPECT_EQ(perfiles::importa(QString::fromUtf8(c.fichero), estado.LocalPath, e, mensajes), c.resultado)
            << c.fichero;
        comparaAjustes(e, centinela(), c.fichero);
    }
    // The messages are not cleared between the cases, so entry 0 is still the one for "nadie".
    EXPECT_EQ(int(mensajes.vistos()[0].icono), int(Icono::Critico));
    estado.idioma = QStringLiteral("Inglés");
    mensajes.espera(QStringLiteral("Cannot open the profile file ") + ruta(QStringLiteral("perfiles/nadie.usr")) + ".");
    // From here `estado` itself is passed, because its language, just changed, is the one the
    // messages must follow.
    perfiles::importa(QStringLiteral("nadie"), estado.LocalPath, estado, mensajes);
    mensajes.espera(QStringLiteral("Invalid profile name: a/b"), Respuesta::Aceptar, Icono::Exclamacion);
    perfiles::importa(QStringLiteral("a/b"), estado.LocalPath, estado, mensajes);
}

TEST_F(Perfiles, WritersKeepTheirLineOrders)
{
    conDefault();
    // A half shows that the writers use a decimal comma: -38.5 has to come out as -38,5.
    estado.xminorig = -38.5f;
    // The fitted window is not what a profile keeps.
    estado.xminima = -50;
    // Each current side now differs from its original one; a writer that took the wrong field
    // would write 45 where 30 is expected.
    estado.xmaxima = 45;
    estado.yminima = -20;
    estado.ymaxima = 55;
    estado.GridVertical = true;
    estado.incrementoGridH = 2.5f;
    estado.incrementoGridV = 4;
    estado.distanciaMinimaAlSuelo = 7.5f;
    estado.incrementox = 3;
    estado.incrementoy = 6;
    const QString guardar = perfiles::lineasGuardar(estado).join(QLatin1Char('|'));
    EXPECT_EQ(guardar, QStringLiteral("Zelkran 2.0|xmin,-38,5|xmax,30|ymin,-10|ymax,40|GridH,Falso|GridV,Verdadero|"
                                      "incrGridH,2,5|incrGridV,4|alturaminima,7,5|incrx,3|incry,6"));
    const QString graba = perfiles::lineasGrabaPerfil(estado).join(QLatin1Char('|'));
    // The same order as above without the two grid steps; a reader of this file keeps the steps it
    // already holds.
    EXPECT_EQ(graba, QStringLiteral("Zelkran 2.0|xmin,-38,5|xmax,30|ymin,-10|ymax,40|GridH,Falso|GridV,Verdadero|"
                                    "alturaminima,7,5|incrx,3|incry,6"));
    // The header and the eleven settings, as many lines as `lineasGuardar` gives.
    EXPECT_EQ(perfiles::lineasDefault().size(), 12);
}

TEST_F(Perfiles, AFailedWriteIsReportedAndKeepsTheOldFile)
{
    escribe(QStringLiteral("perfiles/Obra.usr"), kDefaultUsr);
    // The folders of this path are not created, so the write has nowhere to go and must return
    // false after one message.
    const QString mala = ruta(QStringLiteral("no/existe/Obra.usr"));
    mensajes.espera(QStringLiteral("No se ha podido grabar el fichero ") + mala + ".", Respuesta::Aceptar, Icono::Critico);
    EXPECT_FALSE(perfiles::escribe(mala, perfiles::lineasDefault(), estado, mensajes));
    // A good write replaces the file whole: of the default's twelve lines just the header is left,
    // and it too ends in CRLF.
    EXPECT_TRUE(perfiles::escribe(ruta(QStringLiteral("perfiles/Obra.usr")), {QStringLiteral("Zelkran 2.0")}, estado,
                                  mensajes));
    EXPECT_EQ(lee(QStringLiteral("perfiles/Obra.usr")), QByteArray("Zelkran 2.0\r\n"));
    EXPECT_TRUE(QDir(ruta(QStringLiteral("perfiles"))).entryList(QDir::Files) == QStringList{"Obra.usr"})
        << "no temporary file left behind";
}

TEST_F(Perfiles, IndexAppendsBareNamesOnce)
{
    escribe(QStringLiteral("index.usr"), "Default\r\n");
    struct Paso {
        const char* nombre;
        QByteArray despues;
    };
    // The steps build on each other: each expects the file as the one before left it. The folder
    // goes, whichever slash it uses, and the name is cut at its first dot, so mi.perfil.usr is
    // listed as "mi". Names are compared with their letter case, so "obra" is added beside "Obra".
    // A file called just .usr leaves no name: nothing is added, and the call still succeeds.
    const Paso pasos[] = {
        {"/prog/perfiles/Obra.usr", "Default\r\nObra\r\n"},
        {"/prog/perfiles/Obra.usr", "Default\r\nObra\r\n"},
        {"obra", "Default\r\nObra\r\nobra\r\n"},
        {"/datos/mi.perfil.usr", "Default\r\nObra\r\nobra\r\nmi\r\n"},
        {"C:\\Prog\\perfiles\\Obra.usr", "Default\r\nObra\r\nobra\r\nmi\r\n"},
        {"/datos/.usr", "Default\r\nObra\r\nobra\r\nmi\r\n"},
    };
    for (const Paso& p : pasos) {
        EXPECT_TRUE(perfiles::actualizaIndice(estado.LocalPath, QString::fromUtf8(p.nombre)));
        EXPECT_EQ(lee(QStringLiteral("index.usr")), p.despues) << p.nombre;
    }
}

TEST_F(Perfiles, IndexKeepsItsOwnEncoding)
{
    // Saved as UTF-8 by an editor: a name with an "ñ" was listed again at every save.
    struct Caso {
        const char* nombre;
        QByteArray antes, despues;
    };
    // The literals are split because a hex escape takes in every hex digit after it, and the "D"
    // of Default and the "a" of "al" are such digits. The byte mark decides the encoding: with it
    // "ñ" is written as C3 B1, without it as F1.
    const Caso casos[] = {
        {"UTF-8 with its mark", "\xEF\xBB\xBF" "Default\r\n", "\xEF\xBB\xBF" "Default\r\nSe\xC3\xB1" "al\r\n"},
        {"Windows-1252", "Default\r\n", "Default\r\nSe\xF1" "al\r\n"},
    };
    for (const Caso& c : casos) {
        escribe(QStringLiteral("index.usr"), c.antes);
        // The second round has to recognise the name written by the first; read back in the wrong
        // encoding it would not match and would be added again.
        for (int vez = 0; vez < 2; ++vez)
            EXPECT_TRUE(perfiles::actualizaIndice(estado.LocalPath, QString::fromUtf8("/prog/perfiles/Señal.usr")));
        EXPECT_EQ(lee(QStringLiteral("index.usr")), c.despues) << c.nombre;
        EXPECT_EQ(perfiles::leeIndice(estado.LocalPath), (QStringList{"Default", QString::fromUtf8("Señal")})) << c.nombre;
    }
}

TEST_F(Perfiles, IndexRepairsAMissingFileOrAMissingLineEnd)
{
    // There is no index.usr yet: it is made with "Default" ahead of the new name.
    EXPECT_TRUE(perfiles::actualizaIndice(estado.LocalPath, QStringLiteral("/x/Obra.usr")));
    EXPECT_EQ(lee(QStringLiteral("index.usr")), QByteArray("Default\r\nObra\r\n"));
    // The last line has no end. Appending straight after it would join the two names into
    // "ViejaObra", so the line end has to be added first.
    escribe(QStringLiteral("index.usr"), "Default\r\nVieja");
    EXPECT_TRUE(perfiles::actualizaIndice(estado.LocalPath, QStringLiteral("/x/Obra.usr")));
    EXPECT_EQ(lee(QStringLiteral("index.usr")), QByteArray("Default\r\nVieja\r\nObra\r\n"));
    // An index that already exists is not given a "Default" line, and the blanks around its names
    // stay in the file.
    escribe(QStringLiteral("index.usr"), "  Obra  \r\n");
    EXPECT_TRUE(perfiles::actualizaIndice(estado.LocalPath, QStringLiteral("Obra")));
    EXPECT_EQ(lee(QStringLiteral("index.usr")), QByteArray("  Obra  \r\n")) << "lines are compared trimmed";
}

TEST_F(Perfiles, StatusPanelsFollowTheLanguage)
{
    // The steps differ to show which goes where: the X text takes the vertical lines' step and the
    // Y text the horizontal lines'.
    estado.incrementoGridV = 2.5f;
    estado.incrementoGridH = 5;
    EXPECT_EQ(perfiles::textosPanelesEjes(estado),
              std::make_pair(QStringLiteral("División eje X = 2,5 m."), QStringLiteral("División eje Y = 5 m.")));
    // An empty language gives the English texts, but the number keeps its decimal comma.
    estado.idioma = QString();
    EXPECT_EQ(perfiles::textosPanelesEjes(estado),
              std::make_pair(QStringLiteral("X-axis step = 2,5 m."), QStringLiteral("Y-axis step = 5 m.")));
}

} // namespace
