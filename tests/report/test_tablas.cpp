// The tables and the field sheet as the workbook model holds them.
#include "diseno.h"

#include "report/anchos.h"
#include "report/costes.h"
#include "report/hoja_campo.h"
#include "report/informe.h"
#include "report/resultados.h"
#include "report/texto_xml.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <cmath>

namespace zk::prueba {
namespace {

using informe::Celda;
using informe::Hoja;

informe::Valor valor(const Hoja& h, int f, int c)
{
    const auto x = h.busca(f, c);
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

informe::Libro libro(const Modelo& m, const EstadoPrincipal& e, QStringList& avisos, float postes = 100,
                     int puntos = 0)
{
    informe::Resultado campo, fa;
    campo.existe = fa.existe = puntos >= 0;
    for (int i = 0; i < puntos; ++i) {
        campo.filas.push_back({double(i), 1, 2, 3});
        fa.filas.push_back({double(i), 0.5, 0, 0});
    }
    return Informe::componeLibro(m, e, postes, campo, fa, avisos);
}

EstadoPrincipal enIdioma(bool espanol)
{
    EstadoPrincipal e;
    e.idioma = espanol ? QStringLiteral("Español") : QStringLiteral("English");
    return e;
}

informe::Libro libro(const Modelo& m, bool espanol = true, float postes = 100, int puntos = 0)
{
    QStringList avisos;
    return libro(m, enIdioma(espanol), avisos, postes, puntos);
}

// A cell as the user reads it: a number, a text, or nothing at all.
struct Visto {
    Visto() = default;
    Visto(double v) : numero(v) {}
    Visto(const char* t) : texto(t) {}
    std::optional<double> numero;
    const char* texto = nullptr;
};

// The cells of row `fila` from column `col` on, as the user reads them.
void compruebaFila(const Hoja& h, int fila, int col, std::initializer_list<Visto> celdas)
{
    for (const Visto& v : celdas) {
        if (v.texto)
            EXPECT_EQ(texto(h, fila, col), QString::fromUtf8(v.texto)) << fila << "," << col;
        else if (v.numero)
            EXPECT_NEAR(numero(h, fila, col), *v.numero, 1e-6) << fila << "," << col;
        else
            EXPECT_TRUE(std::holds_alternative<std::monostate>(valor(h, fila, col))) << fila << "," << col;
        ++col;
    }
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

// Every conductor of the full design where the bundle puts it, with its own phase's current
// and angle: worked by hand from the values typed.
TEST(Tablas, TheLinesListEveryConductorWithItsPhasesCurrentAndAngle)
{
    Modelo m;
    disenoCompleto(m);
    const informe::Libro hecho = libro(m);
    const Hoja& h = hecho.hojas[0];
    // Line 1: simplex, horizontal duplex, type I triplex, quadruplex (upper pair right to left).
    compruebaFila(h, 12, 2, {"Fase símplex", -10.0, 20.0, 500.0, 30.0});
    compruebaFila(h, 13, 2, {"Fase dúplex", -5.0, 22.0, 400.0, 240.0});
    compruebaFila(h, 14, 2, {{}, -4.6, 22.0, 400.0, 240.0});
    compruebaFila(h, 15, 2, {"Fase Tríplex", 1.0, 20.0, 300.0, 15.0});
    compruebaFila(h, 16, 2, {{}, 0.8, 20.6, 300.0, 15.0});
    compruebaFila(h, 17, 2, {{}, 1.2, 20.6, 300.0, 15.0});
    compruebaFila(h, 18, 2, {"Fase cuádruplex", 5.0, 25.0, 200.0, 120.0});
    compruebaFila(h, 19, 2, {{}, 5.4, 25.0, 200.0, 120.0});
    compruebaFila(h, 20, 2, {{}, 5.4, 25.6, 200.0, 120.0});
    compruebaFila(h, 21, 2, {{}, 5.0, 25.6, 200.0, 120.0});
    // Line 2: simplex, vertical duplex, type II triplex, quadruplex (upper pair left to right).
    compruebaFila(h, 12, 8, {"Fase símplex", 10.0, 20.0, 450.0, 150.0});
    compruebaFila(h, 13, 8, {"Fase dúplex", -5.0, 10.0, 380.0, 260.0});
    compruebaFila(h, 14, 8, {{}, -5.0, 10.45, 380.0, 260.0});
    compruebaFila(h, 15, 8, {"Fase tríplex", 1.0, 20.0, 320.0, 135.0});
    compruebaFila(h, 16, 8, {{}, 1.4, 20.0, 320.0, 135.0});
    compruebaFila(h, 17, 8, {{}, 1.2, 20.6, 320.0, 135.0});
    compruebaFila(h, 18, 8, {"Fase cuádruplex", 5.0, 25.0, 210.0, 300.0});
    compruebaFila(h, 19, 8, {{}, 5.4, 25.0, 210.0, 300.0});
    compruebaFila(h, 20, 8, {{}, 5.0, 25.6, 210.0, 300.0});
    compruebaFila(h, 21, 8, {{}, 5.4, 25.6, 210.0, 300.0});
    EXPECT_TRUE(std::holds_alternative<std::monostate>(valor(h, 22, 3)));
}

// Each margin of each obstacle has its own value, so each bound shows the one margin it is
// worked from.
TEST(Tablas, EachBoundOfABodyAndOfItsForbiddenAreaComesFromItsOwnMargin)
{
    Modelo m;
    disenoCompleto(m);
    for (bool espanol : {true, false}) {
        SCOPED_TRACE(espanol ? "es" : "en");
        const informe::Libro hecho = libro(m, espanol);
        const Hoja& h = hecho.hojas[0];
        const auto t = [&](const char* es, const char* en) { return espanol ? es : en; };
        // Kind, body Xmin Xmax Ymin Ymax, forbidden Xmin Xmax Ymin Ymax.
        compruebaFila(h, 25, 2,
                      {t("Restricción Horizontal", "Horizontal Restriction"), "N/A", "N/A", "N/A", "N/A", "N/A", "N/A",
                       0.0, 5.0});
        // x 5, width 3, height 2.5; margins left 1.5, right 0.5, above 4.
        compruebaFila(h, 26, 2, {t("Obstáculo Normal", "Normal Obstacle"), 5.0, 8.0, 0.0, 2.5, 3.5, 8.5, 0.0, 6.5});
        // x 10, width 3, height 5, 2 above the ground; margins left 1.25, right 0.75, below
        // 1.5, above 2.5.
        compruebaFila(h, 27, 2,
                      {t("Obstáculo elevado tipo II", "Type II Lifted Obstacle"), 10.0, 13.0, 3.5, 8.5, 8.75, 13.75, 2.0,
                       11.0});
        // Resting: x 16, width 2, height 4; margins left 0.5, right 1.75, below 1, above 3.
        compruebaFila(h, 28, 2,
                      {t("Obstáculo elevado tipo I", "Type I Lifted Obstacle"), 16.0, 18.0, 1.0, 5.0, 15.5, 19.75, 0.0,
                       8.0});
    }
}

// Each point of each loop in its own column, and the costs of the chosen one summed by hand.
TEST(Tablas, LoopRowsAndCostsShowEachPointAndEachCatalogueValue)
{
    Modelo m;
    disenoCompleto(m);
    const informe::Libro hecho = libro(m);
    const Hoja& h = hecho.hojas[0];
    compruebaFila(h, 33, 2,
                  {"Simple", -12.0, 35.0, 12.0, 37.0, "N/A", "N/A", "N/A", "N/A", "LA-180", 0.1962, 0.00677});
    compruebaFila(h, 34, 2,
                  {"Doble cond. común", -12.0, 45.0, 0.0, 50.0, 8.0, 44.0, "N/A", "N/A", "LA-180", 0.1962, 0.00677});
    compruebaFila(h, 39, 2, {"Doble", -12.0, 40.0, -4.0, 41.0, 4.0, 42.0, 12.0, 43.0, "LA-180", 0.1962, 0.00677});
    compruebaFila(h, 40, 2, {"Simple", -12.0, 53.0, 12.0, 60.0, "N/A", "N/A", "N/A", "N/A", "LA-180", 0.1962, 0.00677});
    // The chosen 3-conductor loop spans 13 + 10 m across: 10 €/km over 1023 m.
    compruebaFila(h, 46, 2, {"LA-180", 0.1962, 0.00677, 1000.0, 10.0, 10.23});
    // 3 x 10 along the line, 2 and 4 across, at 500 € each.
    compruebaFila(h, 52, 2, {"HV-14", 14.0, 500.0, 36.0, 18000.0});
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
        // Spans across of 24 by 7, 12 by 5 and 8 by 6, 6 by 8 and 8 by 15 m.
        CasoCoste{"Dos", {"-12", "12", "12", "19"}, "1000", "10", "500", 100, 10.25, 24, 12000},
        // Spans of 12 and 8 m at 5 m: 3 x 200 along, (2 + 1) x 2 and (1 + 2) x 2 across.
        CasoCoste{"Tres", {"-12", "12", "0", "17", "8", "11"}, "1000", "10", "500", 5, 10.23, 612, 306000},
        // Spans of 6 and 8 m at 4 m (the 13 m between them counts none): 4 x 250, 3 x 2, 4 x 2.
        CasoCoste{"Cuatro", {"-12", "12", "-6", "20", "7", "12", "15", "27"}, "1000", "10", "500", 4, 10.27, 1014,
                  507000},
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
    EXPECT_NEAR(numero(h, 46, 7), 10.25, 1e-4); // 24 by 7 m across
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

// The English report has the English text wherever the tables give one: a text that stands
// the same in both languages is one the tables keep in both, or the user's own.
TEST(Tablas, TheEnglishReportShowsNoSpanishText)
{
    Modelo m;
    disenoCompleto(m);
    const informe::Libro es = libro(m, true, 100, 3), en = libro(m, false, 100, 3);
    QStringList mismos{"x(m)", "y (m)", "theta (º)", "x (m)", "Conductor", "R' (ohm/km)", "rgm (m)", "Simple",
                       "R'(ohm/km)", "RGM (m)", "L (m)", "N/A", "0", "X", "(m)", "(uT)", "FA", "[]"};
    for (int i = 1; i <= 4; ++i) mismos << QStringLiteral("X%1 (m)").arg(i) << QStringLiteral("Y%1 (m)").arg(i);
    for (const Lazo& l : m.lazos)
        mismos << l.x1 << l.y1 << l.x2 << l.y2 << l.x3 << l.y3 << l.x4 << l.y4 << l.nombreConductor << l.nombrePoste
               << l.alturaPoste;
    ASSERT_EQ(es.hojas.size(), en.hojas.size());
    for (std::size_t k = 0; k < en.hojas.size(); ++k) {
        EXPECT_NE(en.hojas[k].nombre, es.hojas[k].nombre);
        for (const auto& [pos, c] : en.hojas[k].celdas()) {
            const QString t = texto(en.hojas[k], pos.first, pos.second);
            if (t != texto(es.hojas[k], pos.first, pos.second)) continue;
            EXPECT_TRUE(t == "<no text>" || mismos.contains(t)) << t.toStdString() << " at " << pos.first << ","
                                                                  << pos.second;
        }
        for (std::size_t g = 0; g < en.hojas[k].graficos.size(); ++g)
            for (std::size_t n = 0; n < en.hojas[k].graficos[g].series.size(); ++n) {
                const QString t = en.hojas[k].graficos[g].series[n].nombre;
                EXPECT_TRUE(t.isEmpty() || t != es.hojas[k].graficos[g].series[n].nombre) << t.toStdString();
            }
    }
    // The one accented English label is the tables' own.
    EXPECT_EQ(texto(en.hojas[0], 13, 2), "Dúplex Phase");
}

TEST(Tablas, ADescriptionOfSeveralLinesWrapsAcrossTheTablesInARowHighEnoughForThem)
{
    struct Caso {
        const char* nombre;
        QString descripcion;
        double alto; // 0: the row keeps its height and the cell stands alone
    };
    QStringList cuarenta;
    for (int i = 1; i <= 40; ++i) cuarenta << QStringLiteral("Línea %1").arg(i);
    const Caso casos[] = {
        {"OneLine", QStringLiteral("Tramo norte, 220 kV"), 0},
        {"Empty", QString(), 0},
        {"ThreeLines", QStringLiteral("Tramo norte\n  entre los apoyos 12 y 14\nrevisión 2"), 45},
        // Wider than the cells from C to M: the wrap needs a second and third line.
        {"OneLongLine", QString(250, QLatin1Char('a')), 45},
        {"MoreLinesThanARowHolds", cuarenta.join(QLatin1Char('\n')), 409},
    };
    for (bool espanol : {true, false})
        for (const Caso& c : casos) {
            SCOPED_TRACE(c.nombre);
            EstadoPrincipal e = enIdioma(espanol);
            e.descripcion = c.descripcion;
            QStringList avisos;
            const informe::Libro hecho = libro(Modelo(), e, avisos);
            const Hoja& h = hecho.hojas[0];
            if (!c.descripcion.isEmpty()) {
                EXPECT_EQ(texto(h, 6, 3), c.descripcion) << "as typed";
            }
            std::vector<informe::Rango> enLaFila;
            for (const auto& r : h.combinadas)
                if (r.fila1 == 6) enLaFila.push_back(r);
            if (c.alto == 0) {
                EXPECT_TRUE(enLaFila.empty());
                EXPECT_TRUE(h.altos.empty());
                continue;
            }
            EXPECT_EQ(enLaFila, (std::vector<informe::Rango>{{6, 3, 6, 13}}));
            EXPECT_EQ(h.altos, (std::map<int, double>{{6, c.alto}}));
            const informe::Formato f = h.busca(6, 3)->formato;
            EXPECT_TRUE(f.ajusta && f.arriba);
            EXPECT_TRUE(h.busca(6, 2)->formato.arriba) << "the label stands by the first line";
            EXPECT_EQ(texto(h, 6, 2), espanol ? "Descripción: " : "Description: ");
        }
}

// The texts a workbook's XML can carry, and how each reads back.
TEST(TextoXml, WhatTheLibraryCannotCarryIsEscapedAndEachCharacterReadsBackAsTyped)
{
    const QChar nul(0);
    const std::pair<QString, QString> casos[] = {
        {QStringLiteral("LA-180 (30/7)"), QStringLiteral("LA-180 (30/7)")},
        {QStringLiteral("a\tb\nc"), QStringLiteral("a\tb\nc")},
        {QStringLiteral("a") + nul + QStringLiteral("b"), QStringLiteral("a_x0000_b")},
        // The library escapes the other control characters itself, counting each as one.
        {QStringLiteral("a\x01\x1f"), QStringLiteral("a\x01\x1f")},
        {QStringLiteral("a\r\nb"), QStringLiteral("a\r\nb")},
        {QString(QChar(0xFFFE)) + QChar(0xFFFF), QStringLiteral("_xFFFE__xFFFF_")},
        // Typed escapes stay texts: their "_" is escaped itself.
        {QStringLiteral("_x005F_"), QStringLiteral("_x005F_x005F_")},
        {QStringLiteral("a_X00e9_b"), QStringLiteral("a_x005F_X00e9_b")},
        // So is one whose closing "_" would be the first of the next character's escape.
        {QStringLiteral("_x0041\x01"), QStringLiteral("_x005F_x0041\x01")},
        {QStringLiteral("_x0041") + nul, QStringLiteral("_x005F_x0041_x0000_")},
        {QStringLiteral("_x12G4_ _x123_ _x"), QStringLiteral("_x12G4_ _x123_ _x")},
        {QString::fromUtf8("€ \xF0\x9F\x98\x80"), QString::fromUtf8("€ \xF0\x9F\x98\x80")},
        {QString(QChar(0xD800)) + QStringLiteral("a"), QString(QChar(QChar::ReplacementCharacter)) + QStringLiteral("a")},
    };
    for (const auto& [t, xml] : casos) EXPECT_EQ(informe::textoXml(t), xml) << t.toStdString();
}

TEST(TextoXml, ACellTakesTheLongestBeginningThatFitsOnceWritten)
{
    const qsizetype limite = informe::kLargoCelda;
    const QString pareja = QString::fromUtf8("\xF0\x9F\x98\x80");
    const std::pair<QString, qsizetype> casos[] = {
        {QString(limite, QLatin1Char('a')), limite},
        {QString(limite + 1, QLatin1Char('a')), limite},
        {QString(1, QChar(0)) + QString(limite, QLatin1Char('a')), 1 + limite - 7},
        {QString(limite - 1, QLatin1Char('a')) + pareja, limite - 1},
        // A control character is one character to a reader and to the library alike.
        {QString(1, QChar(1)) + QString(limite - 2, QLatin1Char('a')), limite - 1},
        {QString(5000, QChar(1)), 5000},
        {QString(limite + 1, QChar(1)), limite},
        // A typed escape is seven characters to the library.
        {QStringLiteral("_x0041_") + QString(limite - 7, QLatin1Char('a')), limite - 6},
    };
    for (const auto& [t, cabe] : casos) EXPECT_EQ(informe::cabeEnCelda(t), cabe) << t.size();
}

TEST(Tablas, ADescriptionLongerThanACellIsCutAndTheUserTold)
{
    for (bool espanol : {true, false}) {
        EstadoPrincipal e = enIdioma(espanol);
        e.descripcion = QString(40000, QLatin1Char('d'));
        QStringList avisos;
        const informe::Libro hecho = libro(Modelo(), e, avisos);
        EXPECT_EQ(texto(hecho.hojas[0], 6, 3), QString(informe::kLargoCelda, QLatin1Char('d')));
        ASSERT_EQ(avisos.size(), 1);
        EXPECT_EQ(avisos[0],
                  espanol ? QStringLiteral("El texto de la celda C6 de la hoja Configuración pasa de los 32767 "
                                           "caracteres que caben en una celda: sólo se ha escrito su principio.")
                          : QStringLiteral("The text of cell C6 of sheet Configuration is longer than the 32767 "
                                           "characters a cell holds: only its beginning was written."));
        e.descripcion.truncate(informe::kLargoCelda);
        avisos.clear();
        libro(Modelo(), e, avisos);
        EXPECT_TRUE(avisos.isEmpty()) << "a text at the limit fits whole";
    }
}

// The bound of a cell counts what a reader sees, and the message for a cut text says why.
TEST(Tablas, TextsAreCountedAsAReaderSeesThem)
{
    const qsizetype limite = informe::kLargoCelda;
    const QString control(1, QChar(1));
    const struct {
        const char* nombre;
        QString fecha;
        qsizetype escritos; // characters of the date in its cell
        const char* aviso;  // empty: none
    } casos[] = {
        {"ControlInALongDate", QString(100, QLatin1Char('1')) + control + QString(limite - 102, QLatin1Char('1')),
         limite - 1, ""},
        {"ManyControls", QString(5000, QChar(1)), 5000, ""},
        {"LongerThanACell", QString(limite, QLatin1Char('2')) + control, limite,
         "The text of cell C5 of sheet Configuration is longer than the 32767 characters a cell holds: only its "
         "beginning was written."},
        {"TypedEscapeAtTheLimit", QStringLiteral("_x0041_") + QString(limite - 7, QLatin1Char('3')), limite - 6,
         "The text of cell C5 of sheet Configuration holds characters the file keeps as escapes of seven, and with "
         "them it is longer than the 32767 a cell takes: only its beginning was written."},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nombre);
        EstadoPrincipal e = enIdioma(false);
        e.fecha = c.fecha;
        QStringList avisos;
        const informe::Libro hecho = libro(Modelo(), e, avisos);
        EXPECT_EQ(texto(hecho.hojas[0], 5, 3), c.fecha.left(c.escritos));
        EXPECT_EQ(avisos, *c.aviso ? QStringList{QString::fromUtf8(c.aviso)} : QStringList{});
    }
}

// A 32-bit value goes in as the decimal typed, not as the float widened to double.
TEST(Tablas, NumbersAreTheDecimalsTyped)
{
    Modelo m;
    FaseSimplex s;
    s.x = 0.12f, s.y = 20.3f, s.intensidad = 123.4f, s.fase = -0.7f;
    m.inserta(s);
    ObstaculoNormal o;
    o.x = 0.1f, o.anchura = 0.2f, o.altura = 3.3f, o.izda = 0.7f, o.dcha = 1.1f, o.alturaProhibida = 4.1f;
    m.inserta(o);
    Lazo l = lazo(true, {"-12", "35", "12", "35"});
    l.resistencia = QStringLiteral("0,12");
    l.rgm = QStringLiteral("0,0085");
    l.longitud = QStringLiteral("1000,7");
    l.considerado = true;
    m.inserta(l);
    const informe::Libro hecho = libro(m);
    const Hoja& h = hecho.hojas[0];
    const struct {
        int fila, col;
        double v;
    } casos[] = {
        {12, 3, 0.12},   {12, 4, 20.3}, {12, 5, 123.4}, {12, 6, -0.7}, // the phase
        {16, 3, 0.1},    {16, 4, 0.3},  {16, 6, 3.3},                  // the obstacle and a sum
        {21, 12, 0.12},  {21, 13, 0.0085},                             // R' and rgm
        {31, 5, 1000.7}, {31, 7, 10.247},                              // length and cost
    };
    for (const auto& c : casos) EXPECT_EQ(numero(h, c.fila, c.col), c.v) << c.fila << "," << c.col;
}

// A box that holds a number in the system's convention gives a number cell with the value
// typed; any other text stays as it stands.
TEST(Tablas, BoxesHoldingANumberGiveNumberCellsOfTheValueTyped)
{
    const struct {
        const char* texto;
        std::optional<double> v;
    } casos[] = {
        {"-10,69", -10.69},  {"12", 12},          {" 3,5 ", 3.5},    {"+2", 2},         {"1,23456789", 1.23456789},
        {"1E3", 1000},       {"-0,000001", -1e-6}, {"1e-50", 1e-50}, {"N/A", std::nullopt}, {"abc", std::nullopt},
        {"1.5", std::nullopt}, {"1e39", std::nullopt}, {"3,5 m", std::nullopt},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.texto);
        const QString t = QString::fromUtf8(c.texto);
        Modelo m;
        Lazo cuatro = lazo(true, {t, t, t, t, t, t, t, t});
        cuatro.alturaPoste = t;
        cuatro.considerado = true;
        m.inserta(cuatro);
        m.inserta(lazo(true, {t, t, t, t, t, t}));
        m.inserta(lazo(false, {t, t, t, t, t, t}));
        const informe::Libro hecho = libro(m);
        const Hoja& h = hecho.hojas[0];
        // The passive loops on rows 19 and 20, the active one on 25, the tower on 37.
        const std::pair<int, std::pair<int, int>> celdas[] = {{19, {3, 10}}, {20, {3, 6}}, {25, {3, 8}}, {37, {3, 3}}};
        for (const auto& [fila, cols] : celdas)
            for (int col = cols.first; col <= cols.second; ++col) {
                if (c.v)
                    EXPECT_EQ(numero(h, fila, col), *c.v) << fila << "," << col;
                else
                    EXPECT_EQ(texto(h, fila, col), t) << fila << "," << col;
            }
        // The passive 3-conductor X3 and Y3 were numbers already, "N/A" when not.
        for (int col : {7, 8}) {
            if (c.v)
                EXPECT_EQ(numero(h, 20, col), *c.v);
            else
                EXPECT_EQ(texto(h, 20, col), "N/A");
        }
    }
}

TEST(Tablas, TheGroundIsTheNumberZero)
{
    Modelo m;
    m.inserta(RestriccionHorizontal{0, 0, 5}, -50, 50);
    ObstaculoNormal o;
    o.x = 5, o.anchura = 3, o.altura = 3;
    m.inserta(o);
    for (bool espanol : {true, false}) {
        const informe::Libro hecho = libro(m, espanol);
        const Hoja& h = hecho.hojas[0];
        for (const auto& [fila, col] : {std::pair{15, 9}, {16, 5}, {16, 9}}) EXPECT_EQ(numero(h, fila, col), 0);
        EXPECT_EQ(texto(h, 15, 3), "N/A");
    }
}

TEST(Anchos, ACellNeedsTheWidthOfWhatItShows)
{
    using informe::anchoDe;
    const struct {
        double v;
        const char* formato;
        const char* muestra;
    } numeros[] = {
        {-4.6, "0.00", "-4.60"}, {0.12345, "0.0000", "0.1235"}, {1.0 / 3, "", "0.3333333333"},
        {-10.69, "", "-10.69"},  {1e15, "0.00", "1000000000000000.00"},
    };
    for (const auto& n : numeros)
        EXPECT_DOUBLE_EQ(anchoDe(n.v, QString::fromLatin1(n.formato), false), anchoDe(QString::fromLatin1(n.muestra), false))
            << n.muestra;
    EXPECT_DOUBLE_EQ(anchoDe(u"Línea 1", false), anchoDe(u"Linea 1", false)) << "an accent takes its letter's width";
    EXPECT_DOUBLE_EQ(anchoDe(u"ab\nabcd\nabc", false), anchoDe(u"abcd", false)) << "the widest line";
    EXPECT_GT(anchoDe(u"LINEAS", true), anchoDe(u"LINEAS", false));
    EXPECT_GT(anchoDe(u"WWWW", false), anchoDe(u"0000", false));
    EXPECT_LT(anchoDe(u"iiii", false), anchoDe(u"0000", false));
}

TEST(Anchos, EachColumnIsAsWideAsTheTextsTheColumnsBesideItWouldCut)
{
    for (bool espanol : {true, false}) {
        SCOPED_TRACE(espanol ? "es" : "en");
        Modelo m;
        disenoCompleto(m);
        m.lazos[0].nombreConductor = QString(5000, QLatin1Char('n')); // a catalogue name of thousands
        m.lazos[2].x4 = QStringLiteral("123456789012,5");
        EstadoPrincipal e = enIdioma(espanol);
        e.autor = QString(3000, QLatin1Char('a')); // runs on over the empty cells
        QStringList avisos;
        const informe::Libro hecho = libro(m, e, avisos, 100, 5);
        for (const Hoja& h : hecho.hojas) {
            const auto ancho = [&](int col) {
                const auto it = h.anchos.find(col);
                return it == h.anchos.end() ? informe::kAnchoPorDefecto : it->second;
            };
            std::map<int, int> ultima;
            for (const auto& [pos, c] : h.celdas())
                if (!std::holds_alternative<std::monostate>(c.valor)) ultima[pos.first] = pos.second;
            for (const auto& [pos, c] : h.celdas()) {
                const auto [fila, col] = pos;
                const auto* t = std::get_if<QString>(&c.valor);
                bool combinada = false;
                for (const auto& r : h.combinadas) combinada = combinada || r.contiene(fila, col);
                if (!t || combinada || col == ultima[fila]) continue;
                EXPECT_GE(ancho(col), std::min(informe::anchoDe(*t, c.formato.negrita), informe::kAnchoMaximo))
                    << t->left(30).toStdString() << " in " << h.nombre.toStdString() << " " << fila << "," << col;
            }
        }
        const Hoja& h = hecho.hojas[0];
        EXPECT_EQ(h.anchos.at(1), 3) << "the marks' column";
        EXPECT_LT(h.anchos.at(3), 20) << "the author runs on over the empty cells";
        EXPECT_EQ(h.anchos.at(11), informe::kAnchoMaximo) << "the longest name is cut at the cap";
        EXPECT_GE(h.anchos.at(9), informe::anchoDe(u"1.23456789e+11", false)) << "a number never runs over";
        EXPECT_GT(h.anchos.at(8), informe::kAnchoPorDefecto) << "the line-2 labels";
        for (const auto& [col, ancho] : hecho.hojas[1].anchos) EXPECT_LE(col, 5) << "the field sheet's data only";
    }
}

// A block's column is as wide as its widest number shown, whichever sign and format it has.
TEST(Anchos, ABlocksColumnIsAsWideAsItsWidestNumber)
{
    struct Caso {
        const char* nombre;
        const char* formato;
        std::vector<double> valores;
    };
    const Caso casos[] = {
        {"the largest", "0.00", {1.5, 12345.25, 99.99}},
        {"a negative of fewer digits", "0.00", {999.5, -998.25, 3}},
        {"a zero with its sign", "0.0000", {0.0, -0.0, 0.5}},
        {"rounded up to one more digit", "0.00", {99999.996, 5}},
        {"general", "", {1e-7, 123456789012.0, -0.5}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        Hoja h(QStringLiteral("Campo"));
        informe::Bloque b;
        b.fila = 3;
        b.col = 2;
        b.formatos = {QStringLiteral("0.00"), QString::fromUtf8(c.formato)};
        for (double v : c.valores) b.valores.insert(b.valores.end(), {0.0, v});
        h.bloques.push_back(b);
        informe::ajustaAnchos(h);
        double mayor = 0;
        for (double v : c.valores) mayor = std::max(mayor, informe::anchoDe(v, b.formatos[1], false));
        const auto it = h.anchos.find(3);
        const double ancho = it == h.anchos.end() ? informe::kAnchoPorDefecto : it->second;
        EXPECT_EQ(ancho, std::max(informe::kAnchoPorDefecto, std::ceil(mayor * 100) / 100));
    }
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
        if (c.ok) {
            for (int i = 0; i < c.valores; ++i) EXPECT_DOUBLE_EQ(v[i], c.v[i]) << c.linea;
        }
    }
}

// The result file is read a byte at a time for speed: every line, however it is written, reads
// as the line reader reads it as text, in both encodings a file may come in.
TEST(Campo, TheFileReaderReadsEachLineAsTheLineReaderDoes)
{
    const QStringList lineas = {
        "1.5,2.25,", " 1.5 , 2 ,", "+1.5,2,", ".5,1.,", "1e5,1E-5,", "1e+5,2e-0,", "1e400,2,", "1e-400,2,",
        "-0,0,", "1,2", "1,2,3,", "1,2,3", "1,2,x", "1,,", ",1,", "1,2, ,", "\t1,2,\t", "1,2,\r", "0x10,1,", "1_0,2,", "--1,2,",
        "1.2.3,4,", "1e5.5,2,", "inf,1,", "nan,1,", "12345678901234567890123,0.1000000000000000055511151231257827,",
        "-,1,", "e5,1,", "1e,1,", "1.5\u00A0,2,", "\u00A01,2,", "1,2,\u00A0", "1\u00B2,2,", "", "   ",
        "4.940656458412465e-324,1,", "1.7976931348623157e308,1,", "1.7976931348623159e308,1,"};
    for (bool utf8 : {false, true}) {
        SCOPED_TRACE(utf8 ? "UTF-8" : "Windows-1252");
        QTemporaryDir dir;
        const QString ruta = dir.path() + QStringLiteral("/fa.txt");
        QFile f(ruta);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        if (utf8) f.write("\xEF\xBB\xBF");
        informe::Resultado esperado;
        for (int i = 0; i < int(lineas.size()); ++i) {
            f.write((utf8 ? lineas[i].toUtf8() : lineas[i].toLatin1()) + (i % 2 ? "\n" : "\r\n"));
            if (lineas[i].trimmed().isEmpty()) continue;
            std::array<double, 4> v{};
            if (informe::leeLinea(lineas[i], 2, v)) {
                esperado.filas.push_back(v);
            } else if (!esperado.malas++) {
                esperado.primeraMala = i + 1;
            }
        }
        f.write("7.25,8.5,"); // a last line with no line end
        esperado.filas.push_back({7.25, 8.5});
        f.close();
        const informe::Resultado leido = informe::leeResultado(ruta, 2);
        EXPECT_TRUE(leido.existe);
        EXPECT_FALSE(leido.ilegible);
        EXPECT_EQ(leido.malas, esperado.malas);
        EXPECT_EQ(leido.primeraMala, esperado.primeraMala);
        ASSERT_EQ(leido.filas.size(), esperado.filas.size());
        for (std::size_t i = 0; i < leido.filas.size(); ++i)
            for (int k = 0; k < 2; ++k) EXPECT_EQ(leido.filas[i][k], esperado.filas[i][k]) << "row " << i;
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
