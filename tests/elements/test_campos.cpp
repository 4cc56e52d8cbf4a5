// The element field tables without any widget: what boxes give a record, which box is
// refused first, and what each record's line holds.
#include "elements/cajas.h"

#include <gtest/gtest.h>

#include <map>

using namespace zk;

namespace {

using Cajas = std::map<std::string, QString>;

template <class R>
campos::ElementoLeido<R> lee(R base, const Cajas& cajas, bool lineaUno = true)
{
    return campos::deCajas(
        std::move(base),
        [&](const char* c) {
            const auto i = cajas.find(c);
            return i == cajas.end() ? QStringLiteral("1") : i->second;
        },
        lineaUno);
}

} // namespace

// The first box of the kind's dialog, in the order of its line, that holds no number is the
// one named; the message names it with its text.
TEST(CamposElemento, TheFirstRefusedBoxIsNamed)
{
    struct Caso {
        const char* nombre;
        std::function<std::optional<campos::Rechazo>()> lee;
        const char* caja; // nullptr: accepted
        const char* texto;
    };
    const Caso casos[] = {
        {"simplex y before x", [] { return lee(FaseSimplex{}, {{"Text1", "x"}, {"Text2", "y"}}).rechazo; }, "Text2", "y"},
        {"simplex with a point", [] { return lee(FaseSimplex{}, {{"Text5", "1.5"}}).rechazo; }, "Text5", "1.5"},
        {"duplex empty box", [] { return lee(FaseDuplex{}, {{"Text8", ""}}).rechazo; }, "Text8", ""},
        {"type I triplex names text5", [] { return lee(FaseTriplex{}, {{"text5", "d"}}).rechazo; }, "text5", "d"},
        {"type II triplex reads Text5",
         [] {
             FaseTriplex f;
             f.tipoII = true;
             return lee(f, {{"text5", "d"}, {"Text5", "e"}}).rechazo;
         },
         "Text5", "e"},
        {"resting obstacle has no Text4",
         [] {
             ObstaculoElevado o;
             o.apoyado = true;
             return lee(o, {{"Text4", "x"}}).rechazo;
         },
         nullptr, nullptr},
        {"distant obstacle reads Text4", [] { return lee(ObstaculoElevado{}, {{"Text4", "x"}}).rechazo; }, "Text4", "x"},
        {"restriction", [] { return lee(RestriccionHorizontal{}, {{"Text1", "1E+39"}}).rechazo; }, "Text1", "1E+39"},
        {"every box a number", [] { return lee(ObstaculoNormal{}, {}).rechazo; }, nullptr, nullptr},
    };
    EstadoPrincipal e;
    e.idioma = QStringLiteral("Español");
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        const auto r = c.lee();
        if (!c.caja) {
            EXPECT_FALSE(r);
            continue;
        }
        ASSERT_TRUE(r);
        EXPECT_EQ(r->caja, QString::fromLatin1(c.caja));
        EXPECT_EQ(r->texto, QString::fromUtf8(c.texto));
        EXPECT_EQ(mensajeRechazoElemento(*r, e),
                  QStringLiteral("El elemento no se ha insertado: la casilla %1 no contiene un número válido (\"%2\").")
                      .arg(r->caja, r->texto));
    }
}

// Boxes and line option into the record, and the record back into the same boxes; each box
// its own value, so a box read into another's member shows.
TEST(CamposElemento, BoxesAndRecordsGoBothWays)
{
    const Cajas cajas = {{"Text1", "-3,5"}, {"Text2", "12"},    {"Text3", "2,5"},  {"Text4", "1,5"},
                         {"text5", "0,25"}, {"Text6", "0,5"},   {"Text7", "0,75"}, {"Text8", "1,25"},
                         {"Text9", "450"},  {"Text13", "-120"}};
    const auto f = lee(FaseCuadruplex{}, cajas, false).registro;
    EXPECT_FLOAT_EQ(f.x, -3.5f);
    EXPECT_FLOAT_EQ(f.y, 12);
    EXPECT_FLOAT_EQ(f.separacion, 2.5f);
    EXPECT_FLOAT_EQ(f.altura, 1.5f);
    EXPECT_FLOAT_EQ(f.diametro1, 0.25f);
    EXPECT_FLOAT_EQ(f.diametro2, 0.5f);
    EXPECT_FLOAT_EQ(f.diametro3, 0.75f);
    EXPECT_FLOAT_EQ(f.diametro4, 1.25f);
    EXPECT_FLOAT_EQ(f.intensidad, 450);
    EXPECT_FLOAT_EQ(f.fase, -120);
    EXPECT_EQ(f.linea, 2);
    Cajas puestas;
    bool lineaUno = true;
    campos::aCajas(f, [&](const char* c, const QString& t) { puestas[c] = t; }, lineaUno);
    EXPECT_FALSE(lineaUno);
    EXPECT_EQ(puestas, cajas);
    // A resting obstacle's distance reads 0 whatever it held.
    ObstaculoElevado o;
    o.apoyado = true;
    o.distanciaSuelo = 4;
    EXPECT_FLOAT_EQ(lee(o, {}).registro.distanciaSuelo, 0);
}

// Each kind's line holds its fields in the order of the table, and reads back the same.
TEST(CamposElemento, LinesReadBackWhatTheyWrite)
{
    FaseTriplex t;
    t.x = 30;
    t.y = 16;
    t.diametro1 = 1.5f;
    t.diametro2 = 2.5f;
    t.diametro3 = 3.5f;
    t.separacion = 0.4f;
    t.altura = 0.3f;
    t.linea = 2;
    t.id = 9;
    t.intensidad = 480;
    t.fase = -120;
    t.tipoII = true;
    const QStringList c = campos::camposDe(t);
    EXPECT_EQ(c.join(QLatin1Char(';')), QStringLiteral("30;16;1,5;2,5;3,5;0,4;0,3;2;9;3conductores;480;-120;Verdadero"));
    const auto r = campos::deCampos<FaseTriplex>(QStringList{"7"} + c);
    ASSERT_TRUE(r);
    FaseTriplex leida = *r;
    EXPECT_EQ(leida.id, 0) << "the id is issued anew on insertion";
    leida.id = t.id;
    EXPECT_EQ(campos::camposDe(leida), c);
    EXPECT_FALSE(campos::deCampos<FaseTriplex>(QStringList{"7"} + c.mid(1)));
}
