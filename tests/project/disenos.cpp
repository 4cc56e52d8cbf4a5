/*
 * Gives tests a text form of a whole design and sample loops to put in one. The dump turns the
 * properties, each record and the id counter into lines, so two designs are compared as two string
 * lists. The loop builders fill a fresh record in steps: conductor points, then electrical values,
 * then the conductor and tower texts both kinds share. Identifiers and indices keep their defaults
 * there.
 */
#include "entorno_proyecto.h"

namespace zk::prueba {

namespace {
// Nine significant digits are enough to tell any two different finite floats apart; the usual six
// would let close values compare equal.
QString f(float v) { return QString::number(double(v), 'g', 9); }
QString b(bool v) { return v ? QStringLiteral("T") : QStringLiteral("F"); }
QString i(int v) { return QString::number(v); }
} // namespace

// Records are written in list order, so the same records in another order give a different dump.
// The leading letter keeps kinds apart.
QStringList volcado(const Modelo& m, const EstadoPrincipal& e)
{
    QStringList s{e.autor, e.fecha, e.descripcion};
    for (const auto& r : m.restricciones) s << QStringList{"R", i(r.indice), i(r.id), f(r.y)}.join('|');
    for (const auto& x : m.simplex)
        s << QStringList{"S", i(x.id), i(x.indice), i(x.linea), f(x.y), f(x.x), f(x.diametro),
                         f(x.intensidad), f(x.fase)}.join('|');
    for (const auto& x : m.duplex)
        s << QStringList{"D", i(x.indice), i(x.id), i(int(x.tipoElemento)), f(x.x), f(x.y), f(x.separacion), f(x.diametro1),
                         f(x.diametro2), i(x.linea), f(x.intensidad), f(x.fase)}.join('|');
    for (const auto& x : m.triplex)
        s << QStringList{"T", i(x.indice), i(x.id), f(x.x), f(x.y), f(x.altura), f(x.separacion),
                         f(x.diametro1), f(x.diametro2), f(x.diametro3), i(x.linea), f(x.intensidad), f(x.fase),
                         b(x.tipoII)}.join('|');
    for (const auto& x : m.cuadruplex)
        s << QStringList{"C", i(x.indice), i(x.id), f(x.x), f(x.y), f(x.separacion), f(x.altura),
                         f(x.diametro1), f(x.diametro2), f(x.diametro3), f(x.diametro4), i(x.linea), f(x.intensidad),
                         f(x.fase)}.join('|');
    for (const auto& o : m.obstNormales)
        s << QStringList{"N", i(o.id), i(o.indice), f(o.altura), f(o.anchura), f(o.izda), f(o.dcha),
                         f(o.alturaProhibida), f(o.x)}.join('|');
    for (const auto& o : m.obstElevados)
        s << QStringList{"E", i(o.id), i(o.indice), f(o.x), f(o.altura), f(o.anchura),
                         f(o.distanciaSuelo), f(o.inferior), f(o.alturaProhibida), f(o.izda), f(o.dcha),
                         b(o.apoyado)}.join('|');
    // Loop values held as text go in as they stand, so "0,5" and "0,50" count as different.
    for (const auto& l : m.lazos)
        s << QStringList{"L", b(l.pasivo), i(l.numConductores), i(l.indice), i(l.id), l.x1, l.x2, l.x3, l.x4, l.y1, l.y2,
                         l.y3, l.y4, l.intensidad1, l.intensidad2, l.fase1, l.fase2, f(l.compensacion1),
                         f(l.compensacion2), f(l.compensacion3), f(l.xPunto), f(l.yPunto), l.intensidad1Sugerida,
                         l.intensidad2Sugerida, b(l.compensacionPorFactor), b(l.optimizado), l.nombreConductor,
                         l.resistencia, l.rgm, l.costeConductor, l.nombrePoste, l.alturaPoste, l.costePoste,
                         b(l.considerado), l.longitud}.join('|');
    // The counter has its own line, so designs with equal records but different last ids still
    // differ.
    s << QStringLiteral("ultimoId %1").arg(m.ultimoId);
    return s;
}

namespace {
// Points high above the ground, left of where the tests put elements.
void puntos(Lazo& l, int n, float y)
{
    // Four places are available, so n must not exceed 4; coordinates past n keep their defaults.
    const float xs[4] = {-30, -26, -22, -18};
    QString* px[4] = {&l.x1, &l.x2, &l.x3, &l.x4};
    QString* py[4] = {&l.y1, &l.y2, &l.y3, &l.y4};
    for (int k = 0; k < n; ++k) {
        *px[k] = num::deFloat(xs[k]);
        *py[k] = num::deFloat(y + 0.5f * float(k));
    }
}
void cola(Lazo& l)
{
    l.nombreConductor = QStringLiteral("LA-180");
    l.resistencia = QStringLiteral("0,1962");
    l.rgm = QStringLiteral("0,00723");
    l.longitud = QStringLiteral("1500");
    l.costeConductor = QStringLiteral("2400");
    l.nombrePoste = QStringLiteral("HV-630");
    l.alturaPoste = QStringLiteral("12");
    l.costePoste = QStringLiteral("1100");
}
} // namespace

Lazo lazoPasivo(int n, bool factores)
{
    Lazo l;
    l.pasivo = true;
    l.numConductores = n;
    puntos(l, n, 24 + 3.0f * float(n - 2));
    l.compensacionPorFactor = factores;
    l.compensacion1 = factores ? 0.6f : 1.5f;
    // Two conductors set only the first compensation, three set all of them, and four set the
    // first and third.
    if (n == 3) l.compensacion2 = factores ? 0.25f : 2;
    if (n >= 3) l.compensacion3 = factores ? 0.75f : -3.125f;
    cola(l);
    return l;
}

Lazo lazoActivo(int n)
{
    Lazo l;
    l.pasivo = false;
    l.numConductores = n;
    // Starts 1.5 above the passive loop of the same size: 28.5 against 27 for three conductors. As
    // each further conductor adds 3, no point coincides with one of another sample loop of 2 to 4
    // conductors.
    puntos(l, n, 25.5f + 3.0f * float(n - 2));
    l.intensidad1 = QStringLiteral("100");
    l.fase1 = QStringLiteral("-45");
    if (n >= 3) {
        l.intensidad2 = QStringLiteral("105,5");
        l.fase2 = QStringLiteral("-40");
    }
    l.xPunto = 2.5f;
    l.yPunto = 1;
    l.intensidad1Sugerida = QStringLiteral("87,25");
    // With two conductors the second current and phase stay at their defaults, and the suggestion
    // is the text "N/A", not a number.
    l.intensidad2Sugerida = n >= 3 ? QStringLiteral("12,5") : QStringLiteral("N/A");
    cola(l);
    return l;
}

} // namespace zk::prueba
