#include "optimo/busqueda.h"

#include "campo/escritura.h"
#include "optimo/maximo.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <numeric>
#include <optional>

namespace zk::optimo {

namespace {

using campo::ErrorEntrada;
constexpr double infinito = std::numeric_limits<double>::infinity();

// Wire-point products of one evaluation beyond which the search would not end in reasonable
// time (a few thousand evaluations are needed).
constexpr double costeMaximo = 4e6;
// Wire-point products that the whole search may spend: a few seconds.
constexpr double presupuestoTotal = 6e8;
constexpr std::size_t evaluacionesMinimas = 1500;
constexpr std::size_t evaluacionesMaximas = 40000;

double redondea(double v, double paso) { return std::round(v / paso) * paso; }

// Every field, the loop's induced currents with it, is linear in the phase currents, so a common
// scale of them changes which design is best in nothing. The search is made with the largest
// current brought to between 512 and 1024 A by a power of 2, which moves no bit of a field
// unless it is tiny or huge, and its fields are scaled back: a design is then judged, and its
// stretches left out, the same whatever the currents' size, and fields of 1e-150 uT and below,
// which the sums flush and the bounds' absolute room cannot tell apart, never arise.
int escalaCorrientes(const std::vector<campo::Fase>& fases)
{
    double mayor = 0;
    for (const campo::Fase& f : fases) mayor = std::max(mayor, std::abs(f.intensidad));
    return mayor > 0 ? 9 - std::ilogb(mayor) : 0;
}

double distancia(Punto a, Punto b) { return std::hypot(a.x - b.x, a.y - b.y); }

// Compensations of each kind: C1 for 2 conductors, C1..C3 for 3, C1 and C3 for 4.
std::vector<int> compensaciones(int n)
{
    if (n == 2) return {0};
    if (n == 3) return {0, 1, 2};
    return {0, 2};
}

// splitmix64: a fixed, portable sequence, so the same input always gives the same answer.
class Azar {
public:
    explicit Azar(std::uint64_t semilla) : s_(semilla) {}
    double uniforme(double a, double b)
    {
        std::uint64_t z = (s_ += 0x9E3779B97F4A7C15ull);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        z ^= z >> 31;
        return a + (b - a) * (double(z >> 11) * 0x1.0p-53);
    }

private:
    std::uint64_t s_;
};

// Where the loop conductors may go.
struct Caja {
    double xMin, xMax, yMin, yMax;
};

// One design as the search moves it: the conductors' coordinates, then the compensation
// factors, and its largest field.
struct Diseno {
    std::vector<double> v;
    double f = infinito;
};

class Buscador {
public:
    explicit Buscador(const Problema& p)
        : p_(p), zonas_(p), d_(corredor(p)), comps_(compensaciones(p.conductores)), escala_(escalaCorrientes(p.fases))
    {
        e_.fases = p.fases;
        for (campo::Fase& f : e_.fases) f.intensidad = std::ldexp(f.intensidad, escala_);
        e_.datos = d_;
        e_.pasivos.resize(1);
        const std::size_t puntos = campo::numeroPuntos(d_);
        caja_ = {d_.primero, d_.ultimo, holgura, p.alturaMaxima};
        for (double r : p.restricciones) caja_.yMin = std::max(caja_.yMin, r + holgura);
        if (caja_.yMin > caja_.yMax)
            throw ErrorEntrada("no place for the loop: the tallest tower (" + campo::fijo(p.alturaMaxima, 2) +
                               " m) is below the lowest height allowed (" + campo::fijo(caja_.yMin, 2) + " m)");
        const double coste = double(puntos) * double(p.fases.size() + 4);
        if (coste > costeMaximo)
            throw ErrorEntrada("the problem is too large for the optimiser (" + std::to_string(puntos) +
                               " points and " + std::to_string(p.fases.size()) + " phases)");
        maximo_.emplace(d_, campo::fuentes(campo::Entrada{e_.fases, {}, {}, d_}).linea);
        presupuesto_ = std::clamp<std::size_t>(std::size_t(presupuestoTotal / coste), evaluacionesMinimas,
                                               evaluacionesMaximas);
        // The conductor with the least resistance carries the largest induced current: the
        // geometry is sought with it, every candidate is tried afterwards.
        for (std::size_t k = 1; k < p.candidatos.size(); ++k) {
            const Candidato& a = p.candidatos[k];
            const Candidato& b = p.candidatos[referencia_];
            if (a.resistenciaPorMetro < b.resistenciaPorMetro ||
                (a.resistenciaPorMetro == b.resistenciaPorMetro && a.radio > b.radio))
                referencia_ = k;
        }
    }

