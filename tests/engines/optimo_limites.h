#pragma once
// The optimiser's inputs at the bounds, shared by its tests and its benchmark so that both
// speak of the same cases.
#include "optimo/problema.h"

#include <cmath>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace zk::optimo {

// A problem as its files write it: optimizar.txt, the candidate conductors and towers, and the
// forbidden circles when the optimiser is given a circles file, so that a judge of the tests'
// own can read what the optimiser read.
struct Escrito {
    int conductores = 2;
    std::string optimizar, candidatos, postes;
    std::optional<std::string> circulos;
};

// The problem the optimiser reads from those files.
inline Problema leido(const Escrito& e)
{
    Problema p;
    p.conductores = e.conductores;
    leeOptimizar(e.optimizar, "optimizar.txt", p);
    p.candidatos = leeCandidatos(e.candidatos, "opt.txt");
    p.alturaMaxima = leeAlturaMaxima(e.postes, "optpostes.txt");
    if (e.circulos) p.circulos = leeCirculos(*e.circulos, "circulos.txt");
    else
        for (const auto& f : p.fases) p.circulos.push_back(circuloFase(f.p));
    return p;
}

// 1000 candidate conductors, their resistances and radii spread, as their file holds them.
inline std::string milCandidatosTexto()
{
    std::string candidatos;
    for (std::size_t k = 0; k < maxCandidatos; ++k)
        candidatos += "C" + std::to_string(k) + ";0," + std::to_string(1000 + k) + ";0,00" + std::to_string(5 + k % 5) + ";\r\n";
    return candidatos;
}

inline std::vector<Candidato> milCandidatos() { return leeCandidatos(milCandidatosTexto(), "opt.txt"); }

// Every count at its bound over a corridor of 2 km, the most the search's draws can meet: a
// three-phase line, 4000 circles, 1000 rectangles and 32767 restrictions. Case 1 adds the
// areas that defeat a search by position: a rectangle and a circle as wide as the corridor.
// Case 2 packs them into the 60 m corridor of one phase with 1000 candidates, the rectangles
// as slivers half as long as the corridor, under a 1,000,000 m tower whose height one circle
// fills but for a band over the ground: nearly every draw falls in that circle, and a search
// by position alone would check it against every area. Case 3 is the same for two conductors.
inline Problema problemaEnLosLimites(int caso)
{
    Problema p;
    const bool estrecho = caso >= 2;
    p.conductores = caso == 3 ? 2 : 4;
    leeOptimizar(estrecho ? "f=50:\r\nConductores:\r\n0;12;500;0;1:\r\nObstaculos:\r\n"
                          : "f=50:\r\nConductores:\r\n-1000;12;500;0;1:\r\n0;12;500;-120;1:\r\n1000;12;500;120;1:\r\n"
                            "Obstaculos:\r\n",
                 "optimizar.txt", p);
    if (estrecho) {
        p.candidatos = milCandidatos();
    } else {
        p.candidatos = leeCandidatos("LA-180;0,1962;0,00723;\r\nHawk;0,1194;0,00881;\r\n", "opt.txt");
    }
    p.alturaMaxima = estrecho ? 1e6 : 18;
    const double ancho = estrecho ? 30 : 1030;
    std::uint64_t z = 12345;
    const auto azar = [&z](double a, double b) {
        z = z * 6364136223846793005ull + 1442695040888963407ull;
        return a + (b - a) * double(z >> 11) * 0x1.0p-53;
    };
    p.restricciones.assign(maxRestricciones, 0.5);
    for (std::size_t i = 0; i < maxRectangulos; ++i) {
        const double x = azar(-ancho, ancho), y = azar(estrecho ? 2 : 0, 18);
        // In the narrow corridor, slivers half as long as it, which a search by X cannot skip.
        p.rectangulos.push_back({x, x + (estrecho ? ancho : 0.02), y, y + 0.02});
    }
    for (std::size_t i = 0; i < maxCirculos; ++i)
        p.circulos.push_back({{azar(-(ancho - 20), ancho - 20), azar(6, 18)}, 0.01});
    if (caso == 1) {
        p.rectangulos.front() = {-1e5, 1e5, -10, 0.6};
        p.circulos.front() = {{0, -1e4}, 1e4 + 0.2};
    }
    if (estrecho) p.circulos.front() = {{0, 5e5 + 1}, 5e5 - 1};
    return p;
}

