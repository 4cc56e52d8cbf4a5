/*
 * Checks what saving a project puts on disk: the exact bytes, the record used for each kind of
 * element and loop, the escaping of free text, and the cases in which nothing may be written. Most
 * tests fill the fixture's model and state, save with graba, then compare the bytes or open the
 * file again with abre and compare volcado before and after. Where only the wording of the records
 * matters, proyecto::lineas gives the lines with no file involved. A message the program is going
 * to show is announced to mensajes before the call that raises it.
 */
#include "entorno_proyecto.h"

#include "project/formato.h"

#include <QDir>

using namespace zk;
using namespace zk::prueba;

namespace {

// The design is written into the fixture's own model and state, not returned, so a test can go on
// changing it, for instance through modelo().lazos[0].
class Grabacion : public EntornoProyecto {
protected:
    // The design of the format's own example.
    void ejemplo()
    {
        estado().autor = QStringLiteral("Oficina técnica");
        estado().fecha = QStringLiteral("3 de mayo");
        estado().descripcion = QStringLiteral("Vano de prueba");
        RestriccionHorizontal r;
        r.y = 7;
        // The 0 and 10 given here do not reach the file: the record is "1;7;1;Horizontal", which
        // holds the height and the id but no horizontal extent.
        modelo().inserta(r, 0, 10);
        FaseSimplex s;
        s.y = 15;
        s.x = 10;
        // With the centre at (10, 15) and a diameter of 8, the loop end at (12, 12) lies about 3.6
        // away, inside the radius of 4. That is why opening this design raises the message on
        // loops in forbidden zones.
        s.diametro = 8;
        s.intensidad = 500;
        modelo().inserta(s);
        FaseDuplex d;
        d.x = 20;
        d.y = 10;
        d.separacion = 0.4f;
        d.diametro1 = d.diametro2 = 2;
        d.intensidad = 500;
        d.fase = -120;
        modelo().inserta(d);
        ObstaculoNormal o;
        // Equal values cannot reveal two swapped fields, so the order within this record is
        // checked in LinesByShapeOfTheDesign, with distinct numbers.
        o.altura = o.alturaProhibida = o.dcha = o.izda = o.anchura = 3;
        o.x = 5;
        modelo().inserta(o);
        Lazo l;
        l.numConductores = 2;
        // Coordinates and cable data are texts, already with a decimal comma, while the
        // compensation is a float that gets its comma on writing: 0.5f becomes "0,5".
        l.x1 = QStringLiteral("-12");
        l.y1 = l.x2 = l.y2 = QStringLiteral("12");
        l.compensacion1 = 0.5f;
        l.nombreConductor = QStringLiteral("Cond-A");
        l.resistencia = QStringLiteral("0,12");
        l.rgm = QStringLiteral("0,005");
        l.longitud = QStringLiteral("1000");
        l.costeConductor = QStringLiteral("20");
        l.nombrePoste = QStringLiteral("Poste-B");
        l.alturaPoste = QStringLiteral("12");
        l.costePoste = QStringLiteral("300");
        modelo().inserta(l);
    }
};

const QByteArray kEjemplo = "Autor, Oficina t\xE9" "cnica\r\n"
                            "Fecha, 3 de mayo\r\n"
                            "Descripcion, Vano de prueba\r\n"
                            "Obstaculos\r\n"
                            "1;7;1;Horizontal\r\n"
                            "2;15;10;8;1;1;2;500;0;conductor\r\n"
                            "3;20;10;2;2;1;3;0,4;2condhoriz;500;-120\r\n"
                            "5;3;3;5;3;3;1;4;Normal;3\r\n"
                            "Lazos:\r\n"
                            "2;-12;12;12;12;Verdadero;Falso;0,5;Cond-A;0,12;0,005;1000;20;Poste-B;12;300;\r\n"
                            "FIN\r\n";

} // namespace

TEST_F(Grabacion, TheFormatsExampleByteForByteAndBackAgain)
{
    ejemplo();
    ASSERT_TRUE(graba("ejemplo.zpr"));
    EXPECT_EQ(bytes("ejemplo.zpr"), kEjemplo);

    // The dump has to be taken before abre, which replaces the model; afterwards there would be
    // nothing left to compare with.
    const QStringList antes = volcado(modelo(), estado());
    mensajes.espera(QStringLiteral("Hay lazos situados en zonas no permitidas")); // (12, 12) is in the phase's circle
    ASSERT_TRUE(abre("ejemplo.zpr"));
    EXPECT_EQ(volcado(modelo(), estado()), antes);
}

