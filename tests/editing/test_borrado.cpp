/*
 * Exercises deletion at a point of the drawing. A test builds a design with pon, queues the
 * questions and reports it expects with their answers, calls the deletion and then examines the
 * model. Points are mostly given in metres and converted to canvas units, since a hit depends both
 * on the pixel drawn there and on the element's stored rectangle. Elements under the point go
 * together after one question, while loops are found by their distance in twips and asked about
 * separately. Survivors are renumbered, so ids, indices and rectangles are examined as well as
 * contents.
 */
#include "entorno_edicion.h"

#include "platform/numeros.h"

#include <functional>

using namespace zk;
using namespace zk::prueba;

namespace {
// Adds deletion calls in metres and the singular questions to the editing fixture. A question must
// be queued before the call that raises it.
class Borrado_ : public EntornoEdicion {
protected:
    Borrado& borrado() { return sistema->edicion.borrado; }
    // The result counts the elements under the point, not those removed: one hit whose question is
    // answered No still gives 1.
    int borraElementos(double xm, double ym) { return borrado().borraElementos(xc(xm), yc(ym)); }
    void borraLazo(double xm, double ym) { borrado().borraLazo(xc(xm), yc(ym)); }
    void preguntaUno(Respuesta r = Respuesta::Si)
    {
        mensajes.espera(QStringLiteral("Atención, se va a borrar el elemento. ¿Desea continuar?"), r, Icono::Pregunta);
    }
    // Differs from the element question in its icon, and no report is queued after it because the
    // loop deletion shows none.
    void preguntaLazo(Respuesta r = Respuesta::Si)
    {
        mensajes.espera(QStringLiteral("Se borrará el lazo. ¿Continuar?"), r, Icono::Informacion);
    }
    // The first conductor stands at (x, 12) in both orientations and the second 1 m from it, so a
    // click at (x, 12) meets a body either way.
    FaseDuplex duplex(float x, bool vertical)
    {
        FaseDuplex d;
        d.tipoElemento = vertical ? TipoElemento::DuplexVert : TipoElemento::DuplexHoriz;
        d.x = x, d.y = 12, d.separacion = 1, d.diametro1 = d.diametro2 = 1;
        return d;
    }
};
} // namespace

TEST_F(Borrado_, EveryDeletionKeepsIdsDenseAndPositionsEqualToIndice)
{
    // One of each kind, a loop between them; each case deletes one element by its body.
    struct Caso {
        const char* que;
        double x, y;
    };
    // The last two points stay below the restriction at 3 m, whose band starts at 2.75 m. At 2.5 m
    // and 1.8 m a click therefore meets one obstacle and not the restriction too, which would turn
    // the singular question into the plural one.
    const Caso casos[] = {{"the restriction", -15, 3},  {"a horizontal duplex", -8, 12}, {"a vertical duplex", 2, 12},
                          {"a simplex", 8, 15},         {"a normal obstacle", 15, 2.5},  {"a resting elevated", 22, 1.8}};
    for (const Caso& c : casos) {
        // Starting each case from an empty model makes the ids begin at 1 again, so the counts
        // below hold whichever element is deleted.
        modelo().reset();
        pon(restriccion(3));
        pon(duplex(-8, false));
        pon(lazo(true, 2, 25));
        pon(duplex(2, true));
        pon(simplex(8, 15));
        ObstaculoNormal n;
        n.x = 14, n.anchura = 2, n.altura = 3; // up to 3 m: a point at 2.5 m is on it
        pon(n);
        ObstaculoElevado e;
        e.x = 21, e.anchura = 2, e.altura = 2.5f, e.inferior = 1.5f, e.apoyado = true; // from 1.5 to 4 m
        pon(e);
        pon(lazo(false, 2, 28));
        // The eight insertions take ids 1 to 8. The two loops have no rectangle, so six rectangles
        // stand before the deletion and five after it.
        const int ultimo = modelo().ultimoId;
        preguntaUno();
        mensajes.espera(QStringLiteral("Se ha borrado el elemento."), Respuesta::Aceptar, Icono::Informacion);
        EXPECT_EQ(borraElementos(c.x, c.y), 1) << c.que;
        EXPECT_EQ(modelo().ultimoId, ultimo - 1) << c.que;
        EXPECT_EQ(modelo().numRectangulos(), 5) << c.que;
        compruebaDenso();
    }
    // The next element takes the old highest id.
    pon(simplex(5, 20));
    // Each case leaves seven items, so the new simplex must get id 8, with neither a gap nor a
    // repeated number.
    EXPECT_EQ(modelo().simplex.back().id, 8);
}

