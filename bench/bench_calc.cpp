// The calculation's own work before the engine starts: equivalent phases, the lines of the
// four input files, and writing them.
#include "calc/entradas.h"
#include "calc/fases.h"

#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

// Builds a design of alternating content without reading any file. Either count may be 0, which
// leaves that kind out, as the phase benchmark does with its loops.
zk::Modelo modelo(int fases, int lazos)
{
    zk::Modelo m;
    for (int i = 0; i < fases; ++i) {
        zk::FaseCuadruplex f;
        f.x = float(i) * 0.7f;
        f.y = 20;
        f.separacion = 0.4f;
        f.altura = 0.4f;
        f.intensidad = 1000;
        // The angles cycle through 0, 120 and 240, so phase 4 is back at 120.
        f.fase = float(120 * (i % 3));
        m.inserta(f);
    }
    for (int i = 0; i < lazos; ++i) {
        zk::Lazo l;
        // Even indices are passive and odd ones are not, so 12 loops give six of each.
        l.pasivo = i % 2 == 0;
        l.numConductores = 4;
        // Loop coordinates are text with a decimal comma, while compensacion1 below is a plain
        // float.
        l.x1 = l.x2 = l.x3 = l.x4 = QStringLiteral("-12,5");
        l.y1 = l.y2 = l.y3 = l.y4 = QStringLiteral("12,25");
        l.intensidad1 = l.intensidad2 = QStringLiteral("100");
        l.fase1 = l.fase2 = QStringLiteral("-45");
        l.resistencia = QStringLiteral("0,0857");
        l.rgm = QStringLiteral("0,0075");
        l.compensacion1 = 2.5f;
        l.considerado = true;
        m.inserta(l);
    }
    return m;
}

const zk::RangoCalculo kRango{QStringLiteral("1"), QStringLiteral("-100"), QStringLiteral("100"), QStringLiteral("0,25")};

void BM_GeneraFases(benchmark::State& s)
{
    const zk::Modelo m = modelo(int(s.range(0)), 0);
    zk::ListaFases lista;
    for (auto _ : s) {
        zk::generaFases(m, lista);
        benchmark::DoNotOptimize(lista.numFases());
    }
}
BENCHMARK(BM_GeneraFases)->Arg(12)->Arg(1000);

void BM_LineasDeEntrada(benchmark::State& s)
{
    const zk::Modelo m = modelo(int(s.range(0)), int(s.range(0)));
    zk::ListaFases lista;
    // The phase list is generated once, before timing, so the loop measures only entradasCampo. An
    // argument of 12 means 12 phases and 12 loops.
    zk::generaFases(m, lista);
    for (auto _ : s) benchmark::DoNotOptimize(zk::entradasCampo(m, lista, 50, kRango));
}
BENCHMARK(BM_LineasDeEntrada)->Arg(12)->Arg(1000);

void BM_EscribeEntradas(benchmark::State& s)
{
    const zk::Modelo m = modelo(int(s.range(0)), int(s.range(0)));
    zk::ListaFases lista;
    zk::generaFases(m, lista);
    const zk::EntradasCampo e = zk::entradasCampo(m, lista, 50, kRango);
    // The directory outlives the loop, so its creation and removal are not timed and every pass
    // writes to the same path.
    QTemporaryDir dir;
    for (auto _ : s) benchmark::DoNotOptimize(zk::escribeEntradas(dir.path(), e));
}
BENCHMARK(BM_EscribeEntradas)->Arg(12)->Arg(1000);

} // namespace

BENCHMARK_MAIN();