TEST_F(Grabacion, LinesByShapeOfTheDesign)
{
    struct Caso {
        const char* nombre;
        std::function<void(Modelo&)> llena;
        QStringList lineas;
    };
    // Every field of a record has its own value, so that a field written in another's place
    // shows on its line.
    const std::vector<Caso> casos = {
        {"empty: header, Obstaculos, FIN", [](Modelo&) {},
         {"Autor, ", "Fecha, ", "Descripcion, ", "Obstaculos", "FIN"}},
        {"loops only: Obstaculos then Lazos:", [](Modelo& m) { m.inserta(lazoActivo(2)); },
         {"Autor, ", "Fecha, ", "Descripcion, ", "Obstaculos", "Lazos:",
          "2;-30;25,5;-26;26;Falso;100;-45;2,5;1;87,25;LA-180;0,1962;0,00723;1500;2400;HV-630;12;1100;", "FIN"}},
        {"phases by kind whatever the order of entry, triplex before quadruplex; no Lazos: without loops",
         [](Modelo& m) {
             // Ids follow insertion and lines follow kind. The quadruplex gets id 1, the triplex
             // 2, the simplex 3 and the duplex 4, yet the expected lines run simplex, duplex,
             // triplex, quadruplex, with codes 2, 3, 7, 4. The code alone therefore does not give
             // the order.
             FaseCuadruplex c;
             c.x = 38, c.y = 9, c.diametro1 = 0.5f, c.diametro2 = 0.75f, c.diametro3 = 1.25f, c.diametro4 = 1.5f;
             c.separacion = 0.4f, c.altura = 0.45f, c.intensidad = 200, c.fase = -60;
             m.inserta(c);
             FaseTriplex t;
             t.x = 30, t.y = 10, t.diametro1 = 0.6f, t.diametro2 = 0.7f, t.diametro3 = 0.8f;
             t.separacion = 0.45f, t.altura = 0.35f, t.intensidad = 400, t.fase = -240;
             t.tipoII = true;
             t.linea = 2;
             m.inserta(t);
             FaseSimplex f;
             f.x = -7, f.y = 0.5f, f.diametro = 3, f.intensidad = 123, f.fase = 15;
             m.inserta(f);
             FaseDuplex d;
             d.tipoElemento = TipoElemento::DuplexVert;
             d.x = 20, d.y = 11, d.diametro1 = 2, d.diametro2 = 2.5f, d.separacion = 0.3f, d.intensidad = 350, d.fase = 90;
             d.linea = 2;
             m.inserta(d);
         },
         {"Autor, ", "Fecha, ", "Descripcion, ", "Obstaculos", "2;0,5;-7;3;1;1;3;123;15;conductor",
          "3;20;11;2;2,5;2;4;0,3;2condvert;350;90", "7;30;10;0,6;0,7;0,8;0,45;0,35;2;2;3conductores;400;-240;Verdadero",
          "4;38;9;0,5;0,75;1,25;1,5;0,4;0,45;1;1;4conductores;200;-60", "FIN"}},
        {"both elevated kinds share code 6 in their order; right margin before left",
         [](Modelo& m) {
             // The elevated obstacles go in first and take ids 1 and 2, but the normal one, id 3,
             // is written before them. Supported and unsupported ones differ only in the Verdadero
             // or Falso field.
             ObstaculoElevado a;
             a.apoyado = true;
             a.altura = 1.5f, a.alturaProhibida = 0.5f, a.anchura = 2.5f, a.x = 12;
             a.dcha = 2, a.inferior = 0.25f, a.izda = 0.8f;
             m.inserta(a);
             ObstaculoElevado e;
             // The tiny x makes the number go out in exponent form, "-1,5E-07", which still has to
             // carry the decimal comma.
             e.altura = 3, e.alturaProhibida = 1.25f, e.anchura = 5.5f, e.x = -1.5e-7f;
             e.dcha = 0.75f, e.distanciaSuelo = 4, e.inferior = 0.6f, e.izda = 0.4f;
             m.inserta(e);
             ObstaculoNormal o;
             o.altura = 2.5f, o.alturaProhibida = 3.5f, o.x = 7, o.dcha = 2, o.izda = 1.75f, o.anchura = 5;
             m.inserta(o);
         },
         {"Autor, ", "Fecha, ", "Descripcion, ", "Obstaculos", "5;2,5;3,5;7;2;1,75;1;3;Normal;5",
          "6;1,5;0,5;2,5;Verdadero;12;2;0;0,25;0,8;1;Elevado",
          "6;3;1,25;5,5;Falso;-1,5E-07;0,75;4;0,6;0,4;2;Elevado", "FIN"}},
        {"4-conductor passive: first and third compensation; 3-conductor: all three",
         [](Modelo& m) {
             // The second argument becomes the second flag of the line: Falso for reactances,
             // Verdadero for factors. Loops keep their order of insertion, so the one with 4
             // conductors stays ahead of the one with 3.
             m.inserta(lazoPasivo(4, false));
             m.inserta(lazoPasivo(3, true));
         },
         {"Autor, ", "Fecha, ", "Descripcion, ", "Obstaculos", "Lazos:",
          "4;-30;30;-26;30,5;-22;31;-18;31,5;Verdadero;Falso;1,5;-3,125;LA-180;0,1962;0,00723;1500;2400;HV-630;12;1100;",
          "3;-30;27;-26;27,5;-22;28;Verdadero;Verdadero;0,6;0,25;0,75;LA-180;0,1962;0,00723;1500;2400;HV-630;12;1100;",
          "FIN"}},
    };
    for (const Caso& c : casos) {
        Modelo m;
        c.llena(m);
        // A default state has empty texts, and the three header lines are still written, each with
        // the blank after its comma.
        EXPECT_EQ(proyecto::lineas(m, EstadoPrincipal{}), c.lineas) << c.nombre;
    }
}

