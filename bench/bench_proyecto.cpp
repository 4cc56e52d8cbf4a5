// Opening and saving projects through the whole system: 500 elements and 50 loops, 3000 loops
// (with the growth of the process's peak memory) and 1000 restrictions. Opening reads every
// line into a record and inserts it, with the one redraw at the end.
#include "plataforma_muda.h"
#include "sistema/sistema.h"

#include "platform/aplicacion.h"
#include <benchmark/benchmark.h>
#include <sys/resource.h>

namespace {

using namespace zk;
using namespace zk::banco;

// The system in Spanish on a large canvas, and a file name beside it.
struct SistemaDeBanco : PlataformaMuda {
    // The base builds the folder and plataforma before this member and destroys them after it, so
    // the system does not outlive the folder it was given.
    Sistema sistema{plataforma};
    // The file lies in the base's QTemporaryDir, so it goes when the fixture is destroyed.
    QString fichero = dir.path() + QStringLiteral("/grande.zpr");

    SistemaDeBanco()
    {
        EstadoPrincipal& e = sistema.estado;
        e.idioma = QStringLiteral("Español");
        // The range holds the positions llena gives: x from -40 to 99 for phases and loops, and
        // -50 to 150 for the restrictions.
        e.xminorig = -50;
        e.xmaxorig = 150;
        e.yminorig = -5;
        e.ymaxorig = 40;
        sistema.lienzo.redimensiona(1600, 900);
    }
};

// Fills the model and saves it in the constructor, outside the timed loop, so a benchmark finds
// the file already on disk.
struct Banco : SistemaDeBanco {
    Banco()
    {
        llena(sistema.modelo);
        sistema.proyecto.grabaProyecto(fichero);
    }

