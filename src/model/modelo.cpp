/*
 * Keeps the element arrays, their boxes and the loops numbered as one system. Ids run from 1 to
 * ultimoId without gaps across all kinds, while indice is the 1-based place within one array; both
 * hold only as long as records enter and leave through inserta and quita. Insertion takes the next
 * id, removal closes the gap in both numberings, and replacement leaves them alone. A box is tied
 * to its owner by id, so the two must be renumbered together.
 */
#include "modelo.h"

#include <algorithm>

namespace zk {

namespace {
// Both duplex kinds live in one array, so their positions are counted together.
TipoElemento arrayDe(TipoElemento t) { return t == TipoElemento::DuplexVert ? TipoElemento::DuplexHoriz : t; }

template <class T>
void bajaIds(std::vector<T>& v, std::int16_t id)
{
    for (T& r : v)
        if (r.id > id) --r.id;
}
} // namespace

bool Modelo::vacio() const
{
    return restricciones.empty() && simplex.empty() && duplex.empty() && triplex.empty() &&
           cuadruplex.empty() && obstNormales.empty() && obstElevados.empty() && lazos.empty();
}

void Modelo::reset()
{
    restricciones.clear();
    simplex.clear();
    duplex.clear();
    triplex.clear();
    cuadruplex.clear();
    obstNormales.clear();
    obstElevados.clear();
    rectangulos.clear();
    lazos.clear();
    // Has to go back with the arrays, or the next record would not get id 1.
    ultimoId = 0;
}

bool Modelo::cabe(std::size_t cuenta, bool conRectangulo) const
{
    // Ids and positions are 16-bit, so at 32767 the next one would not fit; refusing before the
    // first change leaves the model whole.
    if (ultimoId >= kLimite || cuenta >= std::size_t(kLimite)) return false;
    return !conRectangulo || rectangulos.size() < std::size_t(kLimite);
}

template <class T>
bool Modelo::anadeConRectangulo(std::vector<T>& array, T registro, Rectangulo rect)
{
    if (!cabe(array.size(), true)) return false;
    ++ultimoId;
    registro.id = ultimoId;
    // Taken before push_back, so the size is still the count of earlier records and the first one
    // gets 1.
    registro.indice = std::int16_t(array.size() + 1);
    rect.id = registro.id;
    rect.indice = registro.indice;
    rect.solapado = false;
    array.push_back(std::move(registro));
    rectangulos.push_back(std::move(rect));
    return true;
}

bool Modelo::inserta(RestriccionHorizontal r, float xminima, float xmaxima)
{
    const Rectangulo rect = rectanguloDe(r, xminima, xmaxima);
    return anadeConRectangulo(restricciones, std::move(r), rect);
}

bool Modelo::inserta(FaseSimplex f)
{
    const Rectangulo rect = rectanguloDe(f);
    return anadeConRectangulo(simplex, std::move(f), rect);
}

bool Modelo::inserta(FaseDuplex f)
{
    const Rectangulo rect = rectanguloDe(f);
    return anadeConRectangulo(duplex, std::move(f), rect);
}

bool Modelo::inserta(FaseTriplex f)
{
    const Rectangulo rect = rectanguloDe(f);
    return anadeConRectangulo(triplex, std::move(f), rect);
}

bool Modelo::inserta(FaseCuadruplex f)
{
    const Rectangulo rect = rectanguloDe(f);
    return anadeConRectangulo(cuadruplex, std::move(f), rect);
}

bool Modelo::inserta(ObstaculoNormal o)
{
    const Rectangulo rect = rectanguloDe(o);
    return anadeConRectangulo(obstNormales, std::move(o), rect);
}

bool Modelo::inserta(ObstaculoElevado o)
{
    const Rectangulo rect = rectanguloDe(o);
    return anadeConRectangulo(obstElevados, std::move(o), rect);
}

bool Modelo::inserta(Lazo l)
{
    if (!cabe(lazos.size(), false)) return false;
    // The counter is shared with the elements: a loop inserted after two phases gets id 3 and
    // indice 1.
    ++ultimoId;
    l.id = ultimoId;
    l.indice = std::int16_t(lazos.size() + 1);
    lazos.push_back(std::move(l));
    return true;
}

void Modelo::bajaIdsSobre(std::int16_t id)
{
    // Ids form one sequence over all kinds, so each array is visited whichever one lost a record;
    // an array left out would end up with ids that others also hold.
    bajaIds(rectangulos, id);
    bajaIds(restricciones, id);
    bajaIds(simplex, id);
    bajaIds(duplex, id);
    bajaIds(triplex, id);
    bajaIds(cuadruplex, id);
    bajaIds(obstNormales, id);
    bajaIds(obstElevados, id);
    bajaIds(lazos, id);
}

// Closes the gap in both numberings. With simplex ids 1, 3, 4 and a duplex of id 2, removing
// simplex 2 erases id 3 and its box; the last simplex and its box go from indice 3 to 2 and from
// id 4 to 3, and ultimoId becomes 3. The duplex stays as it is.
template <class T>
bool Modelo::quitaDe(std::vector<T>& array, int indice)
{
    if (indice < 1 || std::size_t(indice) > array.size()) return false;
    // Copied before the erase, as it is needed afterwards to find the box and to lower the later
    // ids.
    const std::int16_t id = array[std::size_t(indice - 1)].id;
    array.erase(array.begin() + (indice - 1));
    for (std::size_t i = std::size_t(indice - 1); i < array.size(); ++i) array[i].indice = std::int16_t(i + 1);
    if constexpr (!std::is_same_v<T, Lazo>) {
        // The search must come before bajaIdsSobre, which would give the next record's box this
        // same id. Loops own no box and skip the block at compile time.
        const auto propio = std::find_if(rectangulos.begin(), rectangulos.end(), [id](const Rectangulo& r) { return r.id == id; });
        if (propio != rectangulos.end()) {
            // Read before the erase makes propio invalid.
            const TipoElemento clase = arrayDe(propio->tipoElemento);
            rectangulos.erase(propio);
            for (Rectangulo& r : rectangulos)
                if (arrayDe(r.tipoElemento) == clase && r.indice > indice) --r.indice;
        }
    }
    bajaIdsSobre(id);
    --ultimoId;
    return true;
}

bool Modelo::quita(TipoElemento tipo, int indice)
{
    switch (tipo) {
    case TipoElemento::Restriccion: return quitaDe(restricciones, indice);
    case TipoElemento::Simplex: return quitaDe(simplex, indice);
    // Either duplex kind leads to the shared array and the kind found there is not compared:
    // DuplexVert with indice 1 removes the first duplex even if it is horizontal.
    case TipoElemento::DuplexHoriz:
    case TipoElemento::DuplexVert: return quitaDe(duplex, indice);
    case TipoElemento::Triplex: return quitaDe(triplex, indice);
    case TipoElemento::Cuadruplex: return quitaDe(cuadruplex, indice);
    case TipoElemento::Normal: return quitaDe(obstNormales, indice);
    case TipoElemento::Elevado: return quitaDe(obstElevados, indice);
    }
    return false;
}

bool Modelo::quitaLazo(int indice) { return quitaDe(lazos, indice); }

template <class T>
bool Modelo::reemplazaEn(std::vector<T>& array, const T& registro, Rectangulo rect)
{
    const int k = registro.indice;
    // Position and id must agree. Take the copy to edit after the last quita, not before: with ids
    // 1, 2, 3 in one array, removing the first gives the old third the pair 2, 2 that the second
    // had.
    if (k < 1 || std::size_t(k) > array.size() || array[std::size_t(k - 1)].id != registro.id) return false;
    array[std::size_t(k - 1)] = registro;
    rect.indice = registro.indice;
    rect.id = registro.id;
    rect.solapado = false;
    for (Rectangulo& r : rectangulos)
        if (r.id == registro.id) r = rect;
    return true;
}

bool Modelo::reemplaza(const RestriccionHorizontal& r, float xminima, float xmaxima)
{
    return reemplazaEn(restricciones, r, rectanguloDe(r, xminima, xmaxima));
}
bool Modelo::reemplaza(const FaseSimplex& f) { return reemplazaEn(simplex, f, rectanguloDe(f)); }
bool Modelo::reemplaza(const FaseDuplex& f) { return reemplazaEn(duplex, f, rectanguloDe(f)); }
bool Modelo::reemplaza(const FaseTriplex& f) { return reemplazaEn(triplex, f, rectanguloDe(f)); }
bool Modelo::reemplaza(const FaseCuadruplex& f) { return reemplazaEn(cuadruplex, f, rectanguloDe(f)); }
bool Modelo::reemplaza(const ObstaculoNormal& o) { return reemplazaEn(obstNormales, o, rectanguloDe(o)); }
bool Modelo::reemplaza(const ObstaculoElevado& o) { return reemplazaEn(obstElevados, o, rectanguloDe(o)); }
bool Modelo::reemplaza(const Lazo& l)
{
    const int k = l.indice;
    if (k < 1 || std::size_t(k) > lazos.size() || lazos[std::size_t(k - 1)].id != l.id) return false;
    lazos[std::size_t(k - 1)] = l;
    return true;
}

} // namespace zk
