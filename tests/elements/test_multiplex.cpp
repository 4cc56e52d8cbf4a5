/*
 * Checks the two triplex dialogs and the quadruplex one: the order of their validation, the
 * warning for low phases, and the phase and rectangle they store. The triplex dialogs share a case
 * table that takes the name of the first diameter box and the English texts, while the quadruplex
 * has its own table because it tests in another order. Unlike the simplex dialog, these accept a
 * phase below the minimum height after a message. The insertion tests then compare every stored
 * value with the box it came from.
 */
#include "entorno_elementos.h"

using namespace zk;
using namespace zk::prueba;

namespace {
class Multiplex : public EntornoDialogos {};

// The Spanish texts are the same in all three dialogs, which is why they are constants here while
// the English ones are passed in or written per dialog.
const char* kBlanco = "Atención. No puede dejar en blanco ninguna casilla";
const char* kNumerico = "Hay números con formato incorrecto";
const char* kPunto = "Utilize ',' como separador decimal";
const char* kDiametros = "Atención. Los diámetros no pueden ser negativos.";
const char* kDh = "Atención. d y h deben ser positivos";
const char* kSubterranea = "Atención. La fase no puede estar bajo tierra";
const char* kAltura = "Atención. La fase no respeta la distancia mínima al suelo";
constexpr Icono kInfo = Icono::Informacion;
constexpr Icono kExcl = Icono::Exclamacion;

// Filled by position with six strings of one type, so the order of the fields must match the lists
// in the tests. The wording differs between dialogs in details as small as a final full stop.
struct Ingles {
    const char* blanco;
    const char* punto;
    const char* diametros;
    const char* dh;
    const char* subterranea;
    const char* altura;
};

// `d1` is the first diameter box: `text5` on Form3cond1, `Text5` on Form3cond2.
std::vector<CasoAceptar> casosTriplex(const char* d1, const Ingles& en)
{
    // Kept out of Ingles because both triplex dialogs use the same English text for it.
    const char* num = "There are invalid numbers";
    // The order fixed here is blank, number, decimal point, diameters, d and h, underground, and
    // last the minimum height. "-1.5" in Text6 is both negative and written with a point, and the
    // point wins. A single space is not blank, so it falls to the number test. The final true
    // marks a case that shows its message and is still accepted. Height 0 is such a case: it is
    // not underground, yet it lies below the minimum of 7.
    return {
        {"defaults pass", {}, nullptr, nullptr},
        {"blank current: all nine boxes are tested", {{"Text8", ""}}, kBlanco, en.blanco},
        {"blank first diameter", {{d1, ""}}, kBlanco, en.blanco},
        {"blank before numeric", {{"Text9", "x"}, {"Text1", ""}}, kBlanco, en.blanco},
        {"not a number", {{"Text9", "x"}}, kNumerico, num},
        {"a single blank is not a number", {{"Text1", " "}}, kNumerico, num},
        {"point", {{"Text3", "0.4"}}, kPunto, en.punto, kInfo, kInfo},
        {"numeric before point", {{"Text3", "0.4"}, {"Text4", "h"}}, kNumerico, num},
        {"point before the diameters", {{"Text6", "-1.5"}}, kPunto, en.punto, kInfo, kInfo},
        {"negative first diameter", {{d1, "-1"}}, kDiametros, en.diametros},
        {"negative d3", {{"Text7", "-1"}}, kDiametros, en.diametros},
        {"diameters before d and h", {{"Text3", "-1"}, {"Text6", "-1"}}, kDiametros, en.diametros},
        {"negative h", {{"Text4", "-0,1"}}, kDh, en.dh},
        {"negative d", {{"Text3", "-0,1"}}, kDh, en.dh},
        {"zero d, h and diameters pass", {{"Text3", "0"}, {"Text4", "0"}, {d1, "0"}}, nullptr, nullptr},
        {"underground before the warning", {{"Text2", "-2"}}, kSubterranea, en.subterranea},
        {"below the minimum only warns", {{"Text2", "5"}}, kAltura, en.altura, kInfo, kInfo, true},
        {"ground level passes the underground test and warns", {{"Text2", "0"}}, kAltura, en.altura, kInfo, kInfo,
         true},
        {"the minimum itself passes", {{"Text2", "7"}}, nullptr, nullptr},
        {"X, current and angle have no range", {{"Text1", "-40"}, {"Text8", "-1"}, {"Text9", "-400"}}, nullptr,
         nullptr},
    };
}

} // namespace

TEST_F(Multiplex, TriplexTypeIValidationChain)
{
    compruebaCadena(elementos.form3cond1,
                    casosTriplex("text5", {"Please fill in all required fields.", "Please use ',' as decimal separator",
                                           "Diameters cannot be negative", "d and h must be positive",
                                           "The phase cannot be underground",
                                           "The phase is below minimum distance to ground"}));
}