// Both duplex kinds share one vector and one run of indices. Removing the second of three must
// bring the vertical one from indice 3 to 2 in its record and in its rectangle, or the two would
// no longer refer to each other.
TEST_F(Borrado_, DeletingAHorizontalDuplexMovesTheVerticalOneDownWithItsRectangle)
{
    pon(duplex(-8, false));
    pon(duplex(-4, false));
    pon(duplex(4, true));
    preguntaUno();
    mensajes.espera(QStringLiteral("Se ha borrado el elemento."));
    borraElementos(-4, 12);
    ASSERT_EQ(modelo().numDuplex(), 2);
    EXPECT_EQ(modelo().duplex[1].tipoElemento, TipoElemento::DuplexVert);
    // indice counts from 1 while the vector counts from 0, so position 1 carries indice 2.
    EXPECT_EQ(modelo().duplex[1].indice, 2);
    EXPECT_EQ(modelo().rectangulos[1].tipoElemento, TipoElemento::DuplexVert);
    EXPECT_EQ(modelo().rectangulos[1].indice, 2);
    compruebaDenso();
}

// Exactly the elements under the point go, after one question; every other element and loop
// stays as it was, in its order, whatever kinds overlap and whatever lies between them.
TEST_F(Borrado_, OverlappingElementsGoTogetherAfterOneQuestion)
{
    using Pon = std::function<void()>;
    // One insertion and whether the point hits it. The flag decides if the piece is counted as
    // deleted or its text is kept for the final comparison.
    struct Pieza {
        bool bajoPunto;
        // Held as a callable so that the insertion runs inside the loop, after the model has been
        // reset for the case.
        Pon pon;
    };
    struct Caso {
        const char* que;
        double x, y;
        std::vector<Pieza> piezas; // inserted in this order
    };
    const auto normal = [](float x, float anchura, float altura) {
        ObstaculoNormal n;
        n.x = x, n.anchura = anchura, n.altura = altura;
        return n;
    };
    ObstaculoElevado elevado;
    elevado.x = 21, elevado.anchura = 2, elevado.altura = 2.5f, elevado.inferior = 1.5f, elevado.apoyado = true;
    // Each case has exactly two pieces under its point, hence the plural messages below. In the
    // second, (3.05, 11.05) lies midway between dots at (3, 11) and (3.1, 11.1); in the last, both
    // duplexes have a conductor at (2, 12).
    const Caso casos[] = {
        {"a restriction across a simplex, other simplexes and a loop around them", 3, 11,
         {{false, [&] { pon(simplex(-10, 8)); }},
          {true, [&] { pon(restriccion(11)); }},
          {false, [&] { pon(lazo(true, 2, 25)); }},
          {true, [&] { pon(simplex(3, 11)); }},
          {false, [&] { pon(simplex(6, 15)); }},
          {false, [&] { pon(simplex(12, 20, 2)); }}}},
        {"two simplexes of one kind, another between them", 3.05, 11.05,
         {{true, [&] { pon(simplex(3, 11)); }},
          {false, [&] { pon(simplex(-8, 15)); }},
          {true, [&] { pon(simplex(3.1f, 11.1f, 2)); }},
          {false, [&] { pon(simplex(8, 15)); }}}},
        {"a simplex over an obstacle, among other obstacles", 5, 1.5,
         {{false, [&] { pon(normal(-10, 2, 3)); }},
          {false, [&] { pon(simplex(-20, 15)); }},
          {true, [&] { pon(normal(4, 4, 3)); }},
          {false, [&] { pon(normal(12, 2, 3)); }},
          {false, [&] { pon(elevado); }},
          {true, [&] { pon(simplex(5, 1.5)); }},
          {false, [&] { pon(simplex(15, 12)); }}}},
        {"a horizontal and a vertical duplex sharing a conductor, duplexes of both kinds around", 2, 12,
         {{false, [&] { pon(duplex(-8, false)); }},
          {true, [&] { pon(duplex(2, false)); }},
          {false, [&] { pon(duplex(-4, true)); }},
          {true, [&] { pon(duplex(2, true)); }},
          {false, [&] { pon(duplex(8, false)); }},
          {false, [&] { pon(duplex(12, true)); }}}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.que);
        modelo().reset();
        // Hits read the canvas, so the bodies drawn by the previous case have to be wiped along
        // with its model.
        dibujo().dibujaTodo();
        std::vector<std::string> quedan;
        int bajo = 0;
        for (const Pieza& p : c.piezas) {
            const std::size_t antes = diseno(modelo()).size();
            p.pon();
            const std::vector<std::string> d = diseno(modelo());
            // Stops the test unless the insertion added exactly one text, since d.back() is taken
            // as the text of this piece.
            ASSERT_EQ(d.size(), antes + 1);
            if (p.bajoPunto) ++bajo;
            else quedan.push_back(d.back()); // the newest id is the last
        }
        mensajes.espera(QStringLiteral("Atención, se van a borrar los elementos. ¿Desea continuar?"), Respuesta::Si);
        mensajes.espera(QStringLiteral("Se han borrado %1 elementos.").arg(bajo));
        EXPECT_EQ(borraElementos(c.x, c.y), bajo);
        mensajes.compruebaAgotado();
        // The kept texts were taken before the deletion, so this compares contents and order. The
        // new numbering is left to compruebaDenso.
        EXPECT_EQ(diseno(modelo()), quedan);
        compruebaDenso();
    }
}

