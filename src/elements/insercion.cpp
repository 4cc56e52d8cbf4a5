/*
 * Puts records of every element kind into the model through one shared template, which the public
 * functions call with their own type. The model decides whether there is room; the outcome is
 * either a redraw or a message, and the returned bool tells the caller which.
 */
#include "insercion.h"

namespace zk {

void avisaLleno(Insercion& c, const QString& queEs, const QString& queEn)
{
    c.mensajes.aviso(
        c.estado.texto(QStringLiteral("El diseño no admite más %1: se ha alcanzado el máximo de %2."),
                       QStringLiteral("The design takes no more %1: the limit of %2 has been reached."))
            .arg(c.estado.texto(queEs, queEn))
            .arg(Modelo::kLimite),
        Icono::Critico);
}

namespace {

// Being no template, this overload wins over the generic one below for restrictions, the one kind
// whose insertion also needs the window's x range.
bool anade(Modelo& m, const EstadoPrincipal& e, RestriccionHorizontal r)
{
    return m.inserta(std::move(r), e.xminima, e.xmaxima);
}
template <class R>
bool anade(Modelo& m, const EstadoPrincipal&, R r)
{
    return m.inserta(std::move(r));
}

template <class R>
bool insertaElemento(Insercion& c, R r)
{
    // The redraw comes only after a successful insertion; a refusal returns before it.
    if (!anade(c.modelo, c.estado, std::move(r))) {
        avisaLleno(c, QStringLiteral("elementos"), QStringLiteral("elements"));
        return false;
    }
    c.dibujo.dibujaTodo();
    return true;
}

} // namespace

bool insertaRestriccion(Insercion& c, RestriccionHorizontal r) { return insertaElemento(c, std::move(r)); }
bool insertaSimplex(Insercion& c, FaseSimplex f) { return insertaElemento(c, std::move(f)); }
bool insertaDuplex(Insercion& c, FaseDuplex f) { return insertaElemento(c, std::move(f)); }
bool insertaTriplex(Insercion& c, FaseTriplex f) { return insertaElemento(c, std::move(f)); }
bool insertaCuadruplex(Insercion& c, FaseCuadruplex f) { return insertaElemento(c, std::move(f)); }
bool insertaObstNormal(Insercion& c, ObstaculoNormal o) { return insertaElemento(c, std::move(o)); }
bool insertaObstElevado(Insercion& c, ObstaculoElevado o) { return insertaElemento(c, std::move(o)); }

} // namespace zk