TEST_F(Multiplex, TriplexTypeIIValidationChain)
{
    // The same cases as type I, with the capitalised box name and this dialog's own English texts.
    compruebaCadena(elementos.form3cond2,
                    casosTriplex("Text5", {"Please fill in all required fields.", "Please use ',' as decimal separador",
                                           "Diameters cannot be negative.", "d and h must be positive.",
                                           "Phase cannot be placed underground",
                                           "Phase is below minimum height to ground"}));
}

TEST_F(Multiplex, QuadruplexValidationChainRunsTheChecksInItsOwnOrder)
{
    const char* blanco = "Please fill in all required fields";
    const char* num = "There are invalid numbers";
    const char* punto = "Please use ',' as decimal separador";
    const char* diam = "Diameters cannot be negative";
    const char* dh = "d and h must be positive.";
    const char* sub = "Phase cannot be placed underground";
    const char* alt = "Phase is below minimum height above ground";
    // The decimal point test stands between the underground test and the warning. So "-1.5" as a
    // diameter gets the diameters message here, where the triplex dialogs answer with the point
    // message, and a height of 5 together with a current of "1.5" gets the point message and no
    // warning. The blank test leaves out the current and the angle, so an empty Text9 or Text13 is
    // reported as a wrong number.
    compruebaCadena(elementos.form4cond,
                    {
                        {"defaults pass", {}, nullptr, nullptr},
                        {"blank d4", {{"Text8", ""}}, kBlanco, blanco},
                        {"blank first diameter", {{"text5", ""}}, kBlanco, blanco},
                        {"an empty current is left to the numeric test", {{"Text9", ""}}, kNumerico, num},
                        {"an empty phase angle too", {{"Text13", ""}}, kNumerico, num},
                        {"not a number", {{"text5", "abc"}}, kNumerico, num},
                        {"negative d4", {{"Text8", "-1"}}, kDiametros, diam},
                        {"negative h", {{"Text4", "-1"}}, kDh, dh},
                        {"underground", {{"Text2", "-2"}}, kSubterranea, sub},
                        {"point", {{"Text1", "1.5"}}, kPunto, punto, kInfo, kInfo},
                        // The point test comes after the sign tests here.
                        {"a negative diameter with a point gets the diameters message", {{"Text6", "-1.5"}},
                         kDiametros, diam},
                        {"an underground height with a point gets the underground message", {{"Text2", "-1.5"}},
                         kSubterranea, sub},
                        {"point before the warning", {{"Text2", "5"}, {"Text9", "1.5"}}, kPunto, punto, kInfo, kInfo},
                        {"below the minimum warns, exclamation in English", {{"Text2", "5"}}, kAltura, alt, kInfo,
                         kExcl, true},
                        {"zero d and h pass", {{"Text3", "0"}, {"Text4", "0"}}, nullptr, nullptr},
                        {"the minimum itself passes", {{"Text2", "7"}}, nullptr, nullptr},
                    });
}

TEST_F(Multiplex, TheWarningFollowsTheProfileMinimumNotTheSimplexBound)
{
    // Raised to 12 so that the profile's value can be told apart from the simplex limit of 7:
    // heights of 10 and 11,99 would raise no warning if the dialogs compared with 7.
    estado.distanciaMinimaAlSuelo = 12;
    const QString aviso = QString::fromUtf8(kAltura);
    mensajes.espera(aviso, Respuesta::Aceptar, kInfo);
    acepta(elementos.form3cond1, {{"Text2", "10"}});
    mensajes.espera(aviso, Respuesta::Aceptar, kInfo);
    acepta(elementos.form3cond2, {{"Text2", "11,99"}});
    mensajes.espera(aviso, Respuesta::Aceptar, kInfo);
    acepta(elementos.form4cond, {{"Text2", "3"}});
    // No message is queued for this one, since a height equal to the minimum passes.
    acepta(elementos.form4cond, {{"Text2", "12"}});
    // Two of each kind, so the three phases that were warned about have been inserted as well.
    EXPECT_EQ(modelo.numTriplex(), 2);
    EXPECT_EQ(modelo.numCuadruplex(), 2);
}

