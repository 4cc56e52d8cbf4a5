/*
 * Checks that a design survives the trip to a file and back, and how opening treats files that
 * saving would not have written. The round trips save, open and save again, comparing both the
 * dump of the design and the bytes of the two files. The other tests write a file by hand with
 * escribe and fichero, open it and look at the model: ids, line and kind words, cut texts, skipped
 * lines, the end mark and the span of restrictions. Designs meant to come back equal must be
 * inserted in file order, because opening numbers the elements and loops afresh as it reads them.
 */
#include "entorno_proyecto.h"

using namespace zk;
using namespace zk::prueba;

namespace {

// Every element kind, right of the loops and below them, with values as they are typed; no two
// fields of a record share a value.
void todosLosElementos(Modelo& m)
{
    RestriccionHorizontal r;
    r.y = 2.5f;
    m.inserta(r, -40, 60);
    FaseSimplex s;
    s.x = 10;
    s.y = 15;
    s.diametro = 3;
    s.intensidad = 500;
    s.fase = 30;
    m.inserta(s);
    // The same object is changed and inserted again, so fields not set here keep their values: the
    // diameter is still 3.
    s.x = -3.25f;
    s.y = 12;
    s.linea = 2;
    s.intensidad = 123.4567f;
    s.fase = -120;
    m.inserta(s);
    FaseDuplex d;
    d.x = 20;
    d.y = 10;
    d.separacion = 0.4f;
    d.diametro1 = 2;
    d.diametro2 = 2.5f;
    d.intensidad = 500;
    d.fase = 120;
    m.inserta(d);
    // The second duplex differs in kind, line and x; its separation, diameters, intensity and
    // phase repeat those of the first.
    d.tipoElemento = TipoElemento::DuplexVert;
    d.linea = 2;
    d.x = 25;
    m.inserta(d);
    FaseTriplex t;
    t.x = 30;
    t.y = 10;
    t.altura = 0.4f;
    t.separacion = 0.45f;
    t.diametro1 = 1;
    t.diametro2 = 1.5f;
    t.diametro3 = 2;
    t.intensidad = 400;
    t.fase = -240;
    m.inserta(t);
    t.tipoII = true;
    t.linea = 2;
    t.x = 34;
    m.inserta(t);
    // The quadruplex must come after both triplex, although its code, 4, is lower than their 7. In
    // any other order the ids given at opening would not match the saved ones.
    FaseCuadruplex c;
    c.x = 38;
    c.y = 9;
    c.separacion = 0.4f;
    c.altura = 0.45f;
    c.diametro1 = 1;
    c.diametro2 = 2;
    c.diametro3 = 3;
    c.diametro4 = 4;
    c.linea = 2;
    // A very small and a very large value, to show that a float keeps its exact value through its
    // written form.
    c.intensidad = 1e-3f;
    c.fase = 1e10f;
    m.inserta(c);
    ObstaculoNormal o;
    o.altura = 4;
    o.anchura = 6;
    o.izda = 1;
    o.dcha = 2;
    o.alturaProhibida = 0.5f;
    o.x = 45;
    m.inserta(o);
    ObstaculoElevado e;
    e.x = 52;
    e.altura = 1;
    e.anchura = 2;
    e.distanciaSuelo = 4;
    e.inferior = 0.5f;
    e.alturaProhibida = 1.5f;
    e.izda = 0.25f;
    e.dcha = 0.75f;
    m.inserta(e);
    e.apoyado = true;
    // Opening gives a supported obstacle a ground distance of 0 whatever its line says, so another
    // value here would not come back.
    e.distanciaSuelo = 0;
    e.x = 56;
    m.inserta(e);
}

struct Caso {
    const char* nombre;
    // The state is passed along with the model because author, date and description belong to it
    // and are saved too.
    std::function<void(Modelo&, EstadoPrincipal&)> llena;
};

} // namespace

