// The field engine with its results window: the three B curves and the FA curve.
//
// It shows a window only where someone can see it. ZK_ENGINE_NO_WINDOW=1 (any value but
// empty or "0") makes it behave as kervatnograf; so do an offscreen or minimal Qt platform
// and a session without a display. In those cases an input error is reported only on stderr
// and in engine-error.txt, never in a message box that nobody could close.
#include "campo/programa.h"

#include <QApplication>
#include <QChart>
#include <QChartView>
#include <QLineSeries>
#include <QList>
#include <QMessageBox>
#include <QPointF>
#include <QValueAxis>

#include <cmath>
#include <QVBoxLayout>
#include <QWidget>

#include <algorithm>
#include <memory>
#include <vector>

namespace {

using zk::campo::PuntoPerfil;

bool ventanaPedida()
{
    const QByteArray v = qgetenv("ZK_ENGINE_NO_WINDOW");
    return v.isEmpty() || v == "0";
}

// Qt aborts when its platform cannot start; offscreen as the last choice turns a missing or
// unreachable display into "no window" instead.
bool preparaPlataforma()
{
    QByteArray p = qgetenv("QT_QPA_PLATFORM");
    if (p.isEmpty()) {
        const bool x = !qgetenv("DISPLAY").isEmpty();
        const bool wayland = !qgetenv("WAYLAND_DISPLAY").isEmpty();
        if (!x && !wayland) return false;
        if (wayland && (qgetenv("XDG_SESSION_TYPE") == "wayland" || !x))
            p = x ? "wayland;xcb" : "wayland";
        else
            p = "xcb";
    }
    if (!p.contains("offscreen")) p += ";offscreen";
    qputenv("QT_QPA_PLATFORM", p);
    return true;
}

bool plataformaVisible()
{
    const QString p = QGuiApplication::platformName();
    return p != QLatin1String("offscreen") && p != QLatin1String("minimal");
}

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
    e->setLabelFormat(QStringLiteral("%g"));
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

QChart* grafico(const QString& titulo, const QString& tituloY, double minY, double maxY,
                const QList<QLineSeries*>& series, const std::vector<PuntoPerfil>& p)
{
    auto* c = new QChart;
    c->setTitle(titulo);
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

QWidget* ventana(const std::vector<PuntoPerfil>& p)
{
    double maxB = 0, minFa = 0, maxFa = 1;
    for (const PuntoPerfil& q : p) {
        maxB = std::max({maxB, q.bLinea, q.bLazos, q.bTotal});
        minFa = std::min(minFa, q.fa);
        maxFa = std::max(maxFa, q.fa);
    }
    const QList<QLineSeries*> b = {
        serie(QStringLiteral("B line"), muestras(p, [](const PuntoPerfil& q) { return q.bLinea; })),
        serie(QStringLiteral("B loops"), muestras(p, [](const PuntoPerfil& q) { return q.bLazos; })),
        serie(QStringLiteral("B total"), muestras(p, [](const PuntoPerfil& q) { return q.bTotal; }))};
    const QList<QLineSeries*> fa = {
        serie(QStringLiteral("FA"), muestras(p, [](const PuntoPerfil& q) { return q.fa; }))};

    auto* w = new QWidget;
    w->setWindowTitle(QStringLiteral("Field profile"));
    auto* capa = new QVBoxLayout(w);
    auto* vistaB = new QChartView(grafico(QStringLiteral("Magnetic flux density"),
                                          QString::fromUtf8("B (\u00b5T)"), 0, maxB * 1.05, b, p));
    auto* vistaFa = new QChartView(grafico(QStringLiteral("Field factor FA = B total / B line"),
                                           QStringLiteral("FA"), minFa, maxFa * 1.05, fa, p));
    vistaB->setRenderHint(QPainter::Antialiasing);
    vistaFa->setRenderHint(QPainter::Antialiasing);
    capa->addWidget(vistaB, 3);
    capa->addWidget(vistaFa, 2);
    w->resize(900, 760);
    return w;
}

} // namespace

int main(int argc, char** argv)
{
    const auto r = zk::campo::ejecutaCampo(zk::campo::carpetaPropia(argv[0]));
    if (!ventanaPedida() || !preparaPlataforma()) return r.codigo;
    QApplication app(argc, argv);
    if (!plataformaVisible()) return r.codigo;
    if (r.codigo != zk::campo::correcto) {
        QMessageBox::critical(nullptr, QStringLiteral("kervat"), QString::fromStdString(r.error));
        return r.codigo;
    }
    std::unique_ptr<QWidget> w(ventana(r.perfil));
    w->show();
    app.exec();
    return r.codigo;
}
