#pragma once
#include "dialogos.h"

#include "fields/campos_elemento.h"
#include "model/estado.h"

namespace zk {

// An element record into its dialog's boxes and back, by the kind's field table.

// The record the dialog's boxes give, starting from `base` (a new element of the dialog's
// kind, or the record being edited); the first box that does not convert is named.
template <class R>
campos::ElementoLeido<R> leeDialogo(const DialogoElemento& d, R base)
{
    return campos::deCajas(
        std::move(base), [&d](const char* caja) { return d.texto(QString::fromLatin1(caja)); },
        !d.Option1 || d.Option1->isChecked());
}

// Every number of the record into its box, in the locale's form, and its line option.
template <class R>
void ponEnDialogo(DialogoElemento& d, const R& r)
{
    bool lineaUno = true;
    campos::aCajas(
        r,
        [&d](const char* caja, const QString& texto) {
            if (QLineEdit* t = d.caja(QString::fromLatin1(caja))) t->setText(texto);
        },
        lineaUno);
    if (d.Option1) (lineaUno ? d.Option1 : d.Option2)->setChecked(true);
}

// "El elemento no se ha insertado: …", naming the box.
QString mensajeRechazoElemento(const campos::Rechazo& r, const EstadoPrincipal& e);

// A new element of each dialog's kind.
inline RestriccionHorizontal nuevoDe(const FormLineaHorizontal&) { return {}; }
inline FaseSimplex nuevoDe(const FormConductor&) { return {}; }
inline FaseDuplex nuevoDe(const Form2condhoriz&) { return {}; }
inline FaseDuplex nuevoDe(const Form2condvert&)
{
    FaseDuplex f;
    f.tipoElemento = TipoElemento::DuplexVert;
    return f;
}
inline FaseTriplex nuevoDe(const Form3cond1&) { return {}; }
inline FaseTriplex nuevoDe(const Form3cond2&)
{
    FaseTriplex f;
    f.tipoII = true;
    return f;
}
inline FaseCuadruplex nuevoDe(const Form4cond&) { return {}; }
inline ObstaculoNormal nuevoDe(const FormObstaculoNormal&) { return {}; }
inline ObstaculoElevado nuevoDe(const FormObstaculoElevado&) { return {}; }
inline ObstaculoElevado nuevoDe(const FormObstaculoElevadoI&)
{
    ObstaculoElevado o;
    o.apoyado = true;
    return o;
}

} // namespace zk
