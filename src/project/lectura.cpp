#include "lectura.h"

#include "formato.h"

#include "platform/numeros.h"

#include <array>

namespace zk::proyecto {

namespace {

bool esNumero(const QString& t) { return num::esNumero(t); }
bool positivo(const QString& t)
{
    // As the loop insertion takes them: the field engine divides by both.
    const auto v = num::aFloat(t, num::Punto::Acepta);
    return v && *v > 0;
}

// Field 0 untouched (it is compared as written), every other field trimmed.
QStringList parte(const QString& linea)
{
    QStringList c = linea.split(QLatin1Char(';'));
    for (qsizetype i = 1; i < c.size(); ++i) c[i] = c[i].trimmed();
    return c;
}

// Fields after the code on each element line, and which of them the dialogs read as numbers.
struct Forma {
    int campos;
    std::vector<int> numeros;
    int booleano = 0; // 0: none
};

const Forma* formaDe(const QString& codigo)
{
    static const std::array<Forma, 7> formas = {{
        {3, {1}},
        {9, {1, 2, 3, 7, 8}},
        {10, {1, 2, 3, 4, 7, 9, 10}},
        {13, {1, 2, 3, 4, 5, 6, 7, 8, 12, 13}},
        {9, {1, 2, 3, 4, 5, 9}},
        {11, {1, 2, 3, 5, 6, 8, 9}, 4}, // field 7, the ground distance, only when not resting
        {13, {1, 2, 3, 4, 5, 6, 7, 11, 12}, 13},
    }};
    if (codigo.size() != 1 || codigo[0] < QLatin1Char('1') || codigo[0] > QLatin1Char('7')) return nullptr;
    return &formas[std::size_t(codigo[0].unicode() - '1')];
}

bool elementoValido(const QStringList& c)
{
    const Forma* f = formaDe(c[0]);
    if (c.size() != f->campos + 1) return false;
    for (int i : f->numeros)
        if (!esNumero(c[i])) return false;
    if (f->booleano) {
        const auto b = leeBooleano(c[f->booleano]);
        if (!b) return false;
        if (c[0] == QLatin1String("6") && !*b && !esNumero(c[7])) return false;
    }
    return true;
}

bool lazoValido(const QStringList& c)
{
    const auto d = disposicion(c);
    if (!d || c.size() != d->total + 1 || !c.back().isEmpty()) return false;
    for (int i = 1; i <= 2 * d->conductores; ++i)
        if (!esNumero(c[i])) return false;
    if (d->pasivo) {
        if (!leeBooleano(c[d->modo])) return false;
        for (int i = 0; i < d->numCompensaciones; ++i)
            if (!esNumero(c[d->compensacion + i])) return false;
    } else {
        for (int i : {d->i1, d->f1, d->i2, d->f2})
            if (i >= 0 && !esNumero(c[i])) return false;
        for (int i : {d->xPunto, d->yPunto})
            if (!c[i].isEmpty() && !esNumero(c[i])) return false;
    }
    return positivo(c[d->cola + 1]) && positivo(c[d->cola + 2]);
}

// The escaped texts of a "Textos" line in place of the loop's eight conductor and tower
// fields; false when the line is not one.
bool ponTextos(QStringList& lazo, const QString& linea)
{
    const QStringList t = linea.split(QLatin1Char(';'));
    const auto d = disposicion(lazo);
    if (!d || lazo.size() < d->total || t.size() != 10 || !t.back().isEmpty()) return false;
    for (int i = 0; i < 8; ++i) lazo[d->cola + i] = desescapa(t[i + 1]).trimmed();
    return true;
}

void leeCabecera(Lectura& r, const QString& linea, int numero)
{
    const qsizetype coma = linea.indexOf(QLatin1Char(','));
    if (coma < 0) {
        r.omitidas << numero;
        return;
    }
    const QString clave = linea.left(coma), resto = linea.mid(coma + 1);
    if (clave == kAutor) r.autor = resto.trimmed();
    else if (clave == kFecha) r.fecha = resto.trimmed();
    else if (clave == kDescripcion) r.descripcion = resto.trimmed();
    // Further lines keep their blanks: the writer puts one after the comma.
    else if (clave == kDescripcionSigue)
        r.descripcion += QLatin1Char('\n') + (resto.startsWith(QLatin1Char(' ')) ? resto.mid(1) : resto);
}

} // namespace

std::optional<Disposicion> disposicion(const QStringList& c)
{
    if (c.isEmpty()) return std::nullopt;
    Disposicion d;
    const QString& n = c[0];
    if (n == QLatin1String("2")) d.conductores = 2;
    else if (n == QLatin1String("3")) d.conductores = 3;
    else if (n == QLatin1String("4")) d.conductores = 4;
    else return std::nullopt;
    const int k = d.conductores;
    d.tipo = 2 * k + 1;
    if (c.size() <= d.tipo) return std::nullopt;
    const auto pasivo = leeBooleano(c[d.tipo]);
    if (!pasivo) return std::nullopt;
    d.pasivo = *pasivo;
    int i = d.tipo + 1;
    if (d.pasivo) {
        d.modo = i++;
        d.compensacion = i;
        d.numCompensaciones = k == 2 ? 1 : k == 3 ? 3 : 2;
        i += d.numCompensaciones;
    } else {
        d.i1 = i++;
        d.f1 = i++;
        if (k >= 3) {
            d.i2 = i++;
            d.f2 = i++;
        }
        d.xPunto = i++;
        d.yPunto = i++;
        d.sugerida1 = i++;
        if (k >= 3) d.sugerida2 = i++;
    }
    d.cola = i;
    d.total = i + 8;
    return d;
}

bool esProyecto(const QStringList& lineas) { return lineas.contains(kObstaculos); }

Lectura lee(const QStringList& lineas)
{
    Lectura r;
    const qsizetype total = lineas.size();
    qsizetype i = 0;
    for (; i < total && lineas[i] != kObstaculos; ++i) leeCabecera(r, lineas[i], int(i + 1));
    if (i == total) {
        r.sinFin = true;
        return r;
    }
    for (++i; i < total && lineas[i] != kLazos && lineas[i] != kFin; ++i) {
        const QString& l = lineas[i];
        const int numero = int(i + 1);
        if (l.size() > kLargoMaximo || !l.contains(QLatin1Char(';'))) {
            r.omitidas << numero;
            continue;
        }
        const QStringList c = parte(l);
        if (!formaDe(c[0])) continue; // no element of this system: skipped, as always
        if (elementoValido(c)) r.entradas.push_back({numero, false, c});
        else r.omitidas << numero;
    }
    if (i == total) {
        r.sinFin = true;
        return r;
    }
    if (lineas[i] == kFin) return r;
    for (++i; i < total; ++i) {
        const QString& l = lineas[i];
        const int numero = int(i + 1);
        if (l == kFin) return r;
        if (l.size() > kLargoMaximo || !l.contains(QLatin1Char(';'))) {
            r.omitidas << numero;
            continue;
        }
        QStringList c = parte(l);
        if (c[0] != QLatin1String("2") && c[0] != QLatin1String("3") && c[0] != QLatin1String("4"))
            continue; // no loop of this system, or a "Textos" line whose loop was skipped
        const bool conTextos = i + 1 < total && lineas[i + 1].startsWith(kTextos + QLatin1Char(';'));
        if (conTextos) ++i;
        const bool textosOk = !conTextos || ponTextos(c, lineas[i]);
        if (!lazoValido(c)) {
            r.omitidas << numero;
            continue;
        }
        r.entradas.push_back({numero, true, c});
        if (!textosOk) r.omitidas << int(i + 1);
    }
    r.sinFin = true;
    return r;
}

} // namespace zk::proyecto
