/*
 * Checks that removing, inserting and replacing records keeps a Modelo consistent in its ids,
 * positions and rectangles. Each test starts from the twelve records of diseno and changes them;
 * etiquetas then tells which records remain, and compruebaInvariantes recomputes what ids, indices
 * and rectangles must be. Tags do not change when ids are renumbered, so the two checks together
 * show both that the right record was touched and that the rest was renumbered properly. Two case
 * tables feed the parameterised tests, including refused calls that must leave all tags as they
 * were.
 */
#include "model/modelo.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <optional>
#include <string>
#include <vector>

using namespace zk;

namespace {

// A restriction's extent is passed in beside the record, so inserting, replacing and building the
// expected rectangle must all use these same two values.
constexpr float kXmin = -40, kXmax = 60;

// Every record carries a tag in a field of its own (y for the restriction, x elsewhere,
// x1 for loops), so what remains after a change can be named in id order.
Modelo diseno()
{
    // The insertion order fixes the ids, and each tag equals its record's first id. Kinds are
    // interleaved, so removing one record moves ids in other arrays too. The expected lists below
    // depend on this order.
    Modelo m;
    m.inserta(RestriccionHorizontal{0, 0, 1}, kXmin, kXmax); // id 1
    FaseSimplex s;
    s.x = 2, s.y = 10;
    m.inserta(s); // 2
    FaseDuplex dh;
    dh.x = 3, dh.y = 10, dh.separacion = 0.4f;
    m.inserta(dh); // 3
    Lazo l;
    l.numConductores = 2;
    l.x1 = QStringLiteral("4");
    m.inserta(l); // 4
    FaseDuplex dv = dh;
    // Only the kind differs: this record joins the same duplex array at position 2, and the one
    // tagged 12 becomes position 3.
    dv.tipoElemento = TipoElemento::DuplexVert;
    dv.x = 5;
    m.inserta(dv); // 5
    FaseTriplex t;
    t.x = 6, t.y = 12, t.separacion = 0.4f, t.altura = 0.3f;
    m.inserta(t); // 6
    FaseCuadruplex c;
    c.x = 7, c.y = 12, c.separacion = 0.4f, c.altura = 0.4f;
    m.inserta(c); // 7
    ObstaculoNormal n;
    n.x = 8, n.altura = 3, n.anchura = 2;
    m.inserta(n); // 8
    ObstaculoElevado e;
    e.x = 9, e.altura = 2, e.anchura = 2, e.distanciaSuelo = 4;
    m.inserta(e); // 9
    s.x = 10;
    m.inserta(s); // 10
    l.x1 = QStringLiteral("11");
    m.inserta(l); // 11
    dh.x = 12;
    m.inserta(dh); // 12
    return m;
}

// The tags of every record, in id order.
std::vector<int> etiquetas(const Modelo& m)
{
    // Pairs of id and tag, gathered kind by kind; sorting them puts the tags in id order. Tags are
    // cut to int, so they must be whole numbers.
    std::vector<std::pair<int, int>> r;
    for (const auto& x : m.restricciones) r.push_back({x.id, int(x.y)});
    const auto anade = [&r](const auto& v) {
        for (const auto& x : v) r.push_back({x.id, int(x.x)});
    };
    anade(m.simplex);
    anade(m.duplex);
    anade(m.triplex);
    anade(m.cuadruplex);
    anade(m.obstNormales);
    anade(m.obstElevados);
    for (const auto& l : m.lazos) r.push_back({l.id, l.x1.toInt()});
    std::sort(r.begin(), r.end());
    std::vector<int> tags;
    for (const auto& [id, tag] : r) tags.push_back(tag);
    return tags;
}

// Compares exactly, with no tolerance, so the expected rectangle must come from the same function
// and the same inputs as the model's.
bool mismo(const Rectangulo& a, const Rectangulo& b)
{
    return a.tipoElemento == b.tipoElemento && a.xMin == b.xMin && a.xMax == b.xMax && a.yMin == b.yMin &&
           a.yMax == b.yMax && a.indice == b.indice && a.id == b.id;
}

// Ids 1 … ultimoId, each once; every indice its position; one rectangle per element, as
// rectanguloDe builds it, and the rectangles in id order.
void compruebaInvariantes(const Modelo& m)
{
    std::vector<int> ids;
    std::vector<Rectangulo> esperados;
    // rect is either a function that builds a record's rectangle or nullopt for loops, which own
    // none. The if constexpr keeps the call to rect from being compiled for nullopt.
    const auto revisa = [&](const auto& v, auto rect) {
        for (std::size_t i = 0; i < v.size(); ++i) {
            // Positions count from 1, while the vector counts from 0.
            EXPECT_EQ(v[i].indice, int(i + 1)) << "id " << v[i].id;
            ids.push_back(v[i].id);
            if constexpr (!std::is_same_v<decltype(rect), std::nullopt_t>) {
                Rectangulo r = rect(v[i]);
                // Position and id are taken from the owner, so a rectangle left with its old
                // numbers after a removal fails the comparison.
                r.indice = v[i].indice;
                r.id = v[i].id;
                esperados.push_back(r);
            }
        }
    };
    const auto propio = [](const auto& x) { return rectanguloDe(x); };
    revisa(m.restricciones, [](const RestriccionHorizontal& r) { return rectanguloDe(r, kXmin, kXmax); });
    revisa(m.simplex, propio);
    revisa(m.duplex, propio);
    revisa(m.triplex, propio);
    revisa(m.cuadruplex, propio);
    revisa(m.obstNormales, propio);
    revisa(m.obstElevados, propio);
    revisa(m.lazos, std::nullopt);
    std::sort(ids.begin(), ids.end());
    // After sorting, a gap or a duplicate shows at once: ids 1, 2, 4 fail at i = 2, where 3 is
    // expected.
    for (std::size_t i = 0; i < ids.size(); ++i) EXPECT_EQ(ids[i], int(i + 1));
    EXPECT_EQ(m.ultimoId, int(ids.size()));
    // Only the expected list is sorted, as it was gathered by kind; the model's own order is under
    // test. In diseno, ten rectangles go with twelve records, and the one at index 3 belongs to id
    // 5 because id 4 is a loop.
    std::sort(esperados.begin(), esperados.end(), [](const Rectangulo& a, const Rectangulo& b) { return a.id < b.id; });
    // Stops this check on a size mismatch, since the loop below indexes both vectors. It returns
    // from this function only, and the calling test goes on.
    ASSERT_EQ(m.rectangulos.size(), esperados.size());
    for (std::size_t i = 0; i < esperados.size(); ++i)
        EXPECT_TRUE(mismo(m.rectangulos[i], esperados[i])) << "rectangle " << i << " of id " << m.rectangulos[i].id;
}

// indice is the position within the record's own array, counted from 1, not its id. A refused case
// expects every tag to remain.
struct CasoQuita {
    const char* nombre;
    std::optional<TipoElemento> tipo; // nullopt: a loop
    int indice;
    bool quitado;
    std::vector<int> quedan; // tags in id order
};

const std::vector<int> kTodas = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12};