TEST_F(Multiplex, TriplexInsertionStoresTheTypeAndItsRectangle)
{
    struct Caso {
        bool tipoII;
        Limites esperado;
    };
    const Caso casos[] = {
        // d = 1,5 and h = 0,5 at (20, 16): type I spreads d/2 to each side, type II all of d to
        // the right.
        {false, {19, 15.75f, 21, 16.75f}},
        {true, {19.75f, 15.75f, 21.75f, 16.75f}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.tipoII ? "type II" : "type I");
        // Each case expects one phase with id 1, so the model has to start empty.
        modelo.reset();
        const std::vector<std::pair<const char*, const char*>> cajas = {
            {"Text1", "20"}, {"Text2", "16"}, {"Text3", "1,5"}, {"Text4", "0,5"}, {c.tipoII ? "Text5" : "text5", "1"},
            {"Text6", "2"},  {"Text7", "3"},  {"Text8", "400"}, {"Text9", "240"}};
        const auto linea2 = [](DialogoElemento& d) { seleccionaOpcion(d.Option2); };
        if (c.tipoII)
            EXPECT_FALSE(acepta<Form3cond2>(elementos.form3cond2, cajas, linea2));
        else
            EXPECT_FALSE(acepta<Form3cond1>(elementos.form3cond1, cajas, linea2));
        ASSERT_EQ(modelo.numTriplex(), 1);
        const FaseTriplex& f = modelo.triplex[0];
        EXPECT_EQ(f.tipoII, c.tipoII);
        EXPECT_EQ(f.id, 1);
        EXPECT_EQ(f.indice, 1);
        EXPECT_FLOAT_EQ(f.x, 20);
        EXPECT_FLOAT_EQ(f.y, 16);
        EXPECT_FLOAT_EQ(f.separacion, 1.5f);
        EXPECT_FLOAT_EQ(f.altura, 0.5f);
        EXPECT_FLOAT_EQ(f.diametro1, 1);
        EXPECT_FLOAT_EQ(f.diametro2, 2);
        EXPECT_FLOAT_EQ(f.diametro3, 3);
        EXPECT_FLOAT_EQ(f.intensidad, 400);
        EXPECT_FLOAT_EQ(f.fase, 240);
        EXPECT_EQ(f.linea, 2);
        ASSERT_EQ(modelo.numRectangulos(), 1);
        const Rectangulo& r = modelo.rectangulos[0];
        // Both types are stored under the same element type, unlike the two duplex orientations,
        // so tipoII is what tells them apart.
        EXPECT_EQ(r.tipoElemento, TipoElemento::Triplex);
        EXPECT_FLOAT_EQ(r.xMin, c.esperado.xMin);
        EXPECT_FLOAT_EQ(r.yMin, c.esperado.yMin);
        EXPECT_FLOAT_EQ(r.xMax, c.esperado.xMax);
        EXPECT_FLOAT_EQ(r.yMax, c.esperado.yMax);
        EXPECT_EQ(r.id, 1);
        compruebaContiene(f, r);
    }
}

TEST_F(Multiplex, QuadruplexInsertionReadsItsOddlyNamedBoxes)
{
    // Every box gets a different value, so reading the wrong one cannot go unnoticed. The names do
    // not run on evenly: the first diameter is text5, the current is Text9 and the phase angle is
    // Text13.
    acepta(elementos.form4cond, {{"Text1", "5"},
                                 {"Text2", "12"},
                                 {"Text3", "2,5"},
                                 {"Text4", "1,5"},
                                 {"text5", "1"},
                                 {"Text6", "2"},
                                 {"Text7", "3"},
                                 {"Text8", "4"},
                                 {"Text9", "700"},
                                 {"Text13", "-120"}});
    ASSERT_EQ(modelo.numCuadruplex(), 1);
    const FaseCuadruplex& f = modelo.cuadruplex[0];
    EXPECT_FLOAT_EQ(f.x, 5);
    EXPECT_FLOAT_EQ(f.y, 12);
    EXPECT_FLOAT_EQ(f.separacion, 2.5f);
    EXPECT_FLOAT_EQ(f.altura, 1.5f);
    EXPECT_FLOAT_EQ(f.diametro1, 1);
    EXPECT_FLOAT_EQ(f.diametro2, 2);
    EXPECT_FLOAT_EQ(f.diametro3, 3);
    EXPECT_FLOAT_EQ(f.diametro4, 4);
    EXPECT_FLOAT_EQ(f.intensidad, 700);
    EXPECT_FLOAT_EQ(f.fase, -120);
    EXPECT_EQ(f.linea, 1);
    ASSERT_EQ(modelo.numRectangulos(), 1);
    const Rectangulo& r = modelo.rectangulos[0];
    EXPECT_EQ(r.tipoElemento, TipoElemento::Cuadruplex);
    // From the first corner (5, 12), the spacing of 2,5 and the height of 1,5 extend to the right
    // and upwards, with 0,25 m added on all sides: xMax is 5 + 2,5 + 0,25 = 7,75 and yMax is 12 +
    // 1,5 + 0,25 = 13,75.
    EXPECT_FLOAT_EQ(r.xMin, 4.75f);
    EXPECT_FLOAT_EQ(r.yMin, 11.75f);
    EXPECT_FLOAT_EQ(r.xMax, 7.75f);
    EXPECT_FLOAT_EQ(r.yMax, 13.75f);
    compruebaContiene(f, r);
}

TEST_F(Multiplex, EditModeWarnsThenOnlyHides)
{
    Form3cond1& d = *elementos.form3cond1;
    d.Editando->setText(QStringLiteral("SI"));
    d.Text2->setText(QStringLiteral("5"));
    d.show();
    // A height of 5 is below the minimum, but the message is a warning in edit mode too, so the
    // same click goes on to hide the dialog. It stays loaded and no phase is added.
    mensajes.espera(QString::fromUtf8(kAltura), Respuesta::Aceptar, kInfo);
    d.Command1->click();
    EXPECT_FALSE(d.isVisible());
    EXPECT_TRUE(elementos.form3cond1.cargada());
    EXPECT_EQ(modelo.numTriplex(), 0);
}
