/*
 * Checks how the text boxes of the passive and active loop dialogs become Lazo records in the
 * model, and how those loops then appear on the canvas. Most tests go through one helper that
 * loads a dialog, gives it a default filling, overwrites the boxes named by the case and calls the
 * insertion directly. Table-driven suites cover the stored texts, the refusals and the placement
 * warnings, with expected messages queued before the call that raises them. A last group starts at
 * the manual design command or at the loop selector and lets handlers answer each modal dialog in
 * turn, so that the chain between dialogs is tested too.
 */
#include "entorno_formlazos.h"
#include "loops/insercion_lazos.h"

#include <array>
#include <cmath>
#include <string>

using namespace zk;
using namespace zk::prueba;

namespace {


// Sets only position and diameter; the other fields keep the defaults of FaseSimplex. The tests
// use it to consume an id or to put an obstacle on the canvas.
FaseSimplex simplex(float x, float y, float diametro)
{
    FaseSimplex f;
    f.x = x;
    f.y = y;
    f.diametro = diametro;
    return f;
}

class Insercion : public EntornoFormLazos {
protected:
    // Fills a freshly loaded dialog and inserts what it reads, without the Aceptar chain.
    void inserta(bool esActivo, int n, const Cambios& cambios, bool factores = false)
    {
        FormLazo& d = dialogo(esActivo, n);
        // The cast holds only for the passive dialog, so factores must stay false whenever
        // esActivo is true.
        if (factores) seleccionaOpcion(static_cast<FormLazoPasivo&>(d).Option2);
        completa(d);
        // The changes come after the default filling, so a case lists only the boxes that differ
        // from it.
        aplica(d, cambios);
        // The argument says whether the loop is passive, the opposite of esActivo.
        v.insertaDesdeDialogo(!esActivo);
        // The insertion must leave the dialog unloaded, and the refusal tests pass through here as
        // well, so this holds for refused loops too. Do not use d after this point.
        EXPECT_FALSE(cargado(esActivo));
    }
};

// Ids come from one counter for loops and simplex phases, while indice counts loops alone. The
// first phase takes id 1, the loops take 2, 3 and 4 with indice 1, 2 and 3, and the last phase
// takes 5.
TEST_F(Insercion, LosIdsSeCompartenConLosElementosYIndiceEsLaPosicion)
{
    ASSERT_TRUE(modelo.inserta(simplex(25, 2, 0.5f)));
    inserta(false, 2, {});
    inserta(true, 3, {});
    // These are the Y boxes of the passive dialog, so all four conductors of this loop stand at
    // height 5 instead of the default heights.
    inserta(false, 4, {{"Text2", "5"}, {"Text4", "5"}, {"Text6", "5"}, {"Text8", "5"}});
    ASSERT_TRUE(modelo.inserta(simplex(-25, 2, 0.5f)));
    ASSERT_EQ(modelo.numLazos(), 3);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(modelo.lazos[std::size_t(i)].indice, i + 1);
        EXPECT_EQ(modelo.lazos[std::size_t(i)].id, i + 2);
        EXPECT_FALSE(modelo.lazos[std::size_t(i)].considerado);
        EXPECT_FALSE(modelo.lazos[std::size_t(i)].optimizado);
    }
    EXPECT_EQ(modelo.simplex[1].id, 5);
    EXPECT_EQ(modelo.ultimoId, 5);
    EXPECT_EQ(modelo.numRectangulos(), 2); // loops have no occupancy rectangle
}

// One row: which dialog to open and with how many conductors, the boxes to overwrite, whether
// compensation is given as factors, and the checks that belong to this row alone.
struct CasoRegistro {
    const char* nombre;
    bool activo;
    int n;
    Cambios cambios;
    bool factores;
    std::function<void(const Lazo&)> comprueba;
};

class RegistroLazo : public Insercion, public ::testing::WithParamInterface<CasoRegistro> {};

// The checks before comprueba are shared by all rows and expect the values of the default filling.
// A row that overwrites the resistance, the conductor cost or a pole box would break them, so test
// such changes elsewhere.
TEST_P(RegistroLazo, GuardaLosTextosComoDice)
{
    const CasoRegistro& c = GetParam();
    inserta(c.activo, c.n, c.cambios, c.factores);
    ASSERT_EQ(modelo.numLazos(), 1);
    const Lazo& l = modelo.lazos[0];
    EXPECT_EQ(l.pasivo, !c.activo);
    EXPECT_EQ(l.numConductores, c.n);
    EXPECT_EQ(l.resistencia, QStringLiteral("0,1962"));
    EXPECT_EQ(l.rgm, QStringLiteral("0,00723"));
    EXPECT_EQ(l.costeConductor, QStringLiteral("2400"));
    EXPECT_EQ(l.nombrePoste, QStringLiteral("HV-630"));
    EXPECT_EQ(l.alturaPoste, QStringLiteral("12"));
    EXPECT_EQ(l.costePoste, QStringLiteral("1100"));
    // Coordinates of conductors the loop does not have must be stored empty, not as "N/A" or zero.
    if (c.n == 2) {
        for (const QString* t : {&l.x3, &l.y3, &l.x4, &l.y4}) EXPECT_EQ(*t, QString());
    } else if (c.n == 3) {
        EXPECT_EQ(l.x4, QString());
        EXPECT_EQ(l.y4, QString());
    }
    c.comprueba(l);
}

