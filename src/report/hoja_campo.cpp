#include "hoja_campo.h"

#include <cmath>
#include <functional>
#include <optional>

namespace zk::informe {

double bajoDe(double v, double inicio, double paso)
{
    if (inicio < v) return inicio;
    return inicio - paso * (std::floor((inicio - v) / paso) + 1);
}

double sobreDe(double v, double inicio, double paso)
{
    if (inicio > v) return inicio;
    return inicio + paso * (std::floor((v - inicio) / paso) + 1);
}

namespace {

constexpr int kPrimera = 3; // first data row
// Columns a scaled chart takes (480 px wide by 1.2, columns of 64 px), with a gap after it.
constexpr int kColumnasGrafico = 10;

struct RangoX {
    double minimo = 0, maximo = 0; // both start at 0, so the axis always shows x = 0
    void anade(double x)
    {
        if (x < minimo) minimo = x;
        if (x > maximo) maximo = x;
    }
};

// Rows kPrimera up to the last one written, or the one empty first row when there is none.
int ultimaFila(std::size_t filas) { return kPrimera + std::max(int(filas), 1) - 1; }

Eje ejeX(const RangoX& r)
{
    Eje e;
    e.titulo = QStringLiteral("X (m)");
    e.minimo = bajoDe(r.minimo, 0, 10);
    e.maximo = sobreDe(r.maximo, 0, 10);
    e.cruce = e.minimo;
    e.formatoNumero = QStringLiteral("General");
    return e;
}

// How many rows of `r` a sheet holds below the headings.
std::size_t caben(const Resultado& r) { return std::min(r.filas.size(), std::size_t(kUltimaFila - kPrimera + 1)); }

// The first `n` rows of `r`, `valores` numbers each from its `primero`-th on, in columns from
// `col` on.
Bloque bloque(const Resultado& r, std::size_t n, int primero, int valores, int col, const QString& formato)
{
    Bloque b;
    b.fila = kPrimera;
    b.col = col;
    b.formatos.assign(std::size_t(valores), formato);
    b.valores.reserve(n * std::size_t(valores));
    for (std::size_t i = 0; i < n; ++i) {
        const auto desde = r.filas[i].begin() + primero;
        b.valores.insert(b.valores.end(), desde, desde + valores);
    }
    return b;
}

using Textos = std::function<QString(const char*, const char*)>;

void avisaMalas(const Resultado& r, const char* nombre, const Textos& t, QStringList& avisos)
{
    if (r.ilegible) avisos << t("No se puede leer %1.", "%1 cannot be read.").arg(QLatin1String(nombre));
    if (r.malas)
        avisos << t("En %1 no se han podido leer %2 líneas, que se han omitido (la primera es la %3).",
                    "%2 lines of %1 could not be read and were skipped (the first is line %3).")
                      .arg(QLatin1String(nombre))
                      .arg(r.malas)
                      .arg(r.primeraMala);
}

void avisaCortado(std::size_t escritas, const char* nombre, const Textos& t, QStringList& avisos)
{
    avisos << t("%1 tiene más puntos de los que caben en una hoja; sólo se han escrito los %2 primeros.",
                "%1 has more points than a sheet holds; only the first %2 were written.")
                  .arg(QLatin1String(nombre))
                  .arg(escritas);
}

} // namespace

void escribeHojaCampo(Libro& libro, bool espanol, const Resultado& campo, const Resultado& fa, RangoFa& rangoFa,
                      QStringList& avisos)
{
    const Textos t = [espanol](const char* es, const char* en) { return QString::fromUtf8(espanol ? es : en); };
    Hoja& h = libro.anade(t("Campo", "Field"));
    libro.activa = int(libro.hojas.size()) - 1;
    h.unAncho = true;
    h.texto(1, 1, QStringLiteral("X"));
    h.texto(2, 1, QStringLiteral("(m)"));
    h.texto(1, 2, t("B Linea", "B(Line)"));
    h.texto(1, 3, t("B lazo", "B(Loop)"));
    h.texto(1, 4, t("B neto", "B(final)"));
    for (int col = 2; col <= 4; ++col) h.texto(2, col, QStringLiteral("(uT)"));
    h.centra({1, 1, 2, 7});

    RangoX x;
    std::optional<Grafico> graficoB;
    avisaMalas(campo, "campo.txt", t, avisos);
    if (campo.existe) {
        const std::size_t n = caben(campo);
        if (n < campo.filas.size()) avisaCortado(n, "campo.txt", t, avisos);
        h.bloques.push_back(bloque(campo, n, 0, 4, 1, QStringLiteral("0.00")));
        for (std::size_t i = 0; i < n; ++i) x.anade(campo.filas[i][0]);
        Grafico g;
        g.col = 7;
        g.fila = kPrimera;
        const int fin = ultimaFila(n);
        const char* nombres[][2] = {{"B Línea", "B(Line)"}, {"B Lazo", "B(Loop)"}, {"B Total", "B(Final)"}};
        for (int k = 0; k < 3; ++k)
            g.series.push_back(
                {t(nombres[k][0], nombres[k][1]), {h.nombre, 1, kPrimera, fin}, {h.nombre, 2 + k, kPrimera, fin}});
        g.x = ejeX(x);
        g.y.titulo = QStringLiteral("B (uT)");
        g.y.minimo = 0;
        graficoB = g;
    }
    h.texto(1, 5, QStringLiteral("FA"));
    h.texto(2, 5, QStringLiteral("[]"));
    if (!fa.existe) {
        if (graficoB) h.graficos.push_back(*graficoB);
        return;
    }
    avisaMalas(fa, "fa.txt", t, avisos);
    const std::size_t n = caben(fa);
    if (n < fa.filas.size()) avisaCortado(n, "fa.txt", t, avisos);
    for (std::size_t i = 0; i < n; ++i) {
        const double x0 = fa.filas[i][0], v = fa.filas[i][1];
        x.anade(x0);
        if (v < rangoFa.minimo) rangoFa.minimo = v;
        if (v > rangoFa.maximo) rangoFa.maximo = v;
    }
    h.bloques.push_back(bloque(fa, n, 1, 1, 5, QStringLiteral("0.0000")));

    Grafico g;
    g.leyenda = false;
    const int fin = ultimaFila(n);
    g.series.push_back({QString(), {h.nombre, 1, kPrimera, fin}, {h.nombre, 5, kPrimera, fin}});
    g.x = ejeX(x);
    g.x.unidadMayor = g.x.unidadMenor = 10;
    g.y.titulo = QStringLiteral("FR");
    g.y.formatoNumero = QStringLiteral("0.00");
    g.y.sinRejilla = true;
    // With no FA read the bounds would cross (5 above 0.5): the axis is left to the application.
    if (n > 0) {
        g.y.minimo = bajoDe(rangoFa.minimo, 5, 0.5);
        g.y.maximo = sobreDe(rangoFa.maximo, 0, 0.5);
    }
    for (Grafico* c : {graficoB ? &*graficoB : nullptr, &g}) {
        if (!c) continue;
        c->escalaX = 1.2;
        c->escalaY = 1.68;
    }
    // Side by side, clear of the data in A:E and of each other, on the first printed page.
    g.fila = kPrimera;
    g.col = graficoB ? graficoB->col + kColumnasGrafico : 7;
    if (graficoB) h.graficos.push_back(*graficoB);
    h.graficos.push_back(g);
}

} // namespace zk::informe
