#include "campo/escritura.h"

#include <charconv>
#include <cmath>
#include <stdexcept>
#include <system_error>

namespace zk::campo {

namespace {

// Enough for the largest double in fixed notation with a dozen decimals.
constexpr std::size_t maxTexto = 340;

char* fijoEn(char* buf, double v, int decimales)
{
    if (!std::isfinite(v)) v = 0;  // never reached with checked input; keeps the file parseable
    auto r = std::to_chars(buf, buf + maxTexto, v, std::chars_format::fixed, decimales);
    char* fin = r.ptr;
    if (decimales > 0) {
        while (fin[-1] == '0') --fin;
        if (fin[-1] == '.') --fin;
    }
    if (fin - buf == 2 && buf[0] == '-' && buf[1] == '0') {
        buf[0] = '0';
        fin = buf + 1;
    }
    return fin;
}

template <typename Escribe>
void escribePerfil(const std::filesystem::path& ruta, std::span<const PuntoPerfil> perfil, Escribe linea)
{
    ArchivoAtomico a(ruta);
    std::string buffer;
    buffer.reserve(1 << 18);
    for (const PuntoPerfil& p : perfil) {
        linea(buffer, p);
        if (buffer.size() > (1 << 18) - 256) {
            a.escribe(buffer);
            buffer.clear();
        }
    }
    a.escribe(buffer);
    a.cierra();
}

} // namespace

void anadeFijo(std::string& s, double v, int decimales)
{
    char buf[maxTexto];
    s.append(buf, fijoEn(buf, v, decimales));
}

std::string fijo(double v, int decimales)
{
    std::string s;
    anadeFijo(s, v, decimales);
    return s;
}

std::string conPunto(double v, int decimales)
{
    std::string s = fijo(v, decimales);
    if (s.find('.') == std::string::npos) s += ".0";
    return s;
}

void anadeLineaCampo(std::string& s, const PuntoPerfil& p)
{
    for (double v : {p.x, p.bLinea, p.bLazos, p.bTotal}) {
        anadeFijo(s, v, decimalesCampo);
        s += ',';
    }
    s += "\r\n";
}

void anadeLineaFa(std::string& s, const PuntoPerfil& p)
{
    anadeFijo(s, p.x, decimalesCampo);
    s += ',';
    anadeFijo(s, p.fa, decimalesCampo);
    s += ",\r\n";
}

std::string lineaSugerida(Complejo i)
{
    const double m = std::abs(i);
    const double a = m > 0 ? std::arg(i) : 0.0;
    // Enough digits that the currents read back null the field at the point.
    return conPunto(m, 10) + ";" + conPunto(a, 12) + "\r\n";
}

ArchivoAtomico::ArchivoAtomico(std::filesystem::path ruta) : ruta_(std::move(ruta))
{
    temporal_ = ruta_;
    temporal_ += ".tmp";
    f_ = std::fopen(temporal_.c_str(), "wb");
    if (!f_) falla();
}

ArchivoAtomico::~ArchivoAtomico()
{
    if (f_) {
        std::fclose(f_);
        std::error_code ec;
        std::filesystem::remove(temporal_, ec);
    }
}

void ArchivoAtomico::escribe(std::string_view texto)
{
    if (!texto.empty() && std::fwrite(texto.data(), 1, texto.size(), f_) != texto.size()) falla();
}

void ArchivoAtomico::cierra()
{
    const bool bien = std::fflush(f_) == 0 && std::ferror(f_) == 0;
    const bool cerrado = std::fclose(f_) == 0;
    f_ = nullptr;
    std::error_code ec;
    if (bien && cerrado) std::filesystem::rename(temporal_, ruta_, ec);
    if (!bien || !cerrado || ec) {
        std::filesystem::remove(temporal_, ec);
        throw std::runtime_error(ruta_.filename().string() + " cannot be written in " +
                                 ruta_.parent_path().string());
    }
}

void ArchivoAtomico::falla()
{
    throw std::runtime_error(ruta_.filename().string() + " cannot be written in " +
                             ruta_.parent_path().string());
}

void escribeAtomico(const std::filesystem::path& ruta, std::string_view contenido)
{
    ArchivoAtomico a(ruta);
    a.escribe(contenido);
    a.cierra();
}

void escribeCampo(const std::filesystem::path& ruta, std::span<const PuntoPerfil> perfil)
{
    escribePerfil(ruta, perfil, anadeLineaCampo);
}

void escribeFa(const std::filesystem::path& ruta, std::span<const PuntoPerfil> perfil)
{
    escribePerfil(ruta, perfil, anadeLineaFa);
}

} // namespace zk::campo
