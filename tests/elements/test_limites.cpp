// Values past what the field model takes, refused in their box by every element dialog:
// the message names the box as shown and the bound, and nothing is added.
#include "entorno_elementos.h"

using namespace zk;
using namespace zk::prueba;

namespace {

// The caption inside the quotes is the one shown on the dialog, so the full text is compared and a
// renamed label breaks these tests.
constexpr const char* kCoordX = "La casilla «X (m)» admite coordenadas entre -1000000 y 1000000 m.";
constexpr const char* kCoordXEn = "The box \"X (m)\" takes coordinates from -1000000 to 1000000 m.";

// Adds nothing to its base; it gives these tests a suite name of their own.
class Cotas : public EntornoDialogos {};

} // namespace

// Each dialog: a box of each bound past it, the bound itself passing, the check standing
// after the number and "." checks and before the sign and height checks.
TEST_F(Cotas, EveryDialogRefusesABoxPastItsBoundAndAddsNothing)
{
    Elementos& e = elementos;
    // The bound is inclusive and applies to size, so a current of -1000000 passes and -1000001
    // does not. The values just past it show why the comparison cannot wait for the conversion:
    // floats near 1000000 are 0,0625 apart, so 1000000,01 would round back to the bound, and
    // eleven decimals defeat even a double. A Y of -2E+06 is also underground but must get the
    // bound message, and the phase angle is not limited at all.
    compruebaCadena(e.formConductor,
                    {
                        {"x_past", {{"Text1", "1e30"}}, kCoordX, kCoordXEn},
                        {"x_at_both_bounds_and_any_angle", {{"Text1", "-1000000"}, {"Text5", "1e30"}}, nullptr, nullptr},
                        {"x_a_hundredth_past", {{"Text1", "1000000,01"}}, kCoordX, kCoordXEn},
                        // The double of it is the bound itself.
                        {"x_past_in_the_17th_digit", {{"Text1", "1000000,00000000001"}}, kCoordX, kCoordXEn},
                        {"y_far_below_before_underground",
                         {{"Text2", "-2E+06"}},
                         "La casilla «Y (m)» admite coordenadas entre -1000000 y 1000000 m.",
                         "The box \"Y (m)\" takes coordinates from -1000000 to 1000000 m."},
                        {"diameter",
                         {{"Text3", "1000001"}},
                         "La casilla «Diámetro Prohibido (m.)» no admite medidas de más de 1000000 m.",
                         "The box \"Forbidden Diameter (m.)\" takes no length over 1000000 m."},
                        {"current_in_size",
                         {{"Text4", "-1000001"}},
                         "La casilla «I fase (A, rms)» no admite intensidades de más de 1000000 A.",
                         "The box \"Phase I (A, rms)\" takes no current over 1000000 A."},
                        {"current_at_bound", {{"Text4", "-1000000"}}, nullptr, nullptr},
                        {"point_first",
                         {{"Text1", "1.0E+30"}},
                         "Utilize ',' como separador decimal",
                         "Please use ',' as decimal separator",
                         Icono::Informacion,
                         Icono::Informacion},
                    });
    // A negative spacing is legal in a duplex, so the bound has to look at its size: -2000000 is
    // refused as a length over 1000000. The current is typed as 5E+06, which passes the number
    // test and so reaches the bound.
    compruebaCadena(e.form2condhoriz,
                    {{"negative_spacing_in_size",
                      {{"Text3", "-2000000"}},
                      "La casilla «d (m.)» no admite medidas de más de 1000000 m.",
                      "The box \"d (m.)\" takes no length over 1000000 m."},
                     {"current",
                      {{"Text6", "5E+06"}},
                      "La casilla «I fase (A, rms)» no admite intensidades de más de 1000000 A.",
                      "The box \"Phase I (A, rms)\" takes no current over 1000000 A."}});
    // Half a metre over is enough. The caption here is "Y (m.)" with a full stop, unlike the
    // simplex dialog, and the message must follow it.
    compruebaCadena(e.form2condvert,
                    {{"y",
                      {{"Text2", "1000000,5"}},
                      "La casilla «Y (m.)» admite coordenadas entre -1000000 y 1000000 m.",
                      "The box \"Y (m.)\" takes coordinates from -1000000 to 1000000 m."}});
    // The first diameter box of this dialog is named text5 in lower case. The angle -3E+38 is
    // still within the range of a float, and it passes since angles have no bound.
    compruebaCadena(e.form3cond1,
                    {{"first_diameter",
                      {{"text5", "1E+07"}},
                      "La casilla «d1 (m.)» no admite medidas de más de 1000000 m.",
                      "The box \"d1 (m.)\" takes no length over 1000000 m."},
                     {"angle_has_no_bound", {{"Text9", "-3E+38"}}, nullptr, nullptr}});
    // The English caption reads "I Phase" in this dialog and "Phase I" in the duplex and simplex
    // ones, so the expected texts cannot be shared.
    compruebaCadena(e.form3cond2,
                    {{"current",
                      {{"Text8", "2000000"}},
                      "La casilla «I fase (A, rms)» no admite intensidades de más de 1000000 A.",
                      "The box \"I Phase (A, rms)\" takes no current over 1000000 A."}});
    // Its point test comes after the sign tests; the bound after the point test.
    compruebaCadena(e.form4cond,
                    {{"h",
                      {{"Text4", "3e6"}},
                      "La casilla «h (m.)» no admite medidas de más de 1000000 m.",
                      "The box \"h (m.)\" takes no length over 1000000 m."},
                     {"negative_diameter_first",
                      {{"Text8", "-1"}, {"Text1", "1e30"}},
                      "Atención. Los diámetros no pueden ser negativos.",
                      "Diameters cannot be negative"}});
    // Spanish messages only, naming the box as the interface shows it.
    compruebaCadena(e.formObstaculoNormal,
                    {{"x", {{"Text2", "-1e30"}}, kCoordX, kCoordX},
                     {"width",
                      {{"Text4", "1000001"}},
                      "La casilla «Anchura (m.)» no admite medidas de más de 1000000 m.",
                      "La casilla «Width (m.)» no admite medidas de más de 1000000 m."}});
    // The second text is the one expected with the English interface: the sentence stays in
    // Spanish and the quoted caption changes language.
    compruebaCadena(e.formObstaculoElevado,
                    {{"ground_distance",
                      {{"Text4", "1e7"}},
                      "La casilla «Distancia al suelo (m.)» no admite medidas de más de 1000000 m.",
                      "La casilla «To-ground Distance (m.)» no admite medidas de más de 1000000 m."}});
    // The Spanish caption differs from that of the other elevated dialog, while the English one is
    // the same. The margin of exactly 1000000 confirms that the bound is inclusive here too.
    compruebaCadena(e.formObstaculoElevadoI,
                    {{"lower_band",
                      {{"Text6", "5000000"}},
                      "La casilla «Inferior (m.)» no admite medidas de más de 1000000 m.",
                      "La casilla «To-ground Distance (m.)» no admite medidas de más de 1000000 m."},
                     {"left_margin_at_bound", {{"Text7", "1000000"}}, nullptr, nullptr}});
    // The caption is "Y (m.)" in both languages, so a height of 1e30 gives the same message in
    // each.
    compruebaCadena(e.formLineaHorizontal,
                    {{"height",
                      {{"Text1", "1e30"}},
                      "La casilla «Y (m.)» admite coordenadas entre -1000000 y 1000000 m.",
                      "La casilla «Y (m.)» admite coordenadas entre -1000000 y 1000000 m."},
                     {"negative_height_far_below_names_the_bound",
                      {{"Text1", "-1e30"}},
                      "La casilla «Y (m.)» admite coordenadas entre -1000000 y 1000000 m.",
                      nullptr}});
}

// In edit mode the same refusal keeps the dialog open and hidden nothing; a value within the
// bound then hides it.
TEST_F(Cotas, EditModeRefusesTheSameBoxes)
{
    FormConductor& d = *elementos.formConductor;
    // Edit mode is set before Aceptar is pressed, because the button decides by this text whether
    // to insert or to hide.
    d.Editando->setText(QStringLiteral("SI"));
    d.show();
    d.Text1->setText(QStringLiteral("1e30"));
    // The message has to be expected before the click, which raises it before returning.
    mensajes.espera(QString::fromUtf8(kCoordX), Respuesta::Aceptar, Icono::Exclamacion);
    d.Command1->click();
    EXPECT_TRUE(d.isVisible());
    mensajes.compruebaAgotado();
    // Exactly the bound, so the same dialog that has just refused must now accept without being
    // reopened.
    d.Text1->setText(QStringLiteral("1000000"));
    d.Command1->click();
    EXPECT_FALSE(d.isVisible());
    // Neither the refusal nor the accepted edit may add an element.
    EXPECT_EQ(modelo.numRectangulos(), 0);
    // Accepting in edit mode leaves the dialog loaded, so the test unloads it itself.
    elementos.formConductor.descarga();
}
