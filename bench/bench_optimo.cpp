// The loop optimiser's whole search: a double-circuit line with an obstacle and a restriction,
// 16 candidate conductors, towers up to 18 m, for each loop geometry.
#include "optimo/busqueda.h"
#include "optimo/problema.h"
#include "optimo_limites.h"

#include <benchmark/benchmark.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <sstream>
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

// The whole search on one problem, with the evaluations it spent.
void mideBusqueda(benchmark::State& st, const Problema& p)
{
    double evaluaciones = 0;
    for (auto _ : st) {
        const Solucion s = optimiza(p);
        evaluaciones = double(s.evaluaciones);
        benchmark::DoNotOptimize(s.campoMaximo);
    }
    st.counters["evaluaciones"] = evaluaciones;
}

void BM_OptimizaEnLosLimites(benchmark::State& st) { mideBusqueda(st, problemaEnLosLimites(int(st.range(0)))); }
BENCHMARK(BM_OptimizaEnLosLimites)->Arg(0)->Arg(1)->Arg(2)->Arg(3)->Unit(benchmark::kMillisecond)->Iterations(1);

// The widest corridor the work bound lets through, for 4 and 3 loop conductors: nearly all of
// its line lies far from every wire.
void BM_OptimizaAncho(benchmark::State& st) { mideBusqueda(st, problemaAncho(int(st.range(0)))); }
BENCHMARK(BM_OptimizaAncho)->Arg(4)->Arg(3)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(3);

// That corridor at the field model's bounds, 100 km up (currents, frequency, tower): fields
// nearly flat along the whole line, for 4 and 2 loop conductors.
void BM_OptimizaPlano(benchmark::State& st) { mideBusqueda(st, problemaPlano(int(st.range(0)))); }
BENCHMARK(BM_OptimizaPlano)->Arg(4)->Arg(2)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(3);

// That corridor with phase currents of 1e-200 A, whose every field's square vanishes at their
// own size, for 4, 3 and 2 loop conductors: searched at the currents' common scale brought to
// hundreds of amperes, as every problem is.
void BM_OptimizaNulo(benchmark::State& st) { mideBusqueda(st, leido(escritoNulo(int(st.range(0))))); }
BENCHMARK(BM_OptimizaNulo)->Arg(4)->Arg(3)->Arg(2)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(3);

// That corridor 100 km up with phase currents of 1e-146 A, whose fields are of the size of the
// end bound's absolute room, for 4, 3 and 2 loop conductors.
void BM_OptimizaDiminuto(benchmark::State& st) { mideBusqueda(st, leido(escritoDiminuto(int(st.range(0))))); }
BENCHMARK(BM_OptimizaDiminuto)->Arg(4)->Arg(3)->Arg(2)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(3);

// Areas whose edges crowd the map's cells: slivers stacked within 1 cm (0), circles crowding
// one ring (1).
void BM_OptimizaApinado(benchmark::State& st)
{
    const Problema p = problemaApinado(int(st.range(0)));
    double campo = 0;
    for (auto _ : st) {
        const Solucion s = optimiza(p);
        campo = s.campoMaximo / s.campoLinea;
        benchmark::DoNotOptimize(campo);
    }
    st.counters["B_con_lazo/B_linea"] = campo;
}
BENCHMARK(BM_OptimizaApinado)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(3);

// Realistic corridors of the tests' data (a 220 kV double circuit for 2 loop conductors, a
// 132 kV single circuit for 3, a 400 kV double circuit for 4), with the field reached over the
// slow reference search's.
void BM_OptimizaRealista(benchmark::State& st)
{
    static const char* const nombres[] = {"", "", "dos-220kV-doble-12", "tres-132kV-simple-08", "cuatro-400kV-doble-07"};
    const std::filesystem::path d = std::filesystem::path(ZK_REALISTAS) / nombres[st.range(0)];
    const auto lee = [](const std::filesystem::path& r) {
        std::ifstream f(r, std::ios::binary);
        std::stringstream s;
        s << f.rdbuf();
        return s.str();
    };
    std::istringstream referencia(lee(d / "referencia.txt"));
    Escrito e;
    std::string clave;
    double campoReferencia = 0;
    referencia >> e.conductores >> clave >> campoReferencia;
    e.optimizar = lee(d / "optimizar.txt");
    e.candidatos = lee(d / "optimiza" / "opt7.txt");
    e.postes = lee(d / "optimiza" / "optpostes.txt");
    if (std::filesystem::exists(d / "optimiza" / "circulos.txt")) e.circulos = lee(d / "optimiza" / "circulos.txt");
    const Problema p = leido(e);
    Solucion s;
    for (auto _ : st) {
        s = optimiza(p);
        benchmark::DoNotOptimize(s);
    }
    st.counters["B/B_referencia"] = s.campoMaximo / campoReferencia;
    const double evaluaciones = double(s.evaluaciones);
    st.counters["evaluaciones"] = evaluaciones;
}
BENCHMARK(BM_OptimizaRealista)->Arg(2)->Arg(3)->Arg(4)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(3);

} // namespace

BENCHMARK_MAIN();