    Solucion busca()
    {
        std::vector<Diseno> inicios = muestras(presupuesto_ * 3 / 10, referencia_);
        if (inicios.empty()) throw ErrorEntrada("no place for the loop keeps every forbidden area, restriction and tower height");
        std::sort(inicios.begin(), inicios.end(), [](const Diseno& a, const Diseno& b) { return a.f < b.f; });
        // The more the problem allows, the more starts are refined.
        const std::vector<Diseno> elegidos = distintos(inicios, std::clamp<std::size_t>(presupuesto_ / 2500, 6, 16));

        std::vector<Diseno> refinados;
        const std::size_t porInicio = presupuesto_ / 2 / elegidos.size();
        for (const Diseno& s : elegidos) refinados.push_back(refina(s, referencia_, 4.0, porInicio));
        std::sort(refinados.begin(), refinados.end(), [](const Diseno& a, const Diseno& b) { return a.f < b.f; });

        // Every candidate conductor on the best designs, then the best pairs refined once more.
        struct Par {
            Diseno s;
            std::size_t k;
        };
        std::vector<Par> pares;
        // Within a tenth of the budget however many candidates there are.
        const std::size_t disenos =
            std::clamp<std::size_t>(presupuesto_ / 10 / p_.candidatos.size(), 1, std::min<std::size_t>(3, refinados.size()));
        for (std::size_t i = 0; i < disenos; ++i)
            for (std::size_t k = 0; k < p_.candidatos.size(); ++k) {
                Diseno s = refinados[i];
                s.f = evalua(s.v, k);
                pares.push_back({s, k});
            }
        std::stable_sort(pares.begin(), pares.end(), [](const Par& a, const Par& b) { return a.s.f < b.s.f; });
        Par mejor = pares.front();
        const std::size_t resto = usadas_ < presupuesto_ ? presupuesto_ - usadas_ : presupuesto_ / 10;
        for (std::size_t i = 0; i < std::min<std::size_t>(2, pares.size()); ++i) {
            Par r{refina(pares[i].s, pares[i].k, 0.5, resto / 2), pares[i].k};
            if (r.s.f < mejor.s.f) mejor = r;
        }

        if (!std::isfinite(mejor.s.f)) throw ErrorEntrada("no candidate conductor gives a loop that can be solved");
        return respuesta(mejor.s.v, mejor.k, mejor.s.f);
    }

    Solucion respuesta(const std::vector<double>& v, std::size_t k, double campo) const
    {
        Solucion s = solucion(v, k);
        s.campoMaximo = std::ldexp(campo, -escala_);
        s.campoLinea = std::ldexp(campoLinea(), -escala_);
        s.evaluaciones = usadas_;
        s.puntos = puntos_;
        return s;
    }

    double evalua(const std::vector<double>& v, std::size_t k)
    {
        ++usadas_;
        const Solucion s = solucion(v, k);
        if (!zonas_.admite(s)) return infinito;
        return maximo(s);
    }

    double maximo(const Solucion& s)
    {
        campo::LazoPasivo& l = e_.pasivos[0];
        l.g.conductores = s.conductores;
        l.g.c = s.c;
        l.resistencia = p_.candidatos[s.candidato].resistenciaPorMetro;
        l.rgm = p_.candidatos[s.candidato].radio;
        l.compensacion = s.factores;
        l.porFactor = true;
        double m;
        try {
            m = maximo_->maximo(campo::fuentes(e_).lazos);
        } catch (const ErrorEntrada&) {
            return infinito;
        }
        puntos_ += maximo_->puntosCalculados();
        return std::isfinite(m) ? m : infinito;
    }

    double campoLinea() const { return maximo_->maximoLinea(); }

    Solucion solucion(const std::vector<double>& v, std::size_t k) const
    {
        Solucion s;
        s.conductores = p_.conductores;
        for (int i = 0; i < s.conductores; ++i) s.c[i] = {redondea(v[2 * i], 0.01), redondea(v[2 * i + 1], 0.01)};
        for (std::size_t j = 0; j < comps_.size(); ++j)
            s.factores[comps_[j]] = redondea(std::clamp(v[2 * s.conductores + j], 0.0, 1.0), 0.001);
        s.candidato = k;
        return s;
    }

