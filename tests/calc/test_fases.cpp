/*
 * Checks how the elements of a model become the list of phases. generaFases gives one phase for
 * each element, whatever its number of conductors, placed at the centre of the bundle and carrying
 * the element's line, current and angle. Single elements test the position for each kind, a mixed
 * model tests the order and the rebuilding of the list, and the last tests cover adding a phase
 * and its text line.
 */
#include "comun.h"

#include "calc/fases.h"

#include <gtest/gtest.h>

#include <variant>

namespace zk::prueba {
namespace {

FaseDuplex duplex(TipoElemento tipo, float x, float y, float d, std::int16_t linea = 1)
{
    FaseDuplex f;
    f.tipoElemento = tipo;
    f.x = x;
    f.y = y;
    f.separacion = d;
    f.linea = linea;
    f.intensidad = 700;
    f.fase = 120;
    return f;
}

FaseTriplex triplex(bool tipoII, float x, float y, float d, float h)
{
    FaseTriplex f;
    f.tipoII = tipoII;
    f.x = x;
    f.y = y;
    f.separacion = d;
    f.altura = h;
    f.linea = 2;
    f.intensidad = 800;
    f.fase = -120;
    return f;
}

FaseCuadruplex cuadruplex(float x, float y, float d, float h)
{
    FaseCuadruplex f;
    f.x = x;
    f.y = y;
    f.separacion = d;
    f.altura = h;
    f.linea = 1;
    f.intensidad = 900;
    f.fase = 240;
    return f;
}

using Elemento = std::variant<FaseSimplex, FaseDuplex, FaseTriplex, FaseCuadruplex>;

struct CasoFase {
    const char* nombre;
    Elemento elemento;
    double x, y; // worked in double, stored as float
    std::int16_t linea;
    float intensidad, fase;
};

class FaseEquivalente : public ::testing::TestWithParam<CasoFase> {};

TEST_P(FaseEquivalente, StandsAtTheBundleCentreWithTheElementsCurrent)
{
    const CasoFase& c = GetParam();
    Modelo m;
    std::visit([&m](const auto& e) { m.inserta(e); }, c.elemento);
    ListaFases lista;
    generaFases(m, lista);
    ASSERT_EQ(lista.numFases(), 1);
    // Exact equality needs the centre worked in double and rounded to float once; sums done in
    // float could differ in the last bit.
    EXPECT_EQ(lista[0].x, float(c.x));
    EXPECT_EQ(lista[0].y, float(c.y));
    EXPECT_EQ(lista[0].linea, c.linea);
    EXPECT_EQ(lista[0].intensidad, c.intensidad);
    EXPECT_EQ(lista[0].fase, c.fase);
}

// With spacing 0.4 and height 0.9 at (20, 25), type II gives (20.2, 25.3) and type I (20, 25.6).
// The rectangular bundle, 0.6 by 0.3 at (-5, 30), gives (-4.7, 30.15), so swapping spacing and
// height would show.
INSTANTIATE_TEST_SUITE_P(
    Tipos, FaseEquivalente,
    ::testing::Values(
        CasoFase{"simplex", simplex(10, 15, 2, 500, 0), 10, 15, 2, 500, 0},
        CasoFase{"duplexHorizontal", duplex(TipoElemento::DuplexHoriz, 20, 10, 0.4f), 20 + 0.4f / 2.0, 10, 1, 700, 120},
        CasoFase{"duplexVertical", duplex(TipoElemento::DuplexVert, 20, 10, 0.4f, 2), 20, 10 + 0.4f / 2.0, 2, 700, 120},
        // x, y, the spacing's half and the height's third all differ.
        CasoFase{"triplexTipoII", triplex(true, 20, 25, 0.4f, 0.9f), 20 + 0.4f / 2.0, 25 + 0.9f / 3.0, 2, 800, -120},
        CasoFase{"triplexTipoI", triplex(false, 20, 25, 0.4f, 0.9f), 20, 25 + 2 * 0.9f / 3.0, 2, 800, -120},
        // The centre of the four conductors, not the upper-left one (20, 20.4).
        CasoFase{"cuadruplex", cuadruplex(20, 20, 0.4f, 0.4f), 20 + 0.4f / 2.0, 20 + 0.4f / 2.0, 1, 900, 240},
        CasoFase{"cuadruplexRectangular", cuadruplex(-5, 30, 0.6f, 0.3f), -5 + 0.6f / 2.0, 30 + 0.3f / 2.0, 1, 900,
                 240}),
    [](const auto& info) { return std::string(info.param.nombre); });

TEST(ListaDeFases, GoesByKindThenArrayOrderAndIsRebuiltFromScratch)
{
    Modelo m;
    m.inserta(duplex(TipoElemento::DuplexHoriz, 0, 10, 0.4f));
    m.inserta(simplex(1, 11));
    m.inserta(cuadruplex(3, 13, 0.4f, 0.4f));
    m.inserta(triplex(false, 2, 12, 0.4f, 0.6f));
    m.inserta(simplex(4, 14));
    ListaFases lista;
    generaFases(m, lista);
    // The second call must replace the first list; appending would give ten phases.
    generaFases(m, lista);
    ASSERT_EQ(lista.numFases(), 5);
    // Both simplex first (1, 4), then duplex 0 + 0.2, triplex 2 and cuadruplex 3 + 0.2, though
    // they were inserted in another order.
    const float esperadas[] = {1, 4, 0.2f, 2, 3.2f};
    for (int i = 0; i < 5; ++i) EXPECT_EQ(lista[i].x, esperadas[i]) << "position " << i;

    m.reset();
    generaFases(m, lista);
    EXPECT_EQ(lista.numFases(), 0);
}

TEST(ListaDeFases, AnadeFaseReturnsTheNewCount)
{
    ListaFases lista;
    // A count, not an index: the first phase gives 1 and sits at 0.
    EXPECT_EQ(lista.anadeFase({1, 2, 1, 3, 4}), 1);
    EXPECT_EQ(lista.anadeFase({5, 6, 2, 7, 8}), 2);
    EXPECT_EQ(lista[1].linea, 2);
}

TEST(ListaDeFases, LineOfFasesTxtHasPointDecimalsAndNoLineNumber)
{
    EXPECT_EQ(lineaFase({20.2f, 10.5f, 2, 500, -120}), QStringLiteral("20.2;10.5;500;-120;"));
    // Negative zero must lose its sign, and a tiny value takes the exponent form.
    EXPECT_EQ(lineaFase({-0.0f, 1e-6f, 1, 1234.5f, 0}), QStringLiteral("0;1E-06;1234.5;0;"));
}

} // namespace
} // namespace zk::prueba
