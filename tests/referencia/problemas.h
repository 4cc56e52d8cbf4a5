#pragma once
// The stored realistic problems as the reference search reads them, and their stored loops.
#include "caso.h"
#include "respuesta.h"

#include <filesystem>
#include <sstream>
#include <string>

namespace zk::referencia::prueba {

inline std::filesystem::path carpeta(const std::string& nombre) { return std::filesystem::path(ZK_REALISTAS) / nombre; }

inline Caso casoRealista(const std::string& nombre)
{
    const std::filesystem::path d = carpeta(nombre);
    std::istringstream r(leeArchivo(d / "referencia.txt"));
    int n = 0;
    r >> n;
    const bool circulos = std::filesystem::exists(d / "optimiza" / "circulos.txt");
    return leeCaso(d, n, "optimiza/opt7.txt", "optimiza/optpostes.txt", circulos ? "optimiza/circulos.txt" : "");
}

// The third line of referencia.txt as a design of its problem.
inline Leida guardada(const Caso& caso, const std::string& nombre)
{
    std::istringstream r(leeArchivo(carpeta(nombre) / "referencia.txt"));
    std::string linea;
    for (int i = 0; i < 3; ++i) std::getline(r, linea);
    return diseno(caso, juez::leeRespuesta(linea));
}

} // namespace zk::referencia::prueba