    // Starts: each loop conductor just below, above or beside the phases it faces, a grid of
    // flat loops, then places drawn evenly over the whole search space.
    std::vector<Diseno> muestras(std::size_t cuantas, std::size_t k)
    {
        const int n = p_.conductores;
        const std::size_t dim = 2 * n + comps_.size();
        std::vector<Diseno> r;
        auto prueba = [&](std::vector<double> v) {
            Diseno s{std::move(v)};
            s.f = evalua(s.v, k);
            if (std::isfinite(s.f)) r.push_back(std::move(s));
        };

        std::vector<campo::Punto> fases;
        for (const campo::Fase& f : p_.fases) fases.push_back(f.p);
        std::sort(fases.begin(), fases.end(), [](const Punto& a, const Punto& b) {
            return a.x < b.x || (a.x == b.x && a.y < b.y);
        });
        double radio = 0;
        for (const Circulo& c : p_.circulos) radio = std::max(radio, c.radio);
        const double aparte = radio + holgura + 0.2;
        for (double dy : {-aparte, aparte, 0.0}) {
            for (double fc : {1.0, 0.7}) {
                // The outermost phases, then evenly spread ones, keep the line inside the loop.
                std::vector<double> v(dim, fc);
                for (int i = 0; i < n; ++i) {
                    const std::size_t j = fases.size() == 1 ? 0 : std::size_t(i) * (fases.size() - 1) / std::size_t(n - 1);
                    const double ladox = dy == 0.0 ? (i < n / 2 ? -aparte : aparte) : 0.0;
                    v[2 * i] = std::clamp(fases[j].x + ladox, caja_.xMin, caja_.xMax);
                    v[2 * i + 1] = std::clamp(fases[j].y + dy, caja_.yMin, caja_.yMax);
                }
                prueba(v);
            }
        }

        double fxMin = fases.front().x, fxMax = fases.front().x;
        for (const Punto& f : fases) {
            fxMin = std::min(fxMin, f.x);
            fxMax = std::max(fxMax, f.x);
        }
        const Caja cerca{std::max(caja_.xMin, fxMin - 10), std::min(caja_.xMax, fxMax + 10), caja_.yMin, caja_.yMax};

        // A grid of flat loops: the conductors evenly spread over a width, at one height, for
        // every centre, height and width of the grid within the line's reach. Up to a third of
        // the draws.
        const double ancho = cerca.xMax - cerca.xMin, alto = cerca.yMax - cerca.yMin;
        const double pasoX = std::max(1.0, ancho / 16), pasoY = std::max(0.5, alto / 10);
        const std::size_t tercio = cuantas / 3;
        for (double y = cerca.yMin; y <= cerca.yMax + 1e-9 && r.size() < tercio; y += pasoY)
            for (double cx = cerca.xMin; cx <= cerca.xMax + 1e-9 && r.size() < tercio; cx += pasoX)
                for (double w = std::max(1.0, pasoX); w <= ancho / 2 + 1e-9 && r.size() < tercio; w += pasoX) {
                    std::vector<double> v(dim, 1.0);
                    for (int i = 0; i < n; ++i) {
                        v[2 * i] = cx - w + 2 * w * i / (n - 1);
                        v[2 * i + 1] = y;
                    }
                    if (zonas_.admite(solucion(v, k))) prueba(std::move(v));
                }

        // Then places drawn evenly over the whole space, half of them within the line's reach.
        Azar azar(0x5A1C0DE5ull + std::uint64_t(n));
        const std::size_t intentos = cuantas * 20;
        for (std::size_t t = 0; t < intentos && r.size() < cuantas; ++t) {
            const Caja& c = (t % 2) ? cerca : caja_;
            std::vector<double> v(dim);
            for (int i = 0; i < n; ++i) {
                v[2 * i] = azar.uniforme(c.xMin, c.xMax);
                v[2 * i + 1] = azar.uniforme(c.yMin, c.yMax);
            }
            for (std::size_t j = 0; j < comps_.size(); ++j) v[2 * n + j] = azar.uniforme(0.3, 1.0);
            // A draw in a forbidden place costs no evaluation.
            if (!zonas_.admite(solucion(v, k))) continue;
            prueba(std::move(v));
        }
        return r;
    }

    // The best starts, no two of them within a metre of each other in every coordinate.
    std::vector<Diseno> distintos(const std::vector<Diseno>& ordenados, std::size_t cuantos) const
    {
        const std::size_t coords = 2 * std::size_t(p_.conductores);
        std::vector<Diseno> r;
        for (const Diseno& s : ordenados) {
            const bool repetido = std::any_of(r.begin(), r.end(), [&](const Diseno& o) {
                for (std::size_t i = 0; i < coords; ++i)
                    if (std::abs(o.v[i] - s.v[i]) > 1.0) return false;
                return true;
            });
            if (!repetido) r.push_back(s);
            if (r.size() == cuantos) break;
        }
        return r;
    }

