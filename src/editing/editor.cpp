/*
 * Finds what lies under a canvas point and runs one modal edit for each hit, kind by kind from
 * restrictions to loops. An element goes through a fixed cycle: its dialog is filled from the
 * record, shown, read back into a copy, and the copy replaces the record in the model. The flag
 * edicionCancelada in the model is shared by all these dialogs, so it must be false before each
 * one is shown.
 */
#include "editor.h"

#include "platform/numeros.h"

namespace zk {

namespace {

// A restriction's band spans the design window as last drawn.
bool reemplaza(Modelo& m, const RestriccionHorizontal& r, const EstadoPrincipal& e)
{
    return m.reemplaza(r, e.xminima, e.xmaxima);
}
// Takes the same arguments as the overload above so that editaElemento can call either; for a
// restriction the plain function wins over this template.
template <class R>
bool reemplaza(Modelo& m, const R& r, const EstadoPrincipal&)
{
    return m.reemplaza(r);
}

// Visits an array from its last record to its first, each record once.
template <class R, class F>
void deUltimoAPrimero(std::vector<R>& v, F f)
{
    // Counting down inside the condition stops the unsigned index at 0 and skips an empty array.
    // The size is tested again because f may have shortened the array.
    for (std::size_t i = v.size(); i-- > 0;)
        if (i < v.size()) f(v[i]);
}

} // namespace

void Editor::refusaCasilla(const QString& tipo, const QString& casilla, const QString& texto)
{
    // The three texts go in through a single arg call, so a "%1" typed into the box is shown as
    // typed and not taken for a placeholder.
    c_.plataforma.mensajes.aviso(
        c_.estado
            .texto(QStringLiteral("%1 no se ha modificado: la casilla %2 no contiene un número válido (\"%3\")."),
                   QStringLiteral("%1 was not changed: box %2 does not hold a valid number (\"%3\")."))
            .arg(tipo, casilla, texto),
        Icono::Critico);
}

template <class R, class T>
void Editor::editaElemento(R& registro, Ventana<T>& ventana, const char* tituloEs, const char* tituloEn)
{
    // Unloading first means the record fills a new dialog, not one left over with other contents.
    if (ventana.cargada()) ventana.descarga();
    ponEnDialogo(*ventana, registro);
    const QString titulo = c_.estado.texto(QString::fromUtf8(tituloEs), QString::fromUtf8(tituloEn));
    if (muestraEnEdicion(ventana, titulo)) {
        // The record is passed by value as the starting point: fields without a box keep their
        // values, and a refused box leaves the model untouched.
        const auto leido = leeDialogo(*ventana, registro);
        if (!leido.rechazo) {
            reemplaza(c_.modelo, leido.registro, c_.estado);
        } else {
            refusaCasilla(c_.estado.texto(QStringLiteral("El elemento"), QStringLiteral("The element")),
                          leido.rechazo->caja, leido.rechazo->texto);
        }
    }
    // Cleared only after muestraEnEdicion has read it; left true, it would make the next dialog's
    // Aceptar count as cancelled. The redraw below runs after a cancel or a refusal too.
    c_.modelo.edicionCancelada = false;
    ventana.descarga();
    c_.dibujo.dibujaTodo();
}

void Editor::editaElementos(double x, double y)
{
    Modelo& m = c_.modelo;
    Elementos& el = c_.elementos;
    m.edicionCancelada = false;
    const PuntoLienzo p = c_.punto(x, y);
    using aciertos::toca;

    deUltimoAPrimero(m.restricciones, [&](RestriccionHorizontal& r) {
        if (toca(p, r))
            editaElemento(r, el.formLineaHorizontal, "Editar Restricción Horizontal",
                          "Edit Horizontal Restriction");
    });
    deUltimoAPrimero(m.simplex, [&](FaseSimplex& f) {
        if (toca(p, f)) editaElemento(f, el.formConductor, "Edite Conductor", "Edit Conductor");
    });
    deUltimoAPrimero(m.duplex, [&](FaseDuplex& f) {
        if (!toca(p, f)) return;
        if (!f.vertical())
            editaElemento(f, el.form2condhoriz, "Editar Fase Dúplex", "Edit Duplex Phase");
        else
            editaElemento(f, el.form2condvert, "Editar Fase Dúplex", "Edit Duplex Phase");
    });
    // The type picks the form, as the two triplex forms do not name all their boxes alike.
    deUltimoAPrimero(m.triplex, [&](FaseTriplex& f) {
        if (!toca(p, f)) return;
        if (f.tipoII)
            editaElemento(f, el.form3cond2, "Editar Fase Tríplex", "Edit Triplex Phase");
        else
            editaElemento(f, el.form3cond1, "Editar Fase Tríplex", "Edit Triplex Phase");
    });
    deUltimoAPrimero(m.cuadruplex, [&](FaseCuadruplex& f) {
        if (toca(p, f))
            editaElemento(f, el.form4cond, "Editar Fase Cuádruplex", "Edit Cuadruplex Phase");
    });
    deUltimoAPrimero(m.obstNormales, [&](ObstaculoNormal& o) {
        if (toca(p, o))
            editaElemento(o, el.formObstaculoNormal, "Editar Obstáculo Normal",
                          "Edit Normal Restriction");
    });
    deUltimoAPrimero(m.obstElevados, [&](ObstaculoElevado& o) {
        if (!toca(p, o)) return;
        if (o.apoyado)
            editaElemento(o, el.formObstaculoElevadoI, "Editar Obstáculo Elevado",
                          "Edit Lifted Restriction");
        else
            editaElemento(o, el.formObstaculoElevado, "Editar Obstáculo Elevado",
                          "Edit Lifted Obstacle");
    });
    // Loops come last and have their own edit path, since their dialogs also involve SelLazo.
    deUltimoAPrimero(m.lazos, [&](Lazo& l) {
        if (!aciertos::tocaLazoParaEditar(p, l)) return;
        if (l.pasivo) editaLazoPasivo(l);
        else editaLazoActivo(l);
    });
}

} // namespace zk