TEST_F(Grabacion, UserTextsCannotBreakTheFile)
{
    Modelo m;
    Lazo l = lazoPasivo(2, false);
    // The "%" is there on purpose: as the escape sign it must be escaped too, or a text that
    // really contains "%3B" would come back as ";".
    l.nombreConductor = QStringLiteral("Cu;Al 100%");
    l.costePoste = QStringLiteral("1.100 €;\ntransporte");
    m.inserta(l);
    EstadoPrincipal e;
    e.autor = QStringLiteral("Ana\nObstaculos");
    // CR LF counts as one break, so this text gives four lines: the first under Descripcion, the
    // others under DescripcionSigue. The indent and the empty line must survive.
    e.descripcion = QStringLiteral("Vano 3\r\n  con cruce\n\nObstaculos");
    const QStringList s = proyecto::lineas(m, e);
    EXPECT_EQ(s.mid(0, 6), (QStringList{"Autor, Ana Obstaculos", "Fecha, ", "Descripcion, Vano 3",
                                        "DescripcionSigue,   con cruce", "DescripcionSigue, ",
                                        "DescripcionSigue, Obstaculos"}));
    // A bare "Obstaculos" taken from a user's text would look like the heading that opens the
    // elements, so the only one allowed is the real heading.
    EXPECT_EQ(s.count(QStringLiteral("Obstaculos")), 1);
    // The loop line keeps its 16 fields for any reader; the texts follow on a line of their own.
    EXPECT_EQ(s[8], "2;-30;24;-26;24,5;Verdadero;Falso;1,5;Cu,Al 100%;0,1962;0,00723;1500;2400;HV-630;12;1.100 €, "
                    "transporte;");
    // Only what would break the record is escaped: ";" as %3B, the line feed as %0A and "%" as
    // %25. The euro sign and the blanks stay readable.
    EXPECT_EQ(s[9], "Textos;Cu%3BAl 100%25;0,1962;0,00723;1500;2400;HV-630;12;1.100 €%3B%0Atransporte;");

    // Read back whole.
    ASSERT_TRUE(texto::escribeLineas(ruta("textos.zpr"), s));
    ASSERT_TRUE(abre("textos.zpr"));
    // The description comes back with plain line feeds, whatever breaks were typed. The author has
    // a single line, so its break is lost for a blank.
    EXPECT_EQ(estado().descripcion, QStringLiteral("Vano 3\n  con cruce\n\nObstaculos"));
    EXPECT_EQ(estado().autor, QStringLiteral("Ana Obstaculos"));
    ASSERT_EQ(modelo().numLazos(), 1);
    EXPECT_EQ(modelo().lazos[0].nombreConductor, QStringLiteral("Cu;Al 100%"));
    EXPECT_EQ(modelo().lazos[0].costePoste, QStringLiteral("1.100 €;\ntransporte"));
}

