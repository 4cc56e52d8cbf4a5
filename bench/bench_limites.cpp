// The largest input the field engine accepts, run as the program runs it: every count at its
// bound, four-conductor loops, 1,000,000 points, files read and written. It must finish well
// within the quarter of the minute the system waits for it.
#include "campo/campo.h"
#include "campo/programa.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;
using namespace zk::campo;

// y of every wire: off the calculation line (the vectorised path) or on it (the path that
// checks the distance floor at each point).
void escribeEntrada(const fs::path& carpeta, double yFases, double yActivos, double yPasivos)
{
    auto n = [](double v) { return std::to_string(v); };
    std::ofstream fases(carpeta / "fases.txt", std::ios::binary);
    for (std::size_t i = 0; i < maxFases; ++i)
        fases << n(-500 + 0.5 * double(i)) << ';' << n(yFases) << ";1000;" << (i % 3) * 120 << ";\r\n";
    // Conductors 0.1 m apart within a loop, loops 2 m apart.
    std::ofstream activo(carpeta / "activo.txt", std::ios::binary);
    for (std::size_t i = 0; i < maxActivos; ++i) {
        const double x = -500 + 2 * double(i);
        activo << "4;" << n(x) << ';' << n(yActivos) << ';' << n(x + 0.1) << ';' << n(yActivos) << ';' << n(x + 0.2)
               << ';' << n(yActivos) << ';' << n(x + 0.3) << ';' << n(yActivos) << ";100;-45;100;75;\r\n";
    }
    std::ofstream pasivo(carpeta / "pasivo.txt", std::ios::binary);
    for (std::size_t i = 0; i < maxPasivos; ++i) {
        const double x = -400 + 4 * double(i);
        pasivo << "4;" << n(x) << ';' << n(yPasivos) << ';' << n(x + 1) << ';' << n(yPasivos) << ';' << n(x + 2)
               << ';' << n(yPasivos) << ';' << n(x + 3) << ';' << n(yPasivos) << ";0.0001;0.01;0.5;0;0.5;1;\r\n";
    }
    // 1,000,000 points: -500, -499.999, ... 499.999.
    std::ofstream(carpeta / "datos.txt", std::ios::binary) << "50;1;-500;499.999;0.001;\r\n";
}

void BM_EntradaMayor(benchmark::State& s)
{
    const fs::path carpeta = fs::temp_directory_path() / ("zk_bench_limites_" + std::to_string(getpid()));
    fs::create_directories(carpeta);
    const double y = s.range(0) ? 1.0 : 0.0;  // 1: every wire at the calculation height
    escribeEntrada(carpeta, y ? 1 : 20, y ? 1 : 15, y ? 1 : 12);
    for (auto _ : s) {
        const ResultadoCampo r = ejecutaCampo(carpeta);
        if (r.codigo != correcto) {
            s.SkipWithError(r.error.c_str());
            break;
        }
        if (r.perfil.size() != maxPuntos) {
            s.SkipWithError("not the largest number of points");
            break;
        }
        benchmark::DoNotOptimize(r.perfil.data());
    }
    fs::remove_all(carpeta);
}
BENCHMARK(BM_EntradaMayor)->ArgName("alturaCalculo")->Arg(0)->Arg(1)->Unit(benchmark::kSecond)->Iterations(1)->Repetitions(3);

} // namespace

BENCHMARK_MAIN();