const QString kV; // empty

// Texts use a decimal comma. Coordinates, currents and phases are stored as normalised text,
// compensations and the suggestion point as floats, and the length, the conductor name and the
// suggestions exactly as typed.
const CasoRegistro kRegistros[] = {
    {"pasivo_2_reactancias", false, 2,
     {{"Text1", "-12,50"}, {"Text2", " 5,50"}, {"Text9", "-3,5"}, {"Text18", "100,0"}, {"Text15", "LA-180  "}}, false,
     [](const Lazo& l) {
         // "-12,50" loses its trailing zero and " 5,50" both its leading space and its zero, which
         // shows that coordinates are parsed and written again rather than copied.
         EXPECT_EQ(l.x1, QStringLiteral("-12,5"));
         EXPECT_EQ(l.y1, QStringLiteral("5,5"));
         EXPECT_EQ(l.x2, QStringLiteral("12"));
         EXPECT_FLOAT_EQ(l.compensacion1, -3.5f);
         // With two conductors only the first compensation counts; the other two fields are zero.
         EXPECT_EQ(l.compensacion2, 0.0f);
         EXPECT_EQ(l.compensacion3, 0.0f);
         EXPECT_FALSE(l.compensacionPorFactor);
         EXPECT_EQ(l.longitud, QStringLiteral("100,0")); // as typed
         // The two trailing spaces must survive, because the name is not trimmed.
         EXPECT_EQ(l.nombreConductor, QStringLiteral("LA-180  "));
         // The current and suggestion texts belong to active loops, so a passive record leaves
         // them empty; an active one without a suggestion holds kNA instead.
         EXPECT_EQ(l.intensidad1, kV);
         EXPECT_EQ(l.intensidad1Sugerida, kV);
         EXPECT_EQ(l.intensidad2Sugerida, kV);
         EXPECT_EQ(l.xPunto, 0.0f);
     }},
    {"pasivo_3_factores_fc3_na", false, 3,
     {{"Text12", "0,25"}, {"Text13", "0,5"}, {"Text14", "N/A"}, {"Text5", "9"}, {"Text6", "3,0"}}, true,
     [](const Lazo& l) {
         EXPECT_TRUE(l.compensacionPorFactor);
         EXPECT_FLOAT_EQ(l.compensacion1, 0.25f);
         EXPECT_FLOAT_EQ(l.compensacion2, 0.5f);
         // "N/A" in a factor box is accepted and stored as zero, so the record alone cannot tell
         // it from a typed 0.
         EXPECT_EQ(l.compensacion3, 0.0f);
         EXPECT_EQ(l.x3, QStringLiteral("9"));
         EXPECT_EQ(l.y3, QStringLiteral("3"));
     }},
    {"pasivo_4_sin_segunda_compensacion", false, 4,
     {{"Text9", "2"}, {"Text10", "7"}, {"Text11", "3"}, {"Text7", "12,000"}, {"Text8", "7,50"}}, false,
     [](const Lazo& l) {
         EXPECT_FLOAT_EQ(l.compensacion1, 2);
         // Text10 holds "7", yet zero is stored: a loop of four conductors drops the second
         // compensation whatever its box says.
         EXPECT_EQ(l.compensacion2, 0.0f);
         EXPECT_FLOAT_EQ(l.compensacion3, 3);
         // The comma is a decimal mark and not a thousands separator, so "12,000" is twelve.
         EXPECT_EQ(l.x4, QStringLiteral("12"));
         EXPECT_EQ(l.y4, QStringLiteral("7,5"));
     }},
    {"activo_2_sin_sugerencias", true, 2,
     {{"Text2", ""}, {"Text19", ""}, {"Text3", "100,50"}, {"Text13", "-45,0"}, {"Text1", "2,5"}, {"Text4", ""}}, false,
     [](const Lazo& l) {
         EXPECT_EQ(l.intensidad1, QStringLiteral("100,5"));
         EXPECT_EQ(l.fase1, QStringLiteral("-45"));
         // With two conductors there is no second current, so both of its texts are empty.
         EXPECT_EQ(l.intensidad2, kV);
         EXPECT_EQ(l.fase2, kV);
         EXPECT_FLOAT_EQ(l.xPunto, 2.5f);
         // An emptied point box is not refused; it counts as zero.
         EXPECT_EQ(l.yPunto, 0.0f);
         // An emptied suggestion box is stored as kNA, not as an empty text.
         EXPECT_EQ(l.intensidad1Sugerida, kNA);
         EXPECT_EQ(l.intensidad2Sugerida, kNA);
         EXPECT_EQ(l.compensacion1, 0.0f);
         EXPECT_FALSE(l.compensacionPorFactor);
         EXPECT_EQ(l.x1, QStringLiteral("-12"));
         EXPECT_EQ(l.y2, QStringLiteral("25"));
     }},
    {"activo_3_segunda_corriente", true, 3, {{"Text14", "105,50"}, {"Text15", "-47,50"}, {"Text4", "1,5"}}, false,
     [](const Lazo& l) {
         // The first current and its phase come from the default filling. Only Text14 and Text15
         // were overwritten, so a mix-up between the two currents would show here.
         EXPECT_EQ(l.intensidad1, QStringLiteral("100"));
         EXPECT_EQ(l.fase1, QStringLiteral("-40"));
         EXPECT_EQ(l.intensidad2, QStringLiteral("105,5"));
         EXPECT_EQ(l.fase2, QStringLiteral("-47,5"));
         EXPECT_FLOAT_EQ(l.yPunto, 1.5f);
         EXPECT_EQ(l.intensidad1Sugerida, kNA); // the box's own "N/A"
         EXPECT_EQ(l.x3, QStringLiteral("12"));
         EXPECT_EQ(l.y3, QStringLiteral("25"));
     }},
    {"activo_4_con_sugerencia", true, 4, {{"Text2", "141,42 |_-44,9999"}, {"Text20", "350"}}, false,
     [](const Lazo& l) {
         // The suggestion is kept whole, with its separator and all its decimals; it is not read
         // as a number.
         EXPECT_EQ(l.intensidad1Sugerida, QStringLiteral("141,42 |_-44,9999"));
         EXPECT_EQ(l.intensidad1, QStringLiteral("75"));
         EXPECT_EQ(l.intensidad2, QStringLiteral("85"));
         EXPECT_EQ(l.x4, QStringLiteral("12"));
         EXPECT_EQ(l.longitud, QStringLiteral("350"));
     }},
};
// The row name becomes part of the test name, so it must be unique in the table and hold only
// letters, digits and underscores, as GoogleTest requires.
INSTANTIATE_TEST_SUITE_P(Casos, RegistroLazo, ::testing::ValuesIn(kRegistros),
                         [](const auto& info) { return std::string(info.param.nombre); });

