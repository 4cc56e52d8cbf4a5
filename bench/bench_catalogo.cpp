// Reading a catalogue and filling the conductor picker's grid with it, from a small file to
// the largest the grid takes.
#include "loops/ventanas_lazos.h"
#include "platform/texto.h"
#include "plataforma_muda.h"

#include "platform/aplicacion.h"
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

using namespace zk;

using namespace zk::banco;

QStringList catalogo(int items)
{
    QStringList l{QStringLiteral("Conductor;R (ohm/km);Diámetro (mm);RMG (m);Sección (mm2);Peso (kg/km);Coste (€/km)")};
    for (int i = 0; i < items; ++i)
        l.append(QStringLiteral("ACSR LA-%1 (30/7);0,1962;17,5;0,00723;181,6;676;%2").arg(i).arg(2400 + i));
    return l;
}

// Every line at the widest a catalogue may be: the fields past the seventh are empty.
QStringList catalogoAncho(int items)
{
    QStringList l = catalogo(items);
    for (QString& linea : l) linea += QString(catalogo::kMaxCampos - 7, QLatin1Char(';'));
    return l;
}

struct Banco : PlataformaMuda {
    Modelo modelo;
    EstadoPrincipal estado;
    Transformacion t;
    Lienzo lienzo{100, 100};
    Dibujo dibujo{lienzo, modelo, estado, t, mensajes};
    VentanasLazos v{ContextoLazos{plataforma, modelo, estado, dibujo, {}}};

    explicit Banco(int items, bool ancho = false)
    {
        QDir(dir.path()).mkpath(QStringLiteral("database"));
        texto::escribeLineas(dir.path() + QStringLiteral("/database/conductores.txt"),
                             ancho ? catalogoAncho(items) : catalogo(items));
        estado.manual = true;
    }
};

void analiza(benchmark::State& s)
{
    const QStringList lineas = catalogo(int(s.range(0)));
    for (auto _ : s) benchmark::DoNotOptimize(catalogo::analiza(lineas, catalogo::Tipo::Conductores));
}
BENCHMARK(analiza)->Arg(10)->Arg(1000)->Arg(catalogo::kMaxElementos)->Unit(benchmark::kMillisecond);

// What the user waits for when the picker opens: reading the file and filling the grid.
void importa(benchmark::State& s)
{
    Banco b(int(s.range(0)));
    SelConductor& w = *b.v.selConductor;
    for (auto _ : s) benchmark::DoNotOptimize(w.Importa(QStringLiteral("conductores.txt")));
}
BENCHMARK(importa)->Arg(10)->Arg(1000)->Arg(catalogo::kMaxElementos)->Unit(benchmark::kMillisecond);

// The largest grid a catalogue can give: every line at the field bound.
void importaAncho(benchmark::State& s)
{
    Banco b(int(s.range(0)), true);
    SelConductor& w = *b.v.selConductor;
    for (auto _ : s) benchmark::DoNotOptimize(w.Importa(QStringLiteral("conductores.txt")));
}
BENCHMARK(importaAncho)->Arg(1000)->Arg(catalogo::kMaxElementos)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(3);

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    zk::Aplicacion app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
