#pragma once
#include "campos.h"
#include "limites.h"

#include "model/elementos.h"

#include <QStringList>

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

// The fields of each element kind: where its project-file line keeps each one, the record
// member, the box of its dialog, and how a text becomes the member. The writer, the reader,
// the element dialogs' insertion and the editor all go by these tables.
namespace zk::campos {

enum class Forma : std::uint8_t {
    Numero,   // a float, written in the locale's shortest form; a box holds it as typed
    Entero,   // id or position: written, never read (both are issued anew)
    Linea,    // the line, 1 or 2: the dialog's Option1 and Option2
    Tipo,     // the kind word
    Booleano, // a Boolean word that chooses the kind's other dialog
};

template <class R>
struct CampoElemento {
    Forma forma;
    float R::*numero = nullptr;
    // The box of the kind's first and of its other dialog (type I and II, distant and
    // resting); nullptr where that dialog has none, and the number then reads 0.
    std::array<const char*, 2> cajas{};
    QString (*escribe)(const R&) = nullptr;    // any forma but Numero: the field as written
    bool (*lee)(R&, const QString&) = nullptr; // Linea, Tipo, Booleano: what reading takes; false: refused
    Limite limite = Limite::Ninguno;           // a number's bound
};

template <class R>
struct TablaElemento {
    const char* codigo;
    std::vector<CampoElemento<R>> campos; // fields 1, 2, … of the line, after the code
    bool (*otroDialogo)(const R&) = nullptr;

    int variante(const R& r) const { return otroDialogo && otroDialogo(r) ? 1 : 0; }
};

template <class R>
const TablaElemento<R>& tablaElemento();
template <>
const TablaElemento<RestriccionHorizontal>& tablaElemento<RestriccionHorizontal>();
template <>
const TablaElemento<FaseSimplex>& tablaElemento<FaseSimplex>();
template <>
const TablaElemento<FaseDuplex>& tablaElemento<FaseDuplex>();
template <>
const TablaElemento<FaseTriplex>& tablaElemento<FaseTriplex>();
template <>
const TablaElemento<FaseCuadruplex>& tablaElemento<FaseCuadruplex>();
template <>
const TablaElemento<ObstaculoNormal>& tablaElemento<ObstaculoNormal>();
template <>
const TablaElemento<ObstaculoElevado>& tablaElemento<ObstaculoElevado>();

QString numero(float v);
std::optional<float> numero(const QString& t);

// The fields of the record's line, after the code.
template <class R>
QStringList camposDe(const R& r)
{
    const auto& campos = tablaElemento<R>().campos;
    QStringList s;
    s.reserve(qsizetype(campos.size()));
    for (const CampoElemento<R>& c : campos) s << (c.numero ? numero(r.*c.numero) : c.escribe(r));
    return s;
}

// The record a line's fields give (field 0, the code, included, the rest trimmed); nothing
// when their number is not the kind's, a Boolean word is not one, or a number the kind's
// dialog would take is not a number or is past its bound.
template <class R>
std::optional<R> deCampos(const QStringList& f)
{
    const TablaElemento<R>& t = tablaElemento<R>();
    if (f.size() != qsizetype(t.campos.size()) + 1) return std::nullopt;
    R r;
    for (std::size_t i = 0; i < t.campos.size(); ++i)
        if (const CampoElemento<R>& c = t.campos[i]; c.lee && !c.lee(r, f[qsizetype(i + 1)])) return std::nullopt;
    const int v = t.variante(r);
    for (std::size_t i = 0; i < t.campos.size(); ++i) {
        const CampoElemento<R>& c = t.campos[i];
        if (!c.numero) continue;
        if (!c.cajas[std::size_t(v)]) {
            r.*c.numero = 0;
            continue;
        }
        const auto x = numero(f[qsizetype(i + 1)]);
        if (!x || !dentro(c.limite, f[qsizetype(i + 1)])) return std::nullopt;
        r.*c.numero = *x;
    }
    return r;
}

// The record a dialog's boxes give: `base` names the kind and dialog (and is the record
// being edited), `texto` gives a box's text, `lineaUno` is its Option1. The first box that
// does not convert ends the reading and is named.
template <class R>
struct ElementoLeido {
    R registro;
    std::optional<Rechazo> rechazo;
};
template <class R>
ElementoLeido<R> deCajas(R base, const std::function<QString(const char*)>& texto, bool lineaUno)
{
    const TablaElemento<R>& t = tablaElemento<R>();
    ElementoLeido<R> r{std::move(base), std::nullopt};
    const int v = t.variante(r.registro);
    for (const CampoElemento<R>& c : t.campos) {
        if (c.forma == Forma::Linea) c.lee(r.registro, lineaUno ? QStringLiteral("1") : QStringLiteral("2"));
        if (!c.numero) continue;
        const char* caja = c.cajas[std::size_t(v)];
        if (!caja) {
            r.registro.*c.numero = 0;
            continue;
        }
        const QString s = texto(caja);
        const auto x = numero(s);
        if (!x) {
            r.rechazo = Rechazo{QString::fromLatin1(caja), s};
            return r;
        }
        r.registro.*c.numero = *x;
    }
    return r;
}

// The bound of a box of the record's dialog (the record names the kind and dialog).
template <class R>
Limite limiteDeCaja(const R& r, QStringView caja)
{
    const TablaElemento<R>& t = tablaElemento<R>();
    const int v = t.variante(r);
    for (const CampoElemento<R>& c : t.campos)
        if (c.numero && c.cajas[std::size_t(v)] && caja == QLatin1String(c.cajas[std::size_t(v)])) return c.limite;
    return Limite::Ninguno;
}

// The boxes of the record's dialog with their texts, and whether its line is line 1.
template <class R>
void aCajas(const R& r, const std::function<void(const char* caja, const QString& texto)>& pon, bool& lineaUno)
{
    const TablaElemento<R>& t = tablaElemento<R>();
    const int v = t.variante(r);
    lineaUno = true;
    for (const CampoElemento<R>& c : t.campos) {
        if (c.forma == Forma::Linea) lineaUno = c.escribe(r) == QLatin1String("1");
        if (c.numero && c.cajas[std::size_t(v)]) pon(c.cajas[std::size_t(v)], numero(r.*c.numero));
    }
}

} // namespace zk::campos