// Which of the X3 and X4 boxes hold "N/A" decides the number of conductors.
struct CasoNA {
    const char* x3;
    const char* x4;
    int numConductores;
};

TEST_F(Insercion, ElNumeroDeConductoresSaleDeLasCasillasNA)
{
    // X3 is decisive. In the last row X4 has a number but X3 is "N/A", so the loop has two
    // conductors and the typed X4 is dropped.
    const CasoNA casos[] = {{"N/A", "N/A", 2}, {"5", "N/A", 3}, {"5", "-5", 4}, {"N/A", "-5", 2}};
    for (bool esActivo : {false, true}) {
        for (const CasoNA& c : casos) {
            SCOPED_TRACE(std::string(esActivo ? "activo " : "pasivo ") + c.x3 + " " + c.x4);
            const char* x3 = esActivo ? "Text9" : "Text5";
            const char* y3 = esActivo ? "Text10" : "Text6";
            const char* x4 = esActivo ? "Text11" : "Text7";
            const char* y4 = esActivo ? "Text12" : "Text8";
            // Gives Y the same "N/A" as its X, so that no case has a conductor with only one
            // coordinate.
            const auto y = [](const char* x, const char* y) { return std::string(x) == "N/A" ? "N/A" : y; };
            // Emptying the list does not touch the canvas. Without the redraw that follows, the
            // first conductors would land on the pixels of the previous loop and raise a placement
            // warning that the test does not expect.
            modelo.lazos.clear();
            dibujo.dibujaTodo(); // the active insertion reads the canvas as last drawn
            // The dialog is opened for four conductors in every case, so a smaller count in the
            // record can come only from the boxes.
            inserta(esActivo, 4, {{x3, c.x3}, {y3, y(c.x3, "3")}, {x4, c.x4}, {y4, y(c.x4, "6")}});
            ASSERT_EQ(modelo.numLazos(), 1);
            const Lazo& l = modelo.lazos[0];
            EXPECT_EQ(l.numConductores, c.numConductores);
            const int n = l.conductores();
            EXPECT_EQ(l.x3, n >= 3 ? QStringLiteral("5") : QString());
            EXPECT_EQ(l.y3, n >= 3 ? QStringLiteral("3") : QString());
            EXPECT_EQ(l.x4, n == 4 ? QStringLiteral("-5") : QString());
            EXPECT_EQ(l.y4, n == 4 ? QStringLiteral("6") : QString());
        }
    }
}

