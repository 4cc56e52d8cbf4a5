// Each count of the model at its 16-bit limit: one below it an insertion is taken, at it the
// insertion is refused and changes nothing. Each limit is brought to the brink alone, so that
// what refuses is that limit and no other.
#include "model/modelo.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

using namespace zk;

namespace {

// What the model holds, so that a refused insertion can be seen to leave it as it was.
std::vector<std::size_t> cuentas(const Modelo& m)
{
    return {m.restricciones.size(), m.simplex.size(), m.rectangulos.size(), m.lazos.size(), std::size_t(m.ultimoId)};
}

struct Insercion {
    const char* nombre;
    std::function<bool(Modelo&)> inserta;
    std::function<std::int16_t(const Modelo&)> idDelUltimo;
};

const Insercion kInserciones[] = {
    {"restriction", [](Modelo& m) { return m.inserta(RestriccionHorizontal{0, 0, 1}, -40, 60); },
     [](const Modelo& m) { return m.restricciones.back().id; }},
    {"simplex", [](Modelo& m) { return m.inserta(FaseSimplex{}); }, [](const Modelo& m) { return m.simplex.back().id; }},
    {"loop", [](Modelo& m) { return m.inserta(Lazo{}); }, [](const Modelo& m) { return m.lazos.back().id; }},
};

struct CasoLimite {
    const char* nombre;
    std::function<void(Modelo&, int)> llena; // brings this one count to n
    // At the limit, whether each of kInserciones is still taken.
    bool restriccion, simplex, lazo;
};

class LimiteModelo : public ::testing::TestWithParam<CasoLimite> {};

TEST_P(LimiteModelo, TakenBelowTheLimitRefusedAtIt)
{
    const CasoLimite& c = GetParam();
    const bool tomadaEnElLimite[] = {c.restriccion, c.simplex, c.lazo};
    for (const int n : {Modelo::kLimite - 1, Modelo::kLimite}) {
        Modelo lleno;
        c.llena(lleno, n);
        for (std::size_t k = 0; k < std::size(kInserciones); ++k) {
            const Insercion& i = kInserciones[k];
            SCOPED_TRACE(std::string(i.nombre) + " with " + std::to_string(n));
            Modelo m = lleno;
            const bool tomada = i.inserta(m);
            EXPECT_EQ(tomada, n < Modelo::kLimite || tomadaEnElLimite[k]);
            if (tomada) {
                EXPECT_EQ(m.ultimoId, lleno.ultimoId + 1);
                EXPECT_EQ(i.idDelUltimo(m), m.ultimoId);
            } else {
                EXPECT_EQ(cuentas(m), cuentas(lleno));
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cuentas, LimiteModelo,
    ::testing::Values(
        // Elements and loops draw their ids from one counter: its limit refuses everything.
        CasoLimite{"ids", [](Modelo& m, int n) { m.ultimoId = std::int16_t(n); }, false, false, false},
        // An array's count limits that array alone.
        CasoLimite{"simplex_array", [](Modelo& m, int n) { m.simplex.resize(std::size_t(n)); }, true, false, true},
        CasoLimite{"restriction_array", [](Modelo& m, int n) { m.restricciones.resize(std::size_t(n)); }, false,
                   true, true},
        CasoLimite{"loop_array", [](Modelo& m, int n) { m.lazos.resize(std::size_t(n)); }, true, true, false},
        // Every element owns a rectangle; loops own none.
        CasoLimite{"rectangles", [](Modelo& m, int n) { m.rectangulos.resize(std::size_t(n)); }, false, false, true}),
    [](const auto& info) { return std::string(info.param.nombre); });

} // namespace