// Save, open, save again: the same bytes, and the design read back equal to the one saved in
// every field, ids and positions included (the designs are built in file order).
TEST_F(EntornoProyecto, RoundTripOfEveryKindOfElementAndLoop)
{
    const std::vector<Caso> casos = {
        {"empty design", [](Modelo&, EstadoPrincipal&) {}},
        {"every element kind",
         [](Modelo& m, EstadoPrincipal& e) {
             e.autor = QStringLiteral("Oficina técnica");
             e.fecha = QStringLiteral("3 de mayo, 2026");
             e.descripcion = QStringLiteral("Vano de prueba");
             todosLosElementos(m);
         }},
        {"passive loops of 2, 3 and 4 conductors by reactances",
         [](Modelo& m, EstadoPrincipal&) {
             for (int n : {2, 3, 4}) m.inserta(lazoPasivo(n, false));
         }},
        {"passive loops of 2, 3 and 4 conductors by factors",
         [](Modelo& m, EstadoPrincipal&) {
             for (int n : {2, 3, 4}) m.inserta(lazoPasivo(n, true));
         }},
        {"active loops of 2, 3 and 4 conductors",
         [](Modelo& m, EstadoPrincipal&) {
             for (int n : {2, 3, 4}) m.inserta(lazoActivo(n));
         }},
        {"elements, loops and texts with ; and line breaks",
         [](Modelo& m, EstadoPrincipal& e) {
             // The indent, the empty line and the accents each have to come back as typed.
             e.descripcion = QStringLiteral("Primera línea\n  sangrada\n\núltima");
             todosLosElementos(m);
             Lazo l = lazoActivo(3);
             l.nombreConductor = QStringLiteral("Cu;Al");
             l.nombrePoste = QStringLiteral("Celosía\nC-18");
             // An empty suggested intensity opens as "N/A"; with that text from the start, the
             // dumps before and after can match.
             l.intensidad1Sugerida = QStringLiteral("N/A");
             l.intensidad2Sugerida = QStringLiteral("N/A");
             m.inserta(lazoPasivo(4, true));
             m.inserta(l);
         }},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        Modelo& m = modelo();
        // Resetting the model is paired with clearing the three header texts, so that nothing from
        // the case before reaches this one.
        m.reset();
        estado().autor.clear();
        estado().fecha.clear();
        estado().descripcion.clear();
        c.llena(m, estado());
        const QStringList antes = volcado(m, estado());
        ASSERT_TRUE(graba("a.zpr"));
        ASSERT_TRUE(abre("a.zpr"));
        EXPECT_EQ(volcado(modelo(), estado()), antes);
        ASSERT_TRUE(graba("b.zpr"));
        // Equal bytes add to the equal dumps: they show that saving what was opened settles at
        // once and does not drift from one save to the next.
        EXPECT_EQ(bytes("b.zpr"), bytes("a.zpr"));
        // Each element owns exactly one rectangle and loops own none. A rectangle left over from
        // the design before opening would break this sum.
        EXPECT_EQ(modelo().numRectangulos(),
                  m.numRestricciones() + m.numSimplex() + m.numDuplex() + m.numTriplex() + m.numCuadruplex() +
                      m.numObstNormales() + m.numObstElevados());
    }
}

// The longest texts a loop dialog takes, with ";" and line breaks in them, go to the file and
// come back whole: the loop line and its "Textos" line stay within what opening reads.
TEST_F(EntornoProyecto, RoundTripOfALoopWithTheLongestTextsTheDialogsTake)
{
    modelo().reset();
    Lazo l = lazoActivo(4);
    QString largo = QString(kLargoCaja, QLatin1Char('x'));
    for (int i = 3; i < kLargoCaja - 3; i += 7) largo[i] = i % 2 ? QLatin1Char(';') : QLatin1Char('\n');
    for (QString* t : {&l.nombreConductor, &l.longitud, &l.costeConductor, &l.nombrePoste, &l.alturaPoste, &l.costePoste})
        *t = largo;
    // The suggested intensities are not among the eight texts of the "Textos" line, so they are
    // filled with plain characters.
    l.intensidad1Sugerida = l.intensidad2Sugerida = QString(kLargoCaja, QLatin1Char('s'));
    // This text must be a number above 0 or the loop would be refused, so zeros in front of "1,5"
    // bring it to the full length of the box.
    l.resistencia = QString(kLargoCaja - 3, QLatin1Char('0')) + QStringLiteral("1,5");
    l.rgm = l.resistencia;
    modelo().inserta(l);
    const QStringList antes = volcado(modelo(), estado());
    ASSERT_TRUE(graba("a.zpr"));
    ASSERT_TRUE(abre("a.zpr"));
    EXPECT_EQ(volcado(modelo(), estado()), antes);
    ASSERT_TRUE(graba("b.zpr"));
    EXPECT_EQ(bytes("b.zpr"), bytes("a.zpr"));
}

