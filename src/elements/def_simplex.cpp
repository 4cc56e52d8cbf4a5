/*
 * Describes the single-conductor dialog as one table of texts, boxes, validation steps, picture
 * and insertion. The steps go from blank to separator, number, bound and sign, so a later step can
 * count on the format checks before it.
 */
#include "dialogos.h"
#include "ejemplos.h"
#include "elementos.h"

namespace zk {

// The height Text2 is tested twice. The limit 0 comes first because "-1" is below 7 as well and
// would otherwise get the less exact message. The second step uses a fixed 7 and is not a warning,
// so "6,9" stops the insertion and "7" passes. ConPunto runs before NoNumerico, so "7.5" is
// answered with the message about the comma.
const DefinicionDialogo& defFormConductor()
{
    using T = Paso::Tipo;
    // Filled by position, so the entries must follow the member order of DefinicionDialogo; the
    // lone false is mensajesSoloEspanol.
    static const DefinicionDialogo d{
        "FormConductor",
        {"Nueva Fase Símplex", "New Simplex Phase"},
        {"Fase Símplex", "Simplex Phase"},
        {"Ejemplo", "Example"},
        {
            {{"Parámetros Geométricos", "Geometric Parameters"},
             {{"Text1", {"X (m) :"}, "10"},
              {"Text2", {"Y (m) :"}, "15"},
              {"Text3", {"Diámetro Prohibido (m.) :", "Forbidden Diameter (m.) :"}, "8"}},
             true},
            {{"Parámetros Eléctricos", "Electric Parameters"},
             {{"Text4", {"I fase (A, rms) :", "Phase I (A, rms) :"}, "500"},
              {"Text5", {"Fase (º) :", "Phase (º) :"}, "0"}}},
        },
        {
            {T::EnBlanco, {}, {"No puede haber casillas en blanco.", "Please fill in all required fields"}},
            {T::ConPunto, {}, {"Utilize ',' como separador decimal", "Please use ',' as decimal separator"},
             Icono::Informacion, Icono::Informacion},
            {T::NoNumerico, {}, {"Ha introducido cantidades no válidas", "There are invalid numbers."}},
            pasoLimites(),
            {T::MenorQue, {"Text3"}, {"El diámetro debe ser mayor que 0.", "Diameter must be positive."}},
            {T::MenorQue, {"Text2"}, {"La fase no puede estar bajo tierra.", "Phase cannot be underground."}},
            {T::MenorQue, {"Text2"},
             {"La fase no cumple la restricción de distancia mínima al terreno",
              "Phase height is below minimum height to ground."},
             Icono::Informacion, Icono::Exclamacion, 7.0f},
        },
        false,
        [](QPainter& g, const QRect& r) {
            const double y0 = ejemplo::suelo(g, r);
            // In the 210 x 170 picture the centre is (124, 60). The circle of radius 38 ends at y
            // = 98, and the diameter mark sits 10 pixels below it.
            const QPointF c(r.center().x() + 20, r.top() + 60);
            ejemplo::conductor(g, c, 38);
            ejemplo::cota(g, QPointF(c.x() - 38, c.y() + 48), QPointF(c.x() + 38, c.y() + 48),
                          QStringLiteral("Diámetro"));
            ejemplo::cota(g, QPointF(r.left() + 4, c.y()), QPointF(c.x(), c.y()), QStringLiteral("X"));
            ejemplo::cota(g, QPointF(c.x() + 50, y0), QPointF(c.x() + 50, c.y()), QStringLiteral("Y"));
        },
        [](Elementos& e) { e.insertaDesdeDialogo(e.formConductor); },
    };
    return d;
}

} // namespace zk