// In primerSimplex, for example, the record with id 2 goes. The simplex tagged 10 then moves to
// position 1 and its id drops from 10 to 9, but its tag still names it in quedan.
const CasoQuita kCasosQuita[] = {
    {"restriccion", TipoElemento::Restriccion, 1, true, {2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}},
    {"primerSimplex", TipoElemento::Simplex, 1, true, {1, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}},
    {"ultimoSimplex", TipoElemento::Simplex, 2, true, {1, 2, 3, 4, 5, 6, 7, 8, 9, 11, 12}},
    // The two duplex kinds share positions: the vertical one is duplex 2.
    {"duplexVerticalPorSuPosicion", TipoElemento::DuplexVert, 2, true, {1, 2, 3, 4, 6, 7, 8, 9, 10, 11, 12}},
    {"duplexHorizontalNombrandoElVertical", TipoElemento::DuplexVert, 1, true, {1, 2, 4, 5, 6, 7, 8, 9, 10, 11, 12}},
    {"ultimoDuplex", TipoElemento::DuplexHoriz, 3, true, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}},
    {"triplex", TipoElemento::Triplex, 1, true, {1, 2, 3, 4, 5, 7, 8, 9, 10, 11, 12}},
    {"cuadruplex", TipoElemento::Cuadruplex, 1, true, {1, 2, 3, 4, 5, 6, 8, 9, 10, 11, 12}},
    {"obstaculoNormal", TipoElemento::Normal, 1, true, {1, 2, 3, 4, 5, 6, 7, 9, 10, 11, 12}},
    {"obstaculoElevado", TipoElemento::Elevado, 1, true, {1, 2, 3, 4, 5, 6, 7, 8, 10, 11, 12}},
    {"primerLazo", std::nullopt, 1, true, {1, 2, 3, 5, 6, 7, 8, 9, 10, 11, 12}},
    {"ultimoLazo", std::nullopt, 2, true, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 12}},
    {"posicionCero", TipoElemento::Simplex, 0, false, kTodas},
    {"posicionNegativa", TipoElemento::Simplex, -1, false, kTodas},
    {"pasadoElFinal", TipoElemento::Simplex, 3, false, kTodas},
    {"lazoPasadoElFinal", std::nullopt, 3, false, kTodas},
};