// Texts longer than a loop box takes, from a "Textos" line or from the loop line itself, are
// cut as the box cuts a pasted text and their lines named: what opens saves, and reads back.
TEST_F(EntornoProyecto, LoopTextsLongerThanTheirBoxesAreCutAtOpeningSoThatTheProjectSaves)
{
    const QString nombre(20000, QLatin1Char('N')), poste(20000, QLatin1Char('P')), sugerida(1500, QLatin1Char('S'));
    escribe("largo.zpr", fichero({"Obstaculos", "Lazos:", "2;-30;24;-26;24;Verdadero;Falso;1,5;A;0,2;0,007;100;1;B;12;1;",
                                  "Textos;" + nombre + ";0,2;0,007;100;1;" + poste + ";12;1;",
                                  "2;-12;25;12;25;Falso;100;-45;0;1;" + sugerida + ";LA;0,1;0,01;10;1;P;12;1500;",
                                  "FIN"}));
    mensajes.espera(QStringLiteral("Los textos de más de 1000 caracteres, que las casillas del lazo no admiten, se han "
                                   "recortado en las líneas: 4, 5."),
                    Respuesta::Aceptar, Icono::Exclamacion);
    ASSERT_TRUE(abre("largo.zpr"));
    mensajes.compruebaAgotado();
    ASSERT_EQ(modelo().numLazos(), 2);
    EXPECT_EQ(modelo().lazos[0].nombreConductor, nombre.left(kLargoCaja));
    EXPECT_EQ(modelo().lazos[0].nombrePoste, poste.left(kLargoCaja));
    EXPECT_EQ(modelo().lazos[1].intensidad1Sugerida, sugerida.left(kLargoCaja));
    const QStringList antes = volcado(modelo(), estado());
    // Uncut, the two names alone would make a loop line of 40000 characters, which saving refuses;
    // at 1000 each it passes.
    ASSERT_TRUE(graba("b.zpr"));
    ASSERT_TRUE(abre("b.zpr"));
    EXPECT_EQ(volcado(modelo(), estado()), antes);
}

