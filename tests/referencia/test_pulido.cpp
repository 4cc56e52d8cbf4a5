// The reference's polish never loses the loop it starts from, and never keeps one that no user
// may build: from a stored loop it ends on the grid, every bound kept as the judge reads its
// answer, no higher than the loop itself; from a start on the grid inside a forbidden area,
// lower than any loop the bounds allow, it ends on one that keeps them.
#include "pulido.h"
#include "problemas.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

namespace {

using namespace zk::referencia;
using namespace zk::referencia::prueba;

const char* const kProblemas[] = {"dos-30kV-doble-09", "tres-400kV-edificios", "cuatro-30kV-haz"};

// The answer's faults as the judge reads its line: what --evalua prints as "falta:" lines.
std::string faltas(const Caso& caso, std::size_t candidato, const Vector& v)
{
    return zk::juez::enUna(zk::juez::faltas(caso.cotas, zk::juez::leeRespuesta(lineaRespuesta(caso, candidato, v))));
}

TEST(Pulido, FromAStoredLoopItKeepsEveryBoundAndGoesNoHigher)
{
    for (const std::string nombre : kProblemas) {
        SCOPED_TRACE(nombre);
        const Caso caso = casoRealista(nombre);
        const Leida d = guardada(caso, nombre);
        const Objetivo o(caso, d.candidato);
        const auto p = pule(o, d.v, 300 * o.dimension());
        ASSERT_TRUE(p);
        EXPECT_EQ(faltas(caso, d.candidato, p->v), "");
        EXPECT_EQ(p->valor, o.campo(p->v));
        EXPECT_LE(p->valor, o.campo(d.v));
    }
}

// The stored loop with one conductor moved on the grid by up to half a metre into a forbidden
// area or below the floor: starts on the grid that break a bound, the lowest few of those below
// the stored loop's field, which no loop that keeps the bounds reaches.
std::vector<Vector> dentroDeUnArea(const Caso& caso, const Objetivo& o, const Vector& v)
{
    std::vector<std::pair<double, Vector>> todos;
    const double guardado = o.campo(v);
    for (int i = 0; i < caso.conductores; ++i)
        for (int dx = -50; dx <= 50; dx += 5)
            for (int dy = -50; dy <= 50; dy += 5) {
                Vector w = v;
                w[2 * i] = (std::round(v[2 * i] * 100) + dx) / 100;
                w[2 * i + 1] = (std::round(v[2 * i + 1] * 100) + dy) / 100;
                if (o.exceso(w) == 0) continue;
                if (const double f = o.campo(w); f < guardado) todos.emplace_back(f, std::move(w));
            }
    std::stable_sort(todos.begin(), todos.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    std::vector<Vector> r;
    for (std::size_t k = 0; k < std::min<std::size_t>(4, todos.size()); ++k) r.push_back(todos[k].second);
    return r;
}

TEST(Pulido, FromAStartOnTheGridThatBreaksABoundItEndsOnALoopThatKeepsThemAll)
{
    for (const std::string nombre : kProblemas) {
        SCOPED_TRACE(nombre);
        const Caso caso = casoRealista(nombre);
        const Leida d = guardada(caso, nombre);
        const Objetivo o(caso, d.candidato);
        const std::vector<Vector> inicios = dentroDeUnArea(caso, o, d.v);
        ASSERT_FALSE(inicios.empty()) << "no start inside an area below the stored loop";
        int pulidos = 0;
        for (const Vector& inicio : inicios) {
            ASSERT_NE(faltas(caso, d.candidato, inicio), "");
            const auto p = pule(o, inicio, 300 * o.dimension());
            if (!p) continue; // a start dropped is no loop to build
            ++pulidos;
            EXPECT_EQ(faltas(caso, d.candidato, p->v), "") << lineaRespuesta(caso, d.candidato, inicio);
            EXPECT_EQ(o.exceso(p->v), 0);
            EXPECT_EQ(p->valor, o.campo(p->v));
        }
        EXPECT_GT(pulidos, 0);
    }
}

} // namespace
