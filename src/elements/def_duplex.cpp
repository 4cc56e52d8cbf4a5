/*
 * Describes the two duplex dialogs as data: titles, frames of boxes, validation steps, a drawing
 * callback and an insertion callback. Both tables take their geometry boxes from one helper and
 * their blank and sign tests from shared name lists, so renaming a box means changing the helper
 * and the lists together. Each table is a function-local static, built on the first call and
 * returned by reference. Texts are stored in both languages and chosen later by Texto::de, so the
 * table does not depend on the language in force when it is built.
 */
#include "dialogos.h"
#include "ejemplos.h"
#include "elementos.h"

namespace zk {

namespace {
using T = Paso::Tipo;

// The third label is what varies: the horizontal dialog passes "d (m.) :", the vertical one "h
// (m.) :", and the value lands in Text3 either way. Texto keeps the bare pointer, so the argument
// has to be a string literal or outlive the table.
std::vector<Casilla> casillasGeometria(const char* etiquetaSeparacion)
{
    // Defaults are literal box text and so use the comma; "0.4" here would be stopped by the
    // ConPunto step at the first OK.
    return {{"Text1", {"X (m.) :"}, "20"},
            {"Text2", {"Y (m.) :"}, "10"},
            {"Text3", {etiquetaSeparacion}, "0,4"},
            {"Text4", {"d1 (m.) :"}, "2"},
            {"Text5", {"d2 (m.) :"}, "2"}};
}

// Text6 and Text8, the current and the phase angle, are not in this list, so the numeric step is
// the first to look at them. The list is filled during static initialisation, so static
// initialisers of other files must not call the functions below: they could copy it while still
// empty, and an empty list means every box.
const std::vector<const char*> kGeometricas = {"Text1", "Text2", "Text3", "Text4", "Text5"};
// Tested against the default limit 0 with a strict comparison: "-0,5" stops the chain, "0" passes.
const std::vector<const char*> kDiametros = {"Text4", "Text5"};
} // namespace

// The numeric step accepts a point, so "2.5" goes on to ConPunto and gets the separator message,
// while "abc" stops earlier as an invalid number.
const DefinicionDialogo& defForm2condhoriz()
{
    static const DefinicionDialogo d{
        .nombre = "Form2condhoriz",
        .titulo = {"Nueva Fase Dúplex Horizontal", "New Duplex Horizontal Phase."},
        .marcoExterior = {"Fase Duplex Horizontal", "Duplex Horizontal Phase"},
        .marcoEjemplo = {"Ejemplo", "Example"},
        .marcos =
            {
                {{"Parámetros Geométricos", "Geometric parameters"},
                 casillasGeometria("d (m.) :"),
                 true,
                 {"Línea", "Line"}},
                {{"Parámetros Eléctricos", "Electric parameters"},
                 {{"Text6", {"I fase (A, rms):", "Phase I (A, rms):"}, "500"},
                  {"Text8", {"Fase (º):", "Phase (º):"}, "0"}}},
            },
        .cadena =
            {
                {T::EnBlanco, kGeometricas,
                 {"Atención. No puede dejar en blanco ninguna casilla", "Please fill in all required fields."}},
                {.tipo = T::NoNumerico,
                 .mensaje = {"Hay números con formato incorrecto", "There are invalid numbers"},
                 .aceptaPunto = true},
                {T::ConPunto, {}, {"Utilize ',' como separador decimal", "Please use ',' as decimal separator"},
                 Icono::Informacion, Icono::Informacion},
                pasoLimites(),
                {T::MenorQue, kDiametros,
                 {"Atención. Los diámetros no pueden ser negativos.", "Diameters must be non-negative."}},
            },
        .ejemplo =
            [](QPainter& g, const QRect& r) {
                const double y0 = ejemplo::suelo(g, r);
                // With the 210 x 170 picture the centres are (70, 62) and (142, 62). At radius 30
                // the circles span 40 to 100 and 112 to 172, leaving a 12 pixel gap.
                const QPointF c1(r.left() + 70, r.top() + 62), c2(c1.x() + 72, c1.y());
                ejemplo::conductor(g, c1, 30);
                ejemplo::conductor(g, c2, 30);
                ejemplo::cota(g, QPointF(c1.x(), c1.y() - 40), QPointF(c2.x(), c2.y() - 40), QStringLiteral("d"));
                ejemplo::cota(g, QPointF(c1.x() - 30, c1.y() + 38), QPointF(c1.x() + 30, c1.y() + 38),
                              QStringLiteral("d1"));
                ejemplo::cota(g, QPointF(c2.x() - 30, c2.y() + 38), QPointF(c2.x() + 30, c2.y() + 38),
                              QStringLiteral("d2"));
                ejemplo::cota(g, QPointF(r.left() + 2, c1.y()), c1, QStringLiteral("X"));
                ejemplo::cota(g, QPointF(c2.x() + 42, y0), QPointF(c2.x() + 42, c2.y()), QStringLiteral("Y"));
            },
        .inserta = [](Elementos& e) { e.insertaDesdeDialogo(e.form2condhoriz); },
        .nombreAceptar = "Command3",
        .nombreCancelar = "Command4",
    };
    return d;
}

const DefinicionDialogo& defForm2condvert()
{
    // No button names are given here, so the defaults Command1 and Command2 apply.
    static const DefinicionDialogo d{
        .nombre = "Form2condvert",
        .titulo = {"Nueva Fase Dúplex Vertical", "New Vertical Duplex Phase"},
        .marcoExterior = {"Fase Duplex Vertical", "Duplex Vertical Phase"},
        .marcoEjemplo = {"Ejemplo", "Example"},
        .marcos =
            {
                {{"Parámetros Geométricos", "Geometric Parameters"},
                 casillasGeometria("h (m.) :"),
                 true,
                 {"Línea :", "Line :"}},
                {{"Parámetros Eléctricos", "Electric Parameters"},
                 {{"Text6", {"I fase (A, rms):", "Phase I (A, rms) :"}, "500"},
                  {"Text8", {"Fase (º) :", "Phase (º) :"}, "0"}}},
            },
        .cadena =
            {
                {T::EnBlanco, kGeometricas,
                 {"Atención. No puede dejar en blanco ninguna casilla", "Fill in all required fields."}},
                {.tipo = T::NoNumerico,
                 .mensaje = {"Ha introducido cantidades no válidas", "There are invalid numbers."},
                 .aceptaPunto = true},
                {T::ConPunto, {}, {"Utilize ',' como separador decimal", "Please use ',' as decimal separator"},
                 Icono::Informacion, Icono::Informacion},
                pasoLimites(),
                {T::MenorQue, kDiametros,
                 {"Atención. Los diámetros no pueden ser negativos.", "Diameters cannot be negative"}},
            },
        .ejemplo =
            [](QPainter& g, const QRect& r) {
                const double y0 = ejemplo::suelo(g, r);
                // In the 210 x 170 picture the centres are (114, 36) and (114, 102). The 66 pixel
                // step must stay above twice the radius of 28, or the circles would overlap.
                const QPointF arriba(r.center().x() + 10, r.top() + 36), abajo(arriba.x(), arriba.y() + 66);
                ejemplo::conductor(g, arriba, 28);
                ejemplo::conductor(g, abajo, 28);
                ejemplo::cota(g, QPointF(arriba.x() + 40, arriba.y()), QPointF(abajo.x() + 40, abajo.y()),
                              QStringLiteral("h"));
                ejemplo::cota(g, QPointF(arriba.x() - 28, arriba.y() - 30), QPointF(arriba.x() + 28, arriba.y() - 30),
                              QStringLiteral("d1"));
                ejemplo::cota(g, QPointF(abajo.x() - 40, abajo.y() - 28), QPointF(abajo.x() - 40, abajo.y() + 28),
                              QStringLiteral("d2"));
                ejemplo::cota(g, QPointF(r.left() + 2, y0 - 8), QPointF(abajo.x(), y0 - 8), QStringLiteral("X"));
                ejemplo::cota(g, QPointF(abajo.x() + 70, y0), QPointF(abajo.x() + 70, abajo.y()), QStringLiteral("Y"));
            },
        .inserta = [](Elementos& e) { e.insertaDesdeDialogo(e.form2condvert); },
    };
    return d;
}

} // namespace zk
