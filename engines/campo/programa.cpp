#include "campo/programa.h"

#include "campo/escritura.h"
#include "campo/lectura.h"

#include <algorithm>
#include <clocale>
#include <iostream>
#include <new>
#include <system_error>

namespace zk::campo {

namespace {

namespace fs = std::filesystem;

void borra(const fs::path& carpeta, std::initializer_list<const char*> nombres)
{
    std::error_code ec;
    for (const char* n : nombres) {
        fs::remove(carpeta / n, ec);
        fs::remove(carpeta / (std::string(n) + ".tmp"), ec);
    }
}

// The reason on stderr and in engine-error.txt; that file failing too leaves stderr alone.
int informa(const fs::path& carpeta, int codigo, const std::string& motivo, std::string* copia)
{
    std::cerr << motivo << std::endl;
    try {
        escribeAtomico(carpeta / archivoError, motivo + "\r\n");
    } catch (const std::exception&) {
    }
    if (copia) *copia = motivo;
    return codigo;
}

// Runs `trabajo`, turning every failure into a reason and an exit code.
template <typename Trabajo>
int protegido(const fs::path& carpeta, std::string* error, Trabajo trabajo)
{
    try {
        trabajo();
        return correcto;
    } catch (const ErrorEntrada& e) {
        return informa(carpeta, errorEntrada, e.what(), error);
    } catch (const std::bad_alloc&) {
        return informa(carpeta, errorEntrada, "not enough memory for this calculation", error);
    } catch (const std::exception& e) {
        return informa(carpeta, errorEscritura, e.what(), error);
    }
}

// A stretch at a time, computed, turned into text and written while it is in the cache; the
// whole profile is held only when it is returned.
void calculaYEscribe(const fs::path& carpeta, const Entrada& e, std::vector<PuntoPerfil>* guarda)
{
    const Fuentes f = fuentes(e);
    const std::size_t n = numeroPuntos(e.datos);
    constexpr std::size_t tramo = 4096;
    std::vector<PuntoPerfil> puntos(guarda ? n : std::min(n, tramo));
    TextoTramo texto;
    EscritorResultados escritor(carpeta);
    for (std::size_t i0 = 0; i0 < n; i0 += tramo) {
        const std::span<PuntoPerfil> s(puntos.data() + (guarda ? i0 : 0), std::min(tramo, n - i0));
        perfil(f, e.datos, i0, s);
        // The writer gets finite values only: a value that is not a number is a failure, never a 0.
        if (auto d = defectoPerfil(s)) throw ErrorEntrada(*d);
        textoTramo(s, texto);
        escritor.anade(texto);
    }
    escritor.cierra();
    if (guarda) *guarda = std::move(puntos);
}

} // namespace

void numerosEnC() { std::setlocale(LC_NUMERIC, "C"); }

fs::path carpetaPropia(const char* argv0)
{
    std::error_code ec;
    const fs::path exe = fs::read_symlink("/proc/self/exe", ec);
    if (!ec && !exe.empty()) return exe.parent_path();
    if (argv0 && *argv0) {
        const fs::path p = fs::weakly_canonical(fs::path(argv0), ec);
        if (!ec && p.has_parent_path()) return p.parent_path();
    }
    return fs::current_path(ec);
}

ResultadoCampo ejecutaCampo(const fs::path& carpeta, GuardaPerfil guarda)
{
    ResultadoCampo r;
    borra(carpeta, {archivoError, "campo.txt", "fa.txt"});
    r.codigo = protegido(carpeta, &r.error, [&] {
        calculaYEscribe(carpeta, leeEntrada(carpeta), guarda == GuardaPerfil::si ? &r.perfil : nullptr);
    });
    if (r.codigo != correcto) r.perfil.clear();
    return r;
}

int ejecutaDornel(const fs::path& carpeta, std::string* error)
{
    borra(carpeta, {archivoError, "Ioptima1.txt", "Ioptima2.txt"});
    return protegido(carpeta, error, [&] {
        const EntradaSugerida e = leeEntradaSugerida(carpeta);
        const Sugerencia s = corrientesSugeridas(e.fases, e.punto, e.lazo);
        if (auto d = defectoSugerencia(s)) throw ErrorEntrada(*d);
        if (s.corrientes == 2) escribeAtomico(carpeta / "Ioptima2.txt", lineaSugerida(s.i[1]));
        try {
            escribeAtomico(carpeta / "Ioptima1.txt", lineaSugerida(s.i[0]));
        } catch (...) {
            borra(carpeta, {"Ioptima2.txt"});
            throw;
        }
    });
}

} // namespace zk::campo
