// The largest field along the corridor, found from the stretches that could hold it, is the
// largest of the whole profile to the bit, and on a wide corridor costs a small part of it.
#include "campo/campo.h"
#include "optimo/maximo.h"

#include <gtest/gtest.h>

#include <xmmintrin.h>

#include <algorithm>
#include <limits>
#include <vector>

using namespace zk;
using zk::optimo::MaximoCorredor;

namespace {

struct Caso {
    const char* nombre;
    campo::Datos datos;
    campo::Fuentes fuentes;
    double parteCalculada; // at most this share of the points is computed
};
void PrintTo(const Caso& c, std::ostream* os) { *os << c.nombre; }

campo::Hilo hilo(double x, double y, double amperios, double grados)
{
    return {{x, y}, campo::fasor(amperios, grados)};
}

// A passive loop's four conductors as the search leaves them: opposite currents, nearly as
// large as the phase's.
std::vector<campo::Hilo> lazo(double x, double y, double amperios)
{
    return {hilo(x - 2, y, amperios, 170), hilo(x + 2, y, amperios, -10), hilo(x - 1, y + 3, amperios * 0.8, 160),
            hilo(x + 1, y + 3, amperios * 0.8, -20)};
}

const campo::Datos kAncho{50, 1, -166666, 166666, 0.5};
const campo::Datos kCorredor{50, 1, -38, 38, 0.5};

std::vector<campo::Hilo> dosCircuitos()
{
    std::vector<campo::Hilo> r;
    for (int c = 0; c < 2; ++c)
        for (int f = 0; f < 3; ++f) r.push_back(hilo(c ? 6 : -6, 14 + 4 * f, 600, -120.0 * f));
    return r;
}

std::vector<campo::Hilo> milFases()
{
    std::vector<campo::Hilo> r;
    for (int k = 0; k < 1000; ++k) r.push_back(hilo(-999 + 2 * k, 10 + k % 7, 300, 120.0 * k));
    return r;
}

const Caso kCasos[] = {
    {"ancho_lazo_junto_a_una_fase", kAncho, {{hilo(-166636, 12, 500, 0), hilo(166636, 12, 500, 120)}, lazo(-166636, 8, 400)}, 0.01},
    {"ancho_lazo_lejos_de_las_fases", kAncho, {{hilo(-166636, 12, 500, 0), hilo(166636, 12, 500, 120)}, lazo(1234.5, 3, 450)}, 0.01},
    // The largest field lies under the loop, far from both phases.
    {"ancho_lazo_que_manda", kAncho, {{hilo(-166636, 12, 5, 0), hilo(166636, 12, 5, 120)}, lazo(0, 1, 5000)}, 0.01},
    // Phases and loop 100 km up: their fields are nearly flat along the whole line and the loop's
    // size alone bounds no stretch out; the field at each stretch's ends does.
    {"ancho_casi_plano", kAncho, {{hilo(-166636, 1e5, 1e6, 0), hilo(166636, 1e5, 1e6, 120)}, lazo(0, 1e5 - 50, 1e6)}, 0.01},
    {"ancho_casi_plano_lazo_abierto", kAncho,
     {{hilo(-166636, 1e5, 1e6, 0), hilo(166636, 1e5, 1e6, 120)},
      {hilo(-158001.06, 71511.12, 6e5, 170), hilo(105709.36, 837220.93, 6e5, -10), hilo(-120663.3, 759989.87, 4e5, 160),
       hilo(151855.39, 95839.66, 4e5, -20)}},
     0.01},
    {"ancho_conductores_en_la_linea", kAncho, {{hilo(-166636, 1, 500, 0), hilo(166636, 1, 500, 120)}, lazo(-100, 1, 400)}, 0.01},
    {"corredor_doble_circuito", kCorredor, {dosCircuitos(), lazo(0, 9, 500)}, 1},
    {"mil_fases", {50, 1, -1029, 1029, 0.5}, {milFases(), lazo(100, 4, 300)}, 1},
    // Currents whose field sums could overflow: every stretch is computed.
    {"corrientes_enormes", kCorredor, {dosCircuitos(), lazo(0, 9, 1e160)}, 1},
    {"sin_corriente", kAncho, {{hilo(-166636, 12, 0, 0)}, {}}, 1},
};

double mayor(const Caso& c, double campo::PuntoPerfil::*que)
{
    std::vector<campo::PuntoPerfil> p(campo::numeroPuntos(c.datos));
    campo::perfil(c.fuentes, c.datos, p);
    double m = 0;
    for (const campo::PuntoPerfil& q : p) m = std::max(m, q.*que);
    return m;
}

class Maximo : public ::testing::TestWithParam<Caso> {};

TEST_P(Maximo, SameToTheBitAsTheWholeProfile)
{
    const Caso& c = GetParam();
    MaximoCorredor m(c.datos, c.fuentes.linea);
    EXPECT_EQ(m.maximoLinea(), mayor(c, &campo::PuntoPerfil::bLinea));
    EXPECT_EQ(m.maximo(c.fuentes.lazos), mayor(c, &campo::PuntoPerfil::bTotal));
    EXPECT_LE(double(m.puntosCalculados()), c.parteCalculada * double(campo::numeroPuntos(c.datos)));
    // The line's sums kept serve any loop: again with the loop moved.
    Caso movido = c;
    for (campo::Hilo& h : movido.fuentes.lazos) h.p.x += 7.25;
    EXPECT_EQ(m.maximo(movido.fuentes.lazos), mayor(movido, &campo::PuntoPerfil::bTotal));
}

INSTANTIATE_TEST_SUITE_P(Casos, Maximo, ::testing::ValuesIn(kCasos),
                         [](const auto& info) { return std::string(info.param.nombre); });

// Currents below the smallest normal number make no field, and cost no more than others; the
// processor's way with them is left as it was.
TEST(MaximoSubnormal, TinyCurrentsMakeNoFieldAndLeaveTheProcessorAsItWas)
{
    const double subnormal = std::numeric_limits<double>::denorm_min() * 1e6;
    const std::vector<campo::Hilo> linea{hilo(0, 12, subnormal, 0), hilo(4, 12, subnormal, 120)};
    const std::vector<campo::Hilo> lazos = lazo(0, 5, subnormal);
    const unsigned antes = _mm_getcsr();
    MaximoCorredor m(kCorredor, linea);
    EXPECT_EQ(m.maximoLinea(), 0.0);
    EXPECT_EQ(m.maximo(lazos), 0.0);
    EXPECT_EQ(_mm_getcsr(), antes);
}

} // namespace
