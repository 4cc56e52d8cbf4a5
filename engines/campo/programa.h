#pragma once
// What the engine programs do, apart from any window: find their folder, read, compute,
// write the results, and on failure leave the reason in engine-error.txt and on stderr.
#include "campo/campo.h"

#include <filesystem>
#include <string>
#include <vector>

namespace zk::campo {

inline constexpr const char* archivoError = "engine-error.txt";

enum Salida : int { correcto = 0, errorEntrada = 1, errorEscritura = 2 };

// Keeps the C library's numbers in its own convention ("." decimals) whatever the desktop's
// locale: first thing in every engine, and again right after a Qt application object, which
// takes the desktop's. Nothing of ours formats numbers through that locale; this keeps it so.
void numerosEnC();

// The folder of the running executable (its input and output folder), from /proc/self/exe,
// else from argv[0], else the working folder.
std::filesystem::path carpetaPropia(const char* argv0);

struct ResultadoCampo {
    int codigo = correcto;
    std::string error;                 // the one-line reason when codigo is not 0
    std::vector<PuntoPerfil> perfil;
};

// Whether ejecutaCampo() returns the profile besides writing it (kervat draws it).
enum class GuardaPerfil : bool { no, si };

// kervat / kervatnograf: reads fases.txt, pasivo.txt, activo.txt and datos.txt in `carpeta`,
// writes fa.txt then campo.txt. Stale results and a stale engine-error.txt are removed first,
// so that after a failure no result file is there to be mistaken for this run's.
ResultadoCampo ejecutaCampo(const std::filesystem::path& carpeta, GuardaPerfil guarda = GuardaPerfil::si);

// dornel: reads fases.txt, punto.txt and lazoAct.txt in `carpeta`, writes Ioptima2.txt (3 and
// 4 conductors) then Ioptima1.txt, so both exist once the first one does.
int ejecutaDornel(const std::filesystem::path& carpeta, std::string* error = nullptr);

} // namespace zk::campo
