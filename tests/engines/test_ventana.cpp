// The results window of kervat, in the language the system gives the engine.
#include "ventana/ventana_perfil.h"

#include <QChart>
#include <QChartView>
#include <QCoreApplication>
#include <QGraphicsScene>
#include <QGraphicsTextItem>
#include <QLineSeries>
#include <QRegularExpression>
#include <QStringList>
#include <QWidget>
#include <gtest/gtest.h>

#include <memory>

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

} // namespace
