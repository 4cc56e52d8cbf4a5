/*
 * Drives the three obstacle dialogs, normal, elevated at a distance from the ground and elevated
 * resting on it, from the text in their boxes to what ends up in the model and on the canvas. The
 * validation cases pair box contents with the message expected, or nullptr where the dialog should
 * accept. The insertion cases then read the stored obstacle, its body rectangle, pixels of the
 * redraw and the refitted window limits. The box numbers differ between the normal dialog and the
 * elevated ones, so a case cannot be copied from one to the other without remapping them.
 */
#include "entorno_elementos.h"

using namespace zk;
using namespace zk::prueba;

namespace {
class Obstaculos : public EntornoDialogos {};

// Spanish only, whatever the language: no English text in these cases.
const char* kBlanco = "Atención. Se han detectado casillas en blanco.";
// Negative text loses to the other two messages: with -1 in one box, an empty box elsewhere gives
// kBlanco and "abc" elsewhere gives kNoValida. A box holding a single space counts as not valid
// rather than as blank.
const char* kNegativa = "Atención. Se han detectado longitudes negativas.";
const char* kNoValida = "Atención. Se han detectado cantidades no válidas. Utilice ',' como separador decimal.";
} // namespace

TEST_F(Obstaculos, NormalValidationChain)
{
    // Boxes here: Text2 is X, Text3 height, Text4 width, Text5 forbidden height, Text6 left margin
    // and Text1 right margin. X is a position and may be negative; the width and the margins may
    // not, though zero margins pass.
    compruebaCadena(elementos.formObstaculoNormal,
                    {
                        {"defaults pass", {}, nullptr, nullptr},
                        {"negative X passes", {{"Text2", "-12"}}, nullptr, nullptr},
                        {"negative width", {{"Text4", "-1"}}, kNegativa, nullptr},
                        {"negative left margin", {{"Text6", "-1"}}, kNegativa, nullptr},
                        {"negative right margin", {{"Text1", "-0,5"}}, kNegativa, nullptr},
                        {"empty right margin", {{"Text1", ""}}, kBlanco, nullptr},
                        {"empty X", {{"Text2", ""}}, kBlanco, nullptr},
                        {"blank before negative", {{"Text4", "-1"}, {"Text5", ""}}, kBlanco, nullptr},
                        {"zero margins and forbidden height pass", {{"Text5", "0"}, {"Text6", "0"}, {"Text1", "0"}},
                         nullptr, nullptr},
                        // Mended: these reached the insertion unchecked.
                        {"point refused", {{"Text3", "7.5"}}, kNoValida, nullptr},
                        {"text refused, X too", {{"Text2", "abc"}}, kNoValida, nullptr},
                        {"a single blank refused", {{"Text5", " "}}, kNoValida, nullptr},
                        {"invalid before negative", {{"Text4", "-1"}, {"Text6", "abc"}}, kNoValida, nullptr},
                        {"comma accepted", {{"Text3", "7,5"}}, nullptr, nullptr},
                    });
}

TEST_F(Obstaculos, ElevatedValidationChain)
{
    // X is Text1 in this dialog and Text2 is the height, so -12 passes in the first while -3 is
    // refused in the second. Text4 is the ground distance, Text5 the forbidden height, Text6 the
    // bottom band, Text7 and Text8 the left and right margins.
    compruebaCadena(elementos.formObstaculoElevado,
                    {
                        {"defaults pass", {}, nullptr, nullptr},
                        {"negative X passes", {{"Text1", "-12"}}, nullptr, nullptr},
                        {"negative ground distance", {{"Text4", "-1"}}, kNegativa, nullptr},
                        {"negative bottom band", {{"Text6", "-1"}}, kNegativa, nullptr},
                        {"negative height", {{"Text2", "-3"}}, kNegativa, nullptr},
                        {"empty right margin", {{"Text8", ""}}, kBlanco, nullptr},
                        {"empty ground distance", {{"Text4", ""}}, kBlanco, nullptr},
                        {"zero bands pass", {{"Text4", "0"}, {"Text5", "0"}, {"Text6", "0"}, {"Text7", "0"}},
                         nullptr, nullptr},
                        {"point refused", {{"Text4", "3.5"}}, kNoValida, nullptr},
                        {"text refused", {{"Text7", "izda"}}, kNoValida, nullptr},
                    });
}

