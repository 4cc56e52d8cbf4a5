// The loop field tables without any widget: what a loop dialog's boxes give, which box is
// refused first and why, by the road the texts come.
#include "loops/insercion_lazos.h"

#include <gtest/gtest.h>

#include <map>

using namespace zk;
using campos::Via;

namespace {

using Cajas = std::map<std::string, QString>;

// Boxes as a loaded dialog of n conductors holds them: numbers in every box the loop uses,
// "N/A" in the points it lacks (X3 … Y4 of the passive dialog are Text5 … Text8, of the active
// one Text9 … Text12; I2 and its phase, Text14 and Text15, go with the third point), then the
// case's own texts.
campos::LazoLeido lee(bool pasivo, int n, const Cajas& cambios, Via via = Via::Insercion, bool porFactor = false)
{
    Cajas c;
    for (int i = 1; i <= 24; ++i) c["Text" + std::to_string(i)] = QStringLiteral("2");
    const int x3 = pasivo ? 5 : 9;
    for (int i = n == 2 ? 0 : n == 3 ? 2 : 4; i < 4; ++i) c["Text" + std::to_string(x3 + i)] = kNA;
    if (!pasivo && n == 2) c["Text14"] = c["Text15"] = kNA;
    for (const auto& [k, v] : cambios) c[k] = v;
    return campos::lazoDeCajas(pasivo, n, porFactor, [&](const char* caja) { return c[caja]; }, via);
}

} // namespace

TEST(CamposLazo, TheFirstRefusedBoxIsNamedWithItsReason)
{
    struct Caso {
        const char* nombre;
        bool pasivo;
        int n;
        Cajas cajas;
        Via via;
        const char* mensaje; // nullptr: taken
    };
    const Caso casos[] = {
        {"passive point", true, 2, {{"Text3", "doce"}}, Via::Insercion,
         "El lazo no se ha insertado: la casilla Text3 no contiene un número válido (\"doce\")."},
        {"points before the conductor", true, 3, {{"Text6", "12.5"}, {"Text16", "0"}}, Via::Insercion,
         "El lazo no se ha insertado: la casilla Text6 no contiene un número válido (\"12.5\")."},
        {"resistance not above 0", true, 2, {{"Text16", "0"}}, Via::Insercion,
         "El lazo no se ha insertado: la casilla Text16 debe contener un número mayor que 0 (\"0\")."},
        {"a resistance with a point is a number", true, 2, {{"Text16", "0.2"}}, Via::Insercion, nullptr},
        {"a compensation of N/A is 0", true, 4, {{"Text10", "x"}, {"Text11", "N/A"}}, Via::Insercion, nullptr},
        {"the second compensation of three", true, 3, {{"Text10", "x"}}, Via::Insercion,
         "El lazo no se ha insertado: la casilla Text10 no contiene un número válido (\"x\")."},
        {"an unused point is not read", false, 2, {{"Text9", "x"}}, Via::Insercion, nullptr},
        {"active second current", false, 3, {{"Text14", "mucha"}}, Via::Insercion,
         "El lazo no se ha insertado: la casilla Text14 no contiene un número válido (\"mucha\")."},
        {"empty suggestion point", false, 2, {{"Text1", ""}}, Via::Insercion, nullptr},
        {"empty radius", false, 2, {{"Text18", ""}}, Via::Insercion,
         "El lazo no se ha insertado: la casilla Text18 debe contener un número mayor que 0 (\"\")."},
        {"editing keeps texts as typed", false, 4, {{"Text5", "x"}, {"Text18", ""}}, Via::Edicion, nullptr},
        {"editing needs the suggestion point", false, 2, {{"Text1", ""}}, Via::Edicion,
         "El lazo no se ha insertado: la casilla Text1 no contiene un número válido (\"\")."},
    };
    EstadoPrincipal e;
    e.idioma = QStringLiteral("Español");
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        const auto r = lee(c.pasivo, c.n, c.cajas, c.via);
        if (!c.mensaje) {
            EXPECT_FALSE(r.rechazo);
            continue;
        }
        ASSERT_TRUE(r.rechazo);
        EXPECT_EQ(mensajeRechazoLazo(*r.rechazo, e), QString::fromUtf8(c.mensaje));
    }
}

TEST(CamposLazo, NewLoopsAreNormalisedAsTheBoxesAlwaysWere)
{
    const auto p = lee(true, 4, {{"Text1", "-12,50"}, {"Text12", "0,25"}, {"Text14", "0,5"}, {"Text16", "0,120"}},
                       Via::Insercion, true)
                       .lazo;
    EXPECT_EQ(p.numConductores, 4);
    EXPECT_EQ(p.x1, QStringLiteral("-12,5"));
    EXPECT_TRUE(p.compensacionPorFactor);
    EXPECT_FLOAT_EQ(p.compensacion1, 0.25f);
    EXPECT_FLOAT_EQ(p.compensacion2, 0);
    EXPECT_FLOAT_EQ(p.compensacion3, 0.5f);
    EXPECT_EQ(p.resistencia, QStringLiteral("0,120")); // as typed
    const auto a = lee(false, 2, {{"Text2", ""}, {"Text19", ""}, {"Text3", "100,0"}}).lazo;
    EXPECT_EQ(a.intensidad1, QStringLiteral("100"));
    EXPECT_EQ(a.intensidad1Sugerida, kNA);
    EXPECT_EQ(a.intensidad2Sugerida, kNA);
    EXPECT_EQ(a.x3, QString());
    EXPECT_EQ(a.intensidad2, QString());
    // The editor's write-back keeps what was typed.
    EXPECT_EQ(lee(false, 2, {{"Text3", "100,0"}}, Via::Edicion).lazo.intensidad1, QStringLiteral("100,0"));
}
