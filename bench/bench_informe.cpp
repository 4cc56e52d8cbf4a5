// The report after the engine: reading campo.txt and fa.txt, building the
// workbook of a full design with both charts, and writing the .xlsx file.
#include "diseno.h"

#include "report/informe.h"
#include "report/xlsx.h"

#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

void BM_Informe(benchmark::State& state)
{
    QTemporaryDir dir;
    zk::Modelo m;
    zk::prueba::disenoCompleto(m);
    zk::prueba::escribeResultados(dir.path(), int(state.range(0)));
    zk::EstadoPrincipal e;
    e.idioma = QStringLiteral("Español");
    const QString ruta = dir.path() + QStringLiteral("/informe.xlsx");
    for (auto _ : state) {
        QStringList avisos;
        const auto campo = zk::informe::leeResultado(dir.path() + QStringLiteral("/campo.txt"), 4);
        const auto fa = zk::informe::leeResultado(dir.path() + QStringLiteral("/fa.txt"), 2);
        const auto libro = zk::Informe::componeLibro(m, e, 100, campo, fa, avisos);
        if (!zk::informe::escribeXlsx(libro, ruta).isEmpty()) state.SkipWithError("the report was not written");
    }
}
// 801 points: the report's own range; 200001: a long profile the field dialog allows.
BENCHMARK(BM_Informe)->Arg(801)->Unit(benchmark::kMillisecond)->Repetitions(9)->ReportAggregatesOnly(true);
BENCHMARK(BM_Informe)->Arg(200001)->Unit(benchmark::kMillisecond)->Repetitions(3)->ReportAggregatesOnly(true);

} // namespace

BENCHMARK_MAIN();