class Quita : public ::testing::TestWithParam<CasoQuita> {};

TEST_P(Quita, KeepsIdsDenseIndicesAtTheirPositionsAndRectanglesWithTheirOwners)
{
    const CasoQuita& c = GetParam();
    Modelo m = diseno();
    // Loops have no TipoElemento, so they are removed through a call of their own.
    const bool quitado = c.tipo ? m.quita(*c.tipo, c.indice) : m.quitaLazo(c.indice);
    EXPECT_EQ(quitado, c.quitado);
    EXPECT_EQ(etiquetas(m), c.quedan);
    compruebaInvariantes(m);
}

INSTANTIATE_TEST_SUITE_P(Casos, Quita, ::testing::ValuesIn(kCasosQuita),
                         [](const auto& info) { return std::string(info.param.nombre); });

TEST(Quita, EveryRecordOneByOneFromTheFrontLeavesAnEmptyModel)
{
    Modelo m = diseno();
    // Whatever holds id 1 goes each time.
    while (m.ultimoId > 0) {
        // Looking at the front is enough: within an array records stand in id order, so id 1 can
        // only be first.
        const auto tiene = [](const auto& v) { return !v.empty() && v.front().id == 1; };
        bool ok = false;
        // Loops are tried first because they have no rectangle. Otherwise the first rectangle
        // belongs to id 1 and gives the kind and position to remove. The fourth pass, for
        // instance, takes the loop tagged 4.
        if (tiene(m.lazos)) ok = m.quitaLazo(1);
        else {
            // A copy, because quita changes the vector it comes from.
            const Rectangulo r = m.rectangulos.front();
            ASSERT_EQ(r.id, 1);
            ok = m.quita(r.tipoElemento, r.indice);
        }
        // Must stop the test: a refused removal would leave ultimoId as it is and the loop would
        // never end.
        ASSERT_TRUE(ok);
        compruebaInvariantes(m);
    }
    EXPECT_TRUE(m.vacio());
    EXPECT_TRUE(m.rectangulos.empty());
}

TEST(Quita, TheFreedIdIsTheNextOneInserted)
{
    Modelo m = diseno();
    ASSERT_TRUE(m.quita(TipoElemento::Triplex, 1));
    FaseSimplex s;
    s.x = 20;
    ASSERT_TRUE(m.inserta(s));
    // Removing the triplex, id 6, brings ids 7 to 12 down to 6 to 11, so the new simplex gets 12
    // and not the 6 of the removed record.
    EXPECT_EQ(m.simplex.back().id, 12);
    compruebaInvariantes(m);
}

// cambia edits a copy of a record, hands it to reemplaza and returns the answer; etiquetas is what
// the model must hold afterwards, changed or not.
struct CasoReemplaza {
    const char* nombre;
    std::function<bool(Modelo&)> cambia;
    bool reemplazado;
    std::vector<int> etiquetas;
};

