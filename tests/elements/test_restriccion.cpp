/*
 * Follows a horizontal height restriction from its one-box dialog to the model, the drawing and
 * the window fit. Accepting the dialog stores the line and a thin rectangle whose ends are copied
 * from the window limits held in estado at that moment. Later redraws may move those limits
 * without touching the rectangle, so the limits have to be set before the insertion.
 */
#include "entorno_elementos.h"

using namespace zk;
using namespace zk::prueba;

namespace {
class Restriccion : public EntornoDialogos {};
} // namespace

TEST_F(Restriccion, ValidationChainInSpanishOnly)
{
    const char* negativa = "Atención. La altura no puede ser negativa";
    // Mended: an empty box or a text that is not a number reached the insertion unchecked.
    const char* noValida = "Atención. La altura no es un número válido. Utilice ',' como separador decimal.";
    // There is no separate message for a blank here: an empty box gets the same text as "abc".
    // Zero is accepted, and only values below it are negative.
    compruebaCadena(elementos.formLineaHorizontal, {
                                                       {"default passes", {}, nullptr, nullptr},
                                                       {"ground level passes", {{"Text1", "0"}}, nullptr, nullptr},
                                                       {"negative", {{"Text1", "-1"}}, negativa, nullptr},
                                                       {"empty", {{"Text1", ""}}, noValida, nullptr},
                                                       {"text", {{"Text1", "abc"}}, noValida, nullptr},
                                                       {"point", {{"Text1", "2.5"}}, noValida, nullptr},
                                                       {"comma", {{"Text1", "2,5"}}, nullptr, nullptr},
                                                   });
}

TEST_F(Restriccion, TheBandSpansTheWindowAtInsertionAndKeepsItAfterAZoom)
{
    // The window as last drawn.
    estado.xminima = -20;
    estado.xmaxima = 40;
    acepta(elementos.formLineaHorizontal, {{"Text1", "12"}});
    ASSERT_EQ(modelo.numRestricciones(), 1);
    const RestriccionHorizontal& h = modelo.restricciones[0];
    EXPECT_FLOAT_EQ(h.y, 12);
    EXPECT_EQ(h.id, 1);
    EXPECT_EQ(h.indice, 1);
    ASSERT_EQ(modelo.numRectangulos(), 1);
    // A copy, so the checks after the zoom read the model again instead of r.
    const Rectangulo r = modelo.rectangulos[0];
    EXPECT_EQ(r.tipoElemento, TipoElemento::Restriccion);
    EXPECT_FLOAT_EQ(r.xMin, -20);
    EXPECT_FLOAT_EQ(r.xMax, 40);
    // The band is half a metre thick, centred on the line: 12 - 0,25 and 12 + 0,25.
    EXPECT_FLOAT_EQ(r.yMin, 11.75f);
    EXPECT_FLOAT_EQ(r.yMax, 12.25f);
    EXPECT_EQ(r.id, 1);
    // The insertion redrew: the band below the line is forbidden area.
    EXPECT_EQ(lienzo.punto(dibujo.xCanvas(7), dibujo.yCanvas(6)), colores::kProhibido);

    estado.zoom = 2;
    dibujo.dibujaTodo();
    // Proves that the zoom did move the window; otherwise the two checks below would pass without
    // showing anything.
    EXPECT_NE(estado.xminima, -20);
    EXPECT_FLOAT_EQ(modelo.rectangulos[0].xMin, -20);
    EXPECT_FLOAT_EQ(modelo.rectangulos[0].xMax, 40);
}

TEST_F(Restriccion, OnlyARestrictionAboveTheWindowRaisesItsTop)
{
    struct Caso {
        const char* y;
        float ymaxima;
    };
    // With the profile's top at 30, a line at 40 lifts the window to 40 + 3 = 43, while one at 25
    // already fits and leaves it at 30.
    for (const Caso& c : {Caso{"40", 43}, Caso{"25", 30}}) {
        SCOPED_TRACE(c.y);
        modelo.reset();
        estado.ymaxorig = 30;
        acepta(elementos.formLineaHorizontal, {{"Text1", c.y}});
        ASSERT_EQ(modelo.numRestricciones(), 1);
        dibujo.ajustaVentana();
        EXPECT_FLOAT_EQ(estado.ymaxima, c.ymaxima);
    }
}
