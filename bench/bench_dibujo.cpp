// The full redraw on a wide canvas: an empty design, and one of 200 records of every kind.
#include "platform/numeros.h"
#include "view/dibujo.h"

#include <benchmark/benchmark.h>

namespace {

using namespace zk;

// Answers every message with Aceptar at once, so nothing can stop a run to wait for a user.
class Callados : public Mensajes {
public:
    Respuesta muestra(const QString&, Botones, Icono, const QString&) override { return Respuesta::Aceptar; }
};

// dibujo is built from the members above it. Members are initialised in declaration order, so it
// must stay last.
struct Banco {
    Lienzo lienzo{1920, 1000};
    Modelo modelo;
    EstadoPrincipal estado;
    Transformacion t;
    Callados mensajes;
    Dibujo dibujo{lienzo, modelo, estado, t, mensajes};

    Banco()
    {
        estado.xminorig = -30;
        estado.xmaxorig = 30;
        estado.yminorig = -10;
        estado.ymaxorig = 30;
        estado.incrementoGridH = estado.incrementoGridV = 5;
        estado.GridHorizontal = estado.GridVertical = true;
    }

    // Spreads records over 20 columns 2.8 apart and rows 2.5 apart. For i = 47 that is column 7,
    // row 2: x = -8.4, y = 7. With n = 200 the last row is at y = 24.5, still inside the range set
    // in the constructor; a much larger n would climb past 30.
    void llena(int n)
    {
        for (int i = 0; i < n; ++i) {
            const float x = -28 + float(i % 20) * 2.8f;
            const float y = 2 + float(i / 20) * 2.5f;
            // The last digit of i picks the kind, so 200 records give 20 of each case.
            switch (i % 10) {
            case 0: {
                RestriccionHorizontal r;
                // Here i is a multiple of 10, and i % 3 still cycles: 0, 10 and 20 give heights 1,
                // 2 and 3.
                r.y = 1 + float(i % 3);
                modelo.inserta(r, -30, 30);
                break;
            }
            case 1: {
                FaseSimplex f;
                f.x = x;
                f.y = y;
                f.diametro = 1.5f;
                modelo.inserta(f);
                break;
            }
            case 2:
            case 3: {
                FaseDuplex f;
                f.tipoElemento = i % 10 == 2 ? TipoElemento::DuplexHoriz : TipoElemento::DuplexVert;
                f.x = x;
                f.y = y;
                f.separacion = 0.4f;
                f.diametro1 = f.diametro2 = 1.2f;
                modelo.inserta(f);
                break;
            }
            case 4:
            case 5: {
                FaseTriplex f;
                f.tipoII = i % 10 == 5;
                f.x = x;
                f.y = y;
                f.separacion = f.altura = 0.4f;
                f.diametro1 = f.diametro2 = f.diametro3 = 1.2f;
                modelo.inserta(f);
                break;
            }
            case 6: {
                FaseCuadruplex f;
                f.x = x;
                f.y = y;
                f.separacion = f.altura = 0.4f;
                f.diametro1 = f.diametro2 = f.diametro3 = f.diametro4 = 1.2f;
                modelo.inserta(f);
                break;
            }
            case 7: {
                ObstaculoNormal o;
                o.x = x;
                // y is not used here. As i % 20 is 7 or 17, these obstacles stand at only two
                // places, x = -8.4 and 19.6, and overlap.
                o.anchura = 1;
                o.altura = 2;
                o.izda = o.dcha = o.alturaProhibida = 0.5f;
                modelo.inserta(o);
                break;
            }
            case 8: {
                ObstaculoElevado o;
                o.x = x;
                o.anchura = 1;
                o.altura = 1;
                o.distanciaSuelo = y;
                o.inferior = o.izda = o.dcha = o.alturaProhibida = 0.5f;
                modelo.inserta(o);
                break;
            }
            default: {
                Lazo l;
                // i always ends in 9 here, so parity would never alternate; i % 20 is 9 or 19,
                // which makes every other loop passive.
                l.pasivo = i % 20 == 9;
                l.numConductores = 4;
                // The four conductors form a square of side 1, with 1 and 2 at y and 3 and 4 at y
                // + 1.
                l.x1 = l.x3 = num::deFloat(x);
                l.x2 = l.x4 = num::deFloat(x + 1);
                l.y1 = l.y2 = num::deFloat(y);
                l.y3 = l.y4 = num::deFloat(y + 1);
                modelo.inserta(l);
            }
            }
        }
    }
};

void BM_DibujaTodoVacio(benchmark::State& st)
{
    Banco b;
    for (auto _ : st) {
        b.dibujo.dibujaTodo();
        // constBits reads the pixels without detaching the image, so no copy of it is added to the
        // measured time.
        benchmark::DoNotOptimize(b.lienzo.imagen().constBits());
    }
}
BENCHMARK(BM_DibujaTodoVacio)->Unit(benchmark::kMicrosecond);

void BM_DibujaTodo200(benchmark::State& st)
{
    Banco b;
    // Filled before the loop, so insertion is not timed and each pass redraws the same records.
    b.llena(200);
    for (auto _ : st) {
        b.dibujo.dibujaTodo();
        benchmark::DoNotOptimize(b.lienzo.imagen().constBits());
    }
}
BENCHMARK(BM_DibujaTodo200)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
