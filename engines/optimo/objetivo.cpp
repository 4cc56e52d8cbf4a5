#include "optimo/objetivo.h"

#include "campo/escritura.h"

#include <algorithm>
#include <cmath>

namespace zk::optimo {

namespace {

using campo::ErrorEntrada;

// Wire-point products of one evaluation beyond which the search would not end in reasonable
// time (a few thousand evaluations are needed).
constexpr double costeMaximo = 4e6;

double redondea(double v, double paso) { return std::round(v / paso) * paso; }

// The grid's first and last centimetres within [a, b].
double centimetroDesde(double a)
{
    double v = redondea(a, 0.01);
    return v < a - toleranciaCota ? v + 0.01 : v;
}
double centimetroHasta(double b)
{
    double v = redondea(b, 0.01);
    return v > b + toleranciaCota ? v - 0.01 : v;
}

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

// Compensations of each kind: C1 for 2 conductors, C1..C3 for 3, C1 and C3 for 4.
std::vector<int> compensacionesDe(int n)
{
    if (n == 2) return {0};
    if (n == 3) return {0, 1, 2};
    return {0, 2};
}

} // namespace

std::shared_ptr<const Objetivo::Comun> Objetivo::comun(const Problema& p)
{
    const campo::Datos d = corredor(p);
    double suelo = holgura;
    for (double r : p.restricciones) suelo = std::max(suelo, r + holgura);
    if (suelo > p.alturaMaxima)
        throw ErrorEntrada("no place for the loop: the tallest tower (" + campo::fijo(p.alturaMaxima, 2) +
                           " m) is below the lowest height allowed (" + campo::fijo(suelo, 2) + " m)");
    const std::size_t puntos = campo::numeroPuntos(d);
    const double coste = double(puntos) * double(p.fases.size() + 4);
    if (coste > costeMaximo)
        throw ErrorEntrada("the problem is too large for the optimiser (" + std::to_string(puntos) + " points and " +
                           std::to_string(p.fases.size()) + " phases)");
    const int escala = escalaCorrientes(p.fases);
    std::vector<campo::Fase> fases = p.fases;
    for (campo::Fase& f : fases) f.intensidad = std::ldexp(f.intensidad, escala);
    Caja caja{centimetroDesde(d.primero), centimetroHasta(d.ultimo), centimetroDesde(suelo),
              centimetroHasta(p.alturaMaxima)};
    // Heights allowed that hold no whole centimetre: the search keeps to the grid's nearest.
    if (caja.yMin > caja.yMax) caja.yMax = caja.yMin;
    return std::make_shared<const Comun>(Comun{&p, Zonas(p), d, compensacionesDe(p.conductores), caja, escala, coste, fases});
}

Objetivo::Objetivo(const Problema& p)
    : comun_(comun(p)), maximo_(comun_->d, campo::fuentes(campo::Entrada{comun_->fases, {}, {}, comun_->d}).linea)
{
    e_.fases = comun_->fases;
    e_.datos = comun_->d;
    e_.pasivos.resize(1);
}

Solucion Objetivo::solucion(const std::vector<double>& v, std::size_t k) const
{
    Solucion s = continua(v, k);
    for (int i = 0; i < s.conductores; ++i) s.c[i] = {redondea(s.c[i].x, 0.01), redondea(s.c[i].y, 0.01)};
    for (int j : compensaciones()) s.factores[j] = redondea(s.factores[j], 0.001);
    return s;
}

bool Objetivo::admite(const std::vector<double>& v) const { return comun_->zonas.admite(solucion(v, 0)); }

Solucion Objetivo::continua(const std::vector<double>& v, std::size_t k) const
{
    Solucion s;
    s.conductores = conductores();
    for (int i = 0; i < s.conductores; ++i) s.c[i] = {v[2 * i], v[2 * i + 1]};
    const std::vector<int>& comps = compensaciones();
    for (std::size_t j = 0; j < comps.size(); ++j) s.factores[comps[j]] = std::clamp(v[2 * s.conductores + j], 0.0, 1.0);
    s.candidato = k;
    return s;
}

void Objetivo::carga(const Solucion& s)
{
    campo::LazoPasivo& l = e_.pasivos[0];
    l.g.conductores = s.conductores;
    l.g.c = s.c;
    l.resistencia = problema().candidatos[s.candidato].resistenciaPorMetro;
    l.rgm = problema().candidatos[s.candidato].radio;
    l.compensacion = s.factores;
    l.porFactor = true;
}

double Objetivo::maximoDe(const Solucion& s)
{
    carga(s);
    double m;
    try {
        m = maximo_.maximo(campo::fuentes(e_).lazos);
    } catch (const campo::ErrorEntrada&) {
        return infinito;
    }
    trabajo_.puntos += maximo_.puntosCalculados();
    return std::isfinite(m) ? m : infinito;
}

void Objetivo::cuentaEvaluacion()
{
    ++trabajo_.evaluaciones;
    if (progreso_) progreso_->cuenta();
}

double Objetivo::juzga(const Solucion& s)
{
    cuentaEvaluacion();
    if (!comun_->zonas.admite(s)) return infinito;
    return maximoDe(s);
}

double Objetivo::evalua(const std::vector<double>& v, std::size_t k) { return juzga(solucion(v, k)); }

bool Objetivo::admiteContinuo(const std::vector<double>& v) const { return comun_->zonas.admite(continua(v, 0)); }

double Objetivo::evaluaContinuo(const std::vector<double>& v, std::size_t k) { return juzga(continua(v, k)); }

bool Objetivo::campos(const std::vector<double>& v, std::size_t k, const std::vector<std::size_t>& indices,
                      std::vector<double>& salida)
{
    cuentaEvaluacion();
    carga(continua(v, k));
    campo::Fuentes f;
    try {
        f = campo::fuentes(e_);
    } catch (const campo::ErrorEntrada&) {
        return false;
    }
    const campo::Datos& d = datos();
    if (indices.empty()) {
        perfil_.resize(campo::numeroPuntos(d));
        campo::perfil(f, d, perfil_);
        trabajo_.puntos += perfil_.size();
        salida.resize(perfil_.size());
        for (std::size_t i = 0; i < perfil_.size(); ++i) salida[i] = perfil_[i].bTotal;
    } else {
        salida.resize(indices.size());
        trabajo_.puntos += indices.size();
        for (std::size_t i = 0; i < indices.size(); ++i) {
            const Punto p{d.primero + double(indices[i]) * d.paso, d.altura};
            const campo::VectorB a = campo::campoEn(f.linea, p), b = campo::campoEn(f.lazos, p);
            salida[i] = campo::modulo({a.x + b.x, a.y + b.y});
        }
    }
    for (double x : salida)
        if (!std::isfinite(x)) return false;
    return true;
}

std::vector<double> Objetivo::proyecta(std::vector<double> v) const
{
    const Caja& c = caja();
    const Rectangulo recinto{c.xMin, c.xMax, c.yMin, c.yMax};
    const std::size_t n = std::size_t(conductores());
    const auto enCaja = [&](Punto p) { return Punto{std::clamp(p.x, c.xMin, c.xMax), std::clamp(p.y, c.yMin, c.yMax)}; };
    // Out of one area may be into another: a few steps settle all but crowded places.
    const auto libre = [&](Punto p) {
        p = enCaja(p);
        for (int paso = 0; paso < 32; ++paso) {
            const std::optional<Punto> q = comun_->zonas.salida(p, recinto, margenBorde);
            if (!q) break;
            p = enCaja(*q);
        }
        return p;
    };
    const auto liberaTodos = [&] {
        for (std::size_t i = 0; i < n; ++i) {
            const Punto p = libre({v[2 * i], v[2 * i + 1]});
            v[2 * i] = p.x;
            v[2 * i + 1] = p.y;
        }
    };
    for (int vuelta = 0; vuelta < 4; ++vuelta) {
        liberaTodos();
        bool juntos = false;
        for (std::size_t i = 0; i < n; ++i)
            for (std::size_t j = 0; j < i; ++j) {
                const double dx = v[2 * i] - v[2 * j], dy = v[2 * i + 1] - v[2 * j + 1], d = std::hypot(dx, dy);
                if (d >= separacionMinima + margenBorde) continue;
                juntos = true;
                // Each half the way; two at one point part sideways.
                const double ux = d > 0 ? dx / d : 1, uy = d > 0 ? dy / d : 0;
                const double mitad = (separacionMinima + margenSeparacion - d) / 2;
                v[2 * i] += ux * mitad;
                v[2 * i + 1] += uy * mitad;
                v[2 * j] -= ux * mitad;
                v[2 * j + 1] -= uy * mitad;
            }
        if (!juntos) break;
        if (vuelta == 3) liberaTodos();
    }
    for (std::size_t j = 2 * n; j < v.size(); ++j) v[j] = std::clamp(v[j], 0.0, 1.0);
    return v;
}

} // namespace zk::optimo