    // Static and on a given model, so BancoGrande can draw sample records from it without saving
    // them. The last digit of i picks the kind: the 500 elements are 150 simplex, 100 duplex and
    // 50 of each other kind.
    static void llena(Modelo& m)
    {
        for (int i = 0; i < 500; ++i) {
            // x repeats after 100 elements and y after 7, so a pair first comes back after 700 and
            // no two of the 500 values of i give the same one. For i = 123, x = 23 and y = 8 + 4 =
            // 12.
            const float x = float(i % 100), y = 8 + float(i % 7);
            switch (i % 10) {
            case 0: {
                RestriccionHorizontal r;
                r.y = 1 + float(i % 3);
                m.inserta(r, -50, 150);
                break;
            }
            case 1: case 2: case 3: {
                FaseSimplex f;
                f.x = x;
                f.y = y;
                f.diametro = 0.5f;
                f.intensidad = 500;
                f.fase = -120;
                m.inserta(f);
                break;
            }
            case 4: case 5: {
                FaseDuplex f;
                // i % 2 is 0 in case 4, which gives the horizontal duplex, and 1 in case 5, the
                // vertical one.
                f.tipoElemento = i % 2 ? TipoElemento::DuplexVert : TipoElemento::DuplexHoriz;
                f.x = x;
                f.y = y;
                f.separacion = 0.4f;
                f.diametro1 = f.diametro2 = 0.6f;
                f.intensidad = 400;
                m.inserta(f);
                break;
            }
            case 6: {
                FaseTriplex f;
                f.x = x;
                f.y = y;
                f.separacion = f.altura = 0.4f;
                f.diametro1 = f.diametro2 = f.diametro3 = 0.6f;
                // True for i = 6, 26, 46 and false for 16, 36, so the two variants alternate.
                f.tipoII = i % 20 == 6;
                m.inserta(f);
                break;
            }
            case 7: {
                FaseCuadruplex f;
                f.x = x;
                f.y = y;
                f.separacion = f.altura = 0.4f;
                f.diametro1 = f.diametro2 = f.diametro3 = f.diametro4 = 0.6f;
                m.inserta(f);
                break;
            }
            case 8: {
                ObstaculoNormal o;
                o.x = x;
                o.altura = o.anchura = 2;
                o.izda = o.dcha = o.alturaProhibida = 0.5f;
                m.inserta(o);
                break;
            }
            default: {
                ObstaculoElevado o;
                o.x = x;
                o.altura = o.anchura = 1;
                o.apoyado = i % 20 == 9;
                o.distanciaSuelo = o.apoyado ? 0 : 3;
                o.inferior = o.alturaProhibida = o.izda = o.dcha = 0.5f;
                m.inserta(o);
            }
            }
        }
        for (int i = 0; i < 50; ++i) {
            Lazo l;
            const int n = 2 + i % 3;
            // One loop in four is active: i = 3, 7 and so on up to 47, 12 of the 50.
            l.pasivo = i % 4 != 3;
            l.numConductores = n;
            QString* xs[4] = {&l.x1, &l.x2, &l.x3, &l.x4};
            QString* ys[4] = {&l.y1, &l.y2, &l.y3, &l.y4};
            // Only the first n conductors get a position. For i = 7 there are three, at x = -24,
            // -22 and -20 with y = 21. The five loops at one height start 8 apart and the widest
            // spans 6, so they do not overlap.
            for (int k = 0; k < n; ++k) {
                *xs[k] = QString::number(-40 + 2 * k + (i % 5) * 8);
                *ys[k] = QString::number(20 + i / 5);
            }
            l.compensacionPorFactor = i % 2;
            l.compensacion1 = l.compensacion2 = l.compensacion3 = 0.5f;
            l.intensidad1 = l.intensidad2 = QStringLiteral("100");
            l.fase1 = l.fase2 = QStringLiteral("-45");
            l.intensidad1Sugerida = l.intensidad2Sugerida = QStringLiteral("N/A");
            l.nombreConductor = QStringLiteral("LA-180");
            l.resistencia = QStringLiteral("0,1962");
            l.rgm = QStringLiteral("0,00723");
            l.longitud = QStringLiteral("1500");
            l.costeConductor = QStringLiteral("2400");
            l.nombrePoste = QStringLiteral("HV-630");
            l.alturaPoste = QStringLiteral("12");
            l.costePoste = QStringLiteral("1100");
            m.inserta(l);
        }
    }
};

// A project of 3000 loops, or of 1000 restrictions between phases, saved once.
struct BancoGrande : SistemaDeBanco {
    explicit BancoGrande(bool lazos)
    {
        Modelo m;
        Banco::llena(m);
        Modelo& d = sistema.modelo;
        if (lazos) {
            // The 50 sample loops are gone through 60 times to reach 3000.
            for (int i = 0; i < 3000; ++i) d.inserta(m.lazos[std::size_t(i % m.numLazos())]);
        } else {
            for (int i = 0; i < 1000; ++i) {
                RestriccionHorizontal r;
                r.y = float(i % 13);
                d.inserta(r, -50, 150);
                // One restriction in ten brings a phase with it, so the file also holds 100
                // simplex phases.
                if (i % 10 == 0) d.inserta(m.simplex[std::size_t(i / 10 % m.numSimplex())]);
            }
        }
        sistema.proyecto.grabaProyecto(fichero);
    }
};

// The largest resident size the process has reached, in KB.
long picoKb()
{
    // ru_maxrss is a high-water mark: it does not fall when memory is freed. Linux gives it in KB.
    rusage u{};
    getrusage(RUSAGE_SELF, &u);
    return u.ru_maxrss;
}

// Run first, so the growth of the peak is this open's.
void abre3000Lazos(benchmark::State& s)
{
    // Building and saving the project come before the first reading of the peak, so their memory
    // is not counted as growth.
    BancoGrande b(true);
    const long antes = picoKb();
    // The project is opened over a model that already holds these loops, so a count of exactly
    // 3000 also shows that they were replaced and not added to.
    for (auto _ : s)
        if (!b.sistema.proyecto.abre(b.fichero) || b.sistema.modelo.numLazos() != 3000) s.SkipWithError("not read");
    s.counters["pico_kB"] = double(picoKb());
    s.counters["crece_kB"] = double(picoKb() - antes);
}
// Benchmarks run in the order they are registered, so this one must stay above the others.
BENCHMARK(abre3000Lazos)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

void abre1000Restricciones(benchmark::State& s)
{
    BancoGrande b(false);
    for (auto _ : s)
        if (!b.sistema.proyecto.abre(b.fichero) || b.sistema.modelo.numRestricciones() != 1000) s.SkipWithError("not read");
}
BENCHMARK(abre1000Restricciones)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

void abreProyecto(benchmark::State& s)
{
    Banco b;
    for (auto _ : s) {
        if (!b.sistema.proyecto.abre(b.fichero) || b.sistema.modelo.numLazos() != 50) s.SkipWithError("not read");
    }
}
BENCHMARK(abreProyecto)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

void grabaProyecto(benchmark::State& s)
{
    Banco b;
    // The constructor has already saved the file, so the timed saves write over an existing one.
    for (auto _ : s) benchmark::DoNotOptimize(b.sistema.proyecto.grabaProyecto(b.fichero));
}
BENCHMARK(grabaProyecto)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

} // namespace

int main(int argc, char** argv)
{
    // Qt reads the variable when the application object is built, so it must be set before that. A
    // value given from outside is kept.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    // Lives until the end of main, because the systems built by the benchmarks need an application
    // object while they exist.
    zk::Aplicacion app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
