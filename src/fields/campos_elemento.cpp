/*
 * Builds one constant table per record type on its first call and hands out a reference to it.
 * Small factories make the descriptors: numbers carry a member pointer, boxes and a bound, other
 * fields carry functions that write and perhaps read them. The header's templates walk these
 * lists, so the order of entries is the order on the line, and adding, moving or removing one
 * changes which files can be read. Where a type has two dialogs with different boxes, a predicate
 * picks between them.
 */
#include "campos_elemento.h"

#include "platform/numeros.h"

namespace zk::campos {

QString numero(float v) { return num::deFloat(v); }
std::optional<float> numero(const QString& t) { return num::aFloat(t); }

namespace {

// A number with its bound; the phase angle has none (the engine reduces any angle).
template <class R>
CampoElemento<R> n(float R::*m, const char* caja, Limite limite, const char* otraCaja = "")
{
    // The default "" means the other dialog uses the same box name, while nullptr is kept and
    // means it has no such box. So "Text2" alone gives Text2 twice, and "Text4" with nullptr gives
    // Text4 and none.
    return {Forma::Numero, m, {caja, otraCaja && !*otraCaja ? caja : otraCaja}, nullptr, nullptr, limite};
}
constexpr Limite Coord = Limite::Coordenada, Tam = Limite::Tamano, Corr = Limite::Intensidad, Sin = Limite::Ninguno;

// Fields other than numbers, by what they hold.
template <class R>
CampoElemento<R> id()
{
    // With no reading function, deCampos passes over the field and the record keeps its initial
    // id; the text still counts towards the number of fields.
    return {Forma::Entero, nullptr, {}, [](const R& r) { return QString::number(r.id); }};
}
template <class R>
CampoElemento<R> indice()
{
    return {Forma::Entero, nullptr, {}, [](const R& r) { return QString::number(r.indice); }};
}
// A kind word the reader does not read.
template <class R, TipoElemento T>
CampoElemento<R> tipo()
{
    // The word comes from the template argument and not from the record, so it is the same for
    // every record of the type.
    return {Forma::Tipo, nullptr, {}, [](const R&) { return textoDe(T); }};
}
// Line 1 only for exactly "1"; any other text is line 2.
template <class R>
CampoElemento<R> linea()
{
    return {Forma::Linea, nullptr, {}, [](const R& r) { return QString::number(r.linea); },
            [](R& r, const QString& t) {
                // This never refuses a line: "1" gives 1, while "2", " 1" or an empty text gives
                // 2.
                r.linea = t == QLatin1String("1") ? 1 : 2;
                return true;
            }};
}

} // namespace

template <>
const TablaElemento<RestriccionHorizontal>& tablaElemento<RestriccionHorizontal>()
{
    using R = RestriccionHorizontal;
    // Three fields follow the code, so deCampos accepts a restriction's line only with exactly 4
    // parts.
    static const TablaElemento<R> t{"1", {n(&R::y, "Text1", Coord), id<R>(), tipo<R, TipoElemento::Restriccion>()}};
    return t;
}

template <>
const TablaElemento<FaseSimplex>& tablaElemento<FaseSimplex>()
{
    using F = FaseSimplex;
    // On the line y comes before x, though x has the first box: field 1 goes with Text2 and field
    // 2 with Text1.
    static const TablaElemento<F> t{
        "2",
        {n(&F::y, "Text2", Coord), n(&F::x, "Text1", Coord), n(&F::diametro, "Text3", Tam),
         linea<F>(), indice<F>(), id<F>(), n(&F::intensidad, "Text4", Corr), n(&F::fase, "Text5", Sin),
         tipo<F, TipoElemento::Simplex>()}};
    return t;
}

template <>
const TablaElemento<FaseDuplex>& tablaElemento<FaseDuplex>()
{
    using F = FaseDuplex;
    // There is no predicate for the other dialog, as both duplex dialogs use the same box names
    // for the same members.
    static const TablaElemento<F> t{
        "3",
        {n(&F::x, "Text1", Coord), n(&F::y, "Text2", Coord), n(&F::diametro1, "Text4", Tam),
         n(&F::diametro2, "Text5", Tam), linea<F>(), id<F>(), n(&F::separacion, "Text3", Tam),
         // The one kind word that is read: horizontal only for exactly "2condhoriz".
         {Forma::Tipo, nullptr, {}, [](const F& f) { return textoDe(f.tipoElemento); },
          [](F& f, const QString& t) {
              // An unknown word gives nullopt, which compares unequal to any kind, so it ends as
              // vertical and the line is still accepted.
              f.tipoElemento = tipoDe(t) == TipoElemento::DuplexHoriz ? TipoElemento::DuplexHoriz
                                                                       : TipoElemento::DuplexVert;
              return true;
          }},
         n(&F::intensidad, "Text6", Corr), n(&F::fase, "Text8", Sin)}};
    return t;
}

template <>
const TablaElemento<FaseTriplex>& tablaElemento<FaseTriplex>()
{
    using F = FaseTriplex;
    // Type I names its first diameter box "text5", type II "Text5".
    static const TablaElemento<F> t{
        "7",
        {n(&F::x, "Text1", Coord), n(&F::y, "Text2", Coord), n(&F::diametro1, "text5", Tam, "Text5"),
         n(&F::diametro2, "Text6", Tam), n(&F::diametro3, "Text7", Tam), n(&F::separacion, "Text3", Tam),
         n(&F::altura, "Text4", Tam), linea<F>(), id<F>(), tipo<F, TipoElemento::Triplex>(),
         n(&F::intensidad, "Text8", Corr), n(&F::fase, "Text9", Sin),
         {Forma::Booleano, nullptr, {}, [](const F& f) { return booleano(f.tipoII); },
          [](F& f, const QString& t) {
              // This flag is field 13, yet it decides which box names apply to the earlier
              // numbers. deCampos therefore runs the reading functions over the whole line before
              // it converts any number. A word that is not a Boolean leaves the flag alone and
              // refuses the line.
              const auto b = leeBooleano(t);
              if (b) f.tipoII = *b;
              return b.has_value();
          }}},
        [](const F& f) { return f.tipoII; }};
    return t;
}

template <>
const TablaElemento<FaseCuadruplex>& tablaElemento<FaseCuadruplex>()
{
    using F = FaseCuadruplex;
    // The lower-case "text5" must match the dialog's box name exactly, since boxes are looked up
    // and their bounds found by case-sensitive comparison.
    static const TablaElemento<F> t{
        "4",
        {n(&F::x, "Text1", Coord), n(&F::y, "Text2", Coord), n(&F::diametro1, "text5", Tam),
         n(&F::diametro2, "Text6", Tam), n(&F::diametro3, "Text7", Tam), n(&F::diametro4, "Text8", Tam),
         n(&F::separacion, "Text3", Tam), n(&F::altura, "Text4", Tam), linea<F>(), id<F>(),
         tipo<F, TipoElemento::Cuadruplex>(), n(&F::intensidad, "Text9", Corr), n(&F::fase, "Text13", Sin)}};
    return t;
}

// Of the two whole numbers here, the position and the id, neither is read back; both are only
// written.
template <>
const TablaElemento<ObstaculoNormal>& tablaElemento<ObstaculoNormal>()
{
    using O = ObstaculoNormal;
    // The right margin before the left one.
    static const TablaElemento<O> t{
        "5",
        {n(&O::altura, "Text3", Tam), n(&O::alturaProhibida, "Text5", Tam), n(&O::x, "Text2", Coord),
         n(&O::dcha, "Text1", Tam), n(&O::izda, "Text6", Tam), indice<O>(), id<O>(), tipo<O, TipoElemento::Normal>(),
         n(&O::anchura, "Text4", Tam)}};
    return t;
}

template <>
const TablaElemento<ObstaculoElevado>& tablaElemento<ObstaculoElevado>()
{
    using O = ObstaculoElevado;
    // The resting kind has no ground-distance box: its distance is 0 whatever a file holds.
    static const TablaElemento<O> t{
        "6",
        {n(&O::altura, "Text2", Tam), n(&O::alturaProhibida, "Text5", Tam), n(&O::anchura, "Text3", Tam),
         {Forma::Booleano, nullptr, {}, [](const O& o) { return booleano(o.apoyado); },
          [](O& o, const QString& t) {
              // Once this is true, the second box column applies and the ground distance has
              // nullptr there. deCampos then sets it to 0 without converting its text, so even a
              // text that is no number passes in that field.
              const auto b = leeBooleano(t);
              if (b) o.apoyado = *b;
              return b.has_value();
          }},
         n(&O::x, "Text1", Coord), n(&O::dcha, "Text8", Tam), n(&O::distanciaSuelo, "Text4", Tam, nullptr),
         n(&O::inferior, "Text6", Tam), n(&O::izda, "Text7", Tam), id<O>(), tipo<O, TipoElemento::Elevado>()},
        [](const O& o) { return o.apoyado; }};
    return t;
}

} // namespace zk::campos
