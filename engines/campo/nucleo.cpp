// Shaped for the processor, as measured on the engine bench: a block of points stays in vector
// registers, with its four field sums, while the wires stream past in the inner loop, so each
// wire costs a few broadcast loads and no stores. Everything is written once, on GCC vectors,
// and compiled per width (the traits below); only the AVX-512 reciprocal differs, because
// there the divider would be the limit: its estimate and Newton steps run on the FMA units
// (on the bench's case 1.45 ticks per point and wire, against 2.15 with the divider).
// This file is compiled with -ffp-contract=fast (the a·b + c become FMAs) and without errno.
#include "campo/nucleo.h"

#include <immintrin.h>  // declares the AVX-512 builtins

#include <algorithm>
#include <cmath>

namespace zk::campo::nucleo {

namespace {

// Closer than 1e-100 m counts as on the wire (a point there lies the floor below it), which
// also keeps the reciprocal square root away from subnormal numbers.
constexpr double enElHilo = 1e-200;
constexpr double dmin = distanciaMinima;
constexpr double dmin2 = dmin * dmin;
constexpr double inversoDmin = 1 / dmin;
// Coordinates beyond this are taken at it: the field there is far below a picotesla, and
// differences of two such coordinates stay finite.
constexpr double lejano = 1e300;

template <typename V>
[[gnu::always_inline]] inline V todos(double v)
{
    return V{} + v;
}

template <typename V>
[[gnu::always_inline]] inline V menor(V a, V b)
{
    return a < b ? a : b;
}

template <typename V>
[[gnu::always_inline]] inline V raizLanes(V x)
{
    V r;
    for (std::size_t i = 0; i < sizeof(V) / sizeof(double); ++i) r[i] = __builtin_sqrt(x[i]);
    return r;
}

// Per width: the vector, the vectors of points per block, and the reciprocals.
struct Base {
    using V = double __attribute__((vector_size(16)));
    static constexpr int vectores = 2;
    [[gnu::always_inline]] static V inverso(V x) { return 1.0 / x; }
    [[gnu::always_inline]] static V inversoRaiz(V x) { return 1.0 / raizLanes(x); }
};

struct Avx2 {
    using V = double __attribute__((vector_size(32)));
    static constexpr int vectores = 2;
    [[gnu::always_inline]] static V inverso(V x) { return 1.0 / x; }
    [[gnu::always_inline]] static V inversoRaiz(V x) { return 1.0 / raizLanes(x); }
};

// Expanded only inside the avx512f functions below. The estimates have 14 good bits; two
// Newton steps make them full doubles. The steps see x clamped, so an infinite r² (a point
// 1e154 m away) gives 0 rather than 0 · inf.
struct Avx512 {
    using V = double __attribute__((vector_size(64)));
    static constexpr int vectores = 4;
    [[gnu::always_inline]] static V inverso(V x)
    {
        V y = __builtin_ia32_rcp14pd512_mask(x, V{}, 0xff);
        const V xc = menor(x, todos<V>(lejano));
        V e = 1.0 - xc * y;
        y = y + y * e;
        e = 1.0 - xc * y;
        return y + y * e;
    }
    [[gnu::always_inline]] static V inversoRaiz(V x)
    {
        V y = __builtin_ia32_rsqrt14pd512_mask(x, V{}, 0xff);
        const V xc = menor(x, todos<V>(lejano));
        for (int paso = 0; paso < 2; ++paso) {
            const V e = 1.0 - xc * (y * y);
            y = y + (0.5 * y) * e;
        }
        return y;
    }
};

template <typename T>
struct Bloque {
    using V = typename T::V;
    static constexpr int lanes = sizeof(V) / sizeof(double);
    static constexpr int puntos = T::vectores * lanes;
    V px[T::vectores];
};

template <typename T>
struct Suma {
    using V = typename T::V;
    V bxr[T::vectores], bxi[T::vectores], byr[T::vectores], byi[T::vectores];
};

template <typename T>
[[gnu::always_inline]] inline Suma<T> acumula(const Grupo& g, const Bloque<T>& b)
{
    using V = typename T::V;
    constexpr int nv = T::vectores;
    Suma<T> s{};
    for (std::size_t k = 0; k < g.lejos; ++k) {
        const HiloAltura h = g.hilos[k];
        for (int j = 0; j < nv; ++j) {
            const V dx = b.px[j] - h.x;
            const V inv = T::inverso(dx * dx + h.dy2);
            const V t = inv * dx;
            s.bxr[j] += inv * h.axr;
            s.bxi[j] += inv * h.axi;
            s.byr[j] += t * h.cr;
            s.byi[j] += t * h.ci;
        }
    }
    // The floor without branches: with y = 1/r, y · min(y, 1/dmin) is 1/r² outside the floor
    // and 1/(r · dmin) inside it, where the field keeps its direction and the floor's size.
    for (std::size_t k = g.lejos; k < g.lejos + g.cerca; ++k) {
        const HiloAltura h = g.hilos[k];
        for (int j = 0; j < nv; ++j) {
            const V dx = b.px[j] - h.x;
            V r2 = dx * dx + h.dy2;
            const auto sobre = r2 < enElHilo;
            const V dy = sobre ? todos<V>(-dmin) : todos<V>(h.dy);
            r2 = sobre ? todos<V>(dmin2) : r2;
            const V y = T::inversoRaiz(r2);
            const V inv = y * menor(y, todos<V>(inversoDmin));
            const V fx = -dy * inv, fy = dx * inv;
            s.bxr[j] += fx * h.cr;
            s.bxi[j] += fx * h.ci;
            s.byr[j] += fy * h.cr;
            s.byi[j] += fy * h.ci;
        }
    }
    return s;
}

template <typename V>
[[gnu::always_inline]] inline V norma2(V a, V b, V c, V d)
{
    return a * a + b * b + c * c + d * d;
}

// `cuantos` points of x from `salida` on; x holds a whole block.
template <typename T>
[[gnu::always_inline]] inline void bloque(const Tarea& t, const double* x, PuntoPerfil* salida, int cuantos)
{
    using V = typename T::V;
    constexpr int nv = T::vectores, lanes = Bloque<T>::lanes;
    Bloque<T> b;
    for (int j = 0; j < nv; ++j) {
        V v;
        __builtin_memcpy(&v, x + j * lanes, sizeof v);
        b.px[j] = menor(todos<V>(lejano), -menor(todos<V>(lejano), -v));
    }
    const std::size_t desde = static_cast<std::size_t>(salida - t.salida);
    Suma<T> l;
    if (t.lineaDada) {
        for (int j = 0; j < nv; ++j)
            for (int i = 0; i < lanes; ++i) {
                const double* s = t.lineaDada + 4 * (desde + std::min(j * lanes + i, cuantos - 1));
                l.bxr[j][i] = s[0];
                l.bxi[j][i] = s[1];
                l.byr[j][i] = s[2];
                l.byi[j][i] = s[3];
            }
    } else {
        l = acumula<T>(t.linea, b);
    }
    if (t.lineaGuardada)
        for (int j = 0; j < nv; ++j)
            for (int i = 0; i < lanes && j * lanes + i < cuantos; ++i) {
                double* s = t.lineaGuardada + 4 * (desde + j * lanes + i);
                s[0] = l.bxr[j][i];
                s[1] = l.bxi[j][i];
                s[2] = l.byr[j][i];
                s[3] = l.byi[j][i];
            }
    const Suma<T> z = acumula<T>(t.lazos, b);
    for (int j = 0; j < nv; ++j) {
        const V bl = raizLanes(norma2(l.bxr[j], l.bxi[j], l.byr[j], l.byi[j]));
        const V bz = raizLanes(norma2(z.bxr[j], z.bxi[j], z.byr[j], z.byi[j]));
        const V bt = raizLanes(norma2(l.bxr[j] + z.bxr[j], l.bxi[j] + z.bxi[j], l.byr[j] + z.byr[j],
                                      l.byi[j] + z.byi[j]));
        const V fa = bl > 0 ? bt / bl : todos<V>(1);
        for (int i = 0; i < lanes && j * lanes + i < cuantos; ++i) {
            const int p = j * lanes + i;
            salida[p] = {x[p], bl[i], bz[i], bt[i], fa[i]};
        }
    }
}

template <typename T>
[[gnu::always_inline]] inline void calculaCon(const Tarea& t)
{
    constexpr int puntos = Bloque<T>::puntos;
    const std::size_t completos = t.n - t.n % puntos;
    for (std::size_t i = 0; i < completos; i += puntos) bloque<T>(t, t.x + i, t.salida + i, puntos);
    if (const int resto = static_cast<int>(t.n - completos)) {
        // The block is computed whole: the last point repeated fills it.
        double x[puntos];
        std::fill(std::copy(t.x + completos, t.x + t.n, x), x + puntos, t.x[t.n - 1]);
        bloque<T>(t, x, t.salida + completos, resto);
    }
}

void calculaBase(const Tarea& t) { calculaCon<Base>(t); }
[[gnu::target("avx2,fma")]] void calculaAvx2(const Tarea& t) { calculaCon<Avx2>(t); }
[[gnu::target("avx512f")]] void calculaAvx512(const Tarea& t) { calculaCon<Avx512>(t); }

// Resolved once where the program loads (an ifunc), by GCC's function multiversioning. The
// versions must stay in this file: a caller elsewhere would bind to the default one.
[[gnu::target("default")]] Variante cargada() { return Variante::base; }
[[gnu::target("avx2,fma")]] Variante cargada() { return Variante::avx2; }
[[gnu::target("avx512f")]] Variante cargada() { return Variante::avx512; }

[[gnu::target("default")]] void calculaCargada(const Tarea& t) { calculaBase(t); }
[[gnu::target("avx2,fma")]] void calculaCargada(const Tarea& t) { calculaAvx2(t); }
[[gnu::target("avx512f")]] void calculaCargada(const Tarea& t) { calculaAvx512(t); }

} // namespace

Grupo prepara(std::span<const Hilo> hilos, double altura, std::vector<HiloAltura>& destino)
{
    destino.clear();
    std::size_t cerca = 0;
    for (int pasada = 0; pasada < 2; ++pasada)
        for (const Hilo& h : hilos) {
            // Clamped like the points' X, and so that dy² and -dy · c stay finite.
            const double dy = std::clamp(altura - h.p.y, -1e150, 1e150);
            const bool enLaAltura = std::abs(dy) < dmin;
            if (enLaAltura != (pasada == 1)) continue;
            const double cr = microteslaPorAmperio * h.i.real(), ci = microteslaPorAmperio * h.i.imag();
            destino.push_back({std::clamp(h.p.x, -lejano, lejano), dy, dy * dy, -dy * cr, -dy * ci, cr, ci});
            cerca += enLaAltura;
        }
    return {destino.data(), destino.size() - cerca, cerca};
}

Variante elegida() { return cargada(); }
void calcula(const Tarea& t) { calculaCargada(t); }

bool disponible(Variante v)
{
    __builtin_cpu_init();
    switch (v) {
    case Variante::avx2: return __builtin_cpu_supports("avx2") && __builtin_cpu_supports("fma");
    case Variante::avx512: return __builtin_cpu_supports("avx512f");
    default: return true;
    }
}

void calcula(Variante v, const Tarea& t)
{
    switch (v) {
    case Variante::avx2: calculaAvx2(t); break;
    case Variante::avx512: calculaAvx512(t); break;
    default: calculaBase(t); break;
    }
}

std::string_view nombre(Variante v)
{
    switch (v) {
    case Variante::avx2: return "AVX2+FMA";
    case Variante::avx512: return "AVX-512";
    default: return "SSE2";
    }
}

int bitsVector(Variante v)
{
    switch (v) {
    case Variante::avx2: return 256;
    case Variante::avx512: return 512;
    default: return 128;
    }
}

} // namespace zk::campo::nucleo
