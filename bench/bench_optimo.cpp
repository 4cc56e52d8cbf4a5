// The loop optimiser's whole search: a double-circuit line with an obstacle and a restriction,
// 16 candidate conductors, towers up to 18 m, for each loop geometry.
#include "optimo/busqueda.h"
#include "optimo/problema.h"

#include <benchmark/benchmark.h>

#include <cstdint>
#include <string>

namespace {

using namespace zk::optimo;

Problema problema(int conductores)
{
    Problema p;
    p.conductores = conductores;
    leeOptimizar("f=50:\r\nConductores:\r\n"
                 "-6;14;600;0;1:\r\n-6;18;600;-120;1:\r\n-6;22;600;120;1:\r\n"
                 "6;14;600;0;2:\r\n6;18;600;-120;2:\r\n6;22;600;120;2:\r\n"
                 "Obstaculos:\r\nHorizontal;3:\r\n10;16;0;8:\r\n",
                 "optimizar.txt", p);
    std::string candidatos;
    for (int k = 0; k < 16; ++k)
        candidatos += "C" + std::to_string(k) + ";0," + std::to_string(100 + 23 * k) + ";0,00" + std::to_string(5 + k % 5) +
                      ";\r\n";
    p.candidatos = leeCandidatos(candidatos, "opt.txt");
    p.alturaMaxima = leeAlturaMaxima("HV-630;12;1100;\r\nC-3000;18;3400;\r\n", "optpostes.txt");
    for (const auto& f : p.fases) p.circulos.push_back({f.p, 2.0});
    return p;
}

void BM_Optimiza(benchmark::State& st)
{
    const Problema p = problema(int(st.range(0)));
    double campo = 0, evaluaciones = 0;
    for (auto _ : st) {
        const Solucion s = optimiza(p);
        campo = s.campoMaximo / s.campoLinea;
        evaluaciones = double(s.evaluaciones);
        benchmark::DoNotOptimize(campo);
    }
    st.counters["B_con_lazo/B_linea"] = campo;
    st.counters["evaluaciones"] = evaluaciones;
}
BENCHMARK(BM_Optimiza)->Arg(2)->Arg(3)->Arg(4)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

// Every count at its bound over a corridor of 2 km, the most the search's draws can meet: a
// three-phase line, 4000 circles, 1000 rectangles and 32767 restrictions. Case 1 adds the
// areas that defeat a search by position: a rectangle and a circle as wide as the corridor.
Problema problemaEnLosLimites(bool anchas)
{
    Problema p;
    p.conductores = 4;
    leeOptimizar("f=50:\r\nConductores:\r\n-1000;12;500;0;1:\r\n0;12;500;-120;1:\r\n1000;12;500;120;1:\r\n"
                 "Obstaculos:\r\n",
                 "optimizar.txt", p);
    p.candidatos = leeCandidatos("LA-180;0,1962;0,00723;\r\nHawk;0,1194;0,00881;\r\n", "opt.txt");
    p.alturaMaxima = 18;
    std::uint64_t z = 12345;
    const auto azar = [&z](double a, double b) {
        z = z * 6364136223846793005ull + 1442695040888963407ull;
        return a + (b - a) * double(z >> 11) * 0x1.0p-53;
    };
    p.restricciones.assign(maxRestricciones, 0.5);
    for (std::size_t i = 0; i < maxRectangulos; ++i) {
        const double x = azar(-1030, 1030), y = azar(0, 18);
        p.rectangulos.push_back({x, x + 0.02, y, y + 0.02});
    }
    for (std::size_t i = 0; i < maxCirculos; ++i) p.circulos.push_back({{azar(-1010, 1010), azar(6, 18)}, 0.01});
    if (anchas) {
        p.rectangulos.front() = {-1e5, 1e5, -10, 0.6};
        p.circulos.front() = {{0, -1e4}, 1e4 + 0.2};
    }
    return p;
}

void BM_OptimizaEnLosLimites(benchmark::State& st)
{
    const Problema p = problemaEnLosLimites(st.range(0) == 1);
    double evaluaciones = 0;
    for (auto _ : st) {
        const Solucion s = optimiza(p);
        evaluaciones = double(s.evaluaciones);
        benchmark::DoNotOptimize(s.campoMaximo);
    }
    st.counters["evaluaciones"] = evaluaciones;
}
BENCHMARK(BM_OptimizaEnLosLimites)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(1);

} // namespace

BENCHMARK_MAIN();
