// The results window of kervat, in the language the system gives the engine.
#include "campo/programa.h"
#include "ventana/ventana_perfil.h"

#include <QChart>
#include <QChartView>
#include <QCoreApplication>
#include <QGraphicsScene>
#include <QGraphicsTextItem>
#include <QLineSeries>
#include <QRegularExpression>
#include <QStringList>
#include <QTemporaryDir>
#include <QWidget>
#include <gtest/gtest.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

using namespace zk::campo;

namespace {

struct Vistos {
    QString titulo;
    QStringList graficos, series;
};

Vistos lee(const QWidget& w)
{
    Vistos v{w.windowTitle(), {}, {}};
    for (const QChartView* vista : w.findChildren<QChartView*>()) {
        v.graficos << vista->chart()->title();
        for (const QAbstractSeries* s : vista->chart()->series()) v.series << s->name();
    }
    return v;
}

TEST(VentanaPerfil, TitlesAndSeriesInTheLanguageAsked)
{
    const std::vector<PuntoPerfil> perfil = {{-1, 2, 1, 1.5, 0.75}, {0, 3, 1, 2, 0.667}, {1, 2, 1, 1.5, 0.75}};
    struct Caso {
        Idioma idioma;
        Vistos esperado;
    };
    const Caso casos[] = {
        {Idioma::espanol,
         {QStringLiteral("Perfil de campo"),
          {QStringLiteral("Densidad de flujo magnético"), QStringLiteral("Factor de campo FA = B total / B línea")},
          {QStringLiteral("B Línea"), QStringLiteral("B Lazo"), QStringLiteral("B Total"), QStringLiteral("FA")}}},
        {Idioma::ingles,
         {QStringLiteral("Field profile"),
          {QStringLiteral("Magnetic flux density"), QStringLiteral("Field factor FA = B total / B line")},
          {QStringLiteral("B line"), QStringLiteral("B loops"), QStringLiteral("B total"), QStringLiteral("FA")}}},
    };
    for (const Caso& c : casos) {
        const std::unique_ptr<QWidget> w(ventanaPerfil(perfil, c.idioma));
        const Vistos v = lee(*w);
        EXPECT_EQ(v.titulo, c.esperado.titulo);
        EXPECT_EQ(v.graficos, c.esperado.graficos);
        EXPECT_EQ(v.series, c.esperado.series);
    }
}

// The numbers the axes draw, read from the scene once the window is laid out.
QStringList numerosDeLosEjes(QWidget& w)
{
    w.show();
    QCoreApplication::processEvents();
    static const QRegularExpression numero(QStringLiteral("^-?[0-9][0-9.,]*$"));
    QStringList r;
    for (const QChartView* vista : w.findChildren<QChartView*>())
        for (const QGraphicsItem* i : vista->scene()->items())
            if (const auto* t = qgraphicsitem_cast<const QGraphicsTextItem*>(i))
                if (numero.match(t->toPlainText()).hasMatch()) r << t->toPlainText();
    return r;
}

// With the decimal comma and no thousands separator, as every number of the system, whatever
// the language and the locale of the C library.
TEST(VentanaPerfil, AxesDrawNumbersAsTheSystemDoes)
{
    const struct {
        double x0;
        std::vector<const char*> esperados;
    } casos[] = {
        {1.5, {"-1,5", "-0,5", "0,5", "1,5"}},
        {20000, {"-20000", "-10000", "10000", "20000"}},
    };
    for (const auto& c : casos) {
        const std::vector<PuntoPerfil> perfil = {{-c.x0, 2, 1, 1.5, 0.75}, {0, 3, 1, 2, 0.667}, {c.x0, 2, 1, 1.5, 0.75}};
        for (Idioma idioma : {Idioma::espanol, Idioma::ingles}) {
            SCOPED_TRACE(c.x0);
            const std::unique_ptr<QWidget> w(ventanaPerfil(perfil, idioma));
            const QStringList numeros = numerosDeLosEjes(*w);
            const std::string vistos = numeros.join(' ').toStdString();
            for (const char* e : c.esperados) EXPECT_TRUE(numeros.contains(QString::fromLatin1(e))) << e << " in " << vistos;
            EXPECT_TRUE(numeros.filter(QStringLiteral(".")).isEmpty()) << vistos;
        }
    }
}

// The results come minimised, waiting in the task bar: the main window the user started them
// from stays as it was. (Which window is active, and the task bar's mark, are the window
// manager's; the offscreen platform activates every window it shows.)
TEST(VentanaPerfil, ShownMinimised)
{
    const std::vector<PuntoPerfil> perfil = {{-1, 2, 1, 1.5, 0.75}, {0, 3, 1, 2, 0.667}, {1, 2, 1, 1.5, 0.75}};
    const std::unique_ptr<QWidget> w(ventanaPerfil(perfil, Idioma::espanol));
    muestraMinimizada(*w);
    QCoreApplication::processEvents();
    EXPECT_TRUE(w->isVisible());
    EXPECT_EQ(w->windowState(), Qt::WindowMinimized);
}

TEST(VentanaPerfil, EnglishOnlyWhenTheSystemAsksForIt)
{
    struct Caso {
        std::vector<const char*> argumentos;
        Idioma idioma;
    };
    const Caso casos[] = {
        {{"kervat.exe"}, Idioma::espanol},
        {{"kervat.exe", "--idioma=es"}, Idioma::espanol},
        {{"kervat.exe", "--idioma=en"}, Idioma::ingles},
        {{"kervat.exe", "-platform", "xcb", "--idioma=en"}, Idioma::ingles},
        {{"kervat.exe", "--idioma=fr"}, Idioma::espanol},
        {{"kervat.exe", "--idioma=EN"}, Idioma::espanol},
    };
    for (const Caso& c : casos)
        EXPECT_EQ(idiomaDeArgumentos(int(c.argumentos.size()), c.argumentos.data()), c.idioma) << c.argumentos.back();
}


// ---- What each series shows ---------------------------------------------------------------

using Filas = std::vector<std::vector<double>>;

// The rows of a result file, each its values in order: "X,B line,B loops,B total," or "X,FA,".
Filas filasDe(const std::filesystem::path& ruta)
{
    Filas filas;
    std::ifstream f(ruta, std::ios::binary);
    for (std::string linea; std::getline(f, linea);) {
        std::vector<double> fila;
        const char* p = linea.data();
        const char* const fin = p + linea.size();
        for (double v = 0; p < fin && std::from_chars(p, fin, v).ec == std::errc();) {
            fila.push_back(v);
            p = std::find(p, fin, ',') + 1;
        }
        filas.push_back(std::move(fila));
    }
    return filas;
}

struct Columna {
    const char* archivo;
    std::size_t indice;
};
const Columna kLinea{"campo.txt", 1}, kLazos{"campo.txt", 2}, kTotal{"campo.txt", 3}, kFa{"fa.txt", 1};

constexpr double kPrimero = -30, kUltimo = 30;
constexpr double kTolerancia = 1e-6; // the files' six decimals

// Three phases of 500 A at 20 m and a passive loop below them, computed by the engine: the
// line's, the loop's and the total field and the factor all differ, so a series that shows
// another one's column is seen.
struct Calculo {
    ResultadoCampo r;
    std::map<std::string, Filas> filas;
    double paso = 0;