// One row: a single bad box in an otherwise valid dialog, and the full Spanish message, which must
// name that box and quote its text.
struct CasoRechazo {
    const char* nombre;
    bool activo;
    int n;
    Cambios cambios;
    const char* mensaje;
};

class RechazoInsercion : public Insercion, public ::testing::WithParamInterface<CasoRechazo> {};

// The project reader fills the boxes unchecked: what cannot be stored is refused whole.
TEST_P(RechazoInsercion, NoAnadeNadaYLoDice)
{
    const CasoRechazo& c = GetParam();
    // Kept to prove that a refused loop does not use up an id either.
    const auto ultimoId = modelo.ultimoId;
    mensajes.espera(QString::fromUtf8(c.mensaje), Respuesta::Aceptar, Icono::Critico);
    inserta(c.activo, c.n, c.cambios);
    EXPECT_EQ(modelo.numLazos(), 0);
    EXPECT_EQ(modelo.ultimoId, ultimoId);
}

// A decimal point makes a text invalid, as in "12.5". Boxes that need a positive value have their
// own message, and it also covers an empty box: "" is reported as not greater than 0 rather than
// as an invalid number.
INSTANTIATE_TEST_SUITE_P(
    Casos, RechazoInsercion,
    ::testing::Values(
        CasoRechazo{"pasivo_x2_texto", false, 2, {{"Text3", "doce"}},
                    "El lazo no se ha insertado: la casilla Text3 no contiene un número válido (\"doce\")."},
        CasoRechazo{"pasivo_y3_punto", false, 3, {{"Text6", "12.5"}},
                    "El lazo no se ha insertado: la casilla Text6 no contiene un número válido (\"12.5\")."},
        CasoRechazo{"pasivo_r_cero", false, 2, {{"Text16", "0"}},
                    "El lazo no se ha insertado: la casilla Text16 debe contener un número mayor que 0 (\"0\")."},
        CasoRechazo{"pasivo_compensacion", false, 3, {{"Text10", "x"}},
                    "El lazo no se ha insertado: la casilla Text10 no contiene un número válido (\"x\")."},
        CasoRechazo{"activo_i2", true, 3, {{"Text14", "mucha"}},
                    "El lazo no se ha insertado: la casilla Text14 no contiene un número válido (\"mucha\")."},
        CasoRechazo{"activo_rgm_vacio", true, 2, {{"Text18", ""}},
                    "El lazo no se ha insertado: la casilla Text18 debe contener un número mayor que 0 (\"\")."}),
    [](const auto& info) { return std::string(info.param.nombre); });

TEST_F(Insercion, ConElModeloLlenoNoAnadeNada)
{
    // The limit applies to the last id given out, not to the number of loops: the model has no
    // loops here and still refuses a new one.
    modelo.ultimoId = Modelo::kLimite;
    estado.idioma = QStringLiteral("Inglés");
    mensajes.espera(QStringLiteral("The design takes no more loops: the limit of 32767 has been reached."),
                    Respuesta::Aceptar, Icono::Critico);
    inserta(true, 2, {});
    EXPECT_EQ(modelo.numLazos(), 0);
}

// ---- Placement test of the active insertion -----------------------------------------------

constexpr const char* kAvisoInsercion = "El lazo que va a añadir está situado en una zona no permitida";
// Shown by the redraw, which looks at the loops already in the model, whereas the warning above is
// about the one being added.
constexpr const char* kAvisoPintor = "Hay lazos situados en zonas no permitidas";

// What stands in the model before the insertion: nothing, one simplex phase, or another loop.
enum class Escenario { Vacio, Simplex, OtroLazo };

struct CasoSitio {
    const char* nombre;
    bool activo;
    Escenario escenario;
    double x, y;         // conductor 1; conductor 2 stands at (8, 22)
    Color color;         // what the last redraw left there
    bool avisoInsercion; // the insertion's own warning
    bool avisoPintor;    // the painter's, during the redraw after it
};

class SitioLazo : public Insercion, public ::testing::WithParamInterface<CasoSitio> {};

