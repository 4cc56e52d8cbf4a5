#include "campo/escritura.h"

#include <algorithm>
#include <array>
#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <memory>
#include <optional>
#include <stdexcept>
#include <system_error>
#include <utility>

namespace zk::campo {

namespace {

// Enough for the largest double in fixed notation with a dozen decimals.
constexpr std::size_t maxTexto = 340;
constexpr std::size_t maxLineaCampo = 4 * (maxTexto + 1) + 2;
constexpr std::size_t maxLineaFa = 2 * (maxTexto + 1) + 2;

constexpr std::uint64_t potencias[] = {1,         10,         100,         1000,         10000,
                                       100000,    1000000,    10000000,    100000000,    1000000000,
                                       10000000000, 100000000000, 1000000000000, 10000000000000,
                                       100000000000000, 1000000000000000, 10000000000000000,
                                       100000000000000000, 1000000000000000000};

constexpr auto pares = [] {
    std::array<char, 200> p{};
    for (int i = 0; i < 100; ++i) {
        p[2 * i] = static_cast<char>('0' + i / 10);
        p[2 * i + 1] = static_cast<char>('0' + i % 10);
    }
    return p;
}();

// The `cifras` last digits of v, zero-padded, ending at `fin`.
void cifrasHasta(char* fin, std::uint64_t v, int cifras)
{
    for (; cifras >= 2; cifras -= 2) {
        fin -= 2;
        std::memcpy(fin, &pares[2 * (v % 100)], 2);
        v /= 100;
    }
    if (cifras) *--fin = static_cast<char>('0' + v % 10);
}

std::uint64_t par(std::uint64_t v)
{
    std::uint16_t p;
    std::memcpy(&p, &pares[2 * v], 2);
    return p;
}

// "." and the n digits of v < 10^n (n from 1 to 7) as the bytes of one word, in the order
// they are written, so that it is stored at once (a load of small stores just made would
// stall). The digits come from v / 10^k in 52-bit fixed point, a pair per multiplication by
// 100: the constant rounded up errs by less than 10^7 · 2^-52, which stays below the last
// digit's weight through the three pairs.
template <int n>
std::uint64_t palabraFraccion(std::uint64_t v)
{
    static_assert(n >= 1 && n <= 7);
    constexpr int bits = 52, primeras = 2 - n % 2;
    constexpr std::uint64_t uno = std::uint64_t{1} << bits;
    constexpr std::uint64_t divisor = potencias[n - primeras];
    std::uint64_t y = v * ((uno + divisor - 1) / divisor);
    std::uint64_t w = '.';
    w |= (primeras == 2 ? par(y >> bits) : '0' + (y >> bits)) << 8;
    for (int byte = 1 + primeras; byte < n + 1; byte += 2) {
        y = (y & (uno - 1)) * 100;
        w |= par(y >> bits) << (8 * byte);
    }
    return w;
}

char* enteroEn(char* p, std::uint64_t v)
{
    if (v < 10) {
        *p = static_cast<char>('0' + v);
        return p + 1;
    }
    if (v < 100) {
        std::memcpy(p, &pares[2 * v], 2);
        return p + 2;
    }
    int n = 3;
    while (n < 19 && v >= potencias[n]) ++n;
    cifrasHasta(p + n, v, n);
    return p + n;
}

// |v|·10^d rounded to an integer, ties to even, exactly as to_chars rounds v; nothing where
// that does not fit in 60 bits or v is not finite. |v| is m·2^-s, so m·10^d splits at bit s.
template <int d>
std::optional<std::uint64_t> escaladoExacto(double v)
{
    const auto bits = std::bit_cast<std::uint64_t>(v);
    const int exponente = static_cast<int>(bits >> 52 & 0x7ff);
    std::uint64_t m = bits & ((std::uint64_t{1} << 52) - 1);
    if (exponente != 0) m |= std::uint64_t{1} << 52;
    const int s = 1075 - std::max(exponente, 1);
    if (s <= 0) return std::nullopt;
    // m·10^9 has fewer than 84 bits: from there on the rounding is always down to 0.
    if (s >= 84) return 0;
    const unsigned __int128 n = static_cast<unsigned __int128>(m) * potencias[d];
    // The bit below q, and whether any bit below that one is set.
    const unsigned __int128 t = n >> (s - 1);
    const bool debajo = (n & ((static_cast<unsigned __int128>(1) << (s - 1)) - 1)) != 0;
    const unsigned __int128 q = (t >> 1) + (t & (debajo | (t >> 1)) & 1);
    if (q >> 60) return std::nullopt;
    return static_cast<std::uint64_t>(q);
}

// The same, mostly in one multiplication: below 2^40 the product in doubles is within 2^-14
// of the exact one, so it rounds the same unless its fraction is that close to one half.
template <int d>
std::optional<std::uint64_t> escalado(double v)
{
    const double y = std::abs(v) * static_cast<double>(potencias[d]);
    if (y < 0x1p40) {
        const auto t = static_cast<std::int64_t>(y);
        const double f = y - static_cast<double>(t);
        if (std::abs(f - 0.5) > 0x1p-12) return static_cast<std::uint64_t>(t + (f > 0.5));
    }
    return escaladoExacto<d>(v);
}

// v with at most `decimales` decimals, no trailing zeros, "-0" as "0"; nullptr, writing
// nothing, outside escalado()'s range. Inlined: a call costs a tenth of it.
template <int decimales>
[[gnu::always_inline]] inline char* fijoCorto(char* buf, double v)
{
    constexpr std::uint64_t escala = potencias[decimales];
    const auto q = escalado<decimales>(v);
    if (!q) return nullptr;
    const std::uint64_t entero = *q / escala;
    const std::uint64_t fraccion = *q % escala;
    char* p = buf;
    *p = '-';
    p += std::signbit(v) && *q != 0;
    p = enteroEn(p, entero);
    if constexpr (decimales > 0 && decimales <= 7) {
        if (fraccion) {
            // The word holds no more than the value; its trailing '0' bytes are counted at once.
            const std::uint64_t w = palabraFraccion<decimales>(fraccion);
            std::memcpy(p, &w, 8);
            const std::uint64_t ceros = (w ^ 0x3030303030303030) << (8 * (7 - decimales));
            p += decimales + 1 - __builtin_clzll(ceros) / 8;
        }
    } else if (fraccion) {
        *p = '.';
        cifrasHasta(p + 1 + decimales, fraccion, decimales);
        p += decimales + 1;
        while (p[-1] == '0') --p;
    }
    return p;
}

template <int... d>
char* fijoCorto(char* buf, double v, int decimales, std::integer_sequence<int, d...>)
{
    char* fin = nullptr;
    ((decimales == d && (fin = fijoCorto<d>(buf, v))), ...);
    return fin;
}

char* fijoEn(char* buf, double v, int decimales)
{
    if (!std::isfinite(v)) v = 0;  // never reached with checked input; keeps the file parseable
    if (char* fin = fijoCorto(buf, v, decimales, std::make_integer_sequence<int, 10>())) return fin;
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

char* valorEn(char* p, double v)
{
    char* fin = fijoCorto<decimalesCampo>(p, v);
    p = fin ? fin : fijoEn(p, v, decimalesCampo);
    *p++ = ',';
    return p;
}

char* finLinea(char* p)
{
    std::memcpy(p, "\r\n", 2);
    return p + 2;
}

char* lineaCampoEn(char* p, const PuntoPerfil& q)
{
    for (double v : {q.x, q.bLinea, q.bLazos, q.bTotal}) p = valorEn(p, v);
    return finLinea(p);
}

char* lineaFaEn(char* p, const PuntoPerfil& q) { return finLinea(valorEn(valorEn(p, q.x), q.fa)); }

} // namespace

char* Texto::hueco(std::size_t n)
{
    if (capacidad_ - usado_ < n) {
        capacidad_ = std::max(2 * capacidad_, usado_ + n);
        auto nuevo = std::make_unique_for_overwrite<char[]>(capacidad_);
        // A fresh text has no buffer yet, and memcpy may not be given a null one.
        if (usado_ > 0) std::memcpy(nuevo.get(), datos_.get(), usado_);
        datos_ = std::move(nuevo);
    }
    return datos_.get() + usado_;
}

void textoTramo(std::span<const PuntoPerfil> puntos, TextoTramo& t)
{
    t.fa.vacia();
    t.campo.vacia();
    // Both files begin their lines with X: it is written once and copied.
    constexpr std::size_t corto = 32;
    for (const PuntoPerfil& q : puntos) {
        char x[maxTexto + corto];
        const std::size_t nx = static_cast<std::size_t>(valorEn(x, q.x) - x);
        auto copiaX = [&](char* p) {
            if (nx <= corto)
                std::memcpy(p, x, corto);
            else
                std::memcpy(p, x, nx);
            return p + nx;
        };
        t.fa.hasta(finLinea(valorEn(copiaX(t.fa.hueco(maxLineaFa + corto)), q.fa)));
        char* c = copiaX(t.campo.hueco(maxLineaCampo + corto));
        for (double v : {q.bLinea, q.bLazos, q.bTotal}) c = valorEn(c, v);
        t.campo.hasta(finLinea(c));
    }
}

EscritorResultados::EscritorResultados(const std::filesystem::path& carpeta)
    : fa_(carpeta / "fa.txt"), campo_(carpeta / "campo.txt")
{
}

void EscritorResultados::anade(const TextoTramo& t)
{
    fa_.escribe(t.fa.texto());
    campo_.escribe(t.campo.texto());
}

void EscritorResultados::cierra()
{
    fa_.cierra();
    try {
        campo_.cierra();
    } catch (...) {
        // Half a result would read as a whole one.
        std::error_code ec;
        std::filesystem::remove(fa_.ruta(), ec);
        throw;
    }
}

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
    char buf[maxLineaCampo];
    s.append(buf, lineaCampoEn(buf, p));
}

void anadeLineaFa(std::string& s, const PuntoPerfil& p)
{
    char buf[maxLineaFa];
    s.append(buf, lineaFaEn(buf, p));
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

namespace {

template <std::size_t maxLinea, typename Linea>
void escribePerfil(const std::filesystem::path& ruta, std::span<const PuntoPerfil> perfil, Linea linea)
{
    ArchivoAtomico a(ruta);
    Texto t;
    for (const PuntoPerfil& q : perfil) {
        t.hasta(linea(t.hueco(maxLinea), q));
        if (t.texto().size() > (1 << 18)) {
            a.escribe(t.texto());
            t.vacia();
        }
    }
    a.escribe(t.texto());
    a.cierra();
}

} // namespace

void escribeCampo(const std::filesystem::path& ruta, std::span<const PuntoPerfil> perfil)
{
    escribePerfil<maxLineaCampo>(ruta, perfil, lineaCampoEn);
}

void escribeFa(const std::filesystem::path& ruta, std::span<const PuntoPerfil> perfil)
{
    escribePerfil<maxLineaFa>(ruta, perfil, lineaFaEn);
}

} // namespace zk::campo
