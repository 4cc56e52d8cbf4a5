#pragma once
#include "dialogo_elemento.h"

#include "model/elementos.h"
#include "platform/numeros.h"

#include <vector>

namespace zk {

// Which box of an element's dialog holds which field of its record: the one table that the
// insertion reads and the editor fills and reads back.
template <class R>
struct Campo {
    const char* caja;
    float R::*campo;
};

const std::vector<Campo<RestriccionHorizontal>>& camposRestriccion();
const std::vector<Campo<FaseSimplex>>& camposSimplex();
const std::vector<Campo<FaseDuplex>>& camposDuplex(); // both kinds
const std::vector<Campo<FaseTriplex>>& camposTriplex(bool tipoII); // type I names its first diameter box "text5"
const std::vector<Campo<FaseCuadruplex>>& camposCuadruplex();
const std::vector<Campo<ObstaculoNormal>>& camposObstNormal();
const std::vector<Campo<ObstaculoElevado>>& camposObstElevado(bool apoyado); // the resting kind has no Text4

// Reads every box of the table through `lee` (a box name to a float).
template <class R, class Lee>
void leeCampos(Lee& lee, R& r, const std::vector<Campo<R>>& tabla)
{
    for (const Campo<R>& c : tabla) r.*c.campo = lee(c.caja);
}

// Writes every field of the table into its box, in the locale's form.
template <class R>
void ponCampos(DialogoElemento& d, const R& r, const std::vector<Campo<R>>& tabla)
{
    for (const Campo<R>& c : tabla)
        if (QLineEdit* t = d.caja(QString::fromUtf8(c.caja))) t->setText(num::deFloat(r.*c.campo));
}

} // namespace zk
