#pragma once
// The engines' result files: ASCII, "." decimals, never an exponent (the system's readers
// cut values at fixed characters), CR LF, written under a temporary name and renamed into
// place so that a reader that sees the file sees it whole.
#include "campo/campo.h"

#include <cstdio>
#include <filesystem>
#include <memory>
#include <span>
#include <string>
#include <string_view>

namespace zk::campo {

// Fixed notation with at most `decimales` decimals, trailing zeros dropped, "-0" written "0".
// The result files hold finite values (the engine checks them before writing); anything else
// is written as 0 so a file stays readable.
void anadeFijo(std::string& s, double v, int decimales);
std::string fijo(double v, int decimales);
// The same, but always with a "." and at least one decimal ("3.0"): the suggested-current
// reader drops the last character of a value that has none.
std::string conPunto(double v, int decimales);

// Decimals of the result files: a micrometre in X, a picotesla in B.
inline constexpr int decimalesCampo = 6;

// "X,Bline,Bloops,Btotal," and "X,FA," per point, CR LF.
void anadeLineaCampo(std::string& s, const PuntoPerfil& p);
void anadeLineaFa(std::string& s, const PuntoPerfil& p);
// Suggested current: magnitude (A) ";" angle (radians), CR LF.
std::string lineaSugerida(Complejo i);

// A file written under "<name>.tmp" and renamed over `ruta` by cierra(); until then `ruta`
// is untouched, and a file never closed leaves no temporary behind. Errors throw
// std::runtime_error naming the file.
class ArchivoAtomico {
public:
    explicit ArchivoAtomico(std::filesystem::path ruta);
    ~ArchivoAtomico();
    ArchivoAtomico(const ArchivoAtomico&) = delete;
    ArchivoAtomico& operator=(const ArchivoAtomico&) = delete;

    void escribe(std::string_view texto);
    void cierra();
    const std::filesystem::path& ruta() const { return ruta_; }

private:
    [[noreturn]] void falla();

    std::filesystem::path ruta_;
    std::filesystem::path temporal_;
    std::FILE* f_ = nullptr;
};

// Text built in place: hueco(n) gives room for n bytes at its end, hasta() where they ended.
class Texto {
public:
    char* hueco(std::size_t n);
    void hasta(char* fin) { usado_ = static_cast<std::size_t>(fin - datos_.get()); }
    std::string_view texto() const { return {datos_.get(), usado_}; }
    void vacia() { usado_ = 0; }

private:
    std::unique_ptr<char[]> datos_;
    std::size_t usado_ = 0, capacidad_ = 0;
};

// The lines of a stretch of points in fa.txt and in campo.txt; textoTramo() replaces them.
struct TextoTramo {
    Texto fa, campo;
};
void textoTramo(std::span<const PuntoPerfil> puntos, TextoTramo& t);

// fa.txt and campo.txt of `carpeta`, given a stretch at a time, so that neither the whole
// profile nor its text need be held. cierra() renames fa.txt into place, then campo.txt;
// should campo.txt fail, fa.txt goes too. Unclosed, it leaves neither file.
class EscritorResultados {
public:
    explicit EscritorResultados(const std::filesystem::path& carpeta);
    void anade(const TextoTramo& t);
    void cierra();

private:
    ArchivoAtomico fa_, campo_;
};

void escribeAtomico(const std::filesystem::path& ruta, std::string_view contenido);
void escribeCampo(const std::filesystem::path& ruta, std::span<const PuntoPerfil> perfil);
void escribeFa(const std::filesystem::path& ruta, std::span<const PuntoPerfil> perfil);

} // namespace zk::campo