TEST_F(Obstaculos, ElevatedOnTheGroundValidationChain)
{
    // The boxes are numbered as in the other elevated dialog, but no case touches Text4, the
    // ground distance, which a resting obstacle does not have. 1E+1 shows that a number need not
    // be plain digits to pass.
    compruebaCadena(elementos.formObstaculoElevadoI,
                    {
                        {"defaults pass", {}, nullptr, nullptr},
                        {"negative X passes", {{"Text1", "-12"}}, nullptr, nullptr},
                        {"negative bottom band", {{"Text6", "-1"}}, kNegativa, nullptr},
                        {"negative left margin", {{"Text7", "-1"}}, kNegativa, nullptr},
                        {"empty left margin", {{"Text7", ""}}, kBlanco, nullptr},
                        {"zero bands pass", {{"Text5", "0"}, {"Text6", "0"}, {"Text7", "0"}, {"Text8", "0"}}, nullptr,
                         nullptr},
                        {"text refused", {{"Text2", "abc"}}, kNoValida, nullptr},
                        {"exponent accepted", {{"Text2", "1E+1"}}, nullptr, nullptr},
                    });
}

TEST_F(Obstaculos, NormalInsertionMapsTheMarginsAndDrawsThem)
{
    // The six values are all different, so a box read into the wrong field shows up in the checks
    // below.
    acepta(elementos.formObstaculoNormal,
           {{"Text2", "10"}, {"Text3", "6"}, {"Text4", "4"}, {"Text5", "1,5"}, {"Text6", "1"}, {"Text1", "2"}});
    // An ASSERT, because the next line reads element 0 and must not run on an empty array.
    ASSERT_EQ(modelo.numObstNormales(), 1);
    const ObstaculoNormal& o = modelo.obstNormales[0];
    // Id and index count from 1, while the array position counts from 0.
    EXPECT_EQ(o.id, 1);
    EXPECT_EQ(o.indice, 1);
    EXPECT_FLOAT_EQ(o.x, 10);
    EXPECT_FLOAT_EQ(o.altura, 6);
    EXPECT_FLOAT_EQ(o.anchura, 4);
    EXPECT_FLOAT_EQ(o.alturaProhibida, 1.5f);
    EXPECT_FLOAT_EQ(o.izda, 1);
    EXPECT_FLOAT_EQ(o.dcha, 2);
    ASSERT_EQ(modelo.numRectangulos(), 1);
    // The rectangle covers the body alone: 10 to 10 + 4 across and 0 to 6 up. The margins and the
    // forbidden height stay in the obstacle and do not widen it.
    const Rectangulo& r = modelo.rectangulos[0];
    EXPECT_EQ(r.tipoElemento, TipoElemento::Normal);
    EXPECT_FLOAT_EQ(r.xMin, 10);
    EXPECT_FLOAT_EQ(r.yMin, 0);
    EXPECT_FLOAT_EQ(r.xMax, 14);
    EXPECT_FLOAT_EQ(r.yMax, 6);
    EXPECT_EQ(r.id, 1);

    // The redraw shows the forbidden area 1 m to the left of the body and 2 m to the right.
    const auto en = [this](double x, double y) { return lienzo.punto(dibujo.xCanvas(x), dibujo.yCanvas(y)); };
    // The zone runs from 10 - 1 = 9 to 14 + 2 = 16, and each edge is probed half a metre to either
    // side. Swapped margins would give 8 to 15, and the probes at 8.5 and 15.5 would fail.
    EXPECT_EQ(en(12, 3), colores::kCuerpo);
    EXPECT_EQ(en(9.5, 3), colores::kProhibido);
    EXPECT_EQ(en(8.5, 3), colores::kFondo);
    EXPECT_EQ(en(15.5, 3), colores::kProhibido);
    EXPECT_EQ(en(16.5, 3), colores::kFondo);
}

