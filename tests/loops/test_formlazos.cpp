/*
 * Drives the two dialogs that create a loop, passive and active, much as a user would. The fixture
 * EntornoFormLazos supplies what they share: the model, the drawing, the language, the expected
 * message boxes and the scripted modal windows. Load tests read the boxes right after opening; the
 * acceptance tables then alter some boxes of a completed dialog, press the accept button and
 * expect either one message or one more loop in the model. Later tests edit, close, change the
 * conductor or the pole, ask for a suggested current and measure whether long texts fit.
 */
#include "entorno_formlazos.h"
#include "nombres.h"

#include "loops/catalogo.h"

#include <QSignalBlocker>

#include <array>
#include <map>

using namespace zk;
using namespace zk::prueba;

namespace {


// ---- Load step -------------------------------------------------------------------------

// What a box shows at load for 2, 3 and 4 conductors; "N/A" boxes must be disabled, every
// other one enabled. The conductor and tower are LA-180 and C-3000, whose figures are none of
// the defaults.
struct DefectoCaja {
    // Object name of the box. The same name can be another field in the other dialog: Text1 is the
    // X of conductor 1 in the passive one and the X of the point in the active one.
    const char* caja;
    // Indexed by the number of conductors minus 2.
    std::array<const char*, 3> textos;
};

// Text1 to Text8 hold X and Y of conductors 1 to 4. The X values spread evenly from -12 to 12 with
// a step of 24 / (n - 1): 24 for two, 12 for three and 8 for four, which gives -12, -4, 4 and 12.
// Text9 to Text14 are the compensation, loaded as reactances: the first for two conductors, the
// three for three, the first and third for four.
const DefectoCaja kDefectosPasivo[] = {
    {"Text1", {"-12", "-12", "-12"}},
    {"Text2", {"12", "12", "12"}},
    {"Text3", {"12", "0", "-4"}},
    {"Text4", {"12", "12", "12"}},
    {"Text5", {"N/A", "12", "4"}},
    {"Text6", {"N/A", "12", "12"}},
    {"Text7", {"N/A", "N/A", "12"}},
    {"Text8", {"N/A", "N/A", "12"}},
    {"Text9", {"", "", ""}},
    {"Text10", {"N/A", "", "N/A"}},
    {"Text11", {"N/A", "", ""}},
    {"Text12", {"N/A", "N/A", "N/A"}},
    {"Text13", {"N/A", "N/A", "N/A"}},
    {"Text14", {"N/A", "N/A", "N/A"}},
    {"Text15", {"LA-180", "LA-180", "LA-180"}},
    {"Text16", {"0,1962", "0,1962", "0,1962"}},
    {"Text17", {"0,00723", "0,00723", "0,00723"}},
    {"Text18", {"", "", ""}},
    {"Text19", {"2400", "2400", "2400"}},
    {"Text20", {"C-3000", "C-3000", "C-3000"}},
    {"Text21", {"18", "18", "18"}},
    {"Text22", {"3400", "3400", "3400"}},
};

// Text5 to Text12 are the coordinates, with the same X spread as in the passive dialog and a Y of
// 25. Text3 and Text13 are the first current and its phase, Text14 and Text15 the second, which
// two conductors do not have. Four conductors start with 75 and 85 A instead of the 100 and 105 of
// three.
const DefectoCaja kDefectosActivo[] = {
    {"Text5", {"-12", "-12", "-12"}},
    {"Text6", {"25", "25", "25"}},
    {"Text7", {"12", "0", "-4"}},
    {"Text8", {"25", "25", "25"}},
    {"Text9", {"N/A", "12", "4"}},
    {"Text10", {"N/A", "25", "25"}},
    {"Text11", {"N/A", "N/A", "12"}},
    {"Text12", {"N/A", "N/A", "25"}},
    {"Text1", {"0", "0", "0"}},
    {"Text4", {"1", "1", "1"}},
    {"Text2", {"N/A", "N/A", "N/A"}},
    {"Text19", {"N/A", "N/A", "N/A"}},
    {"Text3", {"100", "100", "75"}},
    {"Text13", {"-45", "-40", "-40"}},
    {"Text14", {"N/A", "105", "85"}},
    {"Text15", {"N/A", "-45", "-45"}},
    {"Text16", {"LA-180", "LA-180", "LA-180"}},
    {"Text17", {"0,1962", "0,1962", "0,1962"}},
    {"Text18", {"0,00723", "0,00723", "0,00723"}},
    {"Text20", {"", "", ""}},
    {"Text21", {"2400", "2400", "2400"}},
    {"Text22", {"C-3000", "C-3000", "C-3000"}},
    {"Text23", {"18", "18", "18"}},
    {"Text24", {"3400", "3400", "3400"}},
};

struct CasoCarga {
    const char* nombre;
    bool activo;
    int n;
};

// EntornoFormLazos is already a gtest fixture, so only the parameter interface is added;
// TestWithParam would bring in a second Test base.
class CargaLazo : public EntornoFormLazos, public ::testing::WithParamInterface<CasoCarga> {};

TEST_P(CargaLazo, ValoresYEstadosSegunLaGeometria)
{
    const CasoCarga& c = GetParam();
    estado.manual = false; // any load puts the pickers back into manual mode
    // The cast gives both branches the common base; references to two sibling classes have no
    // common type and would not compile.
    FormLazo& d = c.activo ? static_cast<FormLazo&>(activo(c.n, kLa180, kC3000)) : pasivo(c.n, kLa180, kC3000);
    EXPECT_TRUE(estado.manual);
    EXPECT_EQ(d.conductores(), c.n);
    EXPECT_EQ(d.Editando->text(), QStringLiteral("NO"));
    EXPECT_TRUE(d.Editando->isHidden());
    if (!c.activo) {
        // Reactances are the option a passive loop starts with, in line with the N/A of Text12 to
        // Text14 in the table.
        EXPECT_TRUE(static_cast<FormLazoPasivo&>(d).Option1->isChecked());
        EXPECT_FALSE(static_cast<FormLazoPasivo&>(d).Option2->isChecked());
    }
    // Generic because the tables differ in size, 22 and 24 rows. An ASSERT inside leaves the
    // lambda, not the test.
    const auto compruebaTabla = [&](const auto& tabla) {
        EXPECT_EQ(qsizetype(std::size(tabla)), d.findChildren<QLineEdit*>().size()) << "every box has its row";
        for (const DefectoCaja& f : tabla) {
            const std::string caja = f.caja;
            const QLineEdit* t = d.caja(QString::fromUtf8(f.caja));
            ASSERT_NE(t, nullptr) << caja;
            EXPECT_EQ(t->text(), QString::fromUtf8(f.textos[std::size_t(c.n - 2)])) << caja;
            const bool suger = c.activo && (caja == "Text2" || caja == "Text19"); // never typed into
            // Both directions are checked: an enabled box with N/A fails, and so does a disabled
            // one with a value, the suggestion boxes aside.
            EXPECT_EQ(t->isEnabled(), t->text() != kNA && !suger) << caja;
        }
    };
    if (c.activo) compruebaTabla(kDefectosActivo);
    else compruebaTabla(kDefectosPasivo);
}

INSTANTIATE_TEST_SUITE_P(Casos, CargaLazo,
                         ::testing::Values(CasoCarga{"pasivo_2", false, 2}, CasoCarga{"pasivo_3", false, 3},
                                           CasoCarga{"pasivo_4", false, 4}, CasoCarga{"activo_2", true, 2},
                                           CasoCarga{"activo_3", true, 3}, CasoCarga{"activo_4", true, 4}),
                         [](const auto& info) { return std::string(info.param.nombre); });

// The picked item arrives as one string, with name, resistance, radius and cost for the conductor
// and name, height and price for the pole. It is spread over the boxes without the blanks around
// each field.
TEST_F(EntornoFormLazos, ElConductorYElPosteElegidosLlenanSusCasillas)
{
    FormLazoPasivo& p = pasivo(2, QStringLiteral("  LA-110 ; 0,3067 ;0,00578; 1600 :"), kC3000);
    EXPECT_EQ(p.Text15->text(), QStringLiteral("LA-110"));
    EXPECT_EQ(p.Text16->text(), QStringLiteral("0,3067"));
    EXPECT_EQ(p.Text17->text(), QStringLiteral("0,00578"));
    EXPECT_EQ(p.Text19->text(), QStringLiteral("1600"));
    EXPECT_EQ(p.Text18->text(), QString()); // the length is the user's
    EXPECT_EQ(p.Text20->text(), QStringLiteral("C-3000"));
    EXPECT_EQ(p.Text21->text(), QStringLiteral("18"));
    EXPECT_EQ(p.Text22->text(), QStringLiteral("3400"));

    // Without the closing ":" the cost keeps its last figure.
    FormLazoActivo& a = activo(2, QStringLiteral("Hawk;0,1194;0,00881;12"), QString());
    EXPECT_EQ(a.Text16->text(), QStringLiteral("Hawk"));
    EXPECT_EQ(a.Text18->text(), QStringLiteral("0,00881"));
    EXPECT_EQ(a.Text21->text(), QStringLiteral("12"));
    EXPECT_EQ(a.Text22->text(), QString()); // no tower chosen: empty boxes
}

struct CasoTitulos {
    const char* idioma;
    bool activo;
    const char* ventana;
    std::map<std::string, const char*> rotulos; // object name -> text
};

class TitulosLazo : public EntornoFormLazos, public ::testing::WithParamInterface<CasoTitulos> {};

TEST_P(TitulosLazo, SegunElIdioma)
{
    const CasoTitulos& c = GetParam();
    estado.idioma = QString::fromUtf8(c.idioma);
    FormLazo& d = dialogo(c.activo, 2);
    EXPECT_EQ(d.windowTitle(), QString::fromUtf8(c.ventana));
    for (const auto& [nombre, texto] : c.rotulos) {
        const QWidget* w = d.findChild<QWidget*>(QString::fromStdString(nombre));
        ASSERT_NE(w, nullptr) << nombre;
        // Looked up by object name as a plain widget, then read as a label or a button; another
        // kind of widget in the table is reported as a failure.
        if (const auto* l = qobject_cast<const QLabel*>(w)) EXPECT_EQ(l->text(), QString::fromUtf8(texto)) << nombre;
        else if (const auto* b = qobject_cast<const QPushButton*>(w))
            EXPECT_EQ(b->text(), QString::fromUtf8(texto)) << nombre;
        else ADD_FAILURE() << nombre << " has no caption";
    }
}

// Compared whole, blanks and colons included. Names are not shared between dialogs: Command1
// accepts in the passive one and asks for the suggested current in the active one.
const CasoTitulos kTitulos[] = {
    {"Español", false, "Nuevo Lazo Pasivo",
     {{"Label15", "Nombre :"}, {"Label18", "Longitud (m) :"}, {"Label22", "Coste (€/ud) :"}, {"Label11", "Xc3 (ohm)  :"},
      {"Command1", "Aceptar"}, {"Command2", "Cancelar"}, {"Command3", "Cambiar"}}},
    {"Inglés", false, "Nuevo Lazo Pasivo",
     {{"Label15", "Name"}, {"Label20", "Name :"}, {"Label18", "Length (m) :"}, {"Label21", "Height (m) :"},
      {"Label14", "Fc3"}, {"Command1", "OK"}, {"Command2", "Cancel"}, {"Command4", "Change"}}},
    {"Español", true, "Crear nuevo lazo activo",
     {{"Label13", "Fase 1 (º):"}, {"Label22", "Tipo :"}, {"Label24", "Precio (€/ud) :"}, {"Command1", "I sugerida"},
      {"Command2", "Aceptar"}, {"Command3", "Cancelar"}, {"Command5", "Usar I sug."}, {"Command6", "Cambiar"}}},
    {"Inglés", true, "New Active Loop",
     {{"Label15", "Phase 2 (º):"}, {"Label16", "Name :"}, {"Label24", "Cost (€/ud) :"}, {"Label2", "I1 sug. (A, rms) :"},
      {"Command1", "Suggested I"}, {"Command2", "OK"}, {"Command5", "Use sug. I"}, {"Command4", "Change"}}},
};
// gtest takes only ASCII letters, digits and '_' in a case name, and the language has an ñ or an
// é, so it goes through identificador first.
INSTANTIATE_TEST_SUITE_P(Casos, TitulosLazo, ::testing::ValuesIn(kTitulos), [](const auto& info) {
    return std::string(info.param.activo ? "activo_" : "pasivo_") + identificador(info.param.idioma);
});

// ---- Compensation options ---------------------------------------------------------------

struct CasoOpcion {
    int n;
    // After Option2, then after Option1 again: Xc1 … Xc3, Fc1 … Fc3 ("N/A" disabled).
    std::array<const char*, 6> conFactores;
    std::array<const char*, 6> conReactancias;
};

class OpcionesPasivo : public EntornoFormLazos, public ::testing::WithParamInterface<CasoOpcion> {};

TEST_P(OpcionesPasivo, CadaOpcionReescribeLasCasillasDeCompensacion)
{
    const CasoOpcion& c = GetParam();
    FormLazoPasivo& d = pasivo(c.n);
    // Same order as the arrays of CasoOpcion: the first three are the reactances, the last three
    // the factors.
    QLineEdit* cajas[6] = {d.Text9, d.Text10, d.Text11, d.Text12, d.Text13, d.Text14};
    const auto comprueba = [&](const std::array<const char*, 6>& esperado, const char* cuando) {
        for (int i = 0; i < 6; ++i) {
            EXPECT_EQ(cajas[i]->text(), QString::fromUtf8(esperado[std::size_t(i)])) << cuando << " box " << i;
            EXPECT_EQ(cajas[i]->isEnabled(), cajas[i]->text() != kNA) << cuando << " box " << i;
        }
    };
    d.Text9->setText(QStringLiteral("7")); // lost on either click
    // Option2 goes first because the dialog loads with Option1 on, so each selection is a real
    // change. The 7 typed above must not come back when the reactances do.
    seleccionaOpcion(d.Option2);
    comprueba(c.conFactores, "factors");
    seleccionaOpcion(d.Option1);
    comprueba(c.conReactancias, "reactances");
}

// Which terms exist depends on n as at load: one for two conductors, three for three, the first
// and third for four. The factors start at 0,6 and the reactances empty.
INSTANTIATE_TEST_SUITE_P(Casos, OpcionesPasivo,
                         ::testing::Values(CasoOpcion{2, {"N/A", "N/A", "N/A", "0,6", "N/A", "N/A"},
                                                      {"", "N/A", "N/A", "N/A", "N/A", "N/A"}},
                                           CasoOpcion{3, {"N/A", "N/A", "N/A", "0,6", "0,6", "0,6"},
                                                      {"", "", "", "N/A", "N/A", "N/A"}},
                                           CasoOpcion{4, {"N/A", "N/A", "N/A", "0,6", "N/A", "0,6"},
                                                      {"", "N/A", "", "N/A", "N/A", "N/A"}}),
                         [](const auto& info) { return std::to_string(info.param.n) + "_conductores"; });

// Clicks the button itself instead of going through seleccionaOpcion, so the effect must follow
// from the button's own signals.
TEST_F(EntornoFormLazos, UnClicDelUsuarioEnLaOpcionTambienLaEjecuta)
{
    FormLazoPasivo& d = pasivo(2);
    d.Option2->click();
    EXPECT_EQ(d.Text12->text(), QStringLiteral("0,6"));
    EXPECT_EQ(d.Text9->text(), kNA);
}

// ---- Aceptar validation chains ----------------------------------------------------------

struct CasoCadena {
    const char* nombre;
    bool activo;
    int n;
    Cambios cambios;          // over a dialog whose empty boxes hold "1"
    const char* es = nullptr; // nullptr: the loop is accepted
    const char* en = nullptr;
    // One icon per language: the passive message about the decimal point carries an exclamation
    // mark in Spanish and no icon in English.
    Icono iconoEs = Icono::Exclamacion;
    Icono iconoEn = Icono::Exclamacion;
    bool factores = false; // Option2 selected before the changes
};

class CadenaLazo : public EntornoFormLazos, public ::testing::WithParamInterface<CasoCadena> {};

// Each case runs in both languages on a new dialog. If it has a message, the dialog must stay open
// with the number of loops unchanged; if it has none, the dialog must be gone and the model must
// hold exactly one loop more.
TEST_P(CadenaLazo, PrimerPasoQueFallaEnAmbosIdiomas)
{
    const CasoCadena& c = GetParam();
    for (const char* idioma : {"Español", "Inglés"}) {
        SCOPED_TRACE(idioma);
        estado.idioma = QString::fromUtf8(idioma);
        modelo.lazos.clear(); // an accepted loop would stand on the one before
        dibujo.dibujaTodo();
        const int antes = modelo.numLazos();
        FormLazo& d = dialogo(c.activo, c.n);
        // The order matters: the option rewrites the compensation boxes, completa fills the ones
        // left empty, and the changes come last. With the changes earlier, a blank set on purpose
        // would be filled with "1" and the case would be accepted.
        if (c.factores) seleccionaOpcion(static_cast<FormLazoPasivo&>(d).Option2);
        completa(d);
        aplica(d, c.cambios);
        const bool es = estado.enEspanol();
        // Announced before the click, since the answer has to be ready when the dialog shows the
        // message.
        if (c.es) mensajes.espera(QString::fromUtf8(es ? c.es : c.en), Respuesta::Aceptar, es ? c.iconoEs : c.iconoEn);
        // The accept button has another name in each dialog, Command1 or Command2, so it is taken
        // from the definition.
        d.findChild<QPushButton*>(QString::fromUtf8(d.definicion().aceptar))->click();
        if (c.es) {
            ASSERT_FALSE(mensajes.vistos().empty());
            EXPECT_EQ(mensajes.ultimo().titulo, QStringLiteral("Zelkran"));
            EXPECT_EQ(mensajes.ultimo().botones, Botones::Aceptar);
            EXPECT_TRUE(cargado(c.activo)); // still open, as typed
            EXPECT_EQ(modelo.numLazos(), antes);
            // A refused dialog is still loaded; it is unloaded here so the next language starts
            // from a new one.
            descarga(c.activo);
        } else {
            EXPECT_FALSE(cargado(c.activo));
            EXPECT_EQ(modelo.numLazos(), antes + 1);
        }
        mensajes.compruebaAgotado();
    }
}

// Texts shared by the passive and active tables; those worded differently in each dialog stand in
// the passive table itself or just above the active one.
constexpr const char* kRellene = "Rellene todas las casillas necesarias.";
constexpr const char* kFill = "Please fill in all required fields.";
constexpr const char* kSuperEs = "Hay conductores superpuestos.";
constexpr const char* kSuperEn = "There are conductors at the same coordinates.";
constexpr const char* kConductorEs = "La resistencia y el radio medio geométrico del conductor deben ser números mayores que 0.";
constexpr const char* kConductorEn = "The conductor's resistance and geometric mean radius must be numbers above 0.";

// The longest text a loop box takes, and one character more.
const std::string kLargo(std::size_t(kLargoCaja), 'a'), kDemasiado(std::size_t(kLargoCaja) + 1, 'a');
// The text says 1000 while the strings above take their length from kLargoCaja, so the two have to
// change together. Those strings must also stay above the tables, which take their c_str() while
// being initialised.
constexpr const char* kLargoEs = "Ninguna casilla del lazo puede tener más de 1000 caracteres.";
constexpr const char* kLargoEn = "No loop box can hold more than 1000 characters.";

// Passive: blank, numeric (a "." left to the next step), decimal point, length, points,
// coincident conductors, compensation, then the conductor's figures.
const CasoCadena kPasivos[] = {
    {"valido_2", false, 2, {}},
    {"valido_3_factores_0_y_1", false, 3, {{"Text12", "0"}, {"Text13", "1"}}, nullptr, nullptr,
     Icono::Exclamacion, Icono::Exclamacion, true},
    {"valido_4_reactancia_negativa", false, 4, {{"Text9", "-5"}}},
    {"en_blanco_xc1", false, 2, {{"Text9", ""}}, kRellene, kFill},
    {"en_blanco_r_del_conductor", false, 2, {{"Text16", ""}}, kRellene, kFill},
    {"en_blanco_antes_que_no_numerico", false, 2, {{"Text18", ""}, {"Text1", "abc"}}, kRellene, kFill},
    {"x1_no_numerico", false, 2, {{"Text1", "abc"}}, "Existen valores numéricos no válidos.",
     "There are non-valid numeric values."},
    {"longitud_no_numerica", false, 3, {{"Text18", "largo"}}, "Existen valores numéricos no válidos.",
     "There are non-valid numeric values."},
    {"punto_en_x1_da_el_mensaje_del_punto", false, 2, {{"Text1", "1.5"}},
     "Utilice el símbolo ',' para el punto decimal.", "Please use ',' as decimal point.", Icono::Exclamacion,
     Icono::Ninguno},
    {"punto_en_la_longitud", false, 2, {{"Text18", "0.5"}}, "Utilice el símbolo ',' para el punto decimal.",
     "Please use ',' as decimal point.", Icono::Exclamacion, Icono::Ninguno},
    {"punto_en_y4", false, 4, {{"Text8", "12.5"}}, "Utilice el símbolo ',' para el punto decimal.",
     "Please use ',' as decimal point.", Icono::Exclamacion, Icono::Ninguno},
    {"punto_en_r", false, 2, {{"Text16", "0.1962"}}, "Utilice el símbolo ',' para el punto decimal.",
     "Please use ',' as decimal point.", Icono::Exclamacion, Icono::Ninguno},
    {"punto_en_el_coste_pasa", false, 2, {{"Text19", "2.400"}, {"Text21", "1.5"}}},
    {"longitud_cero", false, 2, {{"Text18", "0"}}, "¡La longitud del lazo no puede ser ceroo o negativa!",
     "Loop length cannot be zero or negative!"},
    {"longitud_negativa", false, 2, {{"Text18", "-3"}}, "¡La longitud del lazo no puede ser ceroo o negativa!",
     "Loop length cannot be zero or negative!"},
    {"longitud_0_5_pasa", false, 2, {{"Text18", "0,5"}}},
    {"x3_no_numerico", false, 3, {{"Text5", "x"}}, "Valores no válidos en las coordenadas del lazo.",
     "There are non-valid coordinates values."},
    {"y4_no_numerico", false, 4, {{"Text8", "alto"}}, "Valores no válidos en las coordenadas del lazo.",
     "There are non-valid coordinates values."},
    {"superpuestos_1_y_2", false, 2, {{"Text3", "-12"}}, kSuperEs, kSuperEn},
    {"superpuestos_3_como_1", false, 3, {{"Text5", "-12"}, {"Text6", "12"}}, kSuperEs, kSuperEn},
    {"superpuestos_con_otro_texto_del_mismo_numero", false, 3, {{"Text5", "-12"}, {"Text6", "12,0"}}, kSuperEs,
     kSuperEn},
    {"superpuestos_2_y_4", false, 4, {{"Text7", "-4"}, {"Text8", "12"}}, kSuperEs, kSuperEn},
    {"x3_como_x1_e_y3_como_y2_pasa", false, 3, {{"Text2", "20"}, {"Text5", "-12"}, {"Text6", "12"}}},
    {"a_un_milimetro_pasa", false, 2, {{"Text1", "12"}, {"Text3", "12,001"}}},
    // A new loop keeps 7 digits: both are 10000 in it.
    {"superpuestos_en_el_lazo_que_se_guarda", false, 2, {{"Text1", "10000"}, {"Text3", "10000,001"}}, kSuperEs,
     kSuperEn},
    {"reactancia_no_numerica", false, 3, {{"Text10", "x"}}, "El valor de la compensación no es válido",
     "Compensation value is not valid."},
    {"tercera_reactancia_no_numerica_4", false, 4, {{"Text11", "x"}}, "El valor de la compensación no es válido",
     "Compensation value is not valid."},
    {"segundo_factor_sobre_1_3", false, 3, {{"Text13", "1,5"}}, "El valor de la compensación no es válido",
     "Compensation value is not valid.", Icono::Exclamacion, Icono::Exclamacion, true},
    {"factor_sobre_1", false, 2, {{"Text12", "1,01"}}, "El valor de la compensación no es válido",
     "Compensation value is not valid.", Icono::Exclamacion, Icono::Exclamacion, true},
    {"factor_negativo", false, 4, {{"Text14", "-0,1"}}, "El valor de la compensación no es válido",
     "Compensation value is not valid.", Icono::Exclamacion, Icono::Exclamacion, true},
    {"r_cero", false, 2, {{"Text16", "0"}}, kConductorEs, kConductorEn},
    {"rgm_negativo", false, 3, {{"Text17", "-0,01"}}, kConductorEs, kConductorEn},
    {"rgm_no_numerico", false, 2, {{"Text17", "fino"}}, kConductorEs, kConductorEn},
    {"nombre_de_1000_pasa", false, 3, {{"Text15", kLargo.c_str()}, {"Text20", kLargo.c_str()}}},
    {"nombre_de_1001", false, 2, {{"Text20", kDemasiado.c_str()}}, kLargoEs, kLargoEn},
    {"coste_de_1001", false, 4, {{"Text22", kDemasiado.c_str()}}, kLargoEs, kLargoEn},
};
// Cases with two faults fix the order of the steps: with Text18 blank and Text1 at "abc" the blank
// wins. "1.5" gets past the numeric step and meets the decimal point one. Coincident conductors
// are compared as numbers, in the precision of the stored loop: "12" and "12,0" are the same, 12
// and 12,001 are not, but 10000 and 10000,001 are, since seven digits do not reach the thousandth.
// X and Y must both match those of one other conductor; X of the first with Y of the second
// passes.
INSTANTIATE_TEST_SUITE_P(Pasivo, CadenaLazo, ::testing::ValuesIn(kPasivos),
                         [](const auto& info) { return std::string(info.param.nombre); });

// The active dialog's own wording for the point, the invalid number and the length; the passive
// table has other texts for the same steps.
constexpr const char* kPuntoEs = "Utilize ',' como separador decimal";
constexpr const char* kPuntoEn = "Please use ',' as decimal separador";
constexpr const char* kInvalidoEs = "Hay valores no válidos.";
constexpr const char* kInvalidoEn = "There are invalid values.";
constexpr const char* kLongitudEs = "El valor de la loingitud no puede ser negativo o cero";
constexpr const char* kLongitudEn = "Loop length value must be positive";

// Active: blank, decimal point (information icon), numeric, length, coincident conductors,
// then the conductor's figures.
const CasoCadena kActivos[] = {
    {"valido_2", true, 2, {}},
    {"valido_4_corriente_negativa", true, 4, {{"Text3", "-100"}, {"Text15", "720"}}},
    {"punto_en_r_o_en_el_coste_pasa", true, 3, {{"Text17", "0.1962"}, {"Text21", "2.400"}}},
    {"en_blanco_longitud", true, 2, {{"Text20", ""}}, kRellene, kFill},
    {"en_blanco_x_del_punto", true, 3, {{"Text1", ""}}, kRellene, kFill},
    {"en_blanco_antes_que_punto", true, 2, {{"Text13", ""}, {"Text3", "1.5"}}, kRellene, kFill},
    {"punto_en_y4", true, 4, {{"Text12", "25.5"}}, kPuntoEs, kPuntoEn, Icono::Informacion, Icono::Informacion},
    {"punto_en_la_longitud", true, 2, {{"Text20", "0.5"}}, kPuntoEs, kPuntoEn, Icono::Informacion,
     Icono::Informacion},
    {"x_del_punto_no_numerica_2", true, 2, {{"Text1", "centro"}}, kInvalidoEs, kInvalidoEn},
    {"x_del_punto_no_numerica_4", true, 4, {{"Text1", "centro"}}, kInvalidoEs, kInvalidoEn},
    {"i2_no_numerica_3", true, 3, {{"Text14", "x"}}, kInvalidoEs, kInvalidoEn},
    {"fase_2_no_numerica_4", true, 4, {{"Text15", "-45º"}}, kInvalidoEs, kInvalidoEn},
    {"fase_no_numerica", true, 2, {{"Text13", "-45º"}}, kInvalidoEs, kInvalidoEn},
    {"longitud_no_numerica", true, 2, {{"Text20", "largo"}}, kInvalidoEs, kInvalidoEn},
    {"longitud_cero", true, 2, {{"Text20", "0"}}, kLongitudEs, kLongitudEn},
    {"longitud_negativa", true, 3, {{"Text20", "-3"}}, kLongitudEs, kLongitudEn},
    {"longitud_0_5_pasa", true, 2, {{"Text20", "0,5"}}},
    {"superpuestos_2_y_3", true, 3, {{"Text9", "0"}, {"Text10", "25"}}, kSuperEs, kSuperEn},
    {"superpuestos_con_otro_texto_del_mismo_numero", true, 2, {{"Text7", "-12,0"}, {"Text8", "2,5E+01"}}, kSuperEs,
     kSuperEn},
    {"superpuestos_1_y_4", true, 4, {{"Text11", "-12"}}, kSuperEs, kSuperEn},
    {"x3_como_x1_e_y3_como_y2_pasa", true, 3, {{"Text6", "20"}, {"Text9", "-12"}}},
    {"a_un_milimetro_pasa", true, 2, {{"Text7", "-11,999"}}},
    {"superpuestos_en_el_lazo_que_se_guarda", true, 2, {{"Text5", "-10000"}, {"Text7", "-10000,001"}}, kSuperEs,
     kSuperEn},
    {"r_cero", true, 2, {{"Text17", "0"}}, kConductorEs, kConductorEn},
    {"rgm_en_blanco", true, 4, {{"Text18", ""}}, kConductorEs, kConductorEn},
    {"tipo_de_1000_pasa", true, 2, {{"Text22", kLargo.c_str()}}},
    {"nombre_de_1001", true, 3, {{"Text16", kDemasiado.c_str()}}, kLargoEs, kLargoEn},
};
// Here the decimal point comes before the numeric check, the reverse of the passive dialog, and a
// blank phase comes before the point. "2,5E+01" is read as 25, so with X at "-12,0" conductor 2
// lands on conductor 1 at (-12, 25). A radius left blank is not caught by the first step and ends
// in the message about the conductor's figures.
INSTANTIATE_TEST_SUITE_P(Activo, CadenaLazo, ::testing::ValuesIn(kActivos),
                         [](const auto& info) { return std::string(info.param.nombre); });

// Past what the field model takes, once the boxes are numbers: every coordinate, the point,
// the currents and the tower height; angles and compensations have no bound.
const CasoCadena kLimites[] = {
    {"x1_pasivo", false, 2, {{"Text1", "1e30"}}, "La casilla «X1 (m)» admite coordenadas entre -1000000 y 1000000 m.",
     "The box \"X1 (m)\" takes coordinates from -1000000 to 1000000 m."},
    {"y4_pasivo", false, 4, {{"Text8", "-1000001"}}, "La casilla «Y4 (m)» admite coordenadas entre -1000000 y 1000000 m.",
     "The box \"Y4 (m)\" takes coordinates from -1000000 to 1000000 m."},
    {"altura_de_poste_pasivo", false, 3, {{"Text21", "2000000"}},
     "La casilla «Altura (m)» no admite medidas de más de 1000000 m.", "The box \"Height (m)\" takes no length over 1000000 m."},
    {"en_los_limites_pasa", false, 2, {{"Text1", "-1000000"}, {"Text2", "1000000"}, {"Text9", "1e30"}}},
    {"altura_de_poste_sin_numero_pasa", false, 2, {{"Text21", "alto"}}},
    {"y2_activo", true, 2, {{"Text8", "1e30"}}, "La casilla «Y2 (m)» admite coordenadas entre -1000000 y 1000000 m.",
     "The box \"Y2 (m)\" takes coordinates from -1000000 to 1000000 m."},
    {"x_del_punto_activo", true, 4, {{"Text1", "1E+07"}}, "La casilla «X (m)» admite coordenadas entre -1000000 y 1000000 m.",
     "The box \"X (m)\" takes coordinates from -1000000 to 1000000 m."},
    {"i1_activo", true, 3, {{"Text3", "-2000000"}}, "La casilla «I1 (A, rms)» no admite intensidades de más de 1000000 A.",
     "The box \"I1 (A, rms)\" takes no current over 1000000 A."},
    {"i2_activo", true, 4, {{"Text14", "1000000,5"}},
     "La casilla «I2 (A, rms)» no admite intensidades de más de 1000000 A.",
     "The box \"I2 (A, rms)\" takes no current over 1000000 A."},
    {"altura_de_poste_activo", true, 2, {{"Text23", "1e30"}},
     "La casilla «Altura (m)» no admite medidas de más de 1000000 m.", "The box \"Height (m)\" takes no length over 1000000 m."},
    {"fases_sin_limite_activo", true, 3, {{"Text13", "1e30"}, {"Text15", "-1e30"}, {"Text3", "-1000000"}}},
    {"punto_antes_que_limite_activo", true, 2, {{"Text5", "1.0E+30"}}, kPuntoEs, kPuntoEn, Icono::Informacion,
     Icono::Informacion},
};
// The bounds themselves pass: -1000000 and 1000000 are accepted as coordinates, -1000001 is not.
// Currents are bounded on both sides, so 1000000,5 and -2000000 are refused. A tower height that
// is no number passes, as does 1e30 in a reactance or a phase. "1.0E+30" breaks two rules and gets
// the message about the decimal point, which comes first.
INSTANTIATE_TEST_SUITE_P(Limites, CadenaLazo, ::testing::ValuesIn(kLimites),
                         [](const auto& info) { return std::string(info.param.nombre); });

// ---- Editando, Cancelar, frame and Escape -----------------------------------------------

TEST_F(EntornoFormLazos, EnEdicionAceptarSoloOcultaYCancelarMarcaLaEdicionCancelada)
{
    for (bool esActivo : {false, true}) {
        FormLazo& d = dialogo(esActivo, 3);
        // "SI" puts the dialog in editing mode: accepting must then leave it loaded, with its
        // boxes still there to be read, and add no loop to the model.
        d.Editando->setText(QStringLiteral("SI"));
        completa(d);
        // Shown first, or the check that it is hidden would pass without the click.
        d.show();
        d.findChild<QPushButton*>(QString::fromUtf8(d.definicion().aceptar))->click();
        EXPECT_TRUE(cargado(esActivo));
        EXPECT_FALSE(d.isVisible());
        EXPECT_EQ(modelo.numLazos(), 0);
        EXPECT_FALSE(modelo.edicionCancelada);
        descarga(esActivo);
    }
}

enum class Cierre { Cancelar, Escape, Marco };

struct CasoCierre {
    const char* nombre;
    bool activo;
    Cierre cierre;
};

class CierreLazo : public EntornoFormLazos, public ::testing::WithParamInterface<CasoCierre> {};

// Goes through the real opening call, with a script that closes the dialog from inside. One loop
// is in the model beforehand, to show that leaving draws it again and neither adds nor removes a
// loop.
TEST_P(CierreLazo, RedibujaMarcaLaEdicionCanceladaYDescarga)
{
    const CasoCierre& c = GetParam();
    // Two conductors at (-20, 5) and (20, 5); the first gives the point of the drawing to watch.
    Lazo l;
    l.numConductores = 2;
    l.x1 = QStringLiteral("-20");
    l.y1 = l.y2 = QStringLiteral("5");
    l.x2 = QStringLiteral("20");
    modelo.inserta(l);
    dibujo.dibujaTodo();
    // Makes sure the point carries the loop's colour before the dialog opens; without this the
    // check after closing could not be relied on.
    ASSERT_EQ(en(-20, 5), colores::kLazoPasivo);
    geometria(2);
    // Handed to modales, which runs it on the dialog while that is open; the checks below the
    // opening call come after the dialog has closed.
    const auto guion = [&](FormLazo& w) {
        lienzo.borra(colores::kFondo); // only a redraw brings the loop back
        switch (c.cierre) {
        case Cierre::Cancelar: w.findChild<QPushButton*>(QString::fromUtf8(w.definicion().cancelar))->click(); break;
        case Cierre::Escape: QTest::keyClick(&w, Qt::Key_Escape); break;
        case Cierre::Marco: w.close(); break;
        }
    };
    if (c.activo) {
        modales.cuando<FormLazoActivo>(guion);
        v.abreLazoActivo(2, kLa180, kHv630);
    } else {
        modales.cuando<FormLazoPasivo>(guion);
        v.abreLazoPasivo(2, kLa180, kHv630);
    }
    EXPECT_EQ(en(-20, 5), colores::kLazoPasivo);
    EXPECT_TRUE(modelo.edicionCancelada);
    EXPECT_FALSE(cargado(c.activo));
    EXPECT_EQ(modelo.numLazos(), 1);
    // The passive dialog forgets its conductor; the active one keeps it.
    EXPECT_EQ(c.activo ? v.datosLazoActivo.conductor : v.datosLazoPasivo.conductor, c.activo ? kLa180 : QString());
    EXPECT_EQ(c.activo ? v.datosLazoActivo.poste : v.datosLazoPasivo.poste, kHv630);
}

INSTANTIATE_TEST_SUITE_P(Casos, CierreLazo,
                         ::testing::Values(CasoCierre{"pasivo_cancelar", false, Cierre::Cancelar},
                                           CasoCierre{"pasivo_escape", false, Cierre::Escape},
                                           CasoCierre{"pasivo_marco", false, Cierre::Marco},
                                           CasoCierre{"activo_cancelar", true, Cierre::Cancelar},
                                           CasoCierre{"activo_escape", true, Cierre::Escape},
                                           CasoCierre{"activo_marco", true, Cierre::Marco}),
                         [](const auto& info) { return std::string(info.param.nombre); });

// ---- "Cambiar" ----------------------------------------------------------------------------

TEST_F(EntornoFormLazos, CambiarSustituyeElConductorYElPosteEnElDialogoAbierto)
{
    for (bool esActivo : {false, true}) {
        SCOPED_TRACE(esActivo ? "activo" : "pasivo");
        // Both kinds of data are seen through their base, which holds the conductor and pole
        // strings the script compares.
        DatosLazo& datos = esActivo ? static_cast<DatosLazo&>(v.datosLazoActivo) : v.datosLazoPasivo;
        // Runs inside the open dialog and opens further modal pickers from it, so the script of
        // each picker is registered right before the click that opens it.
        const auto guion = [&](FormLazo& w) {
            QPushButton* conductor = w.findChild<QPushButton*>(QString::fromUtf8(w.definicion().cambiaConductor));
            QPushButton* poste = w.findChild<QPushButton*>(QString::fromUtf8(w.definicion().cambiaPoste));
            QLineEdit* nombre = w.caja(QString::fromUtf8(esActivo ? "Text16" : "Text15"));
            QLineEdit* coste = w.caja(QString::fromUtf8(esActivo ? "Text21" : "Text19"));
            QLineEdit* torre = w.caja(QString::fromUtf8(esActivo ? "Text22" : "Text20"));
            QLineEdit* precio = w.caja(QString::fromUtf8(esActivo ? "Text24" : "Text22"));
            QLineEdit* longitud = w.caja(QString::fromUtf8(esActivo ? "Text20" : "Text18"));
            // A value of the user's, which replacing the conductor must not touch.
            longitud->setText(QStringLiteral("250"));

            modales.cuando<SelConductor>([&](SelConductor& s) {
                EXPECT_TRUE(estado.manual);
                pulsa(s, 3); // Hawk
                s.Command1->click();
            });
            conductor->click();
            EXPECT_EQ(datos.conductor, kHawk);
            EXPECT_EQ(nombre->text(), QStringLiteral("Hawk"));
            EXPECT_EQ(coste->text(), QStringLiteral("3150"));
            EXPECT_EQ(longitud->text(), QStringLiteral("250"));
            EXPECT_FALSE(v.selConductor.cargada());

            // The conductor picker's Cancelar empties the choice and leaves the boxes.
            modales.cuando<SelConductor>([&](SelConductor& s) { s.Command2->click(); });
            conductor->click();
            EXPECT_EQ(datos.conductor, QString());
            EXPECT_EQ(nombre->text(), QStringLiteral("Hawk"));

            modales.cuando<SelPoste>([&](SelPoste& s) {
                pulsa(s, 2); // C-3000
                s.Command1->click();
            });
            poste->click();
            EXPECT_EQ(datos.poste, kC3000);
            EXPECT_EQ(torre->text(), QStringLiteral("C-3000"));
            EXPECT_EQ(precio->text(), QStringLiteral("3400"));

            // Leaving the pole picker keeps the earlier choice, unlike the conductor picker above.
            modales.cuando<SelPoste>([&](SelPoste& s) { QTest::keyClick(&s, Qt::Key_Escape); });
            poste->click();
            EXPECT_EQ(datos.poste, kC3000);
            EXPECT_EQ(torre->text(), QStringLiteral("C-3000"));
            EXPECT_FALSE(v.selPoste.cargada());
            // Both flags must be off again once the pickers have closed, after a choice as well as
            // after a cancellation.
            EXPECT_FALSE(v.datosSelConductor.soloDimeConductor);
            EXPECT_FALSE(v.datosSelPoste.soloDimeConductor);

            // Boxes still empty would stop the acceptance; those already filled keep their text,
            // as the length of 250 checked below shows.
            completa(w);
            w.findChild<QPushButton*>(QString::fromUtf8(w.definicion().aceptar))->click();
        };
        geometria(2);
        const int antes = modelo.numLazos();
        if (esActivo) {
            modales.cuando<FormLazoActivo>(guion);
            v.abreLazoActivo(2, kLa180, kHv630);
        } else {
            modales.cuando<FormLazoPasivo>(guion);
            v.abreLazoPasivo(2, kLa180, kHv630);
        }
        // Fatal, because back() on an empty list is undefined.
        ASSERT_EQ(modelo.numLazos(), antes + 1);
        const Lazo& l = modelo.lazos.back();
        // The loop takes its figures from the boxes: the cancelled picker emptied the stored
        // choice, yet Hawk and its cost reach the loop.
        EXPECT_EQ(l.nombreConductor, QStringLiteral("Hawk"));
        EXPECT_EQ(l.resistencia, QStringLiteral("0,1194"));
        EXPECT_EQ(l.rgm, QStringLiteral("0,00881"));
        EXPECT_EQ(l.costeConductor, QStringLiteral("3150"));
        EXPECT_EQ(l.nombrePoste, QStringLiteral("C-3000"));
        EXPECT_EQ(l.alturaPoste, QStringLiteral("18"));
        EXPECT_EQ(l.costePoste, QStringLiteral("3400"));
        EXPECT_EQ(l.longitud, QStringLiteral("250"));
        modelo.lazos.clear(); // the next loop would stand on this one
        dibujo.dibujaTodo();
    }
}

TEST_F(EntornoFormLazos, CancelarElSelectorDesdeLaBarraVaciaElConductorDelDialogoPasivo)
{
    v.datosLazoPasivo.conductor = kLa180;
    // Both dialogs' data start with a conductor, so the test shows which one the cancelled picker
    // clears: the passive one, while the active one keeps its own.
    v.datosLazoActivo.conductor = kLa180;
    modales.cuando<SelConductor>([&](SelConductor& s) { s.Command2->click(); });
    v.disenoManual();
    EXPECT_EQ(v.datosLazoPasivo.conductor, QString());
    EXPECT_EQ(v.datosLazoActivo.conductor, kLa180);
}

// ---- "I sugerida" and "Usar I sug." -------------------------------------------------------

TEST_F(EntornoFormLazos, ISugeridaSinGanchoAvisaYNoCambiaNada)
{
    // With no hook set in ganchos.intensidadSugerida the button can still be pressed, but it gives
    // just the notice; the boxes and the model stay as they were.
    FormLazoActivo& d = activo(3);
    EXPECT_TRUE(d.Command1->isVisibleTo(&d));
    mensajes.espera(QStringLiteral("El cálculo de la intensidad sugerida todavía no está disponible."),
                    Respuesta::Aceptar, Icono::Informacion);
    d.Command1->click();
    EXPECT_EQ(d.Text2->text(), kNA);
    EXPECT_EQ(d.Text3->text(), QStringLiteral("100"));
    EXPECT_EQ(modelo.numLazos(), 0);
}

TEST_F(EntornoFormLazos, UsarISugeridaCopiaLaSugerenciaSoloDespuesDeObtenerla)
{
    for (int n : {2, 3, 4}) {
        SCOPED_TRACE(n);
        FormLazoActivo& d = activo(n);
        // No suggestion has been obtained yet, so Command5 must answer with a message and leave
        // the default current in place.
        mensajes.espera(QStringLiteral("Obtenga primero la(s) intendidad(es) sugeridas"), Respuesta::Aceptar,
                        Icono::Exclamacion);
        d.Command5->click();
        EXPECT_EQ(d.Text3->text(), n == 4 ? QStringLiteral("75") : QStringLiteral("100"));

        int llamadas = 0;
        // Supplies fixed figures instead of a calculation, so the test follows just the path from
        // the hook to the boxes. It captures locals of this turn by reference, which is why it is
        // cleared before the turn ends.
        v.ctx.ganchos.intensidadSugerida = [&](VentanasLazos& vv, FormLazoActivo& f) {
            ++llamadas;
            EXPECT_EQ(&vv, &v);
            f.datos().tipo = std::int16_t(f.conductores());
            // Two conductors have one current, so there is a single pair of modulus and angle;
            // three and four have a second pair.
            if (f.conductores() > 2)
                f.ponSugerencia(QStringLiteral("141,42"), QStringLiteral("-44,9999"), QStringLiteral("90"),
                                QStringLiteral("10"));
            else
                f.ponSugerencia(QStringLiteral("141,42"), QStringLiteral("-44,9999"));
            // Modulus and angle share one box, joined by " |_".
            EXPECT_EQ(f.Text2->text(), QStringLiteral("141,42 |_-44,9999"));
        };
        d.Command1->click();
        d.Command5->click();
        // Command5 copies the suggestion kept from Command1 and does not calculate it again, so
        // after both clicks the hook has been called once.
        EXPECT_EQ(llamadas, 1);
        EXPECT_EQ(d.Text3->text(), QStringLiteral("141,42"));
        EXPECT_EQ(d.Text13->text(), QStringLiteral("-44,9999"));
        EXPECT_EQ(d.Text14->text(), n == 2 ? kNA : QStringLiteral("90"));
        EXPECT_EQ(d.Text15->text(), n == 2 ? kNA : QStringLiteral("10"));
        v.ctx.ganchos.intensidadSugerida = nullptr;
        // Forgets the suggestion; otherwise the next turn could copy it instead of giving the
        // message.
        v.datosLazoActivo = DatosLazoActivo{};
    }
}

// ---- Boxes that show their whole text -------------------------------------------------

// Whether the box shows all of its text from the start: its cursor at 0 and, once painted
// with the cursor at the end, the text not scrolled.
::testing::AssertionResult muestraEntero(QLineEdit* t)
{
    // A line edit scrolls to keep its cursor in view, so with a long text a cursor away from 0 can
    // hide the beginning.
    if (t->cursorPosition() != 0)
        return ::testing::AssertionFailure() << t->objectName().toStdString() << ": cursor at " << t->cursorPosition();
    t->grab(); // a paint, which scrolls the text to its cursor
    const int inicio = t->inputMethodQuery(Qt::ImCursorRectangle).toRect().x();
    // Keeps slots connected to the box from reacting to the two cursor moves made here.
    const QSignalBlocker b(t);
    t->setCursorPosition(int(t->text().size()));
    t->grab();
    // Distance the cursor covers on screen between the start and the end of the text. If the text
    // fits, it equals the text's width; if not, the box scrolls and the cursor stops at its edge.
    // A text of 200 px with room for 150 gives about 150, under the 199 asked for below, and
    // fails.
    const int recorrido = t->inputMethodQuery(Qt::ImCursorRectangle).toRect().x() - inicio;
    t->setCursorPosition(0);
    const int ancho = t->fontMetrics().horizontalAdvance(t->text());
    if (recorrido >= ancho - 1) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << t->objectName().toStdString() << ": \"" << t->text().toStdString()
                                         << "\" needs " << ancho << " px, shows " << recorrido;
}

// The item of a shipped catalogue whose name is widest in the box's font, as its picker
// hands it over.
QString masAncho(catalogo::Tipo tipo, const QFontMetrics& fm)
{
    const QString nombre = tipo == catalogo::Tipo::Conductores ? QStringLiteral("conductores.txt") : QStringLiteral("postes.txt");
    const catalogo::Lectura l = catalogo::lee(QStringLiteral(ZK_CARPETA_PROGRAMA "/database/") + nombre, tipo);
    // Non-fatal, because gtest's ASSERT macros return without a value and cannot be used in a
    // function that returns a QString.
    EXPECT_FALSE(l.catalogo.items.empty());
    QStringList mejor;
    // mejor is empty just for the first item, and that test comes first, so mejor[0] is never read
    // from an empty list. On equal widths the earlier item stays.
    for (const QStringList& item : l.catalogo.items)
        if (mejor.isEmpty() || fm.horizontalAdvance(item[0]) > fm.horizontalAdvance(mejor[0])) mejor = item;
    return tipo == catalogo::Tipo::Conductores ? catalogo::cadenaConductor(mejor) : catalogo::cadenaPoste(mejor);
}

TEST_F(EntornoFormLazos, LosNombresMasLargosDeLosCatalogosSeVenEnteros)
{
    // This dialog is loaded for the font of its name box; the widest names are measured in that
    // font and then used in both dialogs.
    const QFontMetrics fm = pasivo(2).Text15->fontMetrics();
    const QString conductor = masAncho(catalogo::Tipo::Conductores, fm), poste = masAncho(catalogo::Tipo::Postes, fm);
    FormLazoPasivo& p = pasivo(3, conductor, poste);
    EXPECT_TRUE(muestraEntero(p.Text15));
    EXPECT_TRUE(muestraEntero(p.Text20));
    FormLazoActivo& a = activo(4, conductor, poste);
    EXPECT_TRUE(muestraEntero(a.Text16));
    EXPECT_TRUE(muestraEntero(a.Text22));
    // As the engine's answers come out: 7 significant digits, from a megaampere down.
    const std::pair<const char*, const char*> sugerencias[] = {
        {"5566,056", "125,1252"}, {"1000000", "-179,9998"}, {"999999,9", "-44,9999"}, {"0,1234568", "-0,1231843"}};
    for (const auto& [modulo, angulo] : sugerencias) {
        // The same pair goes to both currents, so Text2 and Text19 are tried with the same widths.
        a.ponSugerencia(QString::fromUtf8(modulo), QString::fromUtf8(angulo), QString::fromUtf8(modulo),
                        QString::fromUtf8(angulo));
        EXPECT_TRUE(muestraEntero(a.Text2));
        EXPECT_TRUE(muestraEntero(a.Text19));
    }
    // The editor fills the boxes from a stored loop; they show from the start as well.
    a.Text16->setText(QStringLiteral("ACSR LA-455 Condor (54/7)"));
    // QLineEdit::setText leaves the cursor at the end, so the dialog has to bring it back to 0 by
    // itself.
    EXPECT_EQ(a.Text16->cursorPosition(), 0);
}

} // namespace
