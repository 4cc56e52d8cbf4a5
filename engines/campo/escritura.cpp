#include "campo/escritura.h"

#include <algorithm>
#include <array>
#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <memory>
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

// "." and the n digits of v (n at most 7) as the bytes of one word, in the order they are
// written. Each pair is found on its own, so they need not wait on one another, and the word
// is stored at once: a load of small stores just made would stall.
template <int n>
std::uint64_t palabraFraccion(std::uint64_t v)
{
    static_assert(n <= 7);
    std::uint64_t w = '.';
    constexpr int impar = n % 2;
    if constexpr (impar) w |= (('0' + v / potencias[n - 1]) & 0xff) << 8;
    [&]<int... i>(std::integer_sequence<int, i...>) {
        // Pair i from the end: the digits 10^(2i+1) and 10^(2i).
        ((w |= par(v / potencias[2 * i] % 100) << (8 * (1 + impar + n - impar - 2 * (i + 1)))), ...);
    }(std::make_integer_sequence<int, n / 2>());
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

// The exact value of v rounded to `decimales` decimals (ties to even, as to_chars rounds),
// written with no trailing zeros and "-0" as "0"; nullptr, writing nothing, where the scaled
// value does not fit in 60 bits. The value is m·2^-s exactly, so m·10^d is split at bit s.
// A template, so that the divisions by 10^d are multiplications.
template <int decimales>
char* fijoCorto(char* buf, double v)
{
    constexpr std::uint64_t escala = potencias[decimales];
    const auto bits = std::bit_cast<std::uint64_t>(v);
    const int exponente = static_cast<int>(bits >> 52 & 0x7ff);
    std::uint64_t m = bits & ((std::uint64_t{1} << 52) - 1);
    if (exponente != 0) m |= std::uint64_t{1} << 52;
    const int s = 1075 - std::max(exponente, 1);
    if (s <= 0) return nullptr;
    const unsigned __int128 escalado = static_cast<unsigned __int128>(m) * escala;
    unsigned __int128 q = 0;
    // m·10^9 has fewer than 84 bits: from there on the rounding is always down to 0.
    if (s < 84) {
        // Rounded without branches: the bit below q, and whether any bit below that is set.
        const unsigned __int128 t = escalado >> (s - 1);
        const bool debajo = (escalado & ((static_cast<unsigned __int128>(1) << (s - 1)) - 1)) != 0;
        q = t >> 1;
        q += t & (debajo | q) & 1;
    }
    if (q >> 60) return nullptr;
    const std::uint64_t entero = static_cast<std::uint64_t>(q) / escala;
    const std::uint64_t fraccion = static_cast<std::uint64_t>(q) % escala;
    char* p = buf;
    *p = '-';
    p += (bits >> 63) && q != 0;
    p = enteroEn(p, entero);
    if (decimales > 0 && fraccion) {
        if constexpr (decimales <= 7) {
            // The word holds no more than the value; its trailing '0' bytes are counted at once.
            const std::uint64_t w = palabraFraccion<decimales>(fraccion);
            std::memcpy(p, &w, 8);
            const std::uint64_t ceros = (w ^ 0x3030303030303030) << (8 * (7 - decimales));
            p += decimales + 1 - __builtin_clzll(ceros) / 8;
        } else {
            *p = '.';
            cifrasHasta(p + 1 + decimales, fraccion, decimales);
            p += decimales + 1;
            while (p[-1] == '0') --p;
        }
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

char* lineaCampoEn(char* p, const PuntoPerfil& q)
{
    for (double v : {q.x, q.bLinea, q.bLazos, q.bTotal}) p = valorEn(p, v);
    *p++ = '\r';
    *p++ = '\n';
    return p;
}

char* lineaFaEn(char* p, const PuntoPerfil& q)
{
    p = valorEn(valorEn(p, q.x), q.fa);
    *p++ = '\r';
    *p++ = '\n';
    return p;
}

} // namespace

// One result file's text, gathered into writes of a quarter megabyte.
class EscritorResultados::Texto {
public:
    explicit Texto(const std::filesystem::path& ruta) : archivo(ruta), datos(new char[capacidad]) {}

    template <std::size_t maxLinea, typename Linea>
    void anade(std::span<const PuntoPerfil> puntos, Linea linea)
    {
        for (const PuntoPerfil& q : puntos) {
            if (usado > capacidad - maxLinea) vacia();
            usado = static_cast<std::size_t>(linea(datos.get() + usado, q) - datos.get());
        }
    }

    void cierra()
    {
        vacia();
        archivo.cierra();
    }

    ArchivoAtomico archivo;

private:
    void vacia()
    {
        archivo.escribe({datos.get(), usado});
        usado = 0;
    }

    static constexpr std::size_t capacidad = 1 << 18;
    std::unique_ptr<char[]> datos;
    std::size_t usado = 0;
};

EscritorResultados::EscritorResultados(const std::filesystem::path& carpeta)
    : fa_(std::make_unique<Texto>(carpeta / "fa.txt")), campo_(std::make_unique<Texto>(carpeta / "campo.txt"))
{
}

EscritorResultados::~EscritorResultados() = default;

void EscritorResultados::anade(std::span<const PuntoPerfil> puntos)
{
    fa_->anade<maxLineaFa>(puntos, lineaFaEn);
    campo_->anade<maxLineaCampo>(puntos, lineaCampoEn);
}

void EscritorResultados::cierra()
{
    fa_->cierra();
    try {
        campo_->cierra();
    } catch (...) {
        // Half a result would read as a whole one.
        std::error_code ec;
        std::filesystem::remove(fa_->archivo.ruta(), ec);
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
    return conPunto(m, 4) + ";" + conPunto(a, 7) + "\r\n";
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
    EscritorResultados::Texto t(ruta);
    t.anade<maxLineaCampo>(perfil, lineaCampoEn);
    t.cierra();
}

void escribeFa(const std::filesystem::path& ruta, std::span<const PuntoPerfil> perfil)
{
    EscritorResultados::Texto t(ruta);
    t.anade<maxLineaFa>(perfil, lineaFaEn);
    t.cierra();
}

} // namespace zk::campo
