// The field engine as a library call: 12 phases, 4 passive loops, 100,000 points.
#include "campo/campo.h"
#include "campo/escritura.h"

#include <benchmark/benchmark.h>

#include <string>

namespace {

using namespace zk::campo;

Entrada problema()
{
    Entrada e;
    // Four three-phase circuits: two towers of two circuits each.
    for (int t = 0; t < 2; ++t)
        for (int c = 0; c < 2; ++c)
            for (int f = 0; f < 3; ++f)
                e.fases.push_back({{-30.0 + 60 * t + (c ? 4 : -4), 20.0 + 4 * f}, 800, -120.0 * f + 30 * c});
    auto pasivo = [](int n, std::array<Punto, 4> c, std::array<double, 3> comp, bool factor) {
        LazoPasivo l;
        l.g = {n, c};
        l.resistencia = 1e-4;
        l.rgm = 0.01;
        l.compensacion = comp;
        l.porFactor = factor;
        return l;
    };
    e.pasivos = {
        pasivo(2, {Punto{-42, 12}, Punto{-18, 12}}, {0.5, 0, 0}, false),
        pasivo(3, {Punto{-12, 12}, Punto{0, 12}, Punto{12, 12}}, {0.6, 0.6, 0.6}, true),
        pasivo(4, {Punto{18, 12}, Punto{24, 12}, Punto{36, 12}, Punto{42, 12}}, {0.6, 0, 0.6}, true),
        pasivo(2, {Punto{-60, 1}, Punto{60, 1}}, {0, 0, 0}, false),  // on the calculation line
    };
    e.datos = {50, 1, -500, 500 - 0.01, 0.01};
    return e;
}

void BM_Perfil(benchmark::State& s)
{
    const Entrada e = problema();
    for (auto _ : s) {
        auto p = perfil(e);
        benchmark::DoNotOptimize(p.data());
    }
    s.SetItemsProcessed(s.iterations() * static_cast<long>(numeroPuntos(e.datos)));
}
BENCHMARK(BM_Perfil)->Unit(benchmark::kMillisecond);

void BM_TextoCampo(benchmark::State& s)
{
    const auto p = perfil(problema());
    std::string t;
    for (auto _ : s) {
        t.clear();
        for (const PuntoPerfil& q : p) anadeLineaCampo(t, q);
        benchmark::DoNotOptimize(t.data());
    }
    s.SetItemsProcessed(s.iterations() * static_cast<long>(p.size()));
}
BENCHMARK(BM_TextoCampo)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
