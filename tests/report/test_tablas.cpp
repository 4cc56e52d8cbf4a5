// The tables and the field sheet as the workbook model holds them.
#include "diseno.h"

#include "report/costes.h"
#include "report/hoja_campo.h"
#include "report/informe.h"
#include "report/resultados.h"

#include <gtest/gtest.h>

#include <cmath>

namespace zk::prueba {
namespace {

using informe::Celda;
using informe::Hoja;

informe::Valor valor(const Hoja& h, int f, int c)
{
    const Celda* x = h.busca(f, c);
    return x ? x->valor : informe::Valor{};
}
QString texto(const Hoja& h, int f, int c)
{
    const auto v = valor(h, f, c);
    return std::holds_alternative<QString>(v) ? std::get<QString>(v) : QStringLiteral("<no text>");
}
double numero(const Hoja& h, int f, int c)
{
    const auto v = valor(h, f, c);
    return std::holds_alternative<double>(v) ? std::get<double>(v) : NAN;
}

informe::Libro libro(const Modelo& m, bool espanol = true, float postes = 100, int puntos = 0)
{
    EstadoPrincipal e;
    e.idioma = espanol ? QStringLiteral("Español") : QStringLiteral("English");
    QStringList avisos;
    informe::Resultado campo, fa;
    campo.existe = fa.existe = puntos >= 0;
    for (int i = 0; i < puntos; ++i) {
        campo.filas.push_back({double(i), 1, 2, 3});
        fa.filas.push_back({double(i), 0.5, 0, 0});
    }
    return Informe::componeLibro(m, e, postes, campo, fa, avisos);
}

TEST(Tablas, AnEmptyDesignHasHeadingsOnlyAndNoCosts)
{
    const Modelo m;
    const auto l = libro(m);
    const Hoja& h = l.hojas[0];
    EXPECT_EQ(texto(h, 9, 2), "LINEAS");
    EXPECT_EQ(texto(h, 13, 2), "Restricciones"); // both line counters stay at 11
    EXPECT_EQ(texto(h, 14, 2), "Tipo");
    EXPECT_EQ(texto(h, 17, 2), "LAZOS PASIVOS");
    EXPECT_EQ(texto(h, 21, 2), "LAZOS ACTIVOS");
    EXPECT_EQ(h.ultimaFila(), 22);
    EXPECT_EQ(texto(h, 4, 3), "<no text>") << "empty properties leave C4 empty";
}

TEST(Tablas, LineBlocksGrowApartInArrayOrder)
{
    Modelo m;
    for (std::int16_t linea : {1, 1, 1, 2}) {
        FaseSimplex s;
        s.x = linea, s.linea = linea;
        m.inserta(s);
    }
    const informe::Libro hecho = libro(m);
    const Hoja& h = hecho.hojas[0];
    EXPECT_EQ(texto(h, 12, 8), "Fase símplex");
    EXPECT_EQ(numero(h, 12, 9), 2);
    EXPECT_EQ(numero(h, 14, 3), 1);
    EXPECT_EQ(texto(h, 16, 2), "Restricciones"); // below the longer block
}

struct CasoCoste {
    const char* nombre;
    QStringList puntos;
    const char *longitud, *precio, *poste;
    float distancia;
    double coste, postes, costePostes; // NAN: "N/A"
};

class Costes : public ::testing::TestWithParam<CasoCoste> {};

TEST_P(Costes, ConductorAndTowers)
{
    const CasoCoste& c = GetParam();
    Lazo l = lazo(true, c.puntos);
    l.longitud = QString::fromUtf8(c.longitud);
    l.costeConductor = QString::fromUtf8(c.precio);
    l.costePoste = QString::fromUtf8(c.poste);
    const auto iguala = [](std::optional<double> v, double esperado) {
        if (std::isnan(esperado))
            EXPECT_FALSE(v.has_value());
        else {
            ASSERT_TRUE(v.has_value());
            EXPECT_NEAR(*v, esperado, 1e-3);
        }
    };
    iguala(informe::costeConductor(l), c.coste);
    iguala(informe::numeroPostes(l, c.distancia), c.postes);
    iguala(informe::costePostes(l, c.distancia), c.costePostes);
}

INSTANTIATE_TEST_SUITE_P(
    Informe, Costes,
    ::testing::Values(
        // Price per km over metres; each tower priced once.
        CasoCoste{"Dos", {"-12", "12", "12", "12"}, "1000", "10", "500", 100, 10.24, 24, 12000},
        CasoCoste{"Tres", {"-12", "12", "0", "12", "12", "12"}, "1000", "10", "500", 100, 10.24, 36, 18000},
        CasoCoste{
            "Cuatro", {"-12", "12", "-4", "12", "4", "12", "12", "12"}, "1000", "10", "500", 100, 10.16, 48, 24000},
        // A span drawn right to left counts its towers like one drawn left to right.
        CasoCoste{"VanoAlReves", {"12", "12", "-12", "12"}, "1000", "10", "500", 10, 10.24, 208, 104000},
        CasoCoste{"CortoQueElVano", {"-12", "12", "12", "12"}, "50", "10", "500", 100, 0.74, 4, 2000},
        CasoCoste{"SinDistancia", {"-12", "12", "12", "12"}, "1000", "10", "500", 0, 10.24, NAN, NAN},
        CasoCoste{"PrecioEnBlanco", {"-12", "12", "12", "12"}, "1000", "", "", 100, NAN, 24, NAN},
        CasoCoste{"PrecioNoNumerico", {"-12", "12", "12", "12"}, "1000", "mucho", "=1+1", 100, NAN, 24, NAN}),
    [](const auto& i) { return std::string(i.param.nombre); });

TEST(Tablas, CostTablesFollowTheLastChosenLoopAndShowNaWhereAValueIsMissing)
{
    Modelo m;
    disenoCompleto(m);
    m.lazos[3].considerado = true; // active, listed after the passive one
    m.lazos[3].costePoste = QStringLiteral("?");
    const informe::Libro hecho = libro(m, false);
    const Hoja& h = hecho.hojas[0];
    // The English tables: costs start three rows below the active table's last row.
    EXPECT_EQ(texto(h, 43, 2), "Conductor Costs");
    EXPECT_EQ(texto(h, 49, 2), "Towers cost");
    EXPECT_NEAR(numero(h, 46, 7), 10.24, 1e-4);
    EXPECT_EQ(numero(h, 52, 5), 24);
    EXPECT_EQ(texto(h, 52, 4), "N/A");
    EXPECT_EQ(texto(h, 52, 6), "N/A");
    EXPECT_TRUE(h.busca(34, 1)->formato.rojo);
    EXPECT_TRUE(h.busca(40, 1)->formato.rojo);
    EXPECT_EQ(texto(h, 40, 2), "Simple");
}

TEST(Tablas, UnreadableLoopNumbersShowNa)
{
    Modelo m;
    Lazo l = lazo(true, {"-12", "12", "0", "12", "12", "12"});
    l.resistencia = QStringLiteral("");
    l.x3 = QStringLiteral("x");
    m.inserta(l);
    const informe::Libro hecho = libro(m);
    const Hoja& h = hecho.hojas[0];
    EXPECT_EQ(texto(h, 19, 12), "N/A");
    EXPECT_EQ(texto(h, 19, 7), "N/A");
    EXPECT_EQ(numero(h, 19, 8), 12);
}

TEST(Campo, AxisBoundsInClosedForm)
{
    struct Caso {
        double v, inicio, paso, bajo, sobre;
    };
    const Caso casos[] = {
        {-100, 0, 10, -110, 0},
        {100, 0, 10, 0, 110},
        {0, 0, 10, -10, 10},
        {1.02, 0, 0.5, 0, 1.5},
        {1.0, 0, 0.5, 0, 1.5},
        {0.5, 5, 0.5, 0, 5},
        {6.2, 5, 0.5, 5, 6.5},
        {0.31, 5, 0.5, 0, 5},
        // Ranges a float stepped by 10 would never get across (its spacing there is above 10).
        {-1e9, 0, 10, -1e9 - 10, 0},
        {1e9, 0, 10, 0, 1e9 + 10},
    };
    for (const Caso& c : casos) {
        EXPECT_DOUBLE_EQ(informe::bajoDe(c.v, c.inicio, c.paso), c.bajo) << c.v;
        EXPECT_DOUBLE_EQ(informe::sobreDe(c.v, c.inicio, c.paso), c.sobre) << c.v;
    }
}

TEST(Campo, ResultLinesKeepEveryDigit)
{
    struct Caso {
        const char* linea;
        int valores;
        bool ok;
        std::array<double, 4> v;
    };
    const Caso casos[] = {
        {"1.5, 2.25 ,0.75,3.00,", 4, true, {1.5, 2.25, 0.75, 3}},
        {"1.5,2.25,0.75,3.25", 4, true, {1.5, 2.25, 0.75, 3.25}},
        {"-12.123456,0.123456789,", 2, true, {-12.123456, 0.123456789}},
        {"1.5,2.25,0.75,", 4, false, {}},
        {"1.5,2.25,0.75,3,4,", 4, false, {}},
        {"1.5,abc,0.75,3,", 4, false, {}},
        {"1.5,inf,", 2, false, {}},
        {"1,5;2,", 2, false, {}},
    };
    for (const Caso& c : casos) {
        std::array<double, 4> v{};
        EXPECT_EQ(informe::leeLinea(QString::fromLatin1(c.linea), c.valores, v), c.ok) << c.linea;
        if (c.ok)
            for (int i = 0; i < c.valores; ++i) EXPECT_DOUBLE_EQ(v[i], c.v[i]) << c.linea;
    }
}

TEST(Campo, MissingOrEmptyResults)
{
    const Modelo m;
    // Both missing: headings only, no chart.
    const auto nada = libro(m, true, 100, -1);
    EXPECT_TRUE(nada.hojas[1].graficos.empty());
    EXPECT_EQ(nada.hojas[1].ultimaFila(), 2);
    // Both empty: the B chart over the one empty row, X from -10 to 10, the FA axis automatic.
    const auto vacios = libro(m, true, 100, 0);
    const auto& g = vacios.hojas[1].graficos;
    ASSERT_EQ(g.size(), 2u);
    EXPECT_EQ(g[0].series[2].y.fila2, 3);
    EXPECT_EQ(*g[0].x.minimo, -10);
    EXPECT_EQ(*g[0].x.maximo, 10);
    EXPECT_FALSE(g[1].y.minimo.has_value());
    EXPECT_FALSE(g[1].y.maximo.has_value());
}

TEST(Campo, FaShorterThanCampoEndsItsSeriesAtItsOwnLastRow)
{
    informe::Resultado campo, fa;
    campo.existe = fa.existe = true;
    for (int i = 0; i < 10; ++i) campo.filas.push_back({double(i * 10), 1, 1, 1});
    for (int i = 0; i < 4; ++i) fa.filas.push_back({double(i * 10), 0.3 + i, 0, 0});
    informe::Libro l;
    informe::RangoFa r;
    QStringList avisos;
    informe::escribeHojaCampo(l, false, campo, fa, r, avisos);
    const auto& g = l.hojas[0].graficos;
    ASSERT_EQ(g.size(), 2u);
    EXPECT_EQ(g[0].series[0].x.fila2, 12);
    EXPECT_EQ(g[1].series[0].x.fila2, 6);
    EXPECT_EQ(g[1].series[0].y.fila2, 6);
    EXPECT_EQ(*g[0].x.maximo, 100);
    EXPECT_EQ(*g[1].y.minimo, 0);
    EXPECT_EQ(*g[1].y.maximo, 3.5);
    EXPECT_EQ(l.hojas[0].nombre, "Field");
    EXPECT_EQ(g[0].series[1].y.hoja, "Field");
}

} // namespace
} // namespace zk::prueba
