#pragma once
#include "lectura.h"

#include "elements/insercion.h"

namespace zk::proyecto {

// Puts a project's reading into the design as the replay of every line through its dialog
// did, with no dialog: the header into the project properties, every record through its
// insertion procedure in file order (ids and positions issued anew), each restriction's band
// from the window a redraw would have fitted to the elements before it, manual loop design
// once a loop is read, one redraw at the end (warning once for active loops placed where
// their insertion would have warned, and once for every loop on forbidden ground), then one
// message naming the lines that were not read.
void reproduce(const Lectura& lectura, Insercion& destino);

} // namespace zk::proyecto