// Two phases 333 km apart, whose calculation line holds 666,665 points, at `altura` m with
// `corriente` A at `frecuencia` Hz, with 1000 candidates, `conductores` loop conductors, each
// phase's default forbidden circle and `postes` as the towers.
inline Escrito escritoAncho(int conductores, const std::string& altura, const std::string& corriente,
                            const std::string& frecuencia, const std::string& postes)
{
    const std::string fase = ";" + altura + ";" + corriente + ";";
    return {conductores,
            "f=" + frecuencia + ":\r\nConductores:\r\n-166636" + fase + "0;1:\r\n166636" + fase + "120;1:\r\nObstaculos:\r\n",
            milCandidatosTexto(), postes, std::nullopt};
}

inline const char* const kPostesAncho = "HV-630;12;1100;\r\nC-3000;18;3400;\r\n";
inline const char* const kPosteAlto = "P;1000000;1;\r\n";

// The widest corridor the work bound lets through.
inline Problema problemaAncho(int conductores) { return leido(escritoAncho(conductores, "12", "500", "50", kPostesAncho)); }

// That line at the field model's bounds: its phases 100 km up carrying 1,000,000 A at
// 1,000,000 Hz, under a 1,000,000 m tower. The line's field, and that of a loop as high, is
// nearly flat along the whole line, so that the loop's size alone bounds no stretch out.
inline Problema problemaPlano(int conductores)
{
    return leido(escritoAncho(conductores, "100000", "1000000", "1000000", kPosteAlto));
}

// That line 100 km up at 50 Hz with currents so small (1e-148 to 1e-144 A) that its fields, some
// 1e-150 uT, are of the size of the end bound's absolute room: searched at their own size, no
// stretch would be left out.
inline Escrito escritoDiminuto(int conductores, const std::string& corriente = "1e-146")
{
    return escritoAncho(conductores, "100000", corriente, "50", kPosteAlto);
}

// The widest line with phase currents so small (1e-154 A to 1e-300 A) that every field's square
// falls below the smallest normal double: at their own size, the field is 0 all along.
inline Escrito escritoNulo(int conductores, const std::string& corriente = "1e-200")
{
    return escritoAncho(conductores, "12", corriente, "50", kPostesAncho);
}

// An ordinary 400 kV corridor whose areas crowd the map: 1000 slivers across it stacked within
// 1 cm (case 0), or 4000 circles whose edges all pass within a centimetre of one ring (case 1).
inline Problema problemaApinado(int caso)
{
    Problema p;
    p.conductores = 4;
    leeOptimizar("f=50:\r\nConductores:\r\n-8;20;1500;0;1:\r\n0;20;1500;-120;1:\r\n8;20;1500;120;1:\r\nObstaculos:\r\n",
                 "optimizar.txt", p);
    p.candidatos = leeCandidatos("LA-180;0,1962;0,00723;\r\nHawk;0,1194;0,00881;\r\n", "opt.txt");
    p.alturaMaxima = 18;
    if (caso == 0) {
        for (int k = 0; k < 1000; ++k) p.rectangulos.push_back({-38, 38, 8 + 1e-5 * k, 8.02 + 1e-5 * k});
        for (const auto& f : p.fases) p.circulos.push_back(circuloFase(f.p));
    } else {
        for (int k = 0; k < 4000; ++k) {
            const double a = 2 * 3.14159265358979 * k / 4000;
            p.circulos.push_back({{0.002 * std::cos(a), 20 + 0.002 * std::sin(a)}, 6 + 0.001 * (k % 7)});
        }
    }
    return p;
}

} // namespace zk::optimo
