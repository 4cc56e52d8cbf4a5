#pragma once
#include "elementos.h"
#include "geometria.h"
#include "lazo.h"

#include <cstdint>
#include <vector>

namespace zk {

// The cross-section model: one array per element kind, the occupancy rectangles, the loops
// and the one id counter they all share. Positions are 0-based here; `indice` keeps the
// 1-based position.
class Modelo {
public:
    static constexpr int kLimite = 32767;

    std::vector<RestriccionHorizontal> restricciones;
    std::vector<FaseSimplex> simplex;
    std::vector<FaseDuplex> duplex;
    std::vector<FaseTriplex> triplex;
    std::vector<FaseCuadruplex> cuadruplex;
    std::vector<ObstaculoNormal> obstNormales;
    std::vector<ObstaculoElevado> obstElevados;
    std::vector<Rectangulo> rectangulos;
    std::vector<Lazo> lazos;

    std::int16_t ultimoId = 0;
    bool edicionCancelada = false;

    int numRestricciones() const { return int(restricciones.size()); }
    int numSimplex() const { return int(simplex.size()); }
    int numDuplex() const { return int(duplex.size()); }
    int numTriplex() const { return int(triplex.size()); }
    int numCuadruplex() const { return int(cuadruplex.size()); }
    int numObstNormales() const { return int(obstNormales.size()); }
    int numObstElevados() const { return int(obstElevados.size()); }
    int numRectangulos() const { return int(rectangulos.size()); }
    int numLazos() const { return int(lazos.size()); }
    bool vacio() const;

    void reset();

    // Each insertion takes the next id, sets the record's id and indice, appends the record
    // and its rectangle, and returns true; when a count or the id would pass 32767 it
    // changes nothing and returns false.
    bool inserta(RestriccionHorizontal r, float xminima, float xmaxima);
    bool inserta(FaseSimplex f);
    bool inserta(FaseDuplex f);
    bool inserta(FaseTriplex f);
    bool inserta(FaseCuadruplex f);
    bool inserta(ObstaculoNormal o);
    bool inserta(ObstaculoElevado o);
    bool inserta(Lazo l);

    // Removes the record at 1-based position `indice` of that kind's array (both duplex
    // kinds share one) or of the loops. The later records of the array move down a place,
    // every id above the removed one drops by 1 with `ultimoId`, and the rectangles follow
    // their owners. False, with nothing changed, when there is no record at that position.
    bool quita(TipoElemento tipo, int indice);
    bool quitaLazo(int indice);

    // Puts the record in place of the one with its `indice` and `id`, and rebuilds its
    // rectangle; false, with nothing changed, when there is no such record.
    bool reemplaza(const RestriccionHorizontal& r, float xminima, float xmaxima);
    bool reemplaza(const FaseSimplex& f);
    bool reemplaza(const FaseDuplex& f);
    bool reemplaza(const FaseTriplex& f);
    bool reemplaza(const FaseCuadruplex& f);
    bool reemplaza(const ObstaculoNormal& o);
    bool reemplaza(const ObstaculoElevado& o);
    bool reemplaza(const Lazo& l); // loops have no rectangle

private:
    template <class T>
    bool anadeConRectangulo(std::vector<T>& array, T registro, Rectangulo rect);
    template <class T>
    bool quitaDe(std::vector<T>& array, int indice);
    template <class T>
    bool reemplazaEn(std::vector<T>& array, const T& registro, Rectangulo rect);
    void bajaIdsSobre(std::int16_t id);
    bool cabe(std::size_t cuenta, bool conRectangulo) const;
};

} // namespace zk
