/*
 * Takes the optimiser from its arguments to its exit code. What an earlier run left is deleted
 * first; then the problem is read, searched and written as one line of text. The empty
 * lazocond.txt is written after optimo.txt, so finding it means the answer is in place. Exceptions
 * caught on the way go through informa, which reports the reason and passes the exit code on.
 */
#include "optimo/respuesta.h"

#include "optimo/avance.h"

#include "campo/escritura.h"
#include "campo/programa.h"

#include <iostream>
#include <new>
#include <system_error>

namespace zk::optimo {

namespace {

namespace fs = std::filesystem;
using campo::ErrorEntrada;

// Both removals report into ec, which is ignored, so a missing or locked file doesn't stop the
// run.
void borra(const fs::path& ruta)
{
    std::error_code ec;
    fs::remove(ruta, ec);
    fs::remove(ruta.string() + ".tmp", ec);
}

int informa(const fs::path& carpetaError, int codigo, const std::string& motivo, std::string* copia)
{
    std::cerr << motivo << std::endl;
    try {
        // A failure to write this file is swallowed: the reason is already on stderr and the exit
        // code must still be returned.
        campo::escribeAtomico(carpetaError / campo::archivoError, motivo + "\r\n");
    } catch (const std::exception&) {
    }
    if (copia) *copia = motivo;
    return codigo;
}

} // namespace

std::string conComa(double v, int decimales)
{
    std::string s = campo::fijo(v, decimales);
    for (char& c : s)
        if (c == '.') c = ',';
    return s;
}

// Two conductors give 2;x0;y0;x1;y1;1;f0;: and then the candidate's three texts; with four, only
// factors 0 and 2 are written.
std::string lineaOptimo(const Problema& p, const Solucion& s)
{
    const int n = s.conductores;
    std::string l = std::to_string(n) + ";";
    for (int i = 0; i < n; ++i) l += conComa(s.c[i].x, 2) + ";" + conComa(s.c[i].y, 2) + ";";
    l += "1;";
    const auto f = [&](int i) { return conComa(s.factores[i], 3); };
    if (n == 2) l += f(0) + ";:";
    else if (n == 3) l += f(0) + ":" + f(1) + ":" + f(2) + ":";
    else l += f(0) + ":" + f(2) + ":";
    const Candidato& c = p.candidatos[s.candidato];
    return l + c.nombre + ";" + c.resistencia + ";" + c.rgm + ";\r\n";
}

Argumentos leeArgumentos(const std::vector<std::string>& args)
{
    if (args.size() < 3 || args.size() > 4)
        throw ErrorEntrada("usage: lazopt.exe <2|3|4> <conductor candidate file> <tower candidate file> [circles file]");
    Argumentos a;
    if (args[0] == "2" || args[0] == "3" || args[0] == "4") a.conductores = args[0][0] - '0';
    else throw ErrorEntrada("the number of loop conductors must be 2, 3 or 4, not \"" + args[0].substr(0, 20) + "\"");
    a.conductoresLazo = args[1];
    a.postes = args[2];
    // Left empty otherwise, which leeProblema takes as the default phase distance.
    if (args.size() == 4) a.circulos = args[3];
    return a;
}

int ejecutaOptimizador(const std::vector<std::string>& args, const fs::path& carpeta, const fs::path& carpetaError,
                       std::string* error)
{
    const fs::path optimo = carpeta / "optimo.txt", marca = carpeta / "lazocond.txt", avance = carpeta / archivoAvance;
    // Deleted before the arguments are even read, so that a refused run can't leave an old answer
    // behind.
    borra(optimo);
    borra(marca);
    borra(avance);
    borra(carpetaError / campo::archivoError);
    try {
        const Argumentos a = leeArgumentos(args);
        const Problema p = leeProblema(carpeta, a.conductores, a.conductoresLazo, a.postes, a.circulos);
        Progreso progreso;
        // The lambda's scope destroys the informer before the answer is written.
        const Solucion s = [&] {
            // Told until the search ends, never after: the answer is what says it is over.
            const InformeAvance informe(progreso, avance);
            return optimiza(p, &progreso);
        }();
        campo::escribeAtomico(optimo, lineaOptimo(p, s));
        try {
            campo::escribeAtomico(marca, "");
        } catch (...) {
            // Without its marker the answer is withdrawn too, and the outer handlers report the
            // failure.
            borra(optimo);
            throw;
        }
        std::cout << "largest field: line " << campo::fijo(s.campoLinea, 4) << " uT, with the loop "
                  << campo::fijo(s.campoMaximo, 4) << " uT" << std::endl;
        return campo::correcto;
    } catch (const ErrorEntrada& e) {
        return informa(carpetaError, campo::errorEntrada, e.what(), error);
    } catch (const std::bad_alloc&) {
        // bad_alloc derives from std::exception, so this handler has to stand before the general
        // one.
        return informa(carpetaError, campo::errorEntrada, "not enough memory for this optimisation", error);
    } catch (const std::exception& e) {
        return informa(carpetaError, campo::errorEscritura, e.what(), error);
    }
}

} // namespace zk::optimo
