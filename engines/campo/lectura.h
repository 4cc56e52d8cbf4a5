#pragma once
// Readers of the engines' input files. Every field is followed by ";" (a missing final one is
// accepted); "." and "," both serve as the decimal mark, since some files carry the one and
// some the other. Blank lines are skipped; CR LF, LF and a UTF-8 byte-order mark are accepted.
// Every refusal is an ErrorEntrada whose text names the file, the line and the field.
#include "campo/campo.h"

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zk::campo {

// Optional blanks and sign, digits with at most one "." or ",", optional exponent; finite.
std::optional<double> leeNumero(std::string_view texto);

// Parsers of a file's content; `nombre` is the file name the messages give.
std::vector<Fase> leeFases(std::string_view contenido, std::string_view nombre = "fases.txt");
std::vector<LazoPasivo> leePasivos(std::string_view contenido, std::string_view nombre = "pasivo.txt");
std::vector<LazoActivo> leeActivos(std::string_view contenido, std::string_view nombre = "activo.txt");
Datos leeDatos(std::string_view contenido, std::string_view nombre = "datos.txt");
Punto leePunto(std::string_view contenido, std::string_view nombre = "punto.txt");
Geometria leeLazoActivo(std::string_view contenido, std::string_view nombre = "lazoAct.txt");

// The whole file; nothing when it does not exist. Throws ErrorEntrada when it exists but
// cannot be read.
std::optional<std::string> leeArchivo(const std::filesystem::path& ruta);

// The four input files of the field engine in `carpeta`: fases.txt and datos.txt must exist,
// an absent loop file means no loops of that kind.
Entrada leeEntrada(const std::filesystem::path& carpeta);

// The input of the suggested-current engine in `carpeta`.
struct EntradaSugerida {
    std::vector<Fase> fases;
    Punto punto;
    Geometria lazo;
};
EntradaSugerida leeEntradaSugerida(const std::filesystem::path& carpeta);

} // namespace zk::campo
