#pragma once
// Magnetic field of a power line and its mitigation loops: two-dimensional, quasi-static,
// free space, every conductor an infinite straight wire parallel to the line. Earth return
// is neglected: at power frequency its equivalent depth is about a kilometre.
#include <array>
#include <complex>
#include <cstddef>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <vector>

namespace zk::campo {

using Complejo = std::complex<double>;

// An input the engine cannot compute with; what() is the one-line reason the user reads.
class ErrorEntrada : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

inline constexpr double pi = 3.14159265358979323846;
inline constexpr double mu0Sobre2pi = 2e-7;          // H/m
// uT per ampere at one metre: mu0 / (2 pi) in T·m/A, times 1e6.
inline constexpr double microteslaPorAmperio = mu0Sobre2pi * 1e6;
inline constexpr double distanciaMinima = 1e-3;      // m; closer distances count as this
// Conductors of a loop closer than this are one point. A millionth under the floor: a gap typed
// as 1 mm arrives as two decimals read into doubles, off by at most 1.2e-10 m within the
// system's 1,000,000 m; 0.999 mm stays refused.
inline constexpr double separacionMinima = distanciaMinima * (1 - 1e-6);
// The counts: far beyond any real corridor, and small enough that the slowest input accepted
// (every count at its bound, four-conductor loops, every wire at the calculation height)
// runs well within the quarter of the minute the system waits (bench/bench_limites.cpp).
inline constexpr std::size_t maxPuntos = 1'000'000;
inline constexpr std::size_t maxFases = 1000;
inline constexpr std::size_t maxActivos = 200;
// The passive system is dense: 100 loops are at most 200 meshes.
inline constexpr std::size_t maxPasivos = 100;
// Values beyond what the model carries: no conductor carries a megaampere, the quasi-static
// model needs wavelengths far longer than the corridor, and the calculation line of a
// corridor lies well within 1000 km of its origin.
inline constexpr double maxIntensidad = 1e6;       // A rms
inline constexpr double maxFrecuencia = 1e6;       // Hz
inline constexpr double maxCoordenadaLinea = 1e6;  // m: calculation line and suggested-current point
// Lengths (diameters, widths), as the system's boxes hold them.
inline constexpr double maxLongitud = 1e6;         // m
// A wire beyond this (in x or y) adds less than 1e-94 uT anywhere within maxCoordenadaLinea:
// it is left out of the field sums, whose squares it would overflow, but still couples with
// the passive loops.
inline constexpr double alcance = 1e100;           // m

struct Punto {
    double x = 0;
    double y = 0;
};

struct Fase {
    Punto p;
    double intensidad = 0;   // A rms
    double fase = 0;         // degrees
};

// Conductors of a loop, c[0 .. conductores-1]; meshes (c1, c2); (c1, c2) and (c2, c3) for 3;
// (c1, c2) and (c3, c4) for 4.
struct Geometria {
    int conductores = 2;
    std::array<Punto, 4> c{};
};

struct LazoPasivo {
    Geometria g;
    double resistencia = 0;               // ohm per metre of conductor
    double rgm = 0;                       // m
    std::array<double, 3> compensacion{}; // ohm per km of loop, or factors 0..1
    bool porFactor = false;
};

struct LazoActivo {
    Geometria g;
    double intensidad1 = 0, fase1 = 0;    // A rms, degrees
    double intensidad2 = 0, fase2 = 0;    // 3 and 4 conductors only
};

struct Datos {
    double frecuencia = 50;  // Hz
    double altura = 1;       // m, height of the calculation line
    double primero = 0;      // first X, m
    double ultimo = 0;       // last X, m
    double paso = 1;         // X step, m
};

struct Entrada {
    std::vector<Fase> fases;
    std::vector<LazoPasivo> pasivos;
    std::vector<LazoActivo> activos;
    Datos datos;
};

// A wire carrying a current phasor (A rms).
struct Hilo {
    Punto p;
    Complejo i;
};

// Flux density phasors, microtesla rms.
struct VectorB {
    Complejo x;
    Complejo y;
};

struct PuntoPerfil {
    double x = 0;
    double bLinea = 0;   // phases alone, uT
    double bLazos = 0;   // every loop current alone (active and induced), uT
    double bTotal = 0;   // everything, uT
    double fa = 1;       // bTotal / bLinea, 1 where bLinea is 0
};

// The field sources once the passive loops are solved.
struct Fuentes {
    std::vector<Hilo> linea;
    std::vector<Hilo> lazos;
};

Complejo fasor(double modulo, double grados);
int numeroMallas(int conductores);
// Conductor currents of a loop from its mesh currents, the one convention of every engine:
// 2: +I1, -I1; 3: +I1, -I1 + I2, -I2; 4: +I1, -I1, +I2, -I2.
std::array<Complejo, 4> corrientesConductores(int conductores, Complejo i1, Complejo i2);

// Why a record cannot be computed, or nothing.
std::optional<std::string> defectoFase(const Fase& f);
std::optional<std::string> defectoGeometria(const Geometria& g);
std::optional<std::string> defectoPasivo(const LazoPasivo& lazo);
std::optional<std::string> defectoActivo(const LazoActivo& lazo);
std::optional<std::string> defectoDatos(const Datos& d);
// The bounds on their own, for inputs that give the values in other ways (the optimiser):
// a current, the frequency, a coordinate of the calculation line or of a forbidden area, and
// a length (`que` names them).
std::optional<std::string> defectoIntensidad(double i);
std::optional<std::string> defectoFrecuencia(double f);
std::optional<std::string> defectoCoordenadaLinea(double v, const char* que);
std::optional<std::string> defectoLongitud(double v, const char* que);

// Number of points first, first + step, ... up to last inclusive; throws ErrorEntrada.
std::size_t numeroPuntos(const Datos& d);
// Every check above over a whole input, naming the offending record; throws ErrorEntrada.
void compruebaEntrada(const Entrada& e);

// The first value of a result that is not a finite number, as the reason the run fails;
// nothing when every value is finite. A result is never written with such a value.
std::optional<std::string> defectoPerfil(std::span<const PuntoPerfil> perfil);

// Series compensation reactance (ohm/m, capacitive positive) on each conductor of a loop.
std::array<double, 4> reactanciasCompensacion(const LazoPasivo& lazo, double omega);

// Solves a x = b (a row-major n x n) by Gaussian elimination with partial pivoting.
// Throws ErrorEntrada when a is singular: a pivot below 1e-12 of `escala`, the size of the
// terms a was formed from (0: its largest entry), counts as zero, since terms that should
// cancel leave rounding behind.
std::vector<Complejo> resuelve(std::vector<Complejo> a, std::vector<Complejo> b, double escala = 0);

// Induced mesh currents (I1, I2; I2 is 0 for 2 conductors) of every passive loop, all solved
// together per metre of line. Throws ErrorEntrada.
std::vector<std::array<Complejo, 2>> corrientesInducidas(const Entrada& e);

// Sources of the field: the phases, and the active and induced loop conductor currents;
// wires beyond `alcance` are left out.
Fuentes fuentes(const Entrada& e);

// A wire within `alcance` in x and y.
bool alAlcance(Punto p);

// Field at p (within maxCoordenadaLinea) of the wires within `alcance`.
VectorB campoEn(std::span<const Hilo> hilos, Punto p);
double modulo(const VectorB& b);

// The field profile along the calculation line. `salida` must hold numeroPuntos(d) points.
void perfil(const Fuentes& f, const Datos& d, std::span<PuntoPerfil> salida);
// Points desde, desde + 1, ... of that profile, as many as `salida` holds, the same to the bit.
void perfil(const Fuentes& f, const Datos& d, std::size_t desde, std::span<PuntoPerfil> salida);
std::vector<PuntoPerfil> perfil(const Entrada& e);
// The same stretch with the line's field sums kept in `linea` (Bx and By, four doubles a point),
// or given from there instead of computed from f.linea (whose wires are then not read), so
// that profiles that differ only in their loops compute only the loops' wires, the same to the
// bit. `linea` holds 4 values for every point of `salida`.
void perfilGuardandoLinea(const Fuentes& f, const Datos& d, std::size_t desde, std::span<double> linea,
                          std::span<PuntoPerfil> salida);
void perfilConLinea(const Fuentes& f, const Datos& d, std::size_t desde, std::span<const double> linea,
                    std::span<PuntoPerfil> salida);

// Mesh currents of an active loop that minimise |B| at p with the line alone: one current for
// 2 conductors, two for 3 and 4. Throws ErrorEntrada when the loop has no field at p.
struct Sugerencia {
    int corrientes = 1;
    std::array<Complejo, 2> i{};
};
Sugerencia corrientesSugeridas(std::span<const Fase> fases, Punto p, const Geometria& g);
std::optional<std::string> defectoSugerencia(const Sugerencia& s);

} // namespace zk::campo
