/*
 * Computes the magnetic field of a power line and its loops along a horizontal row of points, and
 * the loop currents that would best cancel the line's field at one point. The defecto functions
 * return the text of the first fault, or nothing, and the entry points throw it as ErrorEntrada
 * before any arithmetic. From a checked input, fuentes solves the currents induced in the passive
 * loops and turns everything into wires with complex currents, kept apart as line and loops. The
 * perfil functions then hand those wires to the kernel in stretches of points, with only
 * per-thread work buffers kept between calls.
 */
#include "campo/campo.h"

#include "campo/nucleo.h"
#include "cifras/cifras.h"

#include <algorithm>
#include <cmath>

namespace zk::campo {

namespace {

// Squared, so that factor can test the floor without taking a root.
constexpr double dmin2 = distanciaMinima * distanciaMinima;

using cifras::exacto;
using cifras::fueraDe;
using cifras::pasado;

bool finito(Punto p) { return std::isfinite(p.x) && std::isfinite(p.y); }

double distancia(Punto a, Punto b) { return std::hypot(a.x - b.x, a.y - b.y); }

// ln of the distance, at least distanciaMinima. From the quarters (exact): the distance of
// two finite points may overflow where a quarter of it cannot.
double lnDistancia(Punto a, Punto b)
{
    // With x = 1.5e308 and -1.5e308 the difference overflows, while that of the quarters is
    // 7.5e307. The floor is divided by 4 as well, and ln 4 puts the scale back at the end.
    const double cuarto = std::hypot(a.x / 4 - b.x / 4, a.y / 4 - b.y / 4);
    return std::log(std::max(cuarto, distanciaMinima / 4)) + std::log(4.0);
}

// Geometric factor (-dy, dx) / r^2 of a unit wire at `f` seen from `p`, with the distance
// floor: inside it the field keeps its direction and takes the magnitude at the floor; a
// point exactly on the wire is taken as lying the floor distance below it.
void factor(Punto f, Punto p, double& fx, double& fy)
{
    // The vector goes from the wire to the point. For a point 2 to the right of the wire, dx = 2
    // and r2 = 4, so the factor is (0, 0.5), a vertical field.
    double dx = p.x - f.x;
    double dy = p.y - f.y;
    double r2 = dx * dx + dy * dy;
    if (r2 < dmin2) {
        // Handled apart because the scaling below would divide by zero. A distance so small that
        // its square underflows to 0 ends here too.
        if (r2 == 0) {
            dx = 0;
            dy = -distanciaMinima;
        } else {
            const double s = distanciaMinima / std::sqrt(r2);
            dx *= s;
            dy *= s;
        }
        r2 = dmin2;
    }
    fx = -dy / r2;
    fy = dx / r2;
}

// One closed circuit, as two indices into induce's list of conductors. What goes out by one comes
// back by the other, so the currents of a mesh add up to zero.
struct Malla {
    std::size_t a;  // conductor carrying +I
    std::size_t b;  // conductor carrying -I
};

// `base` is the index of the loop's first conductor. With base 5, three conductors give meshes 5-6
// and 6-7, which share the middle one, and four give 5-6 and 7-8, which share none. The order here
// fixes the order of the unknowns that induce reads back, and the signs must agree with
// corrientesConductores.
void anadeMallas(int conductores, std::size_t base, std::vector<Malla>& mallas)
{
    if (conductores == 4) {
        mallas.push_back({base, base + 1});
        mallas.push_back({base + 2, base + 3});
    } else {
        mallas.push_back({base, base + 1});
        if (conductores == 3) mallas.push_back({base + 1, base + 2});
    }
}

// The currents of the active loops are given, so they act as sources and are not unknowns of the
// solve.
std::vector<Hilo> hilosActivos(const Entrada& e)
{
    std::vector<Hilo> h;
    for (const LazoActivo& l : e.activos) {
        const auto i = corrientesConductores(l.g.conductores, fasor(l.intensidad1, l.fase1),
                                             fasor(l.intensidad2, l.fase2));
        for (int k = 0; k < l.g.conductores; ++k) h.push_back({l.g.c[k], i[k]});
    }
    return h;
}

// Solves one equation per mesh of the passive loops: its impedances times the unknown currents
// equal the voltage that the phases and active loops induce in it. Expects an input that
// compruebaEntrada has passed. The result has one pair per passive loop, and the second current
// stays 0 in a loop of two conductors.
std::vector<std::array<Complejo, 2>> induce(const Entrada& e)
{
    std::vector<std::array<Complejo, 2>> salida(e.pasivos.size());
    if (e.pasivos.empty()) return salida;
    const double omega = 2 * pi * e.datos.frecuencia;

    struct Conductor {
        Punto p;
        std::size_t lazo;
        Complejo propia;   // Z_kk
    };
    std::vector<Conductor> cond;
    std::vector<Malla> mallas;
    for (std::size_t n = 0; n < e.pasivos.size(); ++n) {
        const LazoPasivo& l = e.pasivos[n];
        const auto xc = reactanciasCompensacion(l, omega);
        // Must come before the conductors are added, since cond.size() is the index the first of
        // them will get.
        anadeMallas(l.g.conductores, cond.size(), mallas);
        for (int k = 0; k < l.g.conductores; ++k)
            cond.push_back({l.g.c[k], n,
                            {l.resistencia, -omega * mu0Sobre2pi * std::log(l.rgm) - xc[k]}});
    }

    // Impedance between two conductors. The logarithms are of plain distances with no reference
    // length, because a constant added to every value cancels in the mesh differences below.
    auto z = [&](std::size_t k, std::size_t l) -> Complejo {
        if (k == l) return cond[k].propia;
        return {0, -omega * mu0Sobre2pi * lnDistancia(cond[k].p, cond[l].p)};
    };

    // Flux linkage per ampere of every source with every passive conductor.
    std::vector<Hilo> origen;
    // Only wires with known currents go in here. The effect of the passive loops on each other is
    // in the matrix.
    for (const Fase& f : e.fases) origen.push_back({f.p, fasor(f.intensidad, f.fase)});
    for (const Hilo& h : hilosActivos(e)) origen.push_back(h);
    std::vector<Complejo> enlace(cond.size());
    for (std::size_t k = 0; k < cond.size(); ++k) {
        Complejo s = 0;
        for (const Hilo& h : origen) s += -mu0Sobre2pi * lnDistancia(cond[k].p, h.p) * h.i;
        enlace[k] = s;
    }

    const std::size_t m = mallas.size();
    std::vector<Complejo> a(m * m);
    std::vector<Complejo> b(m);
    // The largest single impedance, taken before the subtraction. Terms that nearly cancel leave
    // rounding noise, and resuelve can tell it as such only against the size of the terms
    // themselves.
    double escala = 0;
    for (std::size_t i = 0; i < m; ++i) {
        const Malla& mi = mallas[i];
        for (std::size_t j = 0; j < m; ++j) {
            const Malla& mj = mallas[j];
            const Complejo t[] = {z(mi.a, mj.a), z(mi.a, mj.b), z(mi.b, mj.a), z(mi.b, mj.b)};
            for (const Complejo& v : t) escala = std::max(escala, std::abs(v));
            // For a two-conductor loop with itself this gives 2R plus the reactance 2 * omega *
            // mu0Sobre2pi * ln(d / rgm), less the compensation.
            a[i * m + j] = t[0] - t[1] - t[2] + t[3];
        }
        // The voltage round the mesh is -j omega times the flux between its two conductors, hence
        // the difference of their linkages.
        b[i] = Complejo(0, -omega) * (enlace[mi.a] - enlace[mi.b]);
    }
    const auto j = resuelve(std::move(a), std::move(b), escala);

    // k follows the order in which anadeMallas added the meshes. resuelve swaps rows but not
    // unknowns, so the solution is still in that order.
    std::size_t k = 0;
    for (std::size_t n = 0; n < e.pasivos.size(); ++n) {
        salida[n][0] = j[k++];
        if (e.pasivos[n].g.conductores > 2) salida[n][1] = j[k++];
    }
    return salida;
}

} // namespace

// For 500 at -120 degrees the result is about -250 - 433j.
Complejo fasor(double modulo, double grados)
{
    // Reduced first: fmod is exact, while a huge angle times pi would overflow.
    const double t = std::fmod(grados, 360.0) * pi / 180;
    return {modulo * std::cos(t), modulo * std::sin(t)};
}

int numeroMallas(int conductores) { return conductores == 2 ? 1 : 2; }

// The currents of a loop add up to zero. In a three-conductor loop the middle one carries the
// return of the first mesh and the supply of the second: i1 = 100 and i2 = 40 give 100, -60, -40.
// Unused places are 0.
std::array<Complejo, 4> corrientesConductores(int conductores, Complejo i1, Complejo i2)
{
    switch (conductores) {
    case 3: return {i1, -i1 + i2, -i2, 0};
    case 4: return {i1, -i1, i2, -i2};
    default: return {i1, -i1, 0, 0};
    }
}

// The limit itself is accepted, in either sign. NaN passes, since its comparison is false, so
// callers test for finite values first.
std::optional<std::string> defectoIntensidad(double i)
{
    if (std::abs(i) > maxIntensidad)
        return "the current " + fueraDe(i, maxIntensidad) + " A is beyond the " + exacto(maxIntensidad) +
               " A the field model takes";
    return std::nullopt;
}

// `que` opens the message, so it names the value as the user knows it. As with the current, NaN
// must be ruled out beforehand.
std::optional<std::string> defectoCoordenadaLinea(double v, const char* que)
{
    if (std::abs(v) > maxCoordenadaLinea)
        return std::string(que) + " (" + fueraDe(v, maxCoordenadaLinea) + " m) lies beyond the " +
               exacto(maxCoordenadaLinea) + " m from the origin that the field model covers";
    return std::nullopt;
}

std::optional<std::string> defectoLongitud(double v, const char* que)
{
    if (std::abs(v) > maxLongitud)
        return std::string(que) + " (" + fueraDe(v, maxLongitud) + " m) is beyond the " + exacto(maxLongitud) +
               " m the field model takes";
    return std::nullopt;
}

// This one tests for finite values itself, so it can be called on a raw number.
std::optional<std::string> defectoFrecuencia(double f)
{
    if (!std::isfinite(f) || f <= 0) return "the frequency must be above 0 Hz, not " + pasado(f, 0);
    if (f > maxFrecuencia)
        return "the frequency " + pasado(f, maxFrecuencia) + " Hz is beyond the " + exacto(maxFrecuencia) +
               " Hz the field model takes";
    return std::nullopt;
}

namespace {

// Points first, first + step, ... up to last inclusive, within a billionth of a step; as a
// double, since a range can give more points than any integer holds.
double puntos(const Datos& d) { return std::floor((d.ultimo - d.primero) / d.paso + 1e-9) + 1; }

} // namespace

// The position only has to be finite. A wire beyond the reach is not refused but dropped later, by
// alAlcance.
std::optional<std::string> defectoFase(const Fase& f)
{
    if (!finito(f.p) || !std::isfinite(f.intensidad) || !std::isfinite(f.fase))
        return std::string("a value is not finite");
    return defectoIntensidad(f.intensidad);
}

std::optional<std::string> defectoGeometria(const Geometria& g)
{
    // Comes first because the loops below index c with this count, and c holds four points.
    if (g.conductores < 2 || g.conductores > 4)
        return "a loop has 2, 3 or 4 conductors, not " + std::to_string(g.conductores);
    for (int k = 0; k < g.conductores; ++k)
        if (!finito(g.c[k])) return "conductor " + std::to_string(k + 1) + " has no finite position";
    // Tests each pair once. If the distance of two far points overflows to infinity, it is not
    // below the minimum and the pair passes.
    for (int k = 0; k < g.conductores; ++k)
        for (int l = k + 1; l < g.conductores; ++l)
            if (distancia(g.c[k], g.c[l]) < separacionMinima)
                return "conductors " + std::to_string(k + 1) + " and " + std::to_string(l + 1) +
                       " are at the same point";
    return std::nullopt;
}

std::optional<std::string> defectoPasivo(const LazoPasivo& l)
{
    if (auto d = defectoGeometria(l.g)) return d;
    // Zero resistance is allowed, but rgm must be above 0 because its logarithm is taken.
    if (!std::isfinite(l.resistencia) || l.resistencia < 0)
        return "the resistance R' must be 0 or more, not " + pasado(l.resistencia, 0);
    if (!std::isfinite(l.rgm) || l.rgm <= 0) return "the rgm must be above 0, not " + pasado(l.rgm, 0);
    for (int k = 0; k < 3; ++k) {
        const double c = l.compensacion[k];
        if (!std::isfinite(c)) return "compensation " + std::to_string(k + 1) + " is not finite";
        // The compensations that reactanciasCompensacion reads: the first for two conductors, all
        // three for three, the first and third for four. The range is asked only of these, while
        // an unused one must still be finite.
        const bool usada = l.g.conductores == 3 || k == 0 || (k == 2 && l.g.conductores == 4);
        if (l.porFactor && usada && (c < 0 || c > 1))
            return "compensation factor " + std::to_string(k + 1) + " must lie between 0 and 1, not " +
                   pasado(c, c < 0 ? 0 : 1);
    }
    return std::nullopt;
}

// The second current is checked even in a two-conductor loop, where corrientesConductores ignores
// it.
std::optional<std::string> defectoActivo(const LazoActivo& l)
{
    if (auto d = defectoGeometria(l.g)) return d;
    for (double v : {l.intensidad1, l.fase1, l.intensidad2, l.fase2})
        if (!std::isfinite(v)) return std::string("a current or phase angle is not finite");
    if (auto d = defectoIntensidad(l.intensidad1)) return d;
    return defectoIntensidad(l.intensidad2);
}

std::optional<std::string> defectoDatos(const Datos& d)
{
    if (auto f = defectoFrecuencia(d.frecuencia)) return f;
    if (!std::isfinite(d.altura)) return std::string("the height is not finite");
    if (!std::isfinite(d.primero) || !std::isfinite(d.ultimo))
        return std::string("the X range is not finite");
    // Must be settled before puntos is called, which divides by the step.
    if (!std::isfinite(d.paso) || d.paso <= 0) return "the X step must be above 0, not " + pasado(d.paso, 0);
    if (d.ultimo < d.primero)
        return "the last X (" + exacto(d.ultimo) + ") is below the first X (" + exacto(d.primero) + ")";
    if (auto f = defectoCoordenadaLinea(d.altura, "the height")) return f;
    if (auto f = defectoCoordenadaLinea(d.primero, "the first X")) return f;
    if (auto f = defectoCoordenadaLinea(d.ultimo, "the last X")) return f;
    // Written as a negated <= so that a NaN count is refused too. From -50 to 150 in steps of 0.5
    // there are 401 points; a minute step gives a huge or infinite count, which a double still
    // holds.
    if (!(puntos(d) <= static_cast<double>(maxPuntos)))
        return "the X range and step give more than " + std::to_string(maxPuntos) + " points";
    return std::nullopt;
}

// The check must come before the cast: turning a double too large for the integer type into one is
// undefined.
std::size_t numeroPuntos(const Datos& d)
{
    if (auto f = defectoDatos(d)) throw ErrorEntrada(*f);
    return static_cast<std::size_t>(puntos(d));
}

// Throws on the first fault found, numbering elements from 1. The counts are tested first, so an
// oversized list is refused without going through it.
void compruebaEntrada(const Entrada& e)
{
    if (e.fases.size() > maxFases)
        throw ErrorEntrada("more than " + std::to_string(maxFases) + " phases");
    if (e.pasivos.size() > maxPasivos)
        throw ErrorEntrada("more than " + std::to_string(maxPasivos) + " passive loops");
    if (e.activos.size() > maxActivos)
        throw ErrorEntrada("more than " + std::to_string(maxActivos) + " active loops");
    for (std::size_t n = 0; n < e.fases.size(); ++n)
        if (auto d = defectoFase(e.fases[n]))
            throw ErrorEntrada("phase " + std::to_string(n + 1) + ": " + *d);
    for (std::size_t n = 0; n < e.pasivos.size(); ++n)
        if (auto d = defectoPasivo(e.pasivos[n]))
            throw ErrorEntrada("passive loop " + std::to_string(n + 1) + ": " + *d);
    for (std::size_t n = 0; n < e.activos.size(); ++n)
        if (auto d = defectoActivo(e.activos[n]))
            throw ErrorEntrada("active loop " + std::to_string(n + 1) + ": " + *d);
    if (auto d = defectoDatos(e.datos)) throw ErrorEntrada(*d);
}

// Tests results, not input: values that are each finite can still overflow once combined.
std::optional<std::string> defectoPerfil(std::span<const PuntoPerfil> perfil)
{
    for (const PuntoPerfil& p : perfil) {
        const std::pair<double, const char*> valores[] = {
            {p.x, "X"}, {p.bLinea, "B of the line"}, {p.bLazos, "B of the loops"},
            {p.bTotal, "B total"}, {p.fa, "FA"}};
        for (const auto& [v, que] : valores)
            if (!std::isfinite(v))
                return std::string(que) + " at X = " + exacto(p.x) +
                       " m is not a finite number: the input is beyond what the field model can compute";
    }
    return std::nullopt;
}

// Gives the reactance that induce subtracts from each conductor, 0 where there is no element.
// Needs rgm above 0 and distinct conductors, as defectoPasivo makes sure.
std::array<double, 4> reactanciasCompensacion(const LazoPasivo& l, double omega)
{
    std::array<double, 4> xc{};
    const auto& c = l.g.c;
    const auto& v = l.compensacion;
    // A mesh element sits on the mesh's first conductor, which carries that mesh alone.
    if (!l.porFactor) {
        // Without factors the values are reactances already, so neither omega nor the geometry
        // enters; 0.5 becomes 0.0005.
        xc[0] = v[0] / 1000;
        if (l.g.conductores == 3) {
            xc[1] = v[1] / 1000;
            xc[2] = v[2] / 1000;
        } else if (l.g.conductores == 4) {
            xc[2] = v[2] / 1000;
        }
        return xc;
    }
    // From ln d: d itself, or d12 * d23, may overflow for far-apart conductors.
    auto propia = [&](double lnD) { return omega * mu0Sobre2pi * (lnD - std::log(l.rgm)); };
    if (l.g.conductores == 3) {
        const double ln12 = lnDistancia(c[0], c[1]), ln23 = lnDistancia(c[1], c[2]);
        xc[0] = v[0] * propia(ln12);
        // The mean of the logarithms is that of the geometric mean distance: with 2 and 8 the
        // middle conductor uses 4.
        xc[1] = v[1] * propia((ln12 + ln23) / 2);
        xc[2] = v[2] * propia(ln23);
    } else {
        // Twice, because the single element makes up for both conductors of the mesh. A factor of
        // 1 cancels the mesh's own reactance whole and leaves 2R; if R is 0 as well, a lone loop
        // has nothing left and resuelve reports it as singular.
        xc[0] = v[0] * 2 * propia(lnDistancia(c[0], c[1]));
        if (l.g.conductores == 4) xc[2] = v[2] * 2 * propia(lnDistancia(c[2], c[3]));
    }
    return xc;
}

// Gaussian elimination with row pivoting, on a matrix stored row by row. Both arguments are taken
// by value because they are overwritten. `escala` can only raise the scale for the singularity
// test, which is at least the largest entry of the matrix. An empty system gives an empty result.
std::vector<Complejo> resuelve(std::vector<Complejo> a, std::vector<Complejo> b, double escala)
{
    const std::size_t n = b.size();
    if (a.size() != n * n) throw std::invalid_argument("resuelve: matrix and vector sizes differ");
    for (const Complejo& v : a) escala = std::max(escala, std::abs(v));
    const double umbral = 1e-12 * escala;
    const ErrorEntrada singular(
        "the passive loops' equations are singular: check their resistance, rgm and compensation");
    for (std::size_t col = 0; col < n; ++col) {
        std::size_t piv = col;
        for (std::size_t r = col + 1; r < n; ++r)
            if (std::abs(a[r * n + col]) > std::abs(a[piv * n + col])) piv = r;
        // The negated comparison also stops a NaN pivot, and a matrix of zeros, where 0 > 0 is
        // false.
        if (!(std::abs(a[piv * n + col]) > umbral)) throw singular;
        if (piv != col) {
            std::swap_ranges(a.begin() + col * n, a.begin() + (col + 1) * n, a.begin() + piv * n);
            // The right-hand side must move with its row, or the equations would be mixed.
            std::swap(b[col], b[piv]);
        }
        const Complejo p = a[col * n + col];
        for (std::size_t r = col + 1; r < n; ++r) {
            const Complejo f = a[r * n + col] / p;
            if (f == Complejo(0)) continue;
            for (std::size_t c = col; c < n; ++c) a[r * n + c] -= f * a[col * n + c];
            b[r] -= f * b[col];
        }
    }
    std::vector<Complejo> x(n);
    // Solves from the last unknown up, each from those already found. The decrement inside the
    // test lets an unsigned index reach 0 and stop.
    for (std::size_t i = n; i-- > 0;) {
        Complejo s = b[i];
        for (std::size_t c = i + 1; c < n; ++c) s -= a[i * n + c] * x[c];
        x[i] = s / a[i * n + i];
        // A pivot above the threshold can still lead to an overflow, which is reported as the same
        // error.
        if (!std::isfinite(x[i].real()) || !std::isfinite(x[i].imag())) throw singular;
    }
    return x;
}

std::vector<std::array<Complejo, 2>> corrientesInducidas(const Entrada& e)
{
    compruebaEntrada(e);
    return induce(e);
}

// Wires out of reach are dropped only here, after the currents are solved, so a far conductor
// still counts in the induction. The line's wires stay apart from those of the loops so that its
// sums can be saved and used again.
Fuentes fuentes(const Entrada& e)
{
    compruebaEntrada(e);
    Fuentes f;
    auto anade = [](std::vector<Hilo>& v, const Hilo& h) {
        if (alAlcance(h.p)) v.push_back(h);
    };
    for (const Fase& fa : e.fases) anade(f.linea, {fa.p, fasor(fa.intensidad, fa.fase)});
    for (const Hilo& h : hilosActivos(e)) anade(f.lazos, h);
    const auto j = induce(e);
    for (std::size_t n = 0; n < e.pasivos.size(); ++n) {
        const Geometria& g = e.pasivos[n].g;
        const auto i = corrientesConductores(g.conductores, j[n][0], j[n][1]);
        for (int k = 0; k < g.conductores; ++k) anade(f.lazos, {g.c[k], i[k]});
    }
    return f;
}

// A square about the origin, edges included. NaN coordinates are out of reach.
bool alAlcance(Punto p) { return std::abs(p.x) <= alcance && std::abs(p.y) <= alcance; }

VectorB campoEn(std::span<const Hilo> hilos, Punto p)
{
    VectorB b;
    for (const Hilo& h : hilos) {
        // Tested again because corrientesSugeridas passes its wires without filtering them.
        if (!alAlcance(h.p)) continue;
        double fx, fy;
        factor(h.p, p, fx, fy);
        b.x += microteslaPorAmperio * fx * h.i;
        b.y += microteslaPorAmperio * fy * h.i;
    }
    return b;
}

// Joins the two complex components whatever their phases: |b.x| = 3 and |b.y| = 4 give 5.
double modulo(const VectorB& b) { return std::sqrt(std::norm(b.x) + std::norm(b.y)); }

namespace {

// The X of every point computed here, as before the kernel had vectors, so they stay the same
// to the last bit; `calcula` runs the kernel on a stretch of them.
template <typename Calcula>
void perfilCon(const Fuentes& f, const Datos& d, std::size_t desde, std::span<PuntoPerfil> salida, Calcula calcula,
               const double* lineaDada = nullptr, double* lineaGuardada = nullptr)
{
    const std::size_t n = numeroPuntos(d);
    // desde > n is tested first, since n - desde would otherwise wrap round to a huge number and
    // let the output through.
    if (desde > n || salida.size() > n - desde)
        throw std::invalid_argument("perfil: the output reaches past the last point");
    // Kept from call to call: the optimiser computes many short profiles.
    thread_local std::vector<nucleo::HiloAltura> linea, lazos;
    nucleo::Tarea t;
    // When the line's sums are given, its wires are not prepared and t.linea keeps its default.
    if (!lineaDada) t.linea = nucleo::prepara(f.linea, d.altura, linea);
    t.lazos = nucleo::prepara(f.lazos, d.altura, lazos);
    // The points go in blocks of this size so that px fits on the stack: 1200 points run as 512,
    // 512 and 176.
    constexpr std::size_t tramo = 512;
    alignas(64) double px[tramo];
    for (std::size_t i0 = 0; i0 < salida.size(); i0 += tramo) {
        t.n = std::min(tramo, salida.size() - i0);
        // Worked out from the point's index and not by adding steps, so a point has the same X
        // whichever stretch it is computed in. With primero -50, paso 0.5 and index 103, X = 1.5.
        for (std::size_t j = 0; j < t.n; ++j) px[j] = d.primero + static_cast<double>(desde + i0 + j) * d.paso;
        t.x = px;
        t.salida = salida.data() + i0;
        // There are four sums per point, so the second block starts at double 2048.
        t.lineaDada = lineaDada ? lineaDada + 4 * i0 : nullptr;
        t.lineaGuardada = lineaGuardada ? lineaGuardada + 4 * i0 : nullptr;
        calcula(t);
    }
}

void exigeTodos(const Datos& d, std::span<PuntoPerfil> salida)
{
    if (salida.size() != numeroPuntos(d)) throw std::invalid_argument("perfil: output size differs from the points");
}

} // namespace

// Fills the whole profile, so the output must have exactly numeroPuntos places. The overload below
// takes any stretch that stays within the points.
void perfil(const Fuentes& f, const Datos& d, std::span<PuntoPerfil> salida)
{
    exigeTodos(d, salida);
    perfil(f, d, 0, salida);
}

void perfil(const Fuentes& f, const Datos& d, std::size_t desde, std::span<PuntoPerfil> salida)
{
    perfilCon(f, d, desde, salida, [](const nucleo::Tarea& t) { nucleo::calcula(t); });
}

// Computes a stretch and also keeps the line's part, four doubles per point, for later calls of
// perfilConLinea.
void perfilGuardandoLinea(const Fuentes& f, const Datos& d, std::size_t desde, std::span<double> linea,
                          std::span<PuntoPerfil> salida)
{
    if (linea.size() != 4 * salida.size()) throw std::invalid_argument("perfil: the line's sums differ from the points");
    perfilCon(f, d, desde, salida, [](const nucleo::Tarea& t) { nucleo::calcula(t); }, nullptr, linea.data());
}

// Takes the line's part from `linea` and ignores f.linea, so only the loops are added up. The sums
// must come from the same line, the same data and the same first point; only their number is
// checked here.
void perfilConLinea(const Fuentes& f, const Datos& d, std::size_t desde, std::span<const double> linea,
                    std::span<PuntoPerfil> salida)
{
    if (linea.size() != 4 * salida.size()) throw std::invalid_argument("perfil: the line's sums differ from the points");
    perfilCon(f, d, desde, salida, [](const nucleo::Tarea& t) { nucleo::calcula(t); }, linea.data());
}

// Runs the profile on the kernel variant asked for, where the other entry points leave the choice
// to the kernel.
void nucleo::perfil(Variante v, const Fuentes& f, const Datos& d, std::span<PuntoPerfil> salida)
{
    exigeTodos(d, salida);
    perfilCon(f, d, 0, salida, [v](const Tarea& t) { calcula(v, t); });
}

std::vector<PuntoPerfil> perfil(const Entrada& e)
{
    const Fuentes f = fuentes(e);
    std::vector<PuntoPerfil> salida(numeroPuntos(e.datos));
    perfil(f, e.datos, salida);
    return salida;
}

// Finds the mesh currents that bring the field at p closest to zero. The field is linear in them,
// so it takes the line's field and that of a unit current in each mesh, and solves for the
// currents that oppose the first. Other loops do not enter.
Sugerencia corrientesSugeridas(std::span<const Fase> fases, Punto p, const Geometria& g)
{
    if (auto d = defectoGeometria(g)) throw ErrorEntrada("the loop: " + *d);
    if (!finito(p)) throw ErrorEntrada("the point has no finite position");
    if (auto d = defectoCoordenadaLinea(std::max(std::abs(p.x), std::abs(p.y)), "the point"))
        throw ErrorEntrada(*d);
    std::vector<Hilo> linea;
    for (std::size_t n = 0; n < fases.size(); ++n) {
        const Fase& f = fases[n];
        if (auto d = defectoFase(f)) throw ErrorEntrada("phase " + std::to_string(n + 1) + ": " + *d);
        linea.push_back({f.p, fasor(f.intensidad, f.fase)});
    }
    const VectorB b0 = campoEn(linea, p);

    // Field at p of a unit current in each mesh; real, since the current is.
    auto unidad = [&](int malla) {
        const auto i = corrientesConductores(g.conductores, malla == 0 ? 1.0 : 0.0, malla == 1 ? 1.0 : 0.0);
        std::vector<Hilo> h;
        for (int k = 0; k < g.conductores; ++k) h.push_back({g.c[k], i[k]});
        const VectorB b = campoEn(h, p);
        return std::array<double, 2>{b.x.real(), b.y.real()};
    };
    const ErrorEntrada sinEfecto("the loop has no field at the point, so no current of it can lower the field there");

    Sugerencia s;
    const auto g1 = unidad(0);
    if (g.conductores == 2) {
        // One real direction can cancel only the part of the field along it. With g1 = (0, 2) and
        // b0 = (1, 6) the current is -3, which removes the 6 and leaves the 1.
        const double gg = g1[0] * g1[0] + g1[1] * g1[1];
        if (!(gg > 0)) throw sinEfecto;
        s.corrientes = 1;
        s.i[0] = -(g1[0] * b0.x + g1[1] * b0.y) / gg;
        return s;
    }
    const auto g2 = unidad(1);
    s.corrientes = 2;
    // G = [g1 g2] is real; G I = -B0 cancels the field where G is regular.
    const double det = g1[0] * g2[1] - g2[0] * g1[1];
    const double norma2 = g1[0] * g1[0] + g1[1] * g1[1] + g2[0] * g2[0] + g2[1] * g2[1];
    if (!(norma2 > 0)) throw sinEfecto;
    // The determinant is compared with the squared size of the matrix, so the test does not depend
    // on how weak the loop's field is.
    if (std::abs(det) > 1e-10 * norma2) {
        // Cramer's rule. With g1 = (1, 0), g2 = (0, 2) and b0 = (3, 4) the determinant is 2 and
        // the currents are -3 and -2, which cancel both components.
        s.i[0] = -(g2[1] * b0.x - g2[0] * b0.y) / det;
        s.i[1] = -(-g1[1] * b0.x + g1[0] * b0.y) / det;
    } else {
        // Both meshes act along one direction: the least-squares currents of least size,
        // I = -G+ B0 with G+ = G^T / |G|^2 for a matrix of rank one.
        s.i[0] = -(g1[0] * b0.x + g1[1] * b0.y) / norma2;
        s.i[1] = -(g2[0] * b0.x + g2[1] * b0.y) / norma2;
    }
    return s;
}

// Checks the result of corrientesSugeridas, which does not limit it. The finite test runs over the
// currents first because NaN would pass the comparison with the limit.
std::optional<std::string> defectoSugerencia(const Sugerencia& s)
{
    for (int k = 0; k < s.corrientes; ++k)
        if (!std::isfinite(s.i[k].real()) || !std::isfinite(s.i[k].imag()))
            return "the suggested current I" + std::to_string(k + 1) +
                   " is not a finite number: the loop's field at the point is too weak to cancel the line's";
    // The user copies it into the loop, which the field engine would then refuse.
    for (int k = 0; k < s.corrientes; ++k)
        if (std::abs(s.i[k]) > maxIntensidad)
            return "the suggested current I" + std::to_string(k + 1) + " (" + pasado(std::abs(s.i[k]), maxIntensidad) +
                   " A) is beyond the " + exacto(maxIntensidad) +
                   " A the field model takes: the loop is too far from the point, or too narrow, to cancel the line's field there";
    return std::nullopt;
}

} // namespace zk::campo