// Each of the eight conductor and tower texts alone holding a ";" or a line break, while the
// other seven hold neither, on every kind of loop: the loop line carries it as "," or a blank,
// a "Textos" line follows with the eight texts escaped, and the loop opens back as it was.
TEST_F(Grabacion, EachConductorAndTowerTextAloneGetsItsTextosLine)
{
    struct Texto {
        const char* nombre;
        // A pointer to member lets one loop body put the break in any of the eight texts and read
        // the same one back after opening.
        QString Lazo::*campo;
        // R' and the GMR must be numbers above 0: with a ";" or a break in them the loop is
        // refused at opening and both of its lines are named.
        bool numero = false;
    };
    // The rows must stay in the order in which the file writes the texts, because textosCon builds
    // the expected lists by walking this table.
    const Texto textos[] = {{"conductor", &Lazo::nombreConductor},   {"R'", &Lazo::resistencia, true},
                            {"GMR", &Lazo::rgm, true},                {"length", &Lazo::longitud},
                            {"conductor cost", &Lazo::costeConductor}, {"tower", &Lazo::nombrePoste},
                            {"tower height", &Lazo::alturaPoste},     {"tower price", &Lazo::costePoste}};
    struct Rotura {
        // The break as typed, as it shows in the loop line, and as escaped in the "Textos" line.
        // CR and LF are replaced one by one, hence two blanks for "\r\n".
        QString dentro, enLinea, escapada;
    };
    const Rotura roturas[] = {{";", ",", "%3B"}, {"\n", " ", "%0A"}, {"\r\n", "  ", "%0D%0A"}};
    const std::vector<Lazo> lazos = {lazoPasivo(2, false), lazoPasivo(3, true), lazoPasivo(4, false),
                                     lazoActivo(2),        lazoActivo(3),       lazoActivo(4)};
    // Six loops, eight texts and three breaks give 144 designs, so the trace text is what tells
    // which one failed.
    for (const Lazo& base : lazos)
        for (const Texto& t : textos)
            for (const Rotura& r : roturas) {
                SCOPED_TRACE(QStringLiteral("%1 %2-conductor loop, %3 holding %4")
                                 .arg(base.pasivo ? "passive" : "active")
                                 .arg(base.numConductores)
                                 .arg(t.nombre, r.escapada)
                                 .toStdString());
                Lazo l = base;
                const QString antes = l.*t.campo;
                // The break goes after the first character, so "12" becomes "1;2" and there is
                // text on both sides of it.
                l.*t.campo = antes.left(1) + r.dentro + antes.mid(1);
                modelo().reset();
                modelo().inserta(l);
                const QStringList s = proyecto::lineas(modelo(), estado());
                // indexOf gives -1 when the heading is missing, which makes i 0, and the check
                // that follows then stops the test before s[i] is read.
                const qsizetype i = s.indexOf(QStringLiteral("Lazos:")) + 1;
                ASSERT_GT(i, 0);
                ASSERT_LT(i + 1, s.size());
                QStringList cola = s[i].split(QLatin1Char(';'));
                ASSERT_GE(cola.size(), 9);
                // The line ends in ";", so split leaves an empty last piece. Taking nine from the
                // end and keeping eight gives the texts, however many coordinates and settings
                // come before them.
                cola = cola.mid(cola.size() - 9, 8);
                // The eight texts with the one holding the break written as `rotura`.
                const auto textosCon = [&](const QString& rotura) {
                    QStringList r8;
                    for (const Texto& u : textos) r8 << (u.campo == t.campo ? antes.left(1) + rotura + antes.mid(1) : l.*u.campo);
                    return r8;
                };
                EXPECT_EQ(cola, textosCon(r.enLinea));
                const QStringList escapados = textosCon(r.escapada);
                EXPECT_EQ(s[i + 1], QStringLiteral("Textos;") + escapados.join(QLatin1Char(';')) + QLatin1Char(';'));

                const QStringList volcadoAntes = volcado(modelo(), estado());
                ASSERT_TRUE(graba(QStringLiteral("textos.zpr")));
                // The model is emptied after saving so that whatever is checked next can only have
                // come from the file.
                modelo().reset();
                if (t.numero) {
                    mensajes.esperaQueContenga(
                        QStringLiteral("Se han omitido las líneas del proyecto que no se han podido leer: 6, 7."));
                    ASSERT_TRUE(abre(QStringLiteral("textos.zpr")));
                    mensajes.compruebaAgotado();
                    EXPECT_EQ(modelo().numLazos(), 0);
                    continue;
                }
                ASSERT_TRUE(abre(QStringLiteral("textos.zpr")));
                ASSERT_EQ(modelo().numLazos(), 1);
                EXPECT_EQ(modelo().lazos[0].*t.campo, l.*t.campo);
                EXPECT_EQ(volcado(modelo(), estado()), volcadoAntes);
            }
}