    // Pattern search: each coordinate and factor, each conductor diagonally and the whole loop
    // sideways and up and down, moved both ways by the step; a move is kept when it lowers the
    // field, and the steps halve when none does, down to a centimetre.
    Diseno refina(Diseno s, std::size_t k, double paso, std::size_t evaluaciones)
    {
        const std::size_t coords = 2 * std::size_t(p_.conductores);
        const std::vector<std::vector<double>> dirs = direcciones(s.v.size());
        double pasoCoord = paso, pasoFactor = 0.25;
        std::size_t gastadas = 0;
        while (gastadas < evaluaciones && pasoCoord >= 0.01) {
            bool mejora = false;
            for (const auto& d : dirs) {
                if (gastadas >= evaluaciones) break;
                for (double signo : {1.0, -1.0}) {
                    std::vector<double> v = s.v;
                    for (std::size_t i = 0; i < v.size(); ++i) {
                        v[i] += signo * d[i] * (i < coords ? pasoCoord : pasoFactor);
                        if (i >= coords) v[i] = std::clamp(v[i], 0.0, 1.0);
                    }
                    if (v == s.v) continue;
                    const double f = evalua(v, k);
                    ++gastadas;
                    if (f < s.f) {
                        s = {std::move(v), f};
                        mejora = true;
                        break;
                    }
                }
            }
            if (!mejora) {
                pasoCoord /= 2;
                pasoFactor /= 2;
            }
        }
        return s;
    }

    std::vector<std::vector<double>> direcciones(std::size_t dim) const
    {
        const std::size_t n = std::size_t(p_.conductores);
        std::vector<std::vector<double>> r;
        for (std::size_t i = 0; i < dim; ++i) {
            r.emplace_back(dim, 0.0);
            r.back()[i] = 1;
        }
        for (std::size_t c = 0; c < n; ++c)
            for (double dy : {1.0, -1.0}) {
                r.emplace_back(dim, 0.0);
                r.back()[2 * c] = 1;
                r.back()[2 * c + 1] = dy;
            }
        for (std::size_t eje : {0u, 1u}) {
            r.emplace_back(dim, 0.0);
            for (std::size_t c = 0; c < n; ++c) r.back()[2 * c + eje] = 1;
        }
        return r;
    }

    const Problema& p_;
    const Zonas zonas_;
    campo::Datos d_;
    std::vector<int> comps_;
    campo::Entrada e_;
    std::optional<MaximoCorredor> maximo_;  // once the problem is known to be small enough
    int escala_ = 0;                        // the phase currents searched with are these powers of 2 larger
    Caja caja_{};
    std::size_t presupuesto_ = 0;
    std::size_t puntos_ = 0;
    std::size_t usadas_ = 0;
    std::size_t referencia_ = 0;
};

} // namespace

campo::Datos corredor(const Problema& p)
{
    campo::Datos d;
    d.frecuencia = p.frecuencia;
    d.altura = 1;
    double xMin = p.fases.front().p.x, xMax = xMin;
    for (const campo::Fase& f : p.fases) {
        xMin = std::min(xMin, f.p.x);
        xMax = std::max(xMax, f.p.x);
    }
    d.primero = xMin - margenCorredor;
    d.ultimo = xMax + margenCorredor;
    d.paso = 0.5;
    return d;
}

namespace {

// The problem's areas grown by the clearance, over where a loop conductor may stand.
MapaAreas mapa(const Problema& p, const campo::Datos& d, double suelo, double techo)
{
    // No height is allowed (the search refuses the problem): nothing to map.
    if (!(suelo <= techo)) return MapaAreas({d.primero, d.ultimo, suelo, suelo}, {}, {});
    std::vector<Rectangulo> rectangulos;
    for (const Rectangulo& r : p.rectangulos)
        rectangulos.push_back({r.izquierda - holgura, r.derecha + holgura, r.abajo - holgura, r.arriba + holgura});
    std::vector<Circulo> circulos;
    for (const Circulo& c : p.circulos) circulos.push_back({c.centro, c.radio + holgura});
    return MapaAreas({d.primero, d.ultimo, suelo, techo}, rectangulos, circulos);
}

double suelo(const Problema& p)
{
    double s = holgura;
    for (double r : p.restricciones) s = std::max(s, r + holgura);
    return s;
}

} // namespace

Zonas::Zonas(const Problema& p)
    : d_(corredor(p)), suelo_(suelo(p)), techo_(p.alturaMaxima), mapa_(mapa(p, d_, suelo_, techo_))
{
}

bool Zonas::libre(Punto c) const
{
    if (!(c.x >= d_.primero && c.x <= d_.ultimo)) return false;
    if (!(c.y >= suelo_ && c.y <= techo_)) return false;
    return !mapa_.prohibido(c);
}

bool Zonas::admite(const Solucion& s) const
{
    for (int i = 0; i < s.conductores; ++i) {
        if (!libre(s.c[i])) return false;
        for (int j = 0; j < i; ++j)
            if (distancia(s.c[i], s.c[j]) < separacionMinima) return false;
    }
    return true;
}

bool admisible(const Problema& p, const Solucion& s) { return Zonas(p).admite(s); }

Solucion optimiza(const Problema& p)
{
    Buscador b(p);
    return b.busca();
}

} // namespace zk::optimo