TEST_P(SitioLazo, AvisaSiAlgunConductorNoEstaEnZonaLibre)
{
    const CasoSitio& c = GetParam();
    if (c.escenario == Escenario::Simplex) {
        // The table relies on this phase: its centre at (15, 15) is drawn as body, and (17.5, 15)
        // falls in the forbidden zone around it.
        ASSERT_TRUE(modelo.inserta(simplex(15, 15, 8)));
    }
    if (c.escenario == Escenario::OtroLazo) {
        // The field pasivo is left at its default, and the case expects the colour of a passive
        // loop at (-12, 25).
        Lazo l;
        l.numConductores = 2;
        l.x1 = QStringLiteral("-12");
        l.y1 = l.y2 = QStringLiteral("25");
        l.x2 = QStringLiteral("-5");
        ASSERT_TRUE(modelo.inserta(l));
    }
    // The placement test reads canvas colours, so the scene must be painted before the insertion.
    dibujo.dibujaTodo();
    // Conductor 2 must stand on free background; otherwise a warning could come from it and not
    // from the conductor under test.
    ASSERT_EQ(en(8, 22), colores::kFondo);
    ASSERT_EQ(en(c.x, c.y), c.color) << "the scene is not what the case expects";

    // The insertion's own warning comes first and the painter's follows during the redraw, so they
    // are queued in that order.
    if (c.avisoInsercion) mensajes.espera(QString::fromUtf8(kAvisoInsercion), Respuesta::Aceptar, Icono::Exclamacion);
    if (c.avisoPintor) mensajes.espera(QString::fromUtf8(kAvisoPintor), Respuesta::Aceptar, Icono::Exclamacion);
    // Turns 17.5 into "17,5". QString::number keeps six significant digits, so 1e7 reaches the box
    // as "1e+07", a form the insertion has to accept too.
    const auto texto = [](double v) { return QString::number(v).replace(QLatin1Char('.'), QLatin1Char(',')); };
    const int antes = modelo.numLazos();
    inserta(c.activo, 2,
            {{c.activo ? "Text5" : "Text1", texto(c.x).toUtf8().constData()},
             {c.activo ? "Text6" : "Text2", texto(c.y).toUtf8().constData()},
             {c.activo ? "Text7" : "Text3", "8"},
             {c.activo ? "Text8" : "Text4", "22"}});
    // The warning undoes nothing: the loop stays and is drawn.
    EXPECT_EQ(modelo.numLazos(), antes + 1);
    EXPECT_EQ(en(8, 22), c.activo ? colores::kLazoActivo : colores::kLazoPasivo);
}

// Axes count as free. Ground and points outside the window, which read as -1, make only the active
// insertion warn, while the forbidden zone, a body and another loop make the painter warn as well.
// The point at 1e7 must behave like the one just outside the window.
INSTANTIATE_TEST_SUITE_P(
    Casos, SitioLazo,
    ::testing::Values(CasoSitio{"fondo", true, Escenario::Vacio, -12, 25, colores::kFondo, false, false},
                      CasoSitio{"eje", true, Escenario::Vacio, 0, 15, colores::kEjes, false, false},
                      CasoSitio{"suelo", true, Escenario::Vacio, -12, -5, colores::kSuelo, true, false},
                      CasoSitio{"zona_prohibida", true, Escenario::Simplex, 17.5, 15, colores::kProhibido, true, true},
                      CasoSitio{"cuerpo", true, Escenario::Simplex, 15, 15, colores::kCuerpo, true, true},
                      CasoSitio{"otro_lazo", true, Escenario::OtroLazo, -12, 25, colores::kLazoPasivo, true, true},
                      CasoSitio{"fuera_de_la_ventana", true, Escenario::Vacio, -31, 10, -1, true, false},
                      CasoSitio{"muy_lejos", true, Escenario::Vacio, 1e7, 10, -1, true, false},
                      // The passive insertion tests nothing; the painter takes the ground as free.
                      CasoSitio{"pasivo_en_el_suelo", false, Escenario::Vacio, -12, -5, colores::kSuelo, false, false},
                      CasoSitio{"pasivo_en_zona_prohibida", false, Escenario::Simplex, 17.5, 15, colores::kProhibido,
                                false, true}),
    [](const auto& info) { return std::string(info.param.nombre); });

TEST_F(Insercion, AvisoDeSitioEnIngles)
{
    estado.idioma = QStringLiteral("Inglés");
    mensajes.espera(QStringLiteral("The loop you're about to add is placed in a forbidden area"), Respuesta::Aceptar,
                    Icono::Exclamacion);
    // Text10 is Y3 in the active dialog, so the conductor below ground is the third one: the test
    // looks beyond the first two. The painter stays silent about ground, hence a single message.
    inserta(true, 3, {{"Text10", "-2"}});
    EXPECT_EQ(modelo.numLazos(), 1);
}

