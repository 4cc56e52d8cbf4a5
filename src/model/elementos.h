/*
 * Plain records for what a cross-section holds: horizontal restrictions, phases of one to four
 * sub-conductors and obstacles, plus the box each of them occupies. Modelo files the records by
 * kind and writes their id and indice on insertion, so the zeros here last only until then. A box
 * carries its owner's id, and that is how the two are matched later.
 */
#pragma once
#include <cstdint>

namespace zk {

// Element records of the cross-section. Metres; y is height above the ground line.

// The kinds of element; their texts belong to the project file alone.
enum class TipoElemento : std::uint8_t {
    Restriccion,
    Simplex,
    DuplexHoriz,
    DuplexVert,
    Triplex,
    Cuadruplex,
    Normal,
    Elevado,
};

struct RestriccionHorizontal {
    std::int16_t indice = 0;
    std::int16_t id = 0;
    float y = 0;
};

struct FaseSimplex {
    // Here id comes before indice, the reverse of RestriccionHorizontal and the duplex; an
    // initialiser by position copied between them would swap the two silently.
    std::int16_t id = 0;
    std::int16_t indice = 0;
    std::int16_t linea = 1;
    float y = 0;
    float x = 0;
    float diametro = 0;
    float intensidad = 0;
    float fase = 0;
};

struct FaseDuplex {
    std::int16_t indice = 0;
    std::int16_t id = 0;
    TipoElemento tipoElemento = TipoElemento::DuplexHoriz; // or DuplexVert
    float x = 0;
    float y = 0;
    float separacion = 0;
    float diametro1 = 0;
    float diametro2 = 0;
    std::int16_t linea = 1;
    float intensidad = 0;
    float fase = 0;

    bool vertical() const { return tipoElemento != TipoElemento::DuplexHoriz; }
};

struct FaseTriplex {
    std::int16_t indice = 0;
    std::int16_t id = 0;
    float x = 0;
    float y = 0;
    float altura = 0;
    float separacion = 0;
    float diametro1 = 0;
    float diametro2 = 0;
    float diametro3 = 0;
    std::int16_t linea = 1;
    float intensidad = 0;
    float fase = 0;
    // True puts two sub-conductors at the bottom and one above, false one at the bottom and two
    // above; the diameters change corners with it.
    bool tipoII = false;
};

struct FaseCuadruplex {
    std::int16_t indice = 0;
    std::int16_t id = 0;
    float x = 0;
    float y = 0;
    float separacion = 0;
    float altura = 0;
    float diametro1 = 0;
    float diametro2 = 0;
    float diametro3 = 0;
    float diametro4 = 0;
    std::int16_t linea = 1;
    float intensidad = 0;
    float fase = 0;
};

struct ObstaculoNormal {
    std::int16_t id = 0;
    std::int16_t indice = 0;
    float altura = 0;
    float anchura = 0;
    float izda = 0;
    float dcha = 0;
    float alturaProhibida = 0;
    float x = 0;
};

struct ObstaculoElevado {
    std::int16_t id = 0;
    std::int16_t indice = 0;
    float x = 0;
    float altura = 0;
    float anchura = 0;
    // Added to inferior to give the bottom of the box: 6 and 0.5 put it at 6.5.
    float distanciaSuelo = 0;
    float inferior = 0;
    float alturaProhibida = 0;
    float izda = 0;
    float dcha = 0;
    bool apoyado = false;
};

// Occupancy rectangle of one element (loops have none).
struct Rectangulo {
    float xMin = 0;
    float yMin = 0;
    float xMax = 0;
    float yMax = 0;
    bool solapado = false;
    TipoElemento tipoElemento = TipoElemento::Restriccion; // the owner's
    std::int16_t indice = 0;
    std::int16_t id = 0;
};

} // namespace zk
