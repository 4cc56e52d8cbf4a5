/*
 * Wires up the dialog holders at construction and words the refusal of a box that holds no number.
 */
#include "elementos.h"

namespace zk {

Elementos::Elementos(Plataforma& p, Modelo& m, EstadoPrincipal& e, Dibujo& d)
    : plataforma(p), modelo(m), estado(e), dibujo(d)
{
    // Gives the holder its factory, which captures this object and the holder by reference.
    registra(formConductor);
    registra(form2condhoriz);
    registra(form2condvert);
    registra(form3cond1);
    registra(form3cond2);
    registra(form4cond);
    registra(formObstaculoNormal);
    registra(formObstaculoElevado);
    registra(formObstaculoElevadoI);
    registra(formLineaHorizontal);
}

QString mensajeRechazoElemento(const campos::Rechazo& r, const EstadoPrincipal& e)
{
    // The two-argument arg() fills both places in one pass, so a "%1" typed in the box stays as
    // typed.
    return e.texto(QStringLiteral("El elemento no se ha insertado: la casilla %1 no contiene un número válido (\"%2\")."),
                   QStringLiteral("The element was not inserted: box %1 does not hold a valid number (\"%2\")."))
        .arg(r.caja, r.texto);
}

} // namespace zk