// ---- The whole manual road ----------------------------------------------------------------

// What the user types on the road: each conductor, current, angle and compensation its own
// value, so that one taken for another shows in the loop, its record and its drawing.
struct PuntoTecleado {
    const char* x;
    const char* y;
};
// Indexed by the number of conductors minus two. Points beyond that number are null pointers and
// must not be read.
const std::array<PuntoTecleado, 4> kPuntosCamino[3] = {
    {{{"-9", "4"}, {"7", "15"}}},
    {{{"-14", "6"}, {"-3", "18"}, {"11", "8"}}},
    {{{"-16", "5"}, {"-6", "20"}, {"8", "11"}, {"17", "3"}}},
};
// I1, phase 1, I2, phase 2; the 2-conductor loop has no second current.
const std::array<const char*, 4> kCorrientesCamino[3] = {
    {"80", "-30", nullptr, nullptr},
    {"120", "-35", "65", "-70"},
    {"90", "-25", "110", "-55"},
};

// The active rows give only the first three fields, so the defaults stand for no factors, no typed
// compensations and zeros in the record.
struct CasoCamino {
    const char* nombre;
    bool activo;
    int n;
    bool factores = false;
    std::array<const char*, 3> compensaciones = {}; // typed into Xc1..Xc3 or Fc1..Fc3; nullptr: left "N/A"
    std::array<float, 3> guardadas = {};            // compensacion1..3 of the record
};

class CaminoManual : public EntornoFormLazos, public ::testing::WithParamInterface<CasoCamino> {};