TEST_F(Borrado_, TheReportStandsOverACanvasWithoutTheDeletedElements)
{
    // Pairs the number of hits with the report they lead to. The report text also tells the hook
    // below which message to sample at.
    struct Caso {
        const char* que;
        int cuantos; // elements under the point
        const char* informe;
    };
    const Caso casos[] = {{"one simplex", 1, "Se ha borrado el elemento."},
                          {"a simplex over an obstacle", 2, "Se han borrado 2 elementos."}};
    for (const Caso& c : casos) {
        modelo().reset();
        dibujo().dibujaTodo();
        pon(simplex(4, 1.5));
        if (c.cuantos == 2) {
            ObstaculoNormal n;
            n.x = 4, n.anchura = 4, n.altura = 3;
            pon(n);
        }
        const double x = xc(4), y = yc(1.5);
        // Without a body pixel here beforehand, the later comparison would pass even if nothing
        // had been redrawn.
        ASSERT_EQ(sistema->lienzo.punto(x, y), colores::kCuerpo) << c.que;
        // Stays empty if the report never appears, which the test can then tell apart from a
        // report shown over the wrong colour.
        std::optional<Color> detras;
        mensajes.alMostrar = [&](const QString& texto) {
            // Samples at the report alone. While the question is up the body is still rightly
            // there.
            if (texto == QLatin1String(c.informe)) detras = sistema->lienzo.punto(x, y);
        };
        mensajes.espera(c.cuantos == 1 ? QStringLiteral("Atención, se va a borrar el elemento. ¿Desea continuar?")
                                       : QStringLiteral("Atención, se van a borrar los elementos. ¿Desea continuar?"),
                        Respuesta::Si);
        mensajes.espera(QString::fromUtf8(c.informe));
        EXPECT_EQ(borraElementos(4, 1.5), c.cuantos) << c.que;
        // The hook refers to locals of this iteration, so it is removed before they go out of
        // scope.
        mensajes.alMostrar = nullptr;
        ASSERT_TRUE(detras) << c.que;
        EXPECT_NE(*detras, colores::kCuerpo) << c.que << ": the report stood over the deleted body";
    }
}

// Four calls follow: one declined and three that miss, by background colour, by lying outside the
// rectangle and by having the wrong colour inside it. Each must redraw once, which gives the 4 at
// the end.
TEST_F(Borrado_, DecliningOrMissingChangesNothingAndStillRedraws)
{
    pon(simplex(3, 11));
    pon(restriccion(4));
    ObstaculoNormal n;
    n.x = 10, n.anchura = 2, n.altura = 3;
    pon(n);
    const int r0 = redibujos;
    preguntaUno(Respuesta::No);
    // Returns 1 although the answer was No, while the three misses return 0.
    EXPECT_EQ(borraElementos(3, 11), 1);
    mensajes.espera(QStringLiteral("No hay nada que borrar"), Respuesta::Aceptar, Icono::Informacion);
    EXPECT_EQ(borraElementos(-10, 12), 0) << "background: not black";
    mensajes.espera(QStringLiteral("No hay nada que borrar"));
    // The body's outline is two pixels wide, one of them just left of the body.
    const double x = xc(10) - Lienzo::kTwipsPorPixel, y = yc(1.5);
    ASSERT_EQ(sistema->lienzo.punto(x, y), colores::kCuerpo);
    EXPECT_EQ(borrado().borraElementos(x, y), 0) << "black, but no rectangle has it";
    // Inside the phase's rectangle, off its dot, on its forbidden circle.
    mensajes.espera(QStringLiteral("No hay nada que borrar"));
    // An offset of 0.22 m on both axes stays within the rectangle's 0.25 m margin, yet is about
    // 0.31 m from the centre, which takes it off the dot.
    ASSERT_EQ(sistema->lienzo.punto(xc(3.22), yc(11.22)), colores::kProhibido);
    EXPECT_EQ(borraElementos(3.22, 11.22), 0) << "red, inside the rectangle";
    EXPECT_EQ(redibujos - r0, 4);
    EXPECT_EQ(modelo().ultimoId, 3);
    EXPECT_EQ(modelo().numRectangulos(), 3);
}