TEST(Escapes, RoundTripAndUnknownEscapesStay)
{
    // "%3B" as user text shows that "%" is escaped as well; "%", "%4" and "%zz" show that a sign
    // with no valid pair of digits after it survives.
    for (const char* t : {"", "a;b", "100%", "%3B", "x\r\ny", "%", "%4", "%zz"})
        EXPECT_EQ(proyecto::desescapa(proyecto::escapa(QString::fromUtf8(t))), QString::fromUtf8(t)) << t;
    EXPECT_EQ(proyecto::desescapa(QStringLiteral("%4;%zz%")), QStringLiteral("%4;%zz%"));
}

TEST_F(Grabacion, EmptyNameIsRefusedAndNothingIsWritten)
{
    // A null name and one made only of blanks are treated alike, each with its own warning.
    for (const QString& nombre : {QString(), QStringLiteral("   ")}) {
        mensajes.espera(QStringLiteral("El proyecto no se ha grabado."), Respuesta::Aceptar, Icono::Exclamacion);
        EXPECT_FALSE(proyecto().grabaProyecto(nombre));
    }
    EXPECT_TRUE(QDir(carpeta()).entryList({"*.zpr"}, QDir::Files).isEmpty());
}

TEST_F(Grabacion, AFailedSaveSaysSoAndLeavesTheOldFileWhole)
{
    ejemplo();
    // The longest name a folder takes: the temporary file beside it cannot be made.
    const QString largo = QString(250, QLatin1Char('p')) + QStringLiteral(".zpr");
    escribe(largo, "el proyecto anterior\r\n");
    for (const QString& destino : {largo, QStringLiteral("no/existe/x.zpr"), QStringLiteral("calculos")}) {
        mensajes.esperaQueContenga(QStringLiteral("No se ha podido grabar el proyecto en"));
        EXPECT_FALSE(graba(destino)) << destino;
        EXPECT_EQ(mensajes.ultimo().icono, Icono::Critico);
    }
    // The old file must be unchanged to the byte after the failed attempt, and the design in
    // memory still there to be saved elsewhere.
    EXPECT_EQ(bytes(largo), QByteArray("el proyecto anterior\r\n"));
    EXPECT_EQ(modelo().numLazos(), 1);
}

