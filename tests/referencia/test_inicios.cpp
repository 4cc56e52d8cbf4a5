// The starts of the reference search: a loop's other layouts are the same conductors joined
// otherwise, none twice, and the orders they leave out are the same loop; a scan moves only
// the conductor it scans and the factor of its mesh.
#include "inicios.h"
#include "problemas.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

namespace {

using namespace zk::referencia;
using namespace zk::referencia::prueba;

struct Fila {
    std::string problema;
    std::size_t disposiciones; // other meshes and the mirror images of all
};

const Fila kFilas[] = {
    {"dos-30kV-doble-09", 1},     // the mirror alone
    {"tres-400kV-vertical", 5},   // two other shared conductors, three mirrors
    {"tres-400kV-edificios", 5},  // the same without a circles file
    {"cuatro-30kV-haz", 5},       // two other pairings, three mirrors
};

// `prueba` on each stored loop of the table, with its problem and its objective.
void cadaGuardada(const std::function<void(const Fila&, const Caso&, const Leida&, const Objetivo&)>& prueba)
{
    for (const Fila& f : kFilas) {
        SCOPED_TRACE(f.problema);
        const Caso caso = casoRealista(f.problema);
        const Leida d = guardada(caso, f.problema);
        const Objetivo o(caso, d.candidato);
        prueba(f, caso, d, o);
    }
}

// The conductors' places, in order, seen in a mirror at x = espejo / 2 or not.
std::vector<std::pair<double, double>> puntos(int n, const Vector& v, bool reflejada, double espejo)
{
    std::vector<std::pair<double, double>> p;
    for (int i = 0; i < n; ++i) p.emplace_back(reflejada ? espejo - v[2 * i] : v[2 * i], v[2 * i + 1]);
    std::sort(p.begin(), p.end());
    return p;
}

TEST(Inicios, OtherLayoutsAreTheSameConductorsJoinedOtherwiseAndNoneTwice)
{
    cadaGuardada([](const Fila& f, const Caso& caso, const Leida& d, const Objetivo& o) {
        const int n = caso.conductores;
        const std::vector<Vector> otras = otrasDisposiciones(o, d.v);
        ASSERT_EQ(otras.size(), f.disposiciones);
        const double espejo = caso.cotas.desde + caso.cotas.hasta;
        for (std::size_t k = 0; k < otras.size(); ++k) {
            const bool reflejada = k >= otras.size() / 2;
            EXPECT_EQ(puntos(n, otras[k], reflejada, espejo), puntos(n, d.v, false, espejo)) << k;
            EXPECT_NE(otras[k], d.v) << k;
            for (std::size_t j = 0; j < k; ++j) EXPECT_NE(otras[k], otras[j]) << k << " and " << j;
        }
    });
}

// The layouts leave out, as the same loop, the reversed order of three conductors (each factor
// on its own conductor) and the two meshes of four swapped with their factors.
TEST(Inicios, TheOrdersLeftOutGiveTheSameField)
{
    cadaGuardada([](const Fila&, const Caso& caso, const Leida& d, const Objetivo& o) {
        if (caso.conductores == 2) return;
        const Vector& v = d.v;
        const Vector igual = caso.conductores == 3 ? Vector{v[4], v[5], v[2], v[3], v[0], v[1], v[8], v[7], v[6]}
                                                   : Vector{v[4], v[5], v[6], v[7], v[0], v[1], v[2], v[3], v[9], v[8]};
        EXPECT_NEAR(o.campo(igual), o.campo(v), 1e-9 * o.campo(v));
    });
}

TEST(Inicios, AScanMovesOnlyItsConductorAndItsMeshsFactorToPlacesApart)
{
    cadaGuardada([](const Fila&, const Caso& caso, const Leida& d, const Objetivo& o) {
        const int n = caso.conductores;
        for (int i = 0; i < n; ++i) {
            const int factor = 2 * n + (n == 3 ? i : n == 4 ? i / 2 : 0);
            const std::vector<Vector> r = reubicados(o, d.v, i, 4);
            ASSERT_EQ(r.size(), 4u) << i;
            for (std::size_t k = 0; k < r.size(); ++k) {
                for (int j = 0; j < o.dimension(); ++j) {
                    if (j != 2 * i && j != 2 * i + 1 && j != factor) {
                        EXPECT_EQ(r[k][j], d.v[j]) << i << " " << k << " " << j;
                    }
                }
                if (k > 0) {
                    EXPECT_LE(o.penalizado(r[k - 1]), o.penalizado(r[k])) << i << " " << k;
                }
                for (std::size_t q = 0; q < k; ++q)
                    EXPECT_GT(std::hypot(r[k][2 * i] - r[q][2 * i], r[k][2 * i + 1] - r[q][2 * i + 1]), 2) << i;
            }
        }
    });
}

} // namespace
