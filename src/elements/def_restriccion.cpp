#include "dialogos.h"
#include "ejemplos.h"
#include "elementos.h"

namespace zk {

const DefinicionDialogo& defFormLineaHorizontal()
{
    using T = Paso::Tipo;
    static const DefinicionDialogo d{
        .nombre = "FormLineaHorizontal",
        .titulo = {"Nueva Restricción Horizontal", "New Horizontal Constraint"},
        .marcoExterior = {nullptr},
        .marcos = {{{"Configuración", "Configuration"}, {{"Text1", {"Y (m.) :"}, "5"}}}},
        // Spanish only, like the height message. The numeric step is ours: an empty box or
        // a text that is not a number must not reach the insertion.
        .cadena =
            {
                {T::NoNumerico, {}, {"Atención. La altura no es un número válido. Utilice ',' como separador decimal."}},
                pasoLimites(),
                {T::MenorQue, {"Text1"}, {"Atención. La altura no puede ser negativa"}},
            },
        .mensajesSoloEspanol = true,
        .ejemplo =
            [](QPainter& g, const QRect& r) {
                const double y0 = ejemplo::suelo(g, r);
                const double y = y0 - 70;
                ejemplo::restriccion(g, y, y0, r);
                ejemplo::cota(g, QPointF(r.center().x(), y0), QPointF(r.center().x(), y), QStringLiteral("Y"));
            },
        .inserta = [](Elementos& e) { e.insertaDesdeDialogo(e.formLineaHorizontal); },
        .botonesEnColumna = true,
    };
    return d;
}

} // namespace zk
