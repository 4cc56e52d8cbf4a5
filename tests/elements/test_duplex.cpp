/*
 * Drives the horizontal and vertical duplex dialogs through their validation and checks the phase
 * and bounding rectangle that an accepted dialog leaves in the model. Both dialogs are fed one
 * table of cases, built per dialog from the few texts that differ between them. The insertion
 * tests fill the boxes by name, accept, and then read back the model's duplex and rectangle
 * arrays. Those arrays are shared by both orientations and keep growing until the model is reset,
 * so ids and indices depend on what was inserted before.
 */
#include "entorno_elementos.h"

using namespace zk;
using namespace zk::prueba;

namespace {
class Duplex : public EntornoDialogos {};

// The two dialogs share their chain; the English wording and one Spanish text differ.
struct Textos {
    // All four fields are plain strings filled by position, so two swapped texts still compile and
    // show up just as a failed message comparison.
    const char* blancoEn;
    const char* numericoEs;
    const char* numericoEn;
    const char* diametrosEn;
};

// Copying the pointers out of a temporary Textos is fine because the callers pass string literals,
// which outlive it.
std::vector<CasoAceptar> casosDuplex(const Textos& t)
{
    const char* blanco = "Atención. No puede dejar en blanco ninguna casilla";
    const char* punto = "Utilize ',' como separador decimal";
    const char* puntoEn = "Please use ',' as decimal separator";
    const char* diametros = "Atención. Los diámetros no pueden ser negativos.";
    const Icono i = Icono::Informacion;
    // Null messages mean the dialog accepts. Cases with two bad boxes pin the order of the checks:
    // "abc" in Text6 with an empty Text2 gives the blank message, and "1.5" in Text1 with "a" in
    // Text2 gives the numeric one. "-1.5" as a diameter breaks two rules and must get the decimal
    // point message, which places that test before the sign test.
    return {
        {"defaults pass", {}, nullptr, nullptr},
        {"blank X", {{"Text1", ""}}, blanco, t.blancoEn},
        {"blank d2", {{"Text5", ""}}, blanco, t.blancoEn},
        {"an empty current is left to the numeric test", {{"Text6", ""}}, t.numericoEs, t.numericoEn},
        {"an empty phase angle too", {{"Text8", ""}}, t.numericoEs, t.numericoEn},
        {"blank before numeric", {{"Text6", "abc"}, {"Text2", ""}}, blanco, t.blancoEn},
        {"not a number", {{"Text2", "x"}}, t.numericoEs, t.numericoEn},
        {"point after the numeric test", {{"Text3", "0.4"}}, punto, puntoEn, i, i},
        {"numeric before point", {{"Text1", "1.5"}, {"Text2", "a"}}, t.numericoEs, t.numericoEn},
        {"point before the diameter test", {{"Text4", "-1.5"}}, punto, puntoEn, i, i},
        {"negative d2", {{"Text5", "-1"}}, diametros, t.diametrosEn},
        {"negative d1", {{"Text4", "-0,5"}}, diametros, t.diametrosEn},
        {"zero diameters pass", {{"Text4", "0"}, {"Text5", "0"}}, nullptr, nullptr},
        {"underground passes: no height test", {{"Text2", "-5"}}, nullptr, nullptr},
        {"negative spacing passes", {{"Text3", "-0,4"}}, nullptr, nullptr},
        {"negative current and angle pass", {{"Text6", "-500"}, {"Text8", "-120"}}, nullptr, nullptr},
    };
}

} // namespace

TEST_F(Duplex, HorizontalValidationChain)
{
    compruebaCadena(elementos.form2condhoriz,
                    casosDuplex({"Please fill in all required fields.", "Hay números con formato incorrecto",
                                 "There are invalid numbers", "Diameters must be non-negative."}));
}

TEST_F(Duplex, VerticalValidationChain)
{
    compruebaCadena(elementos.form2condvert,
                    casosDuplex({"Fill in all required fields.", "Ha introducido cantidades no válidas",
                                 "There are invalid numbers.", "Diameters cannot be negative"}));
}