// Whatever is saved opens again: a line or a file past what opening reads is not written, and
// characters the code page lacks are named before they are lost.
TEST_F(Grabacion, WhatCannotBeOpenedAgainIsNotSaved)
{
    ejemplo();
    escribe("p.zpr", "el proyecto anterior\r\n");
    // A loop whose texts make its line longer than opening reads.
    Lazo& l = modelo().lazos[0];
    const QString nombre = l.nombreConductor;
    // Neither text passes 32767 alone; together they make 35000, and the other fields and
    // separators add 63, which gives the 35063 of the message.
    l.nombreConductor = QString(5000, QLatin1Char('C'));
    l.nombrePoste = QString(30000, QLatin1Char('P'));
    mensajes.esperaQueContenga(QStringLiteral("El proyecto no se ha grabado: su línea 10 tendría 35063 caracteres, y al "
                                              "abrirlo no se leen líneas de más de 32767."));
    EXPECT_FALSE(graba("p.zpr"));
    EXPECT_EQ(bytes("p.zpr"), QByteArray("el proyecto anterior\r\n"));
    l.nombreConductor = nombre;
    l.nombrePoste = QStringLiteral("Poste-B");

    // Ω and the Han character are not in Windows-1252; € is.
    estado().autor = QStringLiteral("Ω € 中 Ω");
    // Ω occurs twice in the author but is listed once. The euro sign is not listed, since
    // Windows-1252 has it as byte 80.
    const QString pregunta = QStringLiteral("Un fichero de proyecto no puede guardar estos caracteres: \"Ω\" (U+03A9), "
                                            "\"中\" (U+4E2D). Se grabarán como \"?\". ¿Desea grabar el proyecto?");
    mensajes.espera(pregunta, Respuesta::No, Icono::Exclamacion);
    EXPECT_FALSE(graba("p.zpr"));
    EXPECT_EQ(bytes("p.zpr"), QByteArray("el proyecto anterior\r\n"));
    // The same question is answered both ways: No leaves the old file alone, Si writes it with
    // each lacking character, both Ω included, turned into "?".
    mensajes.espera(pregunta, Respuesta::Si);
    EXPECT_TRUE(graba("p.zpr"));
    EXPECT_TRUE(bytes("p.zpr").startsWith("Autor, ? \x80 ? ?\r\n"));
}

// An LF project just under the size bound opens; saved with CR LF it would pass the bound, so
// it is not saved, and the file on disk stays as it was.
TEST_F(Grabacion, AFileThatWouldPassTheSizeBoundIsNotSaved)
{
    const int n = 30000;
    QString cola = QStringLiteral(";0,2;0,007;100;1;P;12;1;");
    const QString inicio = QStringLiteral("2;-30;24;-26;24;Verdadero;Falso;1,5;");
    QByteArray b = "Obstaculos\nLazos:\n";
    // Each line, LF included, takes exactly kTamanoMaximo / n bytes, rounded down, so n of them
    // fit. The two headings and FIN add 22 bytes, which must fit in what the division leaves over;
    // the assertion on b.size() checks it. With CR LF every loop line grows by one byte, and n
    // times the rounded quotient plus one is always above the bound.
    const int largo = int(Proyecto::kTamanoMaximo / n) - 1 - int(inicio.size() + cola.size()); // LF included
    const QByteArray linea = (inicio + QString(largo, QLatin1Char('L')) + cola).toLatin1() + "\n";
    // Names over 1000 characters are cut at opening, so a larger kTamanoMaximo may call for a
    // larger n to keep largo below that.
    for (int i = 0; i < n; ++i) b += linea;
    b += "FIN\n";
    ASSERT_LE(b.size(), Proyecto::kTamanoMaximo);
    escribe("lf.zpr", b);
    mensajes.espera(QStringLiteral("Hay lazos situados en zonas no permitidas")); // each stands on the one before
    ASSERT_TRUE(abre("lf.zpr"));
    ASSERT_EQ(modelo().numLazos(), n);
    mensajes.esperaQueContenga(QStringLiteral("El proyecto no se ha grabado: ocuparía "));
    EXPECT_FALSE(graba("lf.zpr"));
    EXPECT_EQ(bytes("lf.zpr"), b);
}

TEST(TextosDeTipo, EachKindHasOneTextAndOnlyThoseTextsReadBack)
{
    using enum TipoElemento;
    // Both directions are checked from this one table. A new kind needs its row added by hand, as
    // nothing here would notice that it is missing.
    const std::pair<TipoElemento, const char*> casos[] = {
        {Restriccion, "Horizontal"}, {Simplex, "conductor"},       {DuplexHoriz, "2condhoriz"}, {DuplexVert, "2condvert"},
        {Triplex, "3conductores"},   {Cuadruplex, "4conductores"}, {Normal, "Normal"},          {Elevado, "Elevado"},
    };
    for (const auto& [tipo, texto] : casos) {
        EXPECT_EQ(campos::textoDe(tipo), QString::fromLatin1(texto));
        EXPECT_EQ(campos::tipoDe(QString::fromLatin1(texto)), tipo) << texto;
    }
    // Words are exact: case, blanks and the rectangles' own old words name no kind.
    for (const char* ajeno : {"2CONDHORIZ", " conductor", "", "linea", "3cond", "normal"})
        EXPECT_FALSE(campos::tipoDe(QString::fromLatin1(ajeno))) << ajeno;
}
