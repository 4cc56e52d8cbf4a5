#pragma once
// The problem as the reference search sees it: the bounds as the tests' judge reads them, and
// the numbers the judge leaves aside (currents, frequency, the candidates' R' and GMR), read
// here on their own so that nothing of the optimiser's reader takes part.
#include "campo/campo.h"
#include "juez_optimo.h"

#include <filesystem>
#include <string>
#include <vector>

namespace zk::referencia {

struct Conductor {
    std::string texto;      // "name;R';GMR", as the judge matches it
    double resistencia = 0; // ohm/m
    double rgm = 0;         // m
};

struct Caso {
    int conductores = 2; // of the loop
    juez::Problema cotas;
    std::vector<campo::Fase> fases;
    double frecuencia = 50;
    std::vector<Conductor> candidatos;
};

// The files as lazopt.exe is given them: optimizar.txt in `carpeta`, the others relative to it;
// `circulos` empty when there is no circles file. Throws std::exception on unreadable input.
Caso leeCaso(const std::filesystem::path& carpeta, int conductores, const std::string& candidatos,
             const std::string& postes, const std::string& circulos);

std::string leeArchivo(const std::filesystem::path& ruta);

} // namespace zk::referencia