TEST_F(Duplex, InsertionFillsTheRecordAndItsRectangle)
{
    struct Caso {
        const char* nombre;
        bool vertical;
        const char* separacion;
        Limites esperado;
    };
    // Each conductor takes 0,25 m to every side whatever its diameter. With the first at (10, 15)
    // and 0,4 of spacing, the vertical second one sits at y 15,4, so yMax is 15,65; with -0,4 it
    // sits at 14,6 and yMin becomes 14,35. The horizontal cases do the same in x.
    const Caso casos[] = {
        {"vertical", true, "0,4", {9.75f, 14.75f, 10.25f, 15.65f}},
        {"horizontal", false, "0,4", {9.75f, 14.75f, 10.65f, 15.25f}},
        // A negative spacing is accepted; the rectangle must still enclose both conductors.
        {"vertical, negative spacing", true, "-0,4", {9.75f, 14.35f, 10.25f, 15.25f}},
        {"horizontal, negative spacing", false, "-0,4", {9.35f, 14.75f, 10.25f, 15.25f}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        // Without the reset the second case would find two phases, and its id and index would no
        // longer be 1.
        modelo.reset();
        const std::vector<std::pair<const char*, const char*>> cajas = {
            {"Text1", "10"},  {"Text2", "15"},  {"Text3", c.separacion}, {"Text4", "3"},
            {"Text5", "1,5"}, {"Text6", "300"}, {"Text8", "120"}};
        const auto linea2 = [](DialogoElemento& d) { seleccionaOpcion(d.Option2); };
        if (c.vertical)
            EXPECT_FALSE(acepta<Form2condvert>(elementos.form2condvert, cajas, linea2));
        else
            EXPECT_FALSE(acepta<Form2condhoriz>(elementos.form2condhoriz, cajas, linea2));
        ASSERT_EQ(modelo.numDuplex(), 1);
        const FaseDuplex& f = modelo.duplex[0];
        EXPECT_EQ(f.tipoElemento, c.vertical ? TipoElemento::DuplexVert : TipoElemento::DuplexHoriz);
        EXPECT_EQ(f.id, 1);
        EXPECT_EQ(f.indice, 1);
        EXPECT_FLOAT_EQ(f.x, 10);
        EXPECT_FLOAT_EQ(f.y, 15);
        // The expected sign comes from the first character typed, so the stored spacing must stay
        // signed and not become a size.
        EXPECT_FLOAT_EQ(f.separacion, c.separacion[0] == '-' ? -0.4f : 0.4f);
        EXPECT_FLOAT_EQ(f.diametro1, 3);
        EXPECT_FLOAT_EQ(f.diametro2, 1.5f);
        EXPECT_FLOAT_EQ(f.intensidad, 300);
        EXPECT_FLOAT_EQ(f.fase, 120);
        EXPECT_EQ(f.linea, 2);
        ASSERT_EQ(modelo.numRectangulos(), 1);
        const Rectangulo& r = modelo.rectangulos[0];
        EXPECT_EQ(r.tipoElemento, f.tipoElemento);
        EXPECT_FLOAT_EQ(r.xMin, c.esperado.xMin);
        EXPECT_FLOAT_EQ(r.yMin, c.esperado.yMin);
        EXPECT_FLOAT_EQ(r.xMax, c.esperado.xMax);
        EXPECT_FLOAT_EQ(r.yMax, c.esperado.yMax);
        EXPECT_EQ(r.id, 1);
        EXPECT_EQ(r.indice, 1);
        EXPECT_FALSE(r.solapado);
        compruebaContiene(f, r);
    }
}

TEST_F(Duplex, BothOrientationsShareTheArrayInInsertionOrder)
{
    acepta<Form2condvert>(elementos.form2condvert, {});
    // The second phase comes from the other dialog and still gets id 2 and index 2, since the
    // numbering does not restart per orientation.
    acepta<Form2condhoriz>(elementos.form2condhoriz, {{"Text1", "-20"}});
    ASSERT_EQ(modelo.numDuplex(), 2);
    EXPECT_EQ(modelo.duplex[0].tipoElemento, TipoElemento::DuplexVert);
    EXPECT_EQ(modelo.duplex[1].tipoElemento, TipoElemento::DuplexHoriz);
    EXPECT_EQ(modelo.duplex[1].indice, 2);
    EXPECT_EQ(modelo.duplex[1].id, 2);
    EXPECT_EQ(modelo.duplex[0].linea, 1);
    ASSERT_EQ(modelo.numRectangulos(), 2);
    EXPECT_EQ(modelo.rectangulos[1].indice, 2);
    EXPECT_EQ(modelo.rectangulos[1].tipoElemento, TipoElemento::DuplexHoriz);
}

TEST_F(Duplex, AHorizontalDuplexBeyondTheWindowMovesItWithoutMargin)
{
    // Right conductor at 27 + 2 with d2 = 4: the bound goes to exactly 31.
    acepta<Form2condhoriz>(elementos.form2condhoriz,
                           {{"Text1", "27"}, {"Text3", "2"}, {"Text4", "1"}, {"Text5", "4"}});
    ASSERT_EQ(modelo.numDuplex(), 1);
    // The right edge is 29 + 4/2 = 31, with nothing added, while the left and top limits are not
    // reached by this phase.
    dibujo.ajustaVentana();
    EXPECT_FLOAT_EQ(estado.xmaxima, 31);
    EXPECT_FLOAT_EQ(estado.xminima, -30);
    EXPECT_FLOAT_EQ(estado.ymaxima, 40);
}
