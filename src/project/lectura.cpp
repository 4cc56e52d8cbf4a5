#include "lectura.h"

#include "formato.h"

#include "fields/campos_elemento.h"
#include "fields/campos_lazo.h"
#include "platform/numeros.h"

namespace zk::proyecto {

namespace {

// Field 0 untouched (it is compared as written), every other field trimmed.
QStringList parte(const QString& linea)
{
    QStringList c = linea.split(QLatin1Char(';'));
    for (qsizetype i = 1; i < c.size(); ++i) c[i] = c[i].trimmed();
    return c;
}

// An element line by its code; false when the code is no element's.
template <class R>
bool anadeSiEs(Lectura& r, int numero, const QStringList& c)
{
    if (c[0] != QLatin1String(campos::tablaElemento<R>().codigo)) return false;
    if (auto e = campos::deCampos<R>(c)) r.entradas.push_back({numero, std::move(*e)});
    else r.omitidas << numero;
    return true;
}

bool anadeElemento(Lectura& r, int numero, const QStringList& c)
{
    return anadeSiEs<RestriccionHorizontal>(r, numero, c) || anadeSiEs<FaseSimplex>(r, numero, c) ||
           anadeSiEs<FaseDuplex>(r, numero, c) || anadeSiEs<FaseTriplex>(r, numero, c) ||
           anadeSiEs<FaseCuadruplex>(r, numero, c) || anadeSiEs<ObstaculoNormal>(r, numero, c) ||
           anadeSiEs<ObstaculoElevado>(r, numero, c);
}

// The layout a loop line follows, from field 0 and the type word.
struct FormaLazo {
    int conductores;
    bool pasivo;
    int total; // fields on the line, field 0 included
};

std::optional<FormaLazo> formaLazo(const QStringList& c)
{
    const QString& n = c[0];
    const int k = n == QLatin1String("2") ? 2 : n == QLatin1String("3") ? 3 : n == QLatin1String("4") ? 4 : 0;
    if (!k || c.size() <= 2 * k + 1) return std::nullopt;
    const auto pasivo = campos::leeBooleano(c[2 * k + 1]);
    if (!pasivo) return std::nullopt;
    int total = 1;
    for (const campos::CampoLazo& f : campos::tablaLazo(*pasivo)) total += f.enFichero(k) ? 1 : 0;
    return FormaLazo{k, *pasivo, total};
}

// The eight conductor and tower fields end every loop line; a "Textos" line holds them.
constexpr int kCola = 8;

// Which texts were cut to what a loop box takes: in the last eight fields, or before them.
struct Recortes {
    bool cola = false, resto = false;
};

// A text the loop keeps as written, made to fit its box; true when it had to change. The box
// counts UTF-16 units. A number keeps its value in its shortest form; any other text is cut
// as the box cuts a pasted text, on a whole character, and trimmed as the next opening would
// trim it, and a cut that leaves a number takes its shortest form, so that what this reading
// gives saves and opens again unchanged.
bool recorta(const campos::CampoLazo& f, QString& t)
{
    const bool guardaTexto = f.clase == campos::Clase::Positivo || f.clase == campos::Clase::Sugerida ||
                             f.clase == campos::Clase::Texto;
    if (!guardaTexto || t.size() <= campos::kLargoCaja) return false;
    if (!f.esNombre()) {
        if (const auto v = num::aFloat(t, num::Punto::Acepta)) {
            t = num::deFloat(*v);
            return true;
        }
    }
    const qsizetype largo = t[campos::kLargoCaja - 1].isHighSurrogate() ? campos::kLargoCaja - 1 : campos::kLargoCaja;
    t = t.left(largo).trimmed();
    // A cut can leave a number ("0,5" and zeros, its "x" cut off), which the next opening would
    // shorten: it takes its shortest form now. Past its bound it stays as cut, for the bound to
    // refuse on its own digits.
    if (!f.esNombre() && campos::dentro(f.limite, t))
        if (const auto v = num::aFloat(t, num::Punto::Acepta)) t = num::deFloat(*v);
    return true;
}

// The loop a line gives; nothing when it does not hold the fields of its layout, each as
// the loop dialog takes it. A field the loop has but its line lacks reads as empty.
std::optional<Lazo> lazoDe(const QStringList& c, Recortes& recortes)
{
    const auto forma = formaLazo(c);
    if (!forma || c.size() != forma->total + 1 || !c.back().isEmpty()) return std::nullopt;
    const int n = forma->conductores;
    Lazo l;
    l.pasivo = forma->pasivo;
    l.numConductores = n;
    int i = 1;
    for (const campos::CampoLazo& f : campos::tablaLazo(l.pasivo)) {
        if (!f.tiene(n)) continue;
        const int campo = i;
        const QString t = f.enFichero(n) ? c[i++] : QString();
        if (f.clase == campos::Clase::Tipo) continue;
        if (f.clase == campos::Clase::Modo) {
            const auto b = campos::leeBooleano(t);
            if (!b) return std::nullopt;
            l.compensacionPorFactor = *b;
            continue;
        }
        // Judged as the dialog judges it, on the text as written: the bound before the
        // shortest form, every check before the cut.
        if (!campos::dentro(f.limite, t)) return std::nullopt;
        QString tomado = campos::acortado(f, n, t);
        if (!campos::leeCampo(f, l, tomado, campos::Via::Fichero)) return std::nullopt;
        if (!recorta(f, tomado)) continue;
        (campo >= forma->total - kCola ? recortes.cola : recortes.resto) = true;
        if (!campos::leeCampo(f, l, tomado, campos::Via::Fichero)) return std::nullopt;
    }
    return l;
}

// The escaped texts of a "Textos" line in place of the loop's eight conductor and tower
// fields; false when the line is not one.
bool ponTextos(QStringList& lazo, const QString& linea)
{
    const QStringList t = linea.split(QLatin1Char(';'));
    const auto forma = formaLazo(lazo);
    if (!forma || lazo.size() < forma->total || t.size() != 10 || !t.back().isEmpty()) return false;
    const int cola = forma->total - kCola;
    for (int i = 0; i < 8; ++i) lazo[cola + i] = desescapa(t[i + 1]).trimmed();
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
        // A code of no element is not read either.
        if (!anadeElemento(r, numero, parte(l))) r.omitidas << numero;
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
        const bool conTextos = i + 1 < total && lineas[i + 1].startsWith(kTextos + QLatin1Char(';'));
        if (conTextos) ++i;
        const bool textosOk = !conTextos || ponTextos(c, lineas[i]);
        Recortes recortes;
        auto lazo = lazoDe(c, recortes);
        // A loop not read takes its "Textos" line with it; both are named.
        if (!lazo) {
            r.omitidas << numero;
            if (conTextos) r.omitidas << int(i + 1);
            continue;
        }
        r.entradas.push_back({numero, std::move(*lazo)});
        if (!textosOk) r.omitidas << int(i + 1);
        // Named where the cut text stood: a "Textos" line holds the conductor and tower texts.
        const bool enTextos = conTextos && textosOk;
        if (recortes.resto || (recortes.cola && !enTextos)) r.recortadas << numero;
        if (recortes.cola && enTextos) r.recortadas << int(i + 1);
    }
    r.sinFin = true;
    return r;
}

} // namespace zk::proyecto
