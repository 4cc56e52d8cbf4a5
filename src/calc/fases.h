#pragma once
#include "model/modelo.h"

#include <QString>

#include <cstdint>
#include <vector>

namespace zk {

// One equivalent conductor per phase element: all the engines and the optimiser see of the line.
struct FaseCalculo {
    float x = 0;
    float y = 0;
    std::int16_t linea = 0;
    float intensidad = 0;
    float fase = 0;
};

// Rebuilt from the element arrays by every user before use; nothing else keeps it current.
class ListaFases {
public:
    int numFases() const { return int(fases_.size()); }
    const std::vector<FaseCalculo>& fases() const { return fases_; }
    const FaseCalculo& operator[](int i) const { return fases_[std::size_t(i)]; }
    void vacia() { fases_.clear(); }
    // Appends a copy and returns the new count.
    std::int16_t anadeFase(const FaseCalculo& f);

private:
    std::vector<FaseCalculo> fases_;
};

// Simplex, then duplex, triplex and quadruplex phases, each kind in array order.
void generaFases(const Modelo& modelo, ListaFases& lista);

// Where the equivalent conductor of each kind stands: the centre of its bundle.
FaseCalculo faseEquivalente(const FaseSimplex& f);
FaseCalculo faseEquivalente(const FaseDuplex& f);
FaseCalculo faseEquivalente(const FaseTriplex& f);
FaseCalculo faseEquivalente(const FaseCuadruplex& f);

// One line of fases.txt: x;y;current;angle; with "." decimals (the line number is not written).
QString lineaFase(const FaseCalculo& f);

} // namespace zk
