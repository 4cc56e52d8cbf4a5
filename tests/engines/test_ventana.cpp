// The results window of kervat, in the language the system gives the engine.
#include "ventana/ventana_perfil.h"

#include <QChart>
#include <QChartView>
#include <QLineSeries>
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