TEST_F(EntornoProyecto, OpeningReissuesIdsInFileOrderAndLeavesLoopsUnchosenAndManual)
{
    escribe("ids.zpr", fichero({"Obstaculos", "1;7;7;Horizontal", "2;15;10;8;2;9;3;500;0;conductor",
                                "5;3;3;5;3;3;4;9;Normal;3", "Lazos:",
                                "2;-12;25;12;25;Falso;100;-45;0;1;;LA;0,1;0,01;10;1;P;12;1500,00;",
                                "3;-12;28;0;28;12;28;Verdadero;Verdadero;0,5;0,6;0,7;LA;0,120;0,01;10;1;P;12;1500,00;",
                                "FIN", "2;0;0;1;1;Verdadero;Falso;1;after;1;1;1;1;P;1;1;"}));
    // A chosen loop and manual set to false are the opposite of what is expected after opening, so
    // the checks below cannot pass by default.
    modelo().inserta(lazoPasivo(2, false));
    modelo().lazos[0].considerado = true;
    estado().manual = false;
    ASSERT_TRUE(abre("ids.zpr"));
    const Modelo& m = modelo();
    ASSERT_EQ(m.numRestricciones() + m.numSimplex() + m.numObstNormales(), 3);
    // The file says 7, 3 and 9 for these three elements, and the model numbers them 1, 2 and 3.
    // The obstacle's own index goes from 4 to 1 in the same way.
    EXPECT_EQ(m.restricciones[0].id, 1);
    EXPECT_EQ(m.simplex[0].id, 2);
    EXPECT_EQ(m.simplex[0].linea, 2);
    EXPECT_EQ(m.obstNormales[0].id, 3);
    EXPECT_EQ(m.obstNormales[0].indice, 1);
    ASSERT_EQ(m.numLazos(), 2); // nothing read after the first FIN
    EXPECT_EQ(m.lazos[0].id, 4);
    EXPECT_EQ(m.lazos[1].id, 5);
    EXPECT_EQ(m.lazos[1].indice, 2);
    // Three elements and two loops share one count, so the next insertion would get 6.
    EXPECT_EQ(m.ultimoId, 5);
    for (const Lazo& l : m.lazos) EXPECT_FALSE(l.considerado);
    EXPECT_TRUE(estado().manual);
    // An empty suggestion reads "N/A"; the 2-conductor layout writes its numbers shortest.
    EXPECT_EQ(m.lazos[0].intensidad1Sugerida, QStringLiteral("N/A"));
    EXPECT_EQ(m.lazos[0].intensidad2Sugerida, QStringLiteral("N/A"));
    EXPECT_EQ(m.lazos[0].costePoste, QStringLiteral("1500"));
    // The resistance keeps its last zero in a loop of 3 conductors, while the tower price
    // "1500,00" becomes "1500" in both loops.
    EXPECT_EQ(m.lazos[1].resistencia, QStringLiteral("0,120"));
    EXPECT_EQ(m.lazos[1].costePoste, QStringLiteral("1500"));
    EXPECT_TRUE(m.lazos[1].compensacionPorFactor);
    EXPECT_FLOAT_EQ(m.lazos[1].compensacion2, 0.6f);
    // The dialogs were only parameter blocks: none is left loaded.
    EXPECT_FALSE(sistema->lazos.selLazo.cargada());
    EXPECT_FALSE(sistema->lazos.formLazoActivo.cargada());
    EXPECT_FALSE(sistema->lazos.formLazoPasivo.cargada());
    EXPECT_FALSE(sistema->elementos.formConductor.cargada());
}

TEST_F(EntornoProyecto, HeaderKeysAreExactAndValuesTrimmed)
{
    // Only the first comma separates key and value, so "una, dos" stays whole. A key in lower case
    // or with a blank before the comma is not recognised, the order of the keys is free, and of
    // two Fecha lines the last one counts.
    escribe("cab.zpr", fichero({"Descripcion, una, dos", "autor, no", "Autor ,no", "Autor,   Oficina   ",
                                "Fecha, 1", "Otra, cosa", "Fecha, 2", "Obstaculos", "FIN"}));
    ASSERT_TRUE(abre("cab.zpr"));
    EXPECT_EQ(estado().autor, QStringLiteral("Oficina"));
    EXPECT_EQ(estado().fecha, QStringLiteral("2"));
    EXPECT_EQ(estado().descripcion, QStringLiteral("una, dos"));
}

