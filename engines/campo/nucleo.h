#pragma once
// The field profile's inner kernel, compiled once per vector width; the loader picks the widest
// one this processor runs. The rest of the library uses perfil() in campo.h, not this header.
#include "campo/campo.h"

#include <cstddef>
#include <span>
#include <string_view>
#include <vector>

namespace zk::campo::nucleo {

// A wire as the kernel reads it, prepared for one calculation height: X, the height below
// it (dy, dy²) and its current in uT at one metre, also times -dy for the horizontal field.
struct HiloAltura {
    double x, dy, dy2;
    double axr, axi;  // -dy · (cr, ci)
    double cr, ci;
};

// Wires [0, lejos) lie at least the floor distance above or below the line, so no point can
// fall inside their floor; wires [lejos, lejos + cerca) lie at its height.
struct Grupo {
    const HiloAltura* hilos = nullptr;
    std::size_t lejos = 0;
    std::size_t cerca = 0;
};

struct Tarea {
    Grupo linea;
    Grupo lazos;
    const double* x = nullptr;   // the points' X
    std::size_t n = 0;
    PuntoPerfil* salida = nullptr;
    // The line's sums (Bx, By as four doubles a point) given, when its wires are not to be
    // read, or kept, for profiles that differ only in their loops.
    const double* lineaDada = nullptr;
    double* lineaGuardada = nullptr;
};

// The wires of `hilos` for the line at `altura`, into `destino` (its storage is reused).
Grupo prepara(std::span<const Hilo> hilos, double altura, std::vector<HiloAltura>& destino);

enum class Variante { base, avx2, avx512 };

// The variant chosen where the program loads, and the kernel through it.
Variante elegida();
void calcula(const Tarea& t);

// A given variant, for the tests and benchmarks of every variant this processor can run.
bool disponible(Variante v);
void calcula(Variante v, const Tarea& t);
// zk::campo::perfil() through that variant.
void perfil(Variante v, const Fuentes& f, const Datos& d, std::span<PuntoPerfil> salida);

std::string_view nombre(Variante v);
int bitsVector(Variante v);

} // namespace zk::campo::nucleo