// Every handler is registered before the command runs. Each one fills its dialog and accepts it,
// which opens the next, so the whole road takes place inside the single call to disenoManual.
TEST_P(CaminoManual, DesdeElBotonHastaElLazoInsertado)
{
    const CasoCamino& c = GetParam();
    const auto& puntos = kPuntosCamino[c.n - 2];
    const auto& corrientes = kCorrientesCamino[c.n - 2];
    // Starts from false so that the later check proves that the command sets it.
    estado.manual = false;
    modales.cuando<SelConductor>([&](SelConductor& w) {
        pulsa(w, 2); // LA-180
        w.Command1->click();
    });
    modales.cuando<SelPoste>([&](SelPoste& w) {
        pulsa(w, 2); // C-3000
        w.Command1->click();
    });
    modales.cuando<SelLazo>([&](SelLazo& w) {
        if (c.activo) seleccionaOpcion(w.Option4);
        seleccionaOpcion(c.n == 2 ? w.Option1 : c.n == 3 ? w.Option2 : w.Option3);
        w.Command1->click();
    });
    // Runs while the loop dialog is open, and first checks that the choices made in the earlier
    // dialogs have reached it. The two boxes are passed in because conductor and pole names sit in
    // differently numbered boxes in each dialog.
    const auto rellena = [&](FormLazo& d, DatosLazo& datos, QLineEdit* nombre, QLineEdit* torre) {
        EXPECT_TRUE(v.selLazo.cargada()); // behind the loop dialog
        EXPECT_EQ(datos.tipo, c.n);
        EXPECT_EQ(datos.conductor, kLa180);
        EXPECT_EQ(datos.poste, kC3000);
        EXPECT_EQ(d.conductores(), c.n);
        EXPECT_EQ(nombre->text(), QStringLiteral("LA-180"));
        EXPECT_EQ(torre->text(), QStringLiteral("C-3000"));
        // A failed ASSERT leaves only this lambda, and the remaining boxes are still typed. The
        // enabled check matters because setText also works on a disabled box, where a user could
        // not type.
        const auto teclea = [&](const char* caja, const char* texto) {
            QLineEdit* t = d.caja(QString::fromUtf8(caja));
            ASSERT_NE(t, nullptr) << caja;
            ASSERT_TRUE(t->isEnabled()) << caja;
            t->setText(QString::fromUtf8(texto));
        };
        // X1, Y1 … X4, Y4.
        const char* cajasPuntos[2][8] = {{"Text1", "Text2", "Text3", "Text4", "Text5", "Text6", "Text7", "Text8"},
                                         {"Text5", "Text6", "Text7", "Text8", "Text9", "Text10", "Text11", "Text12"}};
        for (int i = 0; i < c.n; ++i) {
            // The flag picks the row, 0 for passive and 1 for active. For the third conductor of
            // an active loop, i = 2 gives entries 4 and 5 of row 1, Text9 and Text10.
            teclea(cajasPuntos[c.activo][2 * i], puntos[std::size_t(i)].x);
            teclea(cajasPuntos[c.activo][2 * i + 1], puntos[std::size_t(i)].y);
        }
        if (c.activo) {
            const char* cajas[4] = {"Text3", "Text13", "Text14", "Text15"};
            // The null entries of the 2-conductor loop leave Text14 and Text15 untouched.
            for (std::size_t i = 0; i < 4; ++i)
                if (corrientes[i]) teclea(cajas[i], corrientes[i]);
            teclea("Text20", "275");
        } else {
            auto& p = static_cast<FormLazoPasivo&>(d);
            // The mode is chosen before typing, so that the enabled check in teclea sees the boxes
            // as they are in factor mode.
            if (c.factores) p.Option2->click();
            const std::array<const char*, 3> cajas =
                c.factores ? std::array{"Text12", "Text13", "Text14"} : std::array{"Text9", "Text10", "Text11"};
            for (std::size_t i = 0; i < 3; ++i)
                if (c.compensaciones[i]) teclea(cajas[i], c.compensaciones[i]);
            teclea("Text18", "275");
        }
        // The dialog's own definition names its accept button, so the same code serves both kinds.
        d.findChild<QPushButton*>(QString::fromUtf8(d.definicion().aceptar))->click();
    };
    // Only the dialog of the expected kind gets a handler.
    if (c.activo)
        modales.cuando<FormLazoActivo>([&](FormLazoActivo& d) { rellena(d, v.datosLazoActivo, d.Text16, d.Text22); });
    else
        modales.cuando<FormLazoPasivo>([&](FormLazoPasivo& d) { rellena(d, v.datosLazoPasivo, d.Text15, d.Text20); });

    v.disenoManual();

    EXPECT_TRUE(estado.manual);
    ASSERT_EQ(modelo.numLazos(), 1);
    const Lazo& l = modelo.lazos[0];
    EXPECT_EQ(l.pasivo, !c.activo);
    EXPECT_EQ(l.numConductores, c.n);
    EXPECT_EQ(l.nombreConductor, QStringLiteral("LA-180"));
    EXPECT_EQ(l.resistencia, QStringLiteral("0,1962"));
    EXPECT_EQ(l.rgm, QStringLiteral("0,00723"));
    EXPECT_EQ(l.costeConductor, QStringLiteral("2400"));
    EXPECT_EQ(l.nombrePoste, QStringLiteral("C-3000"));
    EXPECT_EQ(l.alturaPoste, QStringLiteral("18"));
    EXPECT_EQ(l.costePoste, QStringLiteral("3400"));
    EXPECT_EQ(l.longitud, QStringLiteral("275"));

    // Pointers to members let the loop below walk the four coordinate pairs by index.
    const QString Lazo::*xs[4] = {&Lazo::x1, &Lazo::x2, &Lazo::x3, &Lazo::x4};
    const QString Lazo::*ys[4] = {&Lazo::y1, &Lazo::y2, &Lazo::y3, &Lazo::y4};
    const Color color = c.activo ? colores::kLazoActivo : colores::kLazoPasivo;
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE("conductor " + std::to_string(i + 1));
        const bool tiene = i < c.n;
        // The typed coordinates have no spaces or trailing zeros, so normalising leaves them as
        // they are and the record must match them exactly.
        EXPECT_EQ(l.*xs[i], tiene ? QString::fromUtf8(puntos[std::size_t(i)].x) : QString());
        EXPECT_EQ(l.*ys[i], tiene ? QString::fromUtf8(puntos[std::size_t(i)].y) : QString());
        // Drawn where the user put it.
        if (tiene) {
            // std::stod does not follow the decimal comma of the dialogs, so the points in
            // kPuntosCamino have to stay whole numbers.
            EXPECT_EQ(en(std::stod(puntos[std::size_t(i)].x), std::stod(puntos[std::size_t(i)].y)), color);
        }
    }

    const auto texto = [](const char* t) { return t ? QString::fromUtf8(t) : QString(); };
    // The current table has values for each conductor count, but a passive loop must store none of
    // them, so empty texts are expected there.
    EXPECT_EQ(l.intensidad1, texto(c.activo ? corrientes[0] : nullptr));
    EXPECT_EQ(l.fase1, texto(c.activo ? corrientes[1] : nullptr));
    EXPECT_EQ(l.intensidad2, texto(c.activo ? corrientes[2] : nullptr));
    EXPECT_EQ(l.fase2, texto(c.activo ? corrientes[3] : nullptr));
    EXPECT_EQ(l.compensacionPorFactor, c.factores);
    EXPECT_FLOAT_EQ(l.compensacion1, c.guardadas[0]);
    EXPECT_FLOAT_EQ(l.compensacion2, c.guardadas[1]);
    EXPECT_FLOAT_EQ(l.compensacion3, c.guardadas[2]);

    // Accepting the last dialog must also unload the ones left open behind it.
    for (bool cargada : {v.selConductor.cargada(), v.selPoste.cargada(), v.selLazo.cargada(),
                         v.formLazoPasivo.cargada(), v.formLazoActivo.cargada()})
        EXPECT_FALSE(cargada);
}

