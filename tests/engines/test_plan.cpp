// How the search's last stages share their work: each evolution refines the best of its first
// four basins, half of their polish to its best and the rest to the other three, and the last
// refinement has whatever the stages before left, at least a tenth of the whole.
#include "optimo/plan.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <string>
#include <vector>

using namespace zk::optimo;

namespace {

// A last population of two conductors, out of order: six basins, a to f by field, two of them
// met twice (a second member within a metre of a, and of b, each lower than the next basin).
std::vector<Diseno> poblacion()
{
    return {
        {{10, 5, 13, 5, 0.4}, 1.2},        // b
        {{20, 5, 23, 5, 0.5}, 1.6},        // e
        {{0.5, 5.5, 3.2, 5.1, 0.6}, 1.1},  // a again
        {{-10, 5, -7, 5, 0.3}, 1.3},       // c
        {{0, 5, 3, 5, 0.5}, 1.0},          // a
        {{30, 5, 33, 5, 0.5}, 1.7},        // f
        {{10.4, 5, 13, 5.3, 0.9}, 1.25},   // b again
        {{0, 15, 3, 15, 0.5}, 1.5},        // d
    };
}

std::string nombre(const Diseno& d)
{
    const std::vector<std::pair<double, char>> cuencas{{1.0, 'a'}, {1.2, 'b'}, {1.3, 'c'}, {1.5, 'd'}, {1.6, 'e'}, {1.7, 'f'}};
    for (const auto& [f, n] : cuencas)
        if (d.f == f) return std::string(1, n);
    return "?";
}

struct Fila {
    std::size_t miembros;             // of the population above, the first ones by field
    std::size_t pulido;
    std::string cuencas;              // those refined, best first
    std::vector<std::size_t> partes;  // the evaluations of each
};

const Fila kFilas[] = {
    {8, 1200, "abcd", {600, 200, 200, 200}},
    {8, 1201, "abcd", {600, 200, 200, 200}},
    {8, 60, "abcd", {30, 10, 10, 10}},
    {6, 1200, "abcd", {600, 200, 200, 200}},
    {5, 1200, "abc", {600, 300, 300}},
    {4, 1200, "ab", {600, 600}},
    {2, 1200, "a", {1200}},
    {1, 1200, "a", {1200}},
};

TEST(Plan, AnEvolutionRefinesTheBestOfItsFirstFourBasinsHalfOfThePolishToItsBest)
{
    for (const Fila& f : kFilas) {
        SCOPED_TRACE(std::to_string(f.miembros) + " members, " + std::to_string(f.pulido) + " evaluations");
        std::vector<Diseno> p = poblacion();
        std::stable_sort(p.begin(), p.end(), [](const Diseno& a, const Diseno& b) { return a.f < b.f; });
        p.resize(f.miembros);
        // The population as the evolution leaves it, and shuffled: the shares follow the field.
        for (const bool ordenada : {true, false}) {
            if (!ordenada) std::reverse(p.begin(), p.end());
            const std::vector<Encargo> r = cuencasARefinar(p, 4, f.pulido);
            std::string cuencas;
            std::vector<std::size_t> partes;
            for (const Encargo& e : r) {
                cuencas += nombre(e.s);
                partes.push_back(e.evaluaciones);
            }
            EXPECT_EQ(cuencas, f.cuencas) << ordenada;
            EXPECT_EQ(partes, f.partes) << ordenada;
        }
    }
}

TEST(Plan, TheLastRefinementHasWhatTheStagesBeforeLeftAndAtLeastATenth)
{
    struct Caso {
        std::size_t presupuesto, gastadas, final;
    };
    for (const Caso& c : {Caso{60000, 0, 60000}, Caso{60000, 30000, 30000}, Caso{60000, 53999, 6001}, Caso{60000, 54000, 6000},
                          Caso{60000, 57000, 6000}, Caso{60000, 60000, 6000}, Caso{60000, 75000, 6000}, Caso{1500, 1499, 150},
                          Caso{600000, 570000, 60000}}) {
        SCOPED_TRACE(std::to_string(c.presupuesto) + " planned, " + std::to_string(c.gastadas) + " spent");
        EXPECT_EQ(trabajoFinal(c.presupuesto, c.gastadas), c.final);
    }
}

} // namespace