TEST_F(EntornoProyecto, ReplayFollowsKindAndLineWordsAndTakesValuesNoDialogWouldAccept)
{
    // The code picks the kind and the word only refines it: under code 3 anything other than the
    // exact "2condhoriz" gives a vertical duplex. A line number of 7 is taken as 2. Blanks around
    // a value are accepted, as in " 5 ", but a blank before the code spoils the line.
    escribe("tipos.zpr",
            fichero({"Obstaculos", "2; 5 ;-3;0;7;1;1;-2;0;conductor", "3;0;1;2;2;2;2;1;2CONDHORIZ;1;1",
                     "3;0;1;2;2;1;3;1;2condhoriz;1;1", "7;0;1;1;1;1;1;1;1;4;3conductores;1;1;True",
                     "7;0;1;1;1;1;1;1;1;4;3conductores;1;1;Falso", "6;1;1;1;Verdadero;0;1;9;1;1;7;Elevado",
                     "6;1;1;1;False;0;1;9;1;1;7;Elevado", "8;1;2", " 1;3;1;Horizontal", "0;1;1;Horizontal", "FIN"}));
    // Codes of no element are not read, and said so.
    mensajes.espera(QStringLiteral("Se han omitido las líneas del proyecto que no se han podido leer: 9, 10, 11."));
    ASSERT_TRUE(abre("tipos.zpr"));
    const Modelo& m = modelo();
    ASSERT_EQ(m.numSimplex(), 1);
    EXPECT_FLOAT_EQ(m.simplex[0].y, 5); // a dialog refuses below 7 m; a file is not a dialog
    EXPECT_FLOAT_EQ(m.simplex[0].diametro, 0);
    EXPECT_EQ(m.simplex[0].linea, 2);
    ASSERT_EQ(m.numDuplex(), 2);
    EXPECT_EQ(m.duplex[0].tipoElemento, TipoElemento::DuplexVert);
    EXPECT_EQ(m.duplex[0].linea, 2);
    EXPECT_EQ(m.duplex[1].tipoElemento, TipoElemento::DuplexHoriz);
    ASSERT_EQ(m.numTriplex(), 2);
    EXPECT_TRUE(m.triplex[0].tipoII);
    EXPECT_FALSE(m.triplex[1].tipoII);
    ASSERT_EQ(m.numObstElevados(), 2);
    EXPECT_TRUE(m.obstElevados[0].apoyado);
    // Both lines carry 9 as the distance to the ground. The supported obstacle drops it, the other
    // keeps it.
    EXPECT_FLOAT_EQ(m.obstElevados[0].distanciaSuelo, 0);
    EXPECT_FALSE(m.obstElevados[1].apoyado);
    EXPECT_FLOAT_EQ(m.obstElevados[1].distanciaSuelo, 9);
    EXPECT_EQ(m.numRestricciones(), 0);
    // One simplex, two duplex, two triplex and two elevated obstacles make 7; the three lines left
    // out use up no id.
    EXPECT_EQ(m.ultimoId, 7);
}

TEST_F(EntornoProyecto, ReadingStopsAtTheFirstFinAlsoInTheElements)
{
    // The first FIN comes among the elements, so neither the second restriction nor the loop
    // section after it may be read.
    escribe("fin.zpr", fichero({"Obstaculos", "1;7;1;Horizontal", "FIN", "1;8;2;Horizontal", "Lazos:",
                                "2;-30;24;-26;24;Verdadero;Falso;1,5;LA;0,2;0,007;100;1;P;12;1;", "FIN"}));
    ASSERT_TRUE(abre("fin.zpr"));
    EXPECT_EQ(modelo().numRestricciones(), 1);
    EXPECT_EQ(modelo().numLazos(), 0);
}

// A restriction's band spans the window as the elements before it left it, as when each
// insertion redrew at once.
TEST_F(EntornoProyecto, ARestrictionSpansTheWindowFittedToTheElementsBeforeIt)
{
    escribe("banda.zpr", fichero({"Obstaculos", "1;7;1;Horizontal", "2;15;200;2;1;1;2;500;0;conductor",
                                  "1;9;3;Horizontal", "FIN"}));
    // Read before opening, since the simplex at x = 200 widens the window while the file is being
    // read.
    const float antes = estado().xmaxima;
    // If the window already reached 200, both restrictions would span the same width and the test
    // would show nothing.
    ASSERT_LT(antes, 150);
    ASSERT_TRUE(abre("banda.zpr"));
    ASSERT_EQ(modelo().numRestricciones(), 2);
    EXPECT_FLOAT_EQ(modelo().rectangulos[0].xMax, antes);
    // Rectangles follow the order of the file: 0 and 2 are the restrictions, 1 is the simplex.
    // Only the second restriction was inserted with the window already widened.
    EXPECT_GT(modelo().rectangulos[2].xMax, 200);
}