TEST_F(Obstaculos, ElevatedInsertionOfBothKinds)
{
    struct Caso {
        const char* nombre;
        bool apoyado;
        float yMin, yMax;
        float ymaximaAjustada; // the window fit, over a profile top of 10
        float zonaAbajo, zonaArriba; // the forbidden zone's lower and upper edges
    };
    const Caso casos[] = {
        // Body from 2 + 3 to 14; the fit tests 9 + 2 + 1,5 = 12,5 and adds 5 m.
        {"at a distance from the ground", false, 5, 14, 17.5f, 2, 15.5f},
        // No ground distance: the body starts at the bottom band, 3; the fit tests 9 + 1,5.
        {"resting on the ground", true, 3, 12, 15.5f, 0, 13.5f},
    };
    const auto en = [this](double x, double y) { return lienzo.punto(dibujo.xCanvas(x), dibujo.yCanvas(y)); };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        // Without the reset the second pass would find two obstacles, and element 0 would still be
        // the first pass's.
        modelo.reset();
        // Lower than both heights the fit tests, 12,5 and 10,5, so that each obstacle raises the
        // window.
        estado.ymaxorig = 10;
        // The seven boxes both dialogs share; Text4 is added below only for the obstacle that has
        // a ground distance.
        std::vector<std::pair<const char*, const char*>> cajas = {
            {"Text1", "25"}, {"Text2", "9"}, {"Text3", "4"},   {"Text5", "1,5"},
            {"Text6", "3"},  {"Text7", "1"}, {"Text8", "2,5"}};
        if (c.apoyado) {
            EXPECT_FALSE(acepta(elementos.formObstaculoElevadoI, cajas));
        } else {
            cajas.push_back({"Text4", "2"});
            EXPECT_FALSE(acepta(elementos.formObstaculoElevado, cajas));
        }
        ASSERT_EQ(modelo.numObstElevados(), 1);
        const ObstaculoElevado& o = modelo.obstElevados[0];
        EXPECT_EQ(o.apoyado, c.apoyado);
        // A resting obstacle stores 0, so in both cases the body starts at distance plus bottom
        // band: 2 + 3 = 5 and 0 + 3 = 3.
        EXPECT_FLOAT_EQ(o.distanciaSuelo, c.apoyado ? 0 : 2);
        EXPECT_FLOAT_EQ(o.x, 25);
        EXPECT_FLOAT_EQ(o.altura, 9);
        EXPECT_FLOAT_EQ(o.anchura, 4);
        EXPECT_FLOAT_EQ(o.alturaProhibida, 1.5f);
        EXPECT_FLOAT_EQ(o.inferior, 3);
        EXPECT_FLOAT_EQ(o.izda, 1);
        EXPECT_FLOAT_EQ(o.dcha, 2.5f);
        ASSERT_EQ(modelo.numRectangulos(), 1);
        const Rectangulo& r = modelo.rectangulos[0];
        EXPECT_EQ(r.tipoElemento, TipoElemento::Elevado);
        EXPECT_FLOAT_EQ(r.xMin, 25);
        EXPECT_FLOAT_EQ(r.xMax, 29);
        EXPECT_FLOAT_EQ(r.yMin, c.yMin);
        EXPECT_FLOAT_EQ(r.yMax, c.yMax);

        // The insertion's redraw: the zone reaches 1 m left of the body, 2,5 m right of it.
        EXPECT_EQ(en(23, 8), colores::kFondo);
        // Height 8 crosses both bodies, 5 to 14 and 3 to 12, so one row of probes serves both
        // cases. The zone's sides are 25 - 1 = 24 and 29 + 2,5 = 31,5.
        EXPECT_EQ(en(24.5, 8), colores::kProhibido);
        EXPECT_EQ(en(27, 8), colores::kCuerpo);
        EXPECT_EQ(en(31, 8), colores::kProhibido);
        EXPECT_EQ(en(32, 8), colores::kFondo);
        // The upper edge is the body's top plus 1,5: 14 gives 15,5 and 12 gives 13,5. Half a metre
        // under it is still above the body, hence forbidden colour.
        EXPECT_EQ(en(27, c.zonaArriba - 0.5), colores::kProhibido);
        EXPECT_EQ(en(27, c.zonaArriba + 0.5), colores::kFondo);
        // Probes the bottom band, at 2,5 under a body starting at 5 and at 0,5 under one starting
        // at 3.
        EXPECT_EQ(en(27, c.zonaAbajo + 0.5), colores::kProhibido);
        // A resting obstacle's zone begins at the ground, so there is no free strip beneath it to
        // probe.
        if (c.zonaAbajo > 0) {
            EXPECT_EQ(en(27, c.zonaAbajo - 0.5), colores::kFondo);
        }

        // Called after the pixel probes, which look at the canvas as the insertion left it. The
        // right limit gets the same 5 m as the top: 31,5 + 5 = 36,5.
        dibujo.ajustaVentana();
        EXPECT_FLOAT_EQ(estado.ymaxima, c.ymaximaAjustada);
        // 25 + 4 + 2,5 passes the profile's 30 by the right margin; with the left one it would not.
        EXPECT_FLOAT_EQ(estado.xmaxima, 36.5f);
        EXPECT_FLOAT_EQ(estado.xminima, -30) << "25 - 1 lies inside";
    }
}

TEST_F(Obstaculos, BothElevatedKindsShareTheirArray)
{
    // An empty list leaves the dialog's defaults in place.
    acepta(elementos.formObstaculoElevado, {});
    acepta(elementos.formObstaculoElevadoI, {});
    ASSERT_EQ(modelo.numObstElevados(), 2);
    EXPECT_FALSE(modelo.obstElevados[0].apoyado);
    EXPECT_TRUE(modelo.obstElevados[1].apoyado);
    // The numbering runs across both kinds: the resting obstacle is the first of its kind but
    // takes 2.
    EXPECT_EQ(modelo.obstElevados[1].indice, 2);
    EXPECT_EQ(modelo.obstElevados[1].id, 2);
    EXPECT_FLOAT_EQ(modelo.obstElevados[1].x, 5) << "the defaults of each dialog";
    EXPECT_FLOAT_EQ(modelo.obstElevados[0].x, 10);
}