// The click falls 20 m beyond the window edge that held when the restriction was inserted, so a
// hit limited to the band stored then would miss it.
TEST_F(Borrado_, ARestrictionIsDeletedAnywhereAlongItsLine)
{
    pon(restriccion(4)); // its band spans the window of that moment
    const float derecha = estado().xmaxima;
    FaseSimplex lejos = simplex(derecha + 40, 10);
    pon(lejos); // the window grows to the right
    // Makes sure the window now reaches past the click at derecha + 20.
    ASSERT_GT(estado().xmaxima, derecha + 30);
    preguntaUno();
    mensajes.espera(QStringLiteral("Se ha borrado el elemento."));
    borraElementos(derecha + 20, 4);
    EXPECT_EQ(modelo().numRestricciones(), 0);
    compruebaDenso();
}

TEST_F(Borrado_, DeletingTheOnlyElementEmptiesEverything)
{
    pon(simplex(3, 11));
    preguntaUno();
    mensajes.espera(QStringLiteral("Se ha borrado el elemento."));
    borraElementos(3, 11);
    EXPECT_EQ(modelo().numSimplex(), 0);
    EXPECT_EQ(modelo().numRectangulos(), 0);
    // Back at 0, so numbering starts again at 1 with the next insertion.
    EXPECT_EQ(modelo().ultimoId, 0);
}

TEST_F(Borrado_, LoopsAreAskedOneByOneAndClosedUp)
{
    pon(simplex(0, 5));
    pon(lazo(true, 2, 20));
    pon(lazo(false, 3, 23));
    pon(lazo(true, 2, 26));
    pon(simplex(10, 5));
    std::vector<std::string> quedan = diseno(modelo());
    // Position 1 holds the first loop, which has id 2; what remains is the expected design after
    // its deletion.
    quedan.erase(quedan.begin() + 1);
    // A point 150 twips to the left of the first loop's first conductor misses it.
    mensajes.limpia();
    borrado().borraLazo(xc(-6) - 150, yc(20));
    EXPECT_EQ(modelo().numLazos(), 3);
    preguntaLazo();
    // The reach is strict: 150 twips misses and 149.9 hits. The offset is in twips, so the call
    // bypasses the helper that takes metres.
    borrado().borraLazo(xc(-6) - 149.9, yc(20));
    ASSERT_EQ(modelo().numLazos(), 2);
    EXPECT_EQ(modelo().lazos[0].indice, 1);
    EXPECT_EQ(modelo().lazos[1].indice, 2);
    // The three-conductor loop was second and has moved into first place. The last simplex
    // likewise goes from id 5 to 4.
    EXPECT_EQ(modelo().lazos[0].numConductores, 3);
    EXPECT_EQ(modelo().ultimoId, 4);
    EXPECT_EQ(modelo().simplex[1].id, 4);
    EXPECT_EQ(diseno(modelo()), quedan);
    compruebaDenso();
}

TEST_F(Borrado_, TwoLoopsUnderThePointEachGetTheirQuestion)
{
    Lazo a = lazo(true, 2, 20), b = lazo(false, 2, 20);
    // Converts 120 twips to metres through the scale, so that a point halfway between the two
    // first conductors is within reach of both.
    const float paso = 120 / sistema->transformacion.escala;
    b.x1 = num::deFloat(-6 + paso), b.x2 = QStringLiteral("2");
    Lazo c = lazo(true, 2, 20);
    c.x1 = QStringLiteral("-6"), c.y1 = QStringLiteral("24"), c.x2 = QStringLiteral("6");
    pon(a);
    pon(b);
    pon(c);
    // The answers fix the order of the questions. The first loop gets No and stays, the second
    // gets Yes and goes; asked the other way round, the active loop would be the one left.
    preguntaLazo(Respuesta::No);
    preguntaLazo(Respuesta::Si);
    borraLazo(-6 + paso / 2, 20);
    ASSERT_EQ(modelo().numLazos(), 2);
    EXPECT_EQ(modelo().lazos[0].pasivo, true);
    EXPECT_EQ(modelo().lazos[1].y1, QStringLiteral("24"));
    compruebaDenso();
    // Just one question is queued now, as the passive loop alone is left under the point.
    preguntaLazo();
    borraLazo(-6 + paso / 2, 20);
    ASSERT_EQ(modelo().numLazos(), 1);
    // The loop at 24 m was inserted with id 3 and has come down to 1 over the two deletions.
    EXPECT_EQ(modelo().lazos[0].id, 1);
    EXPECT_EQ(modelo().ultimoId, 1);
}
