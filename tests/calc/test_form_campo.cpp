/*
 * Drives the field dialog as a user would and checks what it leaves behind. Loading fills the
 * boxes and lists the model's loops by kind; accepting validates the five boxes, moves the
 * `considerado` marks to the chosen loops, stores the pole distance, writes the input files and
 * starts an engine. A refusal keeps the dialog open and a cancel closes it, and neither changes
 * marks or distance or starts an engine. The handler that acts on the dialog must be registered
 * before muestraFormCampo, which shows it modally.
 */
#include "comun.h"

#include <QApplication>
#include <QKeyEvent>
#include <gtest/gtest.h>

namespace zk::prueba {
namespace {

class Campo : public EntornoCalculo {
protected:
    Campo()
    {
        // The third decimal lets the defaults test tell cutting from rounding: -30.456 must show
        // as -30,45, not -30,46.
        estado.xminima = -30.456f;
        estado.xmaxima = 29.9f;
        modelo.inserta(simplex(-5, 20));
        modelo.inserta(simplex(5, 20));
    }
    // Texts go in as typed, with no conversion to numbers, so bad input can be tried too. The
    // boxes run height, Xmin, Xmax, step, pole distance.
    static void rellena(FormCampo& f, const char* altura, const char* xmin, const char* xmax, const char* paso,
                        const char* postes)
    {
        f.Text1->setText(QString::fromUtf8(altura));
        f.Text2->setText(QString::fromUtf8(xmin));
        f.Text3->setText(QString::fromUtf8(xmax));
        f.Text4->setText(QString::fromUtf8(paso));
        f.Text5->setText(QString::fromUtf8(postes));
    }
    static QStringList textos(const QListWidget* l)
    {
        QStringList r;
        for (int i = 0; i < l->count(); ++i) r << l->item(i)->text();
        return r;
    }
    // Loops 1 and 3 are passive and loop 2 is active, so list rows and loop numbers part company:
    // row 1 of List1 is loop 3 and row 0 of List2 is loop 2.
    void tresLazos()
    {
        // No two coordinates, currents or angles alike.
        modelo.inserta(lazoPasivo({"-12", "11,5", "12,5", "12"}));
        modelo.inserta(lazoActivo({"-12", "25", "0", "25,5", "12", "24,5"}, {"100", "-40", "105", "-45"}));
        modelo.inserta(lazoPasivo({"-1", "2", "-3", "4", "5", "6", "7", "8"}));
    }
};

TEST_F(Campo, LoadsItsDefaultsAndCaptionsInTheInterfaceLanguage)
{
    struct Caso {
        const char* idioma;
        const char* titulo;
        const char* frame3;
        const char* incremento;
        const char* option1;
    };
    for (const Caso& c : {Caso{"Español", "Datos para cálculos", "Lazos a considerar", "Incremento (m) :", "Pasivos"},
                          Caso{"Inglés", "Field Data", "Loop to use", "Step (m) :", "Passive :"}}) {
        estado.idioma = QString::fromUtf8(c.idioma);
        FormCampo& f = *calculo.formCampo;
        EXPECT_EQ(f.windowTitle(), QString::fromUtf8(c.titulo));
        EXPECT_EQ(f.Frame3->title(), QString::fromUtf8(c.frame3));
        EXPECT_EQ(f.Label4->text(), QString::fromUtf8(c.incremento));
        EXPECT_EQ(f.Option1->text(), QString::fromUtf8(c.option1));
        // This caption stays in Spanish in both languages.
        EXPECT_EQ(f.Command1->text(), QStringLiteral("Aceptar"));
        EXPECT_EQ(f.Text1->text(), QStringLiteral("1"));
        EXPECT_EQ(f.Text2->text(), QStringLiteral("-30,45"));
        EXPECT_EQ(f.Text3->text(), QStringLiteral("29,9"));
        EXPECT_EQ(f.Text4->text(), QStringLiteral("0,25"));
        // There is no default here, and accepting with the box still empty is refused as a blank.
        EXPECT_EQ(f.Text5->text(), QString());
        EXPECT_TRUE(f.Option1->isChecked());
        EXPECT_TRUE(f.List1->isEnabled());
        EXPECT_TRUE(f.List2->isEnabled());
        // The language is taken when the dialog loads, so it must be unloaded before the next
        // pass.
        calculo.formCampo.descarga();
    }
}

TEST(LimiteDeVentana, IsTheFloatTextCutToTwoDecimals)
{
    struct Caso {
        float v;
        const char* texto;
    };
    // The cut works on the text, not the value: -0.001 keeps its sign as -0,00, and 12.999 gives
    // 12,99 instead of 13. A large exponent text is left whole, since cutting 1,5E+08 would lose
    // its power, while a tiny value such as -2.5e-5 becomes 0.
    for (const Caso& c : {Caso{-30.456f, "-30,45"}, Caso{29.9f, "29,9"}, Caso{5, "5"}, Caso{-0.001f, "-0,00"},
                          Caso{12.999f, "12,99"}, Caso{1.5e8f, "1,5E+08"}, Caso{-2.5e-5f, "0"}})
        EXPECT_EQ(FormCampo::textoLimite(c.v), QString::fromUtf8(c.texto)) << c.v;
}

TEST_F(Campo, ListsEachLoopByKindWithItsPositionAndPoints)
{
    tresLazos();
    Lazo raro = lazoPasivo({"1", "1", "2", "2"});
    // Loop 4 has a count other than 2, 3 or 4 and must appear in neither list.
    raro.numConductores = 5;
    modelo.inserta(raro);
    FormCampo& f = *calculo.formCampo;
    // The number is the loop's place in the whole model, counted from 1 across both kinds, and the
    // points shown follow its conductor count.
    EXPECT_EQ(textos(f.List1), (QStringList{QStringLiteral("Lazo 1 (-12, 11,5, 12,5, 12)"),
                                            QStringLiteral("Lazo 3 (-1, 2, -3, 4, 5, 6, 7, 8)")}));
    EXPECT_EQ(textos(f.List2), QStringList{QStringLiteral("Lazo 2 (-12, 25, 0, 25,5, 12, 24,5)")});
    calculo.formCampo.descarga();
    estado.idioma = QStringLiteral("Inglés");
    EXPECT_EQ(calculo.formCampo->List2->item(0)->text(), QStringLiteral("Loop 2 (-12, 25, 0, 25,5, 12, 24,5)"));
}

// Turns a row's text back into a loop number. Loops count from 1, so 0 can stand for no number:
// "Lazo" has no blank, and in "(Lazo 2" the parenthesis comes before the blank.
TEST(NumeroDeItem, IsTheTextBetweenTheFirstBlankAndTheFirstParenthesis)
{
    EXPECT_EQ(FormCampo::numeroDeItem(QStringLiteral("Lazo 12 (1, 2, 3, 4)")), 12);
    EXPECT_EQ(FormCampo::numeroDeItem(QStringLiteral("Loop 3 (-1,5, 2)")), 3);
    EXPECT_EQ(FormCampo::numeroDeItem(QStringLiteral("Lazo")), 0);
    EXPECT_EQ(FormCampo::numeroDeItem(QStringLiteral("(Lazo 2")), 0);
}

TEST_F(Campo, ChoosingInAListSelectsItsOptionAndDisablesTheOtherList)
{
    tresLazos();
    FormCampo& f = *calculo.formCampo;
    // Choosing a row is enough to switch the option and the lists; the option is then selected
    // back to check the other direction.
    f.List2->setCurrentRow(0);
    EXPECT_TRUE(f.Option2->isChecked());
    EXPECT_FALSE(f.List1->isEnabled());
    EXPECT_TRUE(f.List2->isEnabled());
    seleccionaOpcion(f.Option1);
    EXPECT_TRUE(f.List1->isEnabled());
    EXPECT_FALSE(f.List2->isEnabled());
    calculo.formCampo.descarga();
}

TEST_F(Campo, MarksTheLoopChosenInEachListWhicheverOptionIsSelected)
{
    tresLazos();
    modelo.lazos[0].considerado = true; // an earlier mark is cleared
    aceptaCon([](FormCampo& f) {
        rellena(f, "1,5", "-40", "55", "0,5", "100");
        f.List1->setCurrentRow(1); // loop 3
        // This disables List1, but its row stays chosen and still counts on accepting.
        seleccionaOpcion(f.Option2);
        f.List2->setCurrentRow(0); // loop 2
    });
    EXPECT_FALSE(modelo.lazos[0].considerado);
    EXPECT_TRUE(modelo.lazos[1].considerado);
    EXPECT_TRUE(modelo.lazos[2].considerado);
    // The pole distance is kept in memory and is not one of the fields of datos.txt.
    EXPECT_EQ(calculo.datosCampo.distanciaPostes, 100.0f);
    EXPECT_TRUE(estado.resuelto);
    EXPECT_FALSE(estado.hasCancelado);
    EXPECT_FALSE(calculo.formCampo.cargada());
    EXPECT_EQ(lee(QStringLiteral("datos.txt")), QByteArray("50;1.5;-40;55;0.5;\r\n"));
    EXPECT_EQ(lee(QStringLiteral("pasivo.txt")), QByteArray("4;-1;2;-3;4;5;6;7;8;0.0001;0.00932;0;0;0;0;\r\n"));
    EXPECT_EQ(lee(QStringLiteral("activo.txt")), QByteArray("3;-12;25;0;25.5;12;24.5;0;0;100;-40;105;-45;\r\n"));
}

TEST_F(Campo, NumbersFollowTheLoopsAfterADeletion)
{
    tresLazos();
    modelo.lazos.erase(modelo.lazos.begin());
    // Erasing leaves the old numbers in `indice`, so they are set again from the position: old
    // loops 2 and 3 become 1 and 2.
    for (std::size_t i = 0; i < modelo.lazos.size(); ++i) modelo.lazos[i].indice = std::int16_t(i + 1);
    aceptaCon([](FormCampo& f) {
        EXPECT_EQ(textos(f.List1), QStringList{QStringLiteral("Lazo 2 (-1, 2, -3, 4, 5, 6, 7, 8)")});
        EXPECT_EQ(textos(f.List2), QStringList{QStringLiteral("Lazo 1 (-12, 25, 0, 25,5, 12, 24,5)")});
        rellena(f, "1", "-50", "50", "0,5", "100");
        // Row 0 is now loop 2, so the mark must land on lazos[1], not on the first loop.
        f.List1->setCurrentRow(0);
    });
    EXPECT_FALSE(modelo.lazos[0].considerado);
    EXPECT_TRUE(modelo.lazos[1].considerado);
}

TEST_F(Campo, WithNoLoopsTheListsAreEmptyAndTheLineAloneIsCalculated)
{
    aceptaCon([](FormCampo& f) {
        EXPECT_EQ(f.List1->count() + f.List2->count(), 0);
        rellena(f, "1", "-50", "50", "1", "50");
    });
    EXPECT_TRUE(estado.resuelto);
    EXPECT_FALSE(existe(QStringLiteral("pasivo.txt")));
    EXPECT_EQ(lee(QStringLiteral("fases.txt")), QByteArray("-5;20;500;0;\r\n5;20;500;0;\r\n"));
    ASSERT_EQ(motores.inicios.size(), 1u);
}

// The boxes hold raw text, so a case can give input that is no number at all.
struct CasoValidacion {
    const char* nombre;
    const char* cajas[5]; // Text1 .. Text5
    const char* mensaje;  // nullptr: accepted
};

class Validacion : public Campo, public ::testing::WithParamInterface<CasoValidacion> {};

TEST_P(Validacion, RefusesWithTheFirstFailingMessageAndChangesNothing)
{
    const CasoValidacion& c = GetParam();
    modelo.inserta(lazoPasivo({"-12", "12", "12", "12"}));
    modelo.lazos[0].considerado = true;
    // No case enters 7 as its distance, so a write to this field would show.
    calculo.datosCampo.distanciaPostes = 7;
    if (c.mensaje) mensajes.espera(QString::fromUtf8(c.mensaje), Respuesta::Aceptar, Icono::Exclamacion);
    modales.cuando<FormCampo>([&](FormCampo& f) {
        rellena(f, c.cajas[0], c.cajas[1], c.cajas[2], c.cajas[3], c.cajas[4]);
        f.Command1->click();
        if (!c.mensaje) return;
        EXPECT_TRUE(f.isVisible()) << "a refused dialog stays open";
        // The refusal leaves the modal dialog up; without this cancel muestraFormCampo would not
        // return.
        f.Command2->click();
    });
    calculo.muestraFormCampo();
    if (c.mensaje) {
        EXPECT_TRUE(modelo.lazos[0].considerado);
        EXPECT_EQ(calculo.datosCampo.distanciaPostes, 7.0f);
        EXPECT_FALSE(estado.resuelto);
        EXPECT_FALSE(existe(QStringLiteral("datos.txt")));
        EXPECT_TRUE(motores.inicios.empty());
    } else {
        EXPECT_TRUE(estado.resuelto);
        EXPECT_EQ(motores.inicios.size(), 1u);
    }
}

// The first failing check wins: a blank beats a bad number, and a decimal point beats a value out
// of limits. A lone space counts as a bad number, not as a blank. Points are range / step + 1: 0
// to 100000 by 0,1 gives 1000001 and is refused, while 0 to 99999,9 gives exactly 1000000 and
// passes. The limits themselves are allowed, and enLosLimites stays small with 2000000 / 2000 + 1
// = 1001 points. A negative height and exponent texts are accepted.
INSTANTIATE_TEST_SUITE_P(
    Cadena, Validacion,
    ::testing::Values(
        CasoValidacion{"blancoPostes", {"1", "-50", "50", "0,25", ""}, "Atención. No puede dejar en blanco ninguna casilla"},
        CasoValidacion{"blancoAntesQueNoNumero", {"x", "-50", "", "0,25", "1"}, "Atención. No puede dejar en blanco ninguna casilla"},
        CasoValidacion{"noNumero", {"1", "-50", "50", "0,25", "cien"}, "Hay números con formato incorrecto"},
        CasoValidacion{"soloBlancos", {" ", "-50", "50", "0,25", "100"}, "Hay números con formato incorrecto"},
        CasoValidacion{"puntoEnXmax", {"1", "-50", "12.5", "0,25", "100"}, "Utilice ',' como separador decimal."},
        CasoValidacion{"puntoEnAltura", {"1.5", "-50", "50", "0,25", "100"}, "Utilice ',' como separador decimal."},
        CasoValidacion{"xmaxIgualXmin", {"1", "5", "5", "0,25", "100"}, "Introduzca valores lógicos. "},
        CasoValidacion{"xmaxMenor", {"1", "5", "-5", "0,25", "100"}, "Introduzca valores lógicos. "},
        CasoValidacion{"pasoNegativo", {"1", "-5", "5", "-0,25", "100"}, "Introduzca valores lógicos. "},
        CasoValidacion{"postesNegativo", {"1", "-5", "5", "0,25", "-1"}, "Introduzca valores lógicos. "},
        CasoValidacion{"pasoCero", {"1", "-5", "5", "0", "100"}, "El incremento debe ser mayor que 0."},
        CasoValidacion{"masDeUnMillonDePuntos", {"1", "0", "100000", "0,1", "100"},
                       "El rango y el incremento dan más de 1000000 puntos de cálculo. Utilice un incremento mayor."},
        // Past what the engines take, refused before the range is judged.
        CasoValidacion{"rangoEnorme", {"1", "-1E+30", "1E+30", "1", "100"},
                       "La casilla «Xmin (m)» admite coordenadas entre -1000000 y 1000000 m."},
        CasoValidacion{"alturaFuera", {"1e7", "-5", "5", "0,25", "100"},
                       "La casilla «Altura» admite coordenadas entre -1000000 y 1000000 m."},
        CasoValidacion{"xmaxFuera", {"1", "-5", "1000000,5", "0,25", "100"},
                       "La casilla «Xmax (m)» admite coordenadas entre -1000000 y 1000000 m."},
        CasoValidacion{"pasoFuera", {"1", "-5", "5", "2000000", "100"},
                       "La casilla «Incremento (m)» no admite medidas de más de 1000000 m."},
        CasoValidacion{"postesFuera", {"1", "-5", "5", "0,25", "1e30"},
                       "La casilla «d postes» no admite medidas de más de 1000000 m."},
        CasoValidacion{"puntoAntesQueLimite", {"1", "-5", "5", "0,25", "1.0E+30"}, "Utilice ',' como separador decimal."},
        CasoValidacion{"enLosLimites", {"-1000000", "-1000000", "1000000", "2000", "1000000"}, nullptr},
        CasoValidacion{"postesCero", {"1", "-5", "5", "0,25", "0"}, "La distancia entre postes debe ser mayor que 0."},
        CasoValidacion{"alturaNegativa", {"-3", "-5", "5", "0,25", "100"}, nullptr},
        CasoValidacion{"unMillonJusto", {"1", "0", "99999,9", "0,1", "100"}, nullptr},
        CasoValidacion{"exponente", {"1,5", "-1E+02", "1e2", "2,5E-01", "1E+03"}, nullptr}),
    [](const auto& info) { return std::string(info.param.nombre); });

TEST_F(Campo, EnglishMessagesFollowTheInterfaceLanguage)
{
    estado.idioma = QStringLiteral("Inglés");
    mensajes.espera(QStringLiteral("Use ',' as decimal separator"), Respuesta::Aceptar, Icono::Exclamacion);
    mensajes.espera(QStringLiteral("The step must be greater than 0."));
    mensajes.espera(QStringLiteral("The distance between towers must be greater than 0."));
    modales.cuando<FormCampo>([](FormCampo& f) {
        // Each refusal leaves the same dialog open, so one showing serves all three messages: the
        // point in 0.5, the zero step and the zero distance are met in turn, and Command2 ends it.
        rellena(f, "1", "-5", "5", "0.5", "10");
        f.Command1->click();
        rellena(f, "1", "-5", "5", "0", "10");
        f.Command1->click();
        rellena(f, "1", "-5", "5", "1", "0");
        f.Command1->click();
        f.Command2->click();
    });
    calculo.muestraFormCampo();
}

// Cancelar, the frame's close and Escape all give up the same way.
struct CasoCierre {
    const char* nombre;
    void (*cierra)(FormCampo&);
};

class Cierre : public Campo, public ::testing::WithParamInterface<CasoCierre> {};

TEST_P(Cierre, IsACancelThatChangesNothingElse)
{
    modelo.inserta(lazoPasivo({"-12", "12", "12", "12"}));
    modelo.lazos[0].considerado = true;
    calculo.datosCampo.distanciaPostes = 7;
    modales.cuando<FormCampo>([](FormCampo& f) {
        // These values are valid, so accepting them would have set the distance to 100; finding 7
        // afterwards shows that nothing was taken.
        rellena(f, "1", "-5", "5", "0,25", "100");
        // The emptied selection must not reach the model: the loop keeps its mark.
        f.List1->clearSelection();
        GetParam().cierra(f);
    });
    calculo.muestraFormCampo();
    EXPECT_TRUE(estado.hasCancelado);
    EXPECT_FALSE(estado.resuelto);
    EXPECT_TRUE(modelo.lazos[0].considerado);
    EXPECT_EQ(calculo.datosCampo.distanciaPostes, 7.0f);
    EXPECT_FALSE(calculo.formCampo.cargada());
    EXPECT_TRUE(motores.inicios.empty());
}

// Each way is a captureless lambda, which converts to the plain function pointer in CasoCierre.
INSTANTIATE_TEST_SUITE_P(
    Formas, Cierre,
    ::testing::Values(CasoCierre{"cancelar", [](FormCampo& f) { f.Command2->click(); }},
                      CasoCierre{"marco", [](FormCampo& f) { f.close(); }},
                      CasoCierre{"escape",
                                 [](FormCampo& f) {
                                     // sendEvent delivers at once and does not take ownership, so
                                     // the event can live on the stack.
                                     QKeyEvent e(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
                                     QApplication::sendEvent(&f, &e);
                                 }}),
    [](const auto& info) { return std::string(info.param.nombre); });

} // namespace
} // namespace zk::prueba
