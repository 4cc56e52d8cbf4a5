#pragma once
#include "model/estado.h"
#include "model/modelo.h"
#include "platform/mensajes.h"
#include "view/dibujo.h"

namespace zk {

// What an insertion works on. No dialog and no widget: a dialog fills the record from its
// boxes, the project reader from a file's line, and both call the same procedure.
struct Insercion {
    Modelo& modelo;
    EstadoPrincipal& estado;
    Dibujo& dibujo;
    Mensajes& mensajes;
};

// Tells that the model is full and takes no more of what is named ("elementos", "lazos").
void avisaLleno(Insercion& c, const QString& queEs, const QString& queEn);

// Each appends the record (the next id, the next position of its array, its occupancy
// rectangle) and redraws; a full model is told and changes nothing. A restriction's band
// spans the design window as last drawn.
bool insertaRestriccion(Insercion& c, RestriccionHorizontal r);
bool insertaSimplex(Insercion& c, FaseSimplex f);
bool insertaDuplex(Insercion& c, FaseDuplex f); // both kinds
bool insertaTriplex(Insercion& c, FaseTriplex f); // both types
bool insertaCuadruplex(Insercion& c, FaseCuadruplex f);
bool insertaObstNormal(Insercion& c, ObstaculoNormal o);
bool insertaObstElevado(Insercion& c, ObstaculoElevado o); // both kinds

inline bool inserta(Insercion& c, RestriccionHorizontal r) { return insertaRestriccion(c, std::move(r)); }
inline bool inserta(Insercion& c, FaseSimplex f) { return insertaSimplex(c, std::move(f)); }
inline bool inserta(Insercion& c, FaseDuplex f) { return insertaDuplex(c, std::move(f)); }
inline bool inserta(Insercion& c, FaseTriplex f) { return insertaTriplex(c, std::move(f)); }
inline bool inserta(Insercion& c, FaseCuadruplex f) { return insertaCuadruplex(c, std::move(f)); }
inline bool inserta(Insercion& c, ObstaculoNormal o) { return insertaObstNormal(c, std::move(o)); }
inline bool inserta(Insercion& c, ObstaculoElevado o) { return insertaObstElevado(c, std::move(o)); }

} // namespace zk