    std::size_t puntos() const { return filas.at("campo.txt").size(); }
    double x(std::size_t i) const { return filas.at("campo.txt").at(i).at(0); }
    double valor(const Columna& c, std::size_t i) const { return filas.at(c.archivo).at(i).at(c.indice); }
};

Calculo calcula(double paso)
{
    QTemporaryDir dir;
    const std::filesystem::path carpeta = dir.path().toStdString();
    const std::pair<const char*, std::string> entrada[] = {
        {"fases.txt", "-5;20;500;0;\r\n0;20;500;-120;\r\n5;20;500;120;\r\n"},
        {"pasivo.txt", "2;-6;12;6;12;0;0;0;0;0.0001;0.01;0;0;0;0;\r\n"},
        {"datos.txt", "50;1;" + std::to_string(kPrimero) + ";" + std::to_string(kUltimo) + ";" + std::to_string(paso) + ";\r\n"},
    };
    for (const auto& [nombre, texto] : entrada) std::ofstream(carpeta / nombre, std::ios::binary) << texto;
    Calculo c{ejecutaCampo(carpeta), {}, paso};
    for (const char* archivo : {"campo.txt", "fa.txt"}) c.filas[archivo] = filasDe(carpeta / archivo);
    return c;
}

// A series as the user reads it off the chart: the points under its name in the legend.
std::map<QString, QList<QPointF>> seriesPorNombre(const QWidget& w)
{
    std::map<QString, QList<QPointF>> r;
    for (const QChartView* vista : w.findChildren<QChartView*>())
        for (QAbstractSeries* s : vista->chart()->series())
            if (const auto* linea = qobject_cast<const QLineSeries*>(s)) r[s->name()] = linea->points();
    return r;
}

// Each point that of a row of the column, in the rows' order, and the column's peaks among them.
void compruebaSerie(const QList<QPointF>& puntos, const Calculo& c, const Columna& columna)
{
    const std::size_t n = c.puntos();
    std::size_t ajenos = 0, anterior = 0;
    bool ordenados = true;
    double maximo = -1e300, minimo = 1e300;
    for (qsizetype k = 0; k < puntos.size(); ++k) {
        const auto i = std::size_t(std::lround((puntos[k].x() - kPrimero) / c.paso));
        if (i >= n || std::abs(puntos[k].x() - c.x(i)) > kTolerancia ||
            std::abs(puntos[k].y() - c.valor(columna, i)) > kTolerancia) {
            ++ajenos;
            continue;
        }
        ordenados = ordenados && (k == 0 || i > anterior);
        anterior = i;
        maximo = std::max(maximo, puntos[k].y());
        minimo = std::min(minimo, puntos[k].y());
    }
    EXPECT_EQ(ajenos, 0u) << "points off " << columna.archivo << " column " << columna.indice;
    EXPECT_TRUE(ordenados);
    double maxColumna = -1e300, minColumna = 1e300;
    for (std::size_t i = 0; i < n; ++i) {
        maxColumna = std::max(maxColumna, c.valor(columna, i));
        minColumna = std::min(minColumna, c.valor(columna, i));
    }
    EXPECT_NEAR(maximo, maxColumna, kTolerancia);
    EXPECT_NEAR(minimo, minColumna, kTolerancia);
}

TEST(VentanaPerfil, EachSeriesShowsItsOwnColumnOfTheResultFiles)
{
    const struct {
        Idioma idioma;
        std::vector<std::pair<QString, Columna>> series;
    } idiomas[] = {
        {Idioma::espanol,
         {{QStringLiteral("B Línea"), kLinea}, {QStringLiteral("B Lazo"), kLazos}, {QStringLiteral("B Total"), kTotal},
          {QStringLiteral("FA"), kFa}}},
        {Idioma::ingles,
         {{QStringLiteral("B line"), kLinea}, {QStringLiteral("B loops"), kLazos}, {QStringLiteral("B total"), kTotal},
          {QStringLiteral("FA"), kFa}}},
    };
    // 121 points, every one drawn; 30001, more than the window draws, so each curve a sample.
    const struct {
        double paso;
        bool todos;
    } perfiles[] = {{0.5, true}, {0.002, false}};
    for (const auto& [paso, todos] : perfiles) {
        SCOPED_TRACE(paso);
        const Calculo c = calcula(paso);
        ASSERT_EQ(c.r.codigo, correcto) << c.r.error;
        const std::size_t n = c.puntos();
        ASSERT_EQ(n, std::size_t(std::lround((kUltimo - kPrimero) / paso)) + 1);
        for (const Columna* a : {&kLinea, &kLazos, &kTotal, &kFa})
            for (const Columna* b : {&kLinea, &kLazos, &kTotal, &kFa}) {
                if (a == b) continue;
                double diferencia = 0;
                for (std::size_t i = 0; i < n; ++i)
                    diferencia = std::max(diferencia, std::abs(c.valor(*a, i) - c.valor(*b, i)));
                ASSERT_GT(diferencia, 0.01) << a->archivo << a->indice << " ~ " << b->archivo << b->indice;
            }

        for (const auto& caso : idiomas) {
            const std::unique_ptr<QWidget> w(ventanaPerfil(c.r.perfil, caso.idioma));
            const std::map<QString, QList<QPointF>> vistas = seriesPorNombre(*w);
            EXPECT_EQ(vistas.size(), caso.series.size());
            for (const auto& [nombre, columna] : caso.series) {
                SCOPED_TRACE(nombre.toStdString());
                ASSERT_TRUE(vistas.count(nombre));
                if (todos) {
                    EXPECT_EQ(std::size_t(vistas.at(nombre).size()), n);
                }
                compruebaSerie(vistas.at(nombre), c, columna);
            }
        }
    }
}

} // namespace