// Where a compensation is not typed the record must hold zero: "0,2" alone gives 0.2, 0 and 0.
INSTANTIATE_TEST_SUITE_P(
    Casos, CaminoManual,
    ::testing::Values(CasoCamino{"pasivo_2", false, 2, false, {"6"}, {6, 0, 0}},
                      CasoCamino{"pasivo_3", false, 3, false, {"6", "-2,5", "4"}, {6, -2.5f, 4}},
                      // A 4-conductor loop has compensations 1 and 3.
                      CasoCamino{"pasivo_4", false, 4, false, {"6", nullptr, "4"}, {6, 0, 4}},
                      CasoCamino{"pasivo_2_factores", false, 2, true, {"0,2"}, {0.2f, 0, 0}},
                      CasoCamino{"pasivo_3_factores", false, 3, true, {"0,2", "0,45", "0,8"}, {0.2f, 0.45f, 0.8f}},
                      CasoCamino{"pasivo_4_factores", false, 4, true, {"0,2", nullptr, "0,8"}, {0.2f, 0, 0.8f}},
                      CasoCamino{"activo_2", true, 2}, CasoCamino{"activo_3", true, 3},
                      CasoCamino{"activo_4", true, 4}),
    [](const auto& info) { return std::string(info.param.nombre); });

TEST_F(EntornoFormLazos, ConLazosPreviosQueSeConservanElNuevoVaDetras)
{
    Lazo previo;
    previo.numConductores = 2;
    previo.x1 = QStringLiteral("-20");
    previo.x2 = QStringLiteral("20");
    previo.y1 = previo.y2 = QStringLiteral("5");
    // Takes id 1 and indice 1, which is why the new loop is expected to get 2 for both.
    modelo.inserta(previo);
    // The road is entered at the loop selector, so the conductor and pole that the earlier dialogs
    // would have handed over are set by hand.
    v.datosSelLazo.conductor = kLa180;
    v.datosSelLazo.poste = kHv630;
    modales.cuando<SelLazo>([&](SelLazo& w) {
        // The question appears when the selector is accepted, so its answer is queued just before
        // the click. No keeps the previous loop.
        mensajes.espera(QStringLiteral("Existen lazos en el proyecto. ¿Desea borrarlos?"), Respuesta::No);
        w.Command1->click();
    });
    modales.cuando<FormLazoPasivo>([&](FormLazoPasivo& d) {
        completa(d);
        d.Command1->click();
    });
    v.muestra(v.selLazo);
    ASSERT_EQ(modelo.numLazos(), 2);
    EXPECT_EQ(modelo.lazos[1].indice, 2);
    EXPECT_EQ(modelo.lazos[1].id, 2);
}

} // namespace

namespace {

// The editor's write-back reads the boxes as the insertion does: the suggestion point and the
// suggestions of an active loop are kept for every geometry, three conductors included.
TEST_F(EntornoFormLazos, LeerElDialogoGuardaElPuntoDeSugerenciaEnTodaGeometria)
{
    for (int n : {2, 3, 4}) {
        SCOPED_TRACE(n);
        FormLazoActivo& d = activo(n);
        completa(d);
        aplica(d, {{"Text1", "2,5"}, {"Text4", "1,5"}, {"Text2", "120 |_-30"}, {"Text19", "95 |_-60"}});
        // Only reads the dialog: the result carries either the record or a rejection, and the
        // model is not involved.
        const auto l = lazoDeDialogo(d, campos::Via::Insercion);
        ASSERT_FALSE(l.rechazo);
        // Exact comparison is sound here, since 2.5 and 1.5 have exact binary values.
        EXPECT_EQ(l.lazo.xPunto, 2.5f);
        EXPECT_EQ(l.lazo.yPunto, 1.5f);
        EXPECT_EQ(l.lazo.intensidad1Sugerida, QStringLiteral("120 |_-30"));
        EXPECT_EQ(l.lazo.intensidad2Sugerida, QStringLiteral("95 |_-60"));
        EXPECT_EQ(l.lazo.conductores(), n);
    }
    FormLazoActivo& d = activo(3);
    completa(d);
    // Text10 is Y3, in use with three conductors, so the bad text must cause a rejection that
    // names this box.
    aplica(d, {{"Text10", "x"}});
    const auto l = lazoDeDialogo(d, campos::Via::Insercion);
    ASSERT_TRUE(l.rechazo);
    EXPECT_EQ(l.rechazo->caja, QStringLiteral("Text10"));
}

} // namespace
