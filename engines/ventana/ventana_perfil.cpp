#include "ventana_perfil.h"

#include "en_pantalla.h"

#include <QApplication>
#include <QChart>
#include <QChartView>
#include <QLineSeries>
#include <QList>
#include <QLocale>
#include <QPointF>
#include <QValueAxis>
#include <QVBoxLayout>
#include <QWidget>

#include <algorithm>
#include <cmath>
#include <string_view>

namespace zk::campo {

namespace {

// At most about 2 x `cubos` points per curve: the smallest and the largest value of each run
// of points, in X order, so that a million-point profile draws quickly with its peaks intact.
template <typename Valor>
QList<QPointF> muestras(const std::vector<PuntoPerfil>& p, Valor valor, std::size_t cubos = 10000)
{
    QList<QPointF> r;
    if (p.size() <= 2 * cubos) {
        r.reserve(static_cast<qsizetype>(p.size()));
        for (const PuntoPerfil& q : p) r.append({q.x, valor(q)});
        return r;
    }
    const std::size_t ancho = (p.size() + cubos - 1) / cubos;
    r.reserve(static_cast<qsizetype>(2 * cubos + 2));
    for (std::size_t i = 0; i < p.size(); i += ancho) {
        const std::size_t fin = std::min(p.size(), i + ancho);
        std::size_t lo = i, hi = i;
        for (std::size_t k = i; k < fin; ++k) {
            if (valor(p[k]) < valor(p[lo])) lo = k;
            if (valor(p[k]) > valor(p[hi])) hi = k;
        }
        const std::size_t a = std::min(lo, hi), b = std::max(lo, hi);
        r.append({p[a].x, valor(p[a])});
        if (b != a) r.append({p[b].x, valor(p[b])});
    }
    return r;
}

QValueAxis* eje(const QString& titulo, double min, double max, bool redondo)
{
    if (!(max > min)) {
        min -= 1;
        max += 1;
    }
    auto* e = new QValueAxis;
    e->setTitleText(titulo);
    e->setRange(min, max);
    // printf's "%g"; a chart with localized numbers takes only a format with its precision.
    e->setLabelFormat(QStringLiteral("%.6g"));
    if (redondo) {
        e->applyNiceNumbers();
    } else {
        // The range stays exact; the ticks fall on round values (1, 2 or 5 times a power of 10).
        const double bruto = (max - min) / 6;
        const double potencia = std::pow(10.0, std::floor(std::log10(bruto)));
        double paso = potencia;
        for (double m : {1.0, 2.0, 5.0, 10.0})
            if (m * potencia >= bruto) {
                paso = m * potencia;
                break;
            }
        e->setTickType(QValueAxis::TicksDynamic);
        e->setTickAnchor(0);
        e->setTickInterval(paso);
    }
    return e;
}

// Numbers as everywhere else in the system, "1,5" and no thousands separator, whatever the
// language of the texts and the desktop's locale (the C library's is kept at "C").
QLocale numerosDelSistema()
{
    QLocale l(QLocale::Spanish, QLocale::Spain);
    l.setNumberOptions(QLocale::OmitGroupSeparator);
    return l;
}

QChart* grafico(const QString& titulo, const QString& tituloY, double minY, double maxY,
                const QList<QLineSeries*>& series, const std::vector<PuntoPerfil>& p)
{
    auto* c = new QChart;
    c->setTitle(titulo);
    // Without it the axes' labels are printf's, with ".".
    c->setLocale(numerosDelSistema());
    c->setLocalizeNumbers(true);
    auto* ex = eje(QStringLiteral("X (m)"), p.front().x, p.back().x, false);
    auto* ey = eje(tituloY, minY, maxY, true);
    c->addAxis(ex, Qt::AlignBottom);
    c->addAxis(ey, Qt::AlignLeft);
    for (QLineSeries* s : series) {
        c->addSeries(s);
        s->attachAxis(ex);
        s->attachAxis(ey);
    }
    c->legend()->setVisible(series.size() > 1);
    c->legend()->setAlignment(Qt::AlignBottom);
    return c;
}

QLineSeries* serie(const QString& nombre, QList<QPointF> puntos)
{
    auto* s = new QLineSeries;
    s->setName(nombre);
    s->replace(puntos);
    return s;
}

} // namespace

Idioma idiomaDeArgumentos(int argc, const char* const* argv)
{
    for (int i = 1; i < argc; ++i)
        if (argv[i] && std::string_view(argv[i]) == "--idioma=en") return Idioma::ingles;
    return Idioma::espanol;
}

TextosVentana textosVentana(Idioma idioma)
{
    if (idioma == Idioma::ingles)
        return {QStringLiteral("Field profile"), QStringLiteral("Magnetic flux density"),
                QStringLiteral("Field factor FA = B total / B line"), QStringLiteral("B line"),
                QStringLiteral("B loops"), QStringLiteral("B total")};
    // The series are named as in the report's field chart.
    return {QStringLiteral("Perfil de campo"), QStringLiteral("Densidad de flujo magnético"),
            QStringLiteral("Factor de campo FA = B total / B línea"), QStringLiteral("B Línea"),
            QStringLiteral("B Lazo"), QStringLiteral("B Total")};
}

QWidget* ventanaPerfil(const std::vector<PuntoPerfil>& p, Idioma idioma)
{
    const TextosVentana t = textosVentana(idioma);
    double maxB = 0, minFa = 0, maxFa = 1;
    for (const PuntoPerfil& q : p) {
        maxB = std::max({maxB, q.bLinea, q.bLazos, q.bTotal});
        minFa = std::min(minFa, q.fa);
        maxFa = std::max(maxFa, q.fa);
    }
    const QList<QLineSeries*> b = {
        serie(t.bLinea, muestras(p, [](const PuntoPerfil& q) { return q.bLinea; })),
        serie(t.bLazos, muestras(p, [](const PuntoPerfil& q) { return q.bLazos; })),
        serie(t.bTotal, muestras(p, [](const PuntoPerfil& q) { return q.bTotal; }))};
    const QList<QLineSeries*> fa = {
        serie(QStringLiteral("FA"), muestras(p, [](const PuntoPerfil& q) { return q.fa; }))};

    auto* w = new QWidget;
    w->setWindowTitle(t.titulo);
    auto* capa = new QVBoxLayout(w);
    auto* vistaB = new QChartView(grafico(t.graficoB, QString::fromUtf8("B (\u00b5T)"), 0, maxB * 1.05, b, p));
    auto* vistaFa = new QChartView(grafico(t.graficoFa, QStringLiteral("FA"), minFa, maxFa * 1.05, fa, p));
    vistaB->setRenderHint(QPainter::Antialiasing);
    vistaFa->setRenderHint(QPainter::Antialiasing);
    capa->addWidget(vistaB, 3);
    capa->addWidget(vistaFa, 2);
    w->resize(900, 760);
    return w;
}

void muestraMinimizada(QWidget& ventana)
{
    colocaEnPantalla(ventana);
    ventana.showMinimized();
    QApplication::alert(&ventana);
}

} // namespace zk::campo
