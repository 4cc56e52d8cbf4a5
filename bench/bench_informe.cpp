// The report after the engine: reading campo.txt and fa.txt, building the workbook of a full
// design with both charts, and writing the .xlsx file; beside it, the same field sheet written
// straight through the library row by row, the floor the report is held against. Each case
// gives the peak memory of the process while it ran.
#include "diseno.h"

#include "report/informe.h"
#include "report/xlsx.h"

#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <xlsxwriter.h>

namespace {

// -4999 m to 4999 m every 0.01 m: the most points the field dialog allows.
constexpr int kMasLargo = 999801;

// The peak resident memory is counted afresh from here on.
void reiniciaPico()
{
    QFile f(QStringLiteral("/proc/self/clear_refs"));
    if (f.open(QIODevice::WriteOnly)) f.write("5");
}

// The peak resident memory since the last reiniciaPico, in MB.
double picoMb()
{
    QFile f(QStringLiteral("/proc/self/status"));
    if (!f.open(QIODevice::ReadOnly)) return 0;
    for (const QByteArray& l : f.readAll().split('\n'))
        if (l.startsWith("VmHWM:")) return l.mid(6).trimmed().split(' ').value(0).toDouble() / 1024;
    return 0;
}

void BM_Informe(benchmark::State& state)
{
    QTemporaryDir dir;
    zk::Modelo m;
    zk::prueba::disenoCompleto(m);
    // The longest profile as the field dialog's widest range gives it; the others from -100 m.
    const int n = int(state.range(0));
    if (n == kMasLargo)
        zk::prueba::escribeResultados(dir.path(), n, -4999, 0.01);
    else
        zk::prueba::escribeResultados(dir.path(), n);
    zk::EstadoPrincipal e;
    e.idioma = QStringLiteral("Español");
    const QString ruta = dir.path() + QStringLiteral("/informe.xlsx");
    reiniciaPico();
    for (auto _ : state) {
        QStringList avisos;
        zk::informe::Libro libro;
        {
            const auto campo = zk::informe::leeResultado(dir.path() + QStringLiteral("/campo.txt"), 4);
            const auto fa = zk::informe::leeResultado(dir.path() + QStringLiteral("/fa.txt"), 2);
            libro = zk::Informe::componeLibro(m, e, 100, campo, fa, avisos);
        }
        if (!zk::informe::escribeXlsx(libro, ruta).ok()) state.SkipWithError("the report was not written");
    }
    state.counters["pico_MB"] = picoMb();
}

// The field sheet's cells, formats and charts for n points, and nothing else, written by the
// library in its constant-memory mode.
void BM_SueloLibreria(benchmark::State& state)
{
    QTemporaryDir dir;
    const QByteArray ruta = QFile::encodeName(dir.path() + QStringLiteral("/suelo.xlsx"));
    const long n = long(state.range(0));
    reiniciaPico();
    for (auto _ : state) {
        lxw_workbook_options o{};
        o.constant_memory = LXW_TRUE;
        lxw_workbook* wb = workbook_new_opt(ruta.constData(), &o);
        lxw_worksheet* ws = workbook_add_worksheet(wb, "Campo");
        lxw_format* f2 = workbook_add_format(wb);
        format_set_num_format(f2, "0.00");
        lxw_format* f4 = workbook_add_format(wb);
        format_set_num_format(f4, "0.0000");
        const char* cabeceras[] = {"X", "B Linea", "B lazo", "B neto", "FA"};
        for (int k = 0; k < 5; ++k) worksheet_write_string(ws, 0, lxw_col_t(k), cabeceras[k], nullptr);
        for (long i = 0; i < n; ++i) {
            const double x = -4999.0 + 0.01 * double(i);
            const double b = 10.0 / (1.0 + x * x * 1e-3);
            const auto r = lxw_row_t(i + 2);
            worksheet_write_number(ws, r, 0, x, f2);
            worksheet_write_number(ws, r, 1, b, f2);
            worksheet_write_number(ws, r, 2, 0.3 * b, f2);
            worksheet_write_number(ws, r, 3, 0.7 * b, f2);
            worksheet_write_number(ws, r, 4, 0.7, f4);
        }
        const auto ultima = lxw_row_t(n + 1);
        lxw_chart* c = workbook_add_chart(wb, LXW_CHART_SCATTER_SMOOTH);
        for (int k = 1; k <= 3; ++k) {
            lxw_chart_series* s = chart_add_series(c, nullptr, nullptr);
            chart_series_set_categories(s, "Campo", 2, 0, ultima, 0);
            chart_series_set_values(s, "Campo", 2, lxw_col_t(k), ultima, lxw_col_t(k));
        }
        worksheet_insert_chart(ws, 2, 6, c);
        lxw_chart* c2 = workbook_add_chart(wb, LXW_CHART_SCATTER_SMOOTH);
        lxw_chart_series* s2 = chart_add_series(c2, nullptr, nullptr);
        chart_series_set_categories(s2, "Campo", 2, 0, ultima, 0);
        chart_series_set_values(s2, "Campo", 2, 4, ultima, 4);
        worksheet_insert_chart(ws, 2, 16, c2);
        if (workbook_close(wb) != LXW_NO_ERROR) state.SkipWithError("the floor was not written");
    }
    state.counters["pico_MB"] = picoMb();
}

// The floor first, while the process holds nothing else. 801 points: the report's own range;
// 200001: a long profile; the longest the field dialog allows.
BENCHMARK(BM_SueloLibreria)->Arg(kMasLargo)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(3)->ReportAggregatesOnly(true);
BENCHMARK(BM_Informe)->Arg(801)->Unit(benchmark::kMillisecond)->Repetitions(9)->ReportAggregatesOnly(true);
BENCHMARK(BM_Informe)->Arg(200001)->Unit(benchmark::kMillisecond)->Repetitions(3)->ReportAggregatesOnly(true);
BENCHMARK(BM_Informe)->Arg(kMasLargo)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(3)->ReportAggregatesOnly(true);

} // namespace

BENCHMARK_MAIN();
