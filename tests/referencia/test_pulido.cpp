// The reference's polish never loses the loop it starts from: from a stored loop it ends on the
// grid, every bound kept as the judge reads its answer, no higher than the loop itself.
#include "pulido.h"
#include "problemas.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using namespace zk::referencia;
using namespace zk::referencia::prueba;

TEST(Pulido, FromAStoredLoopItKeepsEveryBoundAndGoesNoHigher)
{
    for (const std::string nombre : {"dos-30kV-doble-09", "tres-400kV-edificios", "cuatro-30kV-haz"}) {
        SCOPED_TRACE(nombre);
        const Caso caso = casoRealista(nombre);
        const Leida d = guardada(caso, nombre);
        const Objetivo o(caso, d.candidato);
        const auto p = pule(o, d.v, 300 * o.dimension());
        ASSERT_TRUE(p);
        const zk::juez::Respuesta r = zk::juez::leeRespuesta(lineaRespuesta(caso, d.candidato, p->v));
        EXPECT_EQ(zk::juez::enUna(zk::juez::faltas(caso.cotas, r)), "");
        EXPECT_EQ(p->valor, o.campo(p->v));
        EXPECT_LE(p->valor, o.campo(d.v));
    }
}

} // namespace