// Keeps the record's id and indice, by which reemplaza finds its target, and changes only the tag.
// i counts from 0, so copia(m.simplex, 1, 40) is simplex 2, whose tag goes from 10 to 40.
// Restrictions and loops keep their tag in another field and are edited by hand.
template <class R>
R copia(const std::vector<R>& v, std::size_t i, float x)
{
    R r = v[i];
    r.x = x;
    return r;
}

const std::vector<CasoReemplaza>& casosReemplaza()
{
    static const std::vector<CasoReemplaza> casos = {
        {"restriccion",
         [](Modelo& m) {
             RestriccionHorizontal r = m.restricciones[0];
             r.y = 30;
             return m.reemplaza(r, kXmin, kXmax);
         },
         true, {30, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}},
        {"simplex", [](Modelo& m) { return m.reemplaza(copia(m.simplex, 1, 40)); }, true,
         {1, 2, 3, 4, 5, 6, 7, 8, 9, 40, 11, 12}},
        {"duplexVertical", [](Modelo& m) { return m.reemplaza(copia(m.duplex, 1, 41)); }, true,
         {1, 2, 3, 4, 41, 6, 7, 8, 9, 10, 11, 12}},
        {"triplex", [](Modelo& m) { return m.reemplaza(copia(m.triplex, 0, 42)); }, true,
         {1, 2, 3, 4, 5, 42, 7, 8, 9, 10, 11, 12}},
        {"cuadruplex", [](Modelo& m) { return m.reemplaza(copia(m.cuadruplex, 0, 43)); }, true,
         {1, 2, 3, 4, 5, 6, 43, 8, 9, 10, 11, 12}},
        {"obstaculoNormal", [](Modelo& m) { return m.reemplaza(copia(m.obstNormales, 0, 44)); }, true,
         {1, 2, 3, 4, 5, 6, 7, 44, 9, 10, 11, 12}},
        {"obstaculoElevado", [](Modelo& m) { return m.reemplaza(copia(m.obstElevados, 0, 45)); }, true,
         {1, 2, 3, 4, 5, 6, 7, 8, 45, 10, 11, 12}},
        {"lazo",
         [](Modelo& m) {
             Lazo l = m.lazos[1];
             l.x1 = QStringLiteral("47");
             return m.reemplaza(l);
         },
         true, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 47, 12}},
        {"lazoDeOtraPosicion",
         [](Modelo& m) {
             Lazo l = m.lazos[1];
             l.x1 = QStringLiteral("47");
             l.indice = 1; // the first loop's position with the second one's id
             return m.reemplaza(l);
         },
         false, kTodas},
        {"indiceAjeno",
         [](Modelo& m) {
             FaseSimplex s = copia(m.simplex, 0, 46);
             // There are only two simplexes, so position 3 does not exist.
             s.indice = 3;
             return m.reemplaza(s);
         },
         false, kTodas},
        {"idDeOtro",
         [](Modelo& m) {
             // Id and position must name the same record: simplex 1 has id 2, so the copy is
             // refused once its id says 10.
             FaseSimplex s = copia(m.simplex, 0, 46);
             s.id = 10; // simplex 2's id, at simplex 1's position
             return m.reemplaza(s);
         },
         false, kTodas},
        {"sinPosicion",
         [](Modelo& m) {
             ObstaculoNormal o = copia(m.obstNormales, 0, 46);
             // Positions start at 1, so 0 names no record.
             o.indice = 0;
             return m.reemplaza(o);
         },
         false, kTodas},
    };
    return casos;
}

class Reemplaza : public ::testing::TestWithParam<CasoReemplaza> {};

TEST_P(Reemplaza, KeepsIdAndPositionAndRebuildsTheRectangle)
{
    const CasoReemplaza& c = GetParam();
    Modelo m = diseno();
    EXPECT_EQ(c.cambia(m), c.reemplazado);
    EXPECT_EQ(etiquetas(m), c.etiquetas);
    compruebaInvariantes(m);
    // The invariants tie ultimoId only to the number of records; this pins it to the original
    // twelve, so a replacement can neither add nor drop one.
    EXPECT_EQ(m.ultimoId, 12);
}

INSTANTIATE_TEST_SUITE_P(Casos, Reemplaza, ::testing::ValuesIn(casosReemplaza()),
                         [](const auto& info) { return std::string(info.param.nombre); });

} // namespace
