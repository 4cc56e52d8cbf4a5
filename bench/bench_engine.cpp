// The field engine on one case: 12 phases, 4 passive loops of 2, 3, 4 and 2 conductors (the
// last on the calculation line), 100,000 points. Measured four ways: the whole program as the
// system starts it, the same work in this process, the computation alone, and the text alone.
//
// Cycles are time-stamp counter ticks (rdtsc) of the same run: this machine's virtual
// processor offers no performance counters. BM_Calculo also measures, before it starts, what
// the divider alone needs for the case (one division per point and wire, one per point for
// FA and three square roots per point, at the widest vectors the processor has), so the two
// figures share one clock.
#include "campo/campo.h"
#include "campo/escritura.h"
#include "campo/nucleo.h"
#include "campo/programa.h"
#include "corredor.h"

#include <benchmark/benchmark.h>

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>
#include <x86intrin.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

extern char** environ;

namespace {

using namespace zk::campo;
namespace fs = std::filesystem;

// The spread of the repetitions, beside the mean, median and deviation Google Benchmark gives.
template <typename B>
B* conExtremos(B* b)
{
    return b->Repetitions(9)
        ->ComputeStatistics("min", [](const std::vector<double>& v) { return *std::min_element(v.begin(), v.end()); })
        ->ComputeStatistics("max", [](const std::vector<double>& v) { return *std::max_element(v.begin(), v.end()); });
}

// ---- the whole program ----------------------------------------------------------------

std::string numero(double v)
{
    char b[32];
    return std::string(b, std::to_chars(b, b + sizeof b, v).ptr) + ";";
}

// The input files of the case, and the engine beside them as the system lays them out.
class Carpeta {
public:
    Carpeta()
    {
        ruta_ = fs::temp_directory_path() / ("zk_bench_engine_" + std::to_string(::getpid()));
        fs::create_directories(ruta_);
        const Entrada e = corredor();
        std::string fases, pasivo;
        for (const Fase& f : e.fases) fases += numero(f.p.x) + numero(f.p.y) + numero(f.intensidad) + numero(f.fase) + "\r\n";
        for (const LazoPasivo& l : e.pasivos) {
            pasivo += numero(l.g.conductores);
            for (const Punto& c : l.g.c) pasivo += numero(c.x) + numero(c.y);
            pasivo += numero(l.resistencia) + numero(l.rgm);
            for (double c : l.compensacion) pasivo += numero(c);
            pasivo += numero(l.porFactor ? 1 : 0) + "\r\n";
        }
        const Datos& d = e.datos;
        std::ofstream(ruta_ / "fases.txt", std::ios::binary) << fases;
        std::ofstream(ruta_ / "pasivo.txt", std::ios::binary) << pasivo;
        std::ofstream(ruta_ / "datos.txt", std::ios::binary)
            << numero(d.frecuencia) + numero(d.altura) + numero(d.primero) + numero(d.ultimo) + numero(d.paso) + "\r\n";
        fs::copy_file(fs::path(ZK_CARPETA_PROGRAMA) / "calculos" / "kervatnograf.exe", programa(),
                      fs::copy_options::overwrite_existing);
    }
    ~Carpeta()
    {
        std::error_code ec;
        fs::remove_all(ruta_, ec);
    }
    const fs::path& ruta() const { return ruta_; }
    fs::path programa() const { return ruta_ / "kervatnograf.exe"; }

private:
    fs::path ruta_;
};

void BM_Proceso(benchmark::State& s)
{
    const Carpeta c;
    const std::string programa = c.programa().string();
    char* argv[] = {const_cast<char*>(programa.c_str()), nullptr};
    for (auto _ : s) {
        pid_t pid;
        int estado = 0;
        if (posix_spawn(&pid, argv[0], nullptr, nullptr, argv, environ) != 0 || waitpid(pid, &estado, 0) != pid ||
            !WIFEXITED(estado) || WEXITSTATUS(estado) != 0) {
            s.SkipWithError("kervatnograf.exe failed");
            break;
        }
    }
}
BENCHMARK(BM_Proceso)->Unit(benchmark::kMillisecond)->UseRealTime()->Apply([](auto* b) { conExtremos(b); });

// Reading, computing and writing the files, without starting a process.
void BM_EjecutaCampo(benchmark::State& s)
{
    const Carpeta c;
    for (auto _ : s) {
        const ResultadoCampo r = ejecutaCampo(c.ruta());
        if (r.codigo != correcto) {
            s.SkipWithError(r.error.c_str());
            break;
        }
    }
}
BENCHMARK(BM_EjecutaCampo)->Unit(benchmark::kMillisecond)->UseRealTime()->Apply([](auto* b) { conExtremos(b); });

// ---- the computation ------------------------------------------------------------------

// Independent lanes keep the divider busy; the divisor is a runtime value the compiler
// cannot fold.
constexpr int tramo = 64;

__attribute__((target_clones("avx512f", "avx2", "default"), noinline))
void divide(double* __restrict a, const double* __restrict d, long vueltas)
{
    for (long v = 0; v < vueltas; ++v)
        for (int j = 0; j < tramo; ++j) a[j] = a[j] / d[j];
}

__attribute__((target_clones("avx512f", "avx2", "default"), noinline))
void raiz(double* __restrict a, long vueltas)
{
    for (long v = 0; v < vueltas; ++v)
        for (int j = 0; j < tramo; ++j) a[j] = std::sqrt(a[j]);
}

// Ticks per divided (or square-rooted) element when nothing else limits the divider.
template <typename F>
double ticksPorElemento(F f, long vueltas)
{
    double mejor = 1e300;
    for (int r = 0; r < 5; ++r) {
        const unsigned long long t0 = __rdtsc();
        f(vueltas);
        mejor = std::min(mejor, static_cast<double>(__rdtsc() - t0) / (static_cast<double>(vueltas) * tramo));
    }
    return mejor;
}

double cotaDivisor(double hilos)
{
    alignas(64) double a[tramo], d[tramo];
    std::fill(std::begin(d), std::end(d), 1.0000001);
    std::fill(std::begin(a), std::end(a), 2.0);
    const double div = ticksPorElemento([&](long n) { divide(a, d, n); }, 100'000);
    std::fill(std::begin(a), std::end(a), 1e300);
    const double raices = ticksPorElemento([&](long n) { raiz(a, n); }, 100'000);
    benchmark::DoNotOptimize(a);
    return ((hilos + 1) * div + 3 * raices) / hilos;
}

// The computation alone on a reused output, through the variant chosen at load (no argument)
// or through each variant this processor runs.
void calculo(benchmark::State& s, std::optional<nucleo::Variante> variante)
{
    const nucleo::Variante v = variante.value_or(nucleo::elegida());
    if (!nucleo::disponible(v)) {
        s.SkipWithError("this processor lacks the variant");
        return;
    }
    const Entrada e = corredor();
    const Fuentes f = fuentes(e);
    const double hilos = static_cast<double>(f.linea.size() + f.lazos.size());
    const std::size_t n = numeroPuntos(e.datos);
    std::vector<PuntoPerfil> salida(n);
    auto calcula = [&] {
        if (variante)
            nucleo::perfil(v, f, e.datos, salida);
        else
            perfil(f, e.datos, salida);
    };
    calcula();
    const double cota = cotaDivisor(hilos);
    unsigned long long ticks = 0;
    for (auto _ : s) {
        const unsigned long long t0 = __rdtsc();
        calcula();
        ticks += __rdtsc() - t0;
        benchmark::DoNotOptimize(salida.data());
    }
    const double porPuntoHilo = static_cast<double>(ticks) / (static_cast<double>(s.iterations()) * n * hilos);
    s.counters["ticks/(punto*hilo)"] = porPuntoHilo;
    s.counters["cota divisor"] = cota;
    s.counters["veces la cota"] = porPuntoHilo / cota;
    s.SetItemsProcessed(s.iterations() * static_cast<long>(n));
    s.SetLabel(std::string(nucleo::nombre(v)) + ", " + std::to_string(nucleo::bitsVector(v)) + " bits");
}

void BM_Calculo(benchmark::State& s) { calculo(s, std::nullopt); }
BENCHMARK(BM_Calculo)->Unit(benchmark::kMillisecond)->Apply([](auto* b) { conExtremos(b); });

void BM_CalculoVariante(benchmark::State& s) { calculo(s, static_cast<nucleo::Variante>(s.range(0))); }
BENCHMARK(BM_CalculoVariante)
    ->ArgName("variante")
    ->DenseRange(static_cast<int>(nucleo::Variante::base), static_cast<int>(nucleo::Variante::avx512))
    ->Unit(benchmark::kMillisecond);

// Sources, the output's allocation and the profile, as a caller with an Entrada gets them.
void BM_Perfil(benchmark::State& s)
{
    const Entrada e = corredor();
    for (auto _ : s) {
        auto p = perfil(e);
        benchmark::DoNotOptimize(p.data());
    }
    s.SetItemsProcessed(s.iterations() * static_cast<long>(numeroPuntos(e.datos)));
}
BENCHMARK(BM_Perfil)->Unit(benchmark::kMillisecond);

// ---- the text ---------------------------------------------------------------------------

void BM_TextoCampo(benchmark::State& s)
{
    const auto p = perfil(corredor());
    std::string t;
    for (auto _ : s) {
        t.clear();
        for (const PuntoPerfil& q : p) anadeLineaCampo(t, q);
        benchmark::DoNotOptimize(t.data());
    }
    s.SetItemsProcessed(s.iterations() * static_cast<long>(p.size()));
}
BENCHMARK(BM_TextoCampo)->Unit(benchmark::kMillisecond);

void BM_TextoFa(benchmark::State& s)
{
    const auto p = perfil(corredor());
    std::string t;
    for (auto _ : s) {
        t.clear();
        for (const PuntoPerfil& q : p) anadeLineaFa(t, q);
        benchmark::DoNotOptimize(t.data());
    }
    s.SetItemsProcessed(s.iterations() * static_cast<long>(p.size()));
}
BENCHMARK(BM_TextoFa)->Unit(benchmark::kMillisecond);

// Both files' text, as the engines build it a stretch at a time.
void BM_TextoTramos(benchmark::State& s)
{
    const auto p = perfil(corredor());
    TextoTramo t;
    for (auto _ : s)
        for (std::size_t i0 = 0; i0 < p.size(); i0 += 4096) {
            textoTramo(std::span(p).subspan(i0, std::min<std::size_t>(4096, p.size() - i0)), t);
            benchmark::DoNotOptimize(t.campo.texto().data());
        }
    s.SetItemsProcessed(s.iterations() * static_cast<long>(p.size()));
}
BENCHMARK(BM_TextoTramos)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
