#pragma once
// The optimiser's problem: the line and the obstacles of optimizar.txt, the candidate
// conductors and towers, and the forbidden circles round the phases.
#include "campo/campo.h"

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace zk::optimo {

using campo::Punto;

// A forbidden rectangle, metres.
struct Rectangulo {
    double izquierda = 0, derecha = 0, abajo = 0, arriba = 0;
};

struct Circulo {
    Punto centro;
    double radio = 0;
    // Kept at its radius alone, the clearance not added: the default distance round a phase.
    bool sinHolgura = false;
};

// A candidate loop conductor. The texts go back into the answer exactly as they came (the
// system's code page included); the numbers are those the search uses.
struct Candidato {
    std::string nombre, resistencia, rgm;
    double resistenciaPorMetro = 0; // ohm/m
    double radio = 0;               // geometric mean radius, m
};

struct Problema {
    int conductores = 2; // of the loop: 2, 3 or 4
    double frecuencia = 50;
    std::vector<campo::Fase> fases;
    std::vector<double> restricciones;    // heights, m
    std::vector<Rectangulo> rectangulos;  // obstacles' forbidden areas
    std::vector<Circulo> circulos;        // phases' forbidden areas
    std::vector<Candidato> candidatos;
    double alturaMaxima = 0;              // the tallest candidate tower, m
};

// Far above any catalogue; each candidate costs evaluations of its own.
inline constexpr std::size_t maxCandidatos = 1000;
// Every draw of the search is checked against the few forbidden areas whose edges pass near
// it; the counts bound the time of mapping them once. A circle per sub-conductor of the phases
// the field model takes; rectangles, like the phases, far beyond any corridor; a restriction
// per element the system's design holds, since only the highest counts and the others cost
// only their reading.
inline constexpr std::size_t maxCirculos = campo::maxFases * 4;
inline constexpr std::size_t maxRestricciones = 32767;
inline constexpr std::size_t maxRectangulos = 1000;
// The calculation line runs this far beyond the outermost phases.
inline constexpr double margenCorredor = 30; // m

// Without a circles file every loop conductor keeps this far from every phase, no farther: the
// rule is the distance itself, judged as every bound is, with no clearance beyond it.
inline constexpr double distanciaFaseDefecto = 1.0; // m
inline Circulo circuloFase(Punto fase) { return {fase, distanciaFaseDefecto, true}; }

// Parsers of each file's content; `nombre` is the file the messages name. Every refusal is a
// campo::ErrorEntrada naming the file and the line.
void leeOptimizar(std::string_view contenido, std::string_view nombre, Problema& p);
std::vector<Candidato> leeCandidatos(std::string_view contenido, std::string_view nombre);
double leeAlturaMaxima(std::string_view contenido, std::string_view nombre);
std::vector<Circulo> leeCirculos(std::string_view contenido, std::string_view nombre);

// The whole problem: optimizar.txt in `carpeta`, the other files at the paths given (relative
// ones from `carpeta`); an empty `circulos` means the default phase distance.
Problema leeProblema(const std::filesystem::path& carpeta, int conductores, const std::filesystem::path& conductoresLazo,
                     const std::filesystem::path& postes, const std::filesystem::path& circulos);

} // namespace zk::optimo
