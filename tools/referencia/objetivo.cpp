/*
 * Scores a design by handing its vector to the field library as one passive loop and taking the
 * largest total field along the line. The constructor fixes the box, the penalty weight and the
 * line's own field sums, which campo and suave then reuse at each evaluation. The penalised forms
 * add the weighted depth from exceso. The object keeps a reference to its Caso, which must outlive
 * it.
 */
#include "objetivo.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace zk::referencia {

namespace {

constexpr double infinito = std::numeric_limits<double>::infinity();

double maximoTotal(std::span<const campo::PuntoPerfil> perfil)
{
    double m = 0;
    for (const campo::PuntoPerfil& p : perfil) {
        // std::max would silently drop a NaN and make a broken design look good, so a value that
        // is not finite makes the whole profile infinite.
        if (!std::isfinite(p.bTotal)) return infinito;
        m = std::max(m, p.bTotal);
    }
    return m;
}

} // namespace

int numeroFactores(int conductores) { return conductores == 2 ? 1 : conductores == 3 ? 3 : 2; }

double pasoRejilla(int conductores, int i) { return i < 2 * conductores ? 0.01 : 0.001; }

// The vector has 5 entries for 2 conductors, 9 for 3 and 10 for 4. Should the line's own field be
// zero, the weight falls back to 1 so that breaking the bounds still costs something.
Objetivo::Objetivo(const Caso& caso, std::size_t candidato)
    : caso_(caso), candidato_(candidato), dim_(2 * caso.conductores + numeroFactores(caso.conductores))
{
    const juez::Problema& p = caso.cotas;
    for (int i = 0; i < dim_; ++i) {
        const bool coordenada = i < 2 * caso.conductores, esX = i % 2 == 0;
        bajo_.push_back(!coordenada ? 0 : esX ? p.desde : p.suelo);
        alto_.push_back(!coordenada ? 1 : esX ? p.hasta : p.techo);
    }
    datos_ = {caso.frecuencia, 1, p.desde, p.hasta, 0.5};
    const campo::Entrada linea{caso.fases, {}, {}, datos_};
    const campo::Fuentes f = campo::fuentes(linea);
    std::vector<campo::PuntoPerfil> perfil(campo::numeroPuntos(datos_));
    // Four sums are stored per profile point; campo and suave divide by four to get the number of
    // points back, so the two must change together.
    sumasLinea_.resize(4 * perfil.size());
    campo::perfilGuardandoLinea(f, datos_, 0, sumasLinea_, perfil);
    campoLinea_ = maximoTotal(perfil);
    // A conductor moved by a metre changes the field by far less than a hundred times the
    // line's own: a break then never pays, and the penalised minimum sits on the edge.
    peso_ = campoLinea_ > 0 ? 100 * campoLinea_ : 1;
}

// Only the box is enforced here; circles, rectangles and spacing are left to exceso.
Vector Objetivo::enCaja(Vector v) const
{
    for (int i = 0; i < dim_; ++i) v[i] = std::clamp(v[i], bajo_[i], alto_[i]);
    return v;
}

campo::Entrada Objetivo::entrada(std::span<const double> v) const
{
    const int n = caso_.conductores;
    const Conductor& k = caso_.candidatos[candidato_];
    campo::LazoPasivo lazo;
    lazo.g.conductores = n;
    for (int i = 0; i < n; ++i) lazo.g.c[i] = {v[2 * i], v[2 * i + 1]};
    lazo.resistencia = k.resistencia;
    lazo.rgm = k.rgm;
    lazo.porFactor = true;
    const double* f = v.data() + 2 * n;
    if (n == 2) lazo.compensacion = {f[0], 0, 0};
    else if (n == 3) lazo.compensacion = {f[0], f[1], f[2]};
    else lazo.compensacion = {f[0], 0, f[1]};
    return {caso_.fases, {lazo}, {}, datos_};
}

double Objetivo::campo(std::span<const double> v) const
{
    // A refused design becomes an infinite value, so a search can step past it instead of
    // stopping.
    try {
        const campo::Fuentes f = campo::fuentes(entrada(v));
        std::vector<campo::PuntoPerfil> perfil(sumasLinea_.size() / 4);
        campo::perfilConLinea(f, datos_, 0, sumasLinea_, perfil);
        return maximoTotal(perfil);
    } catch (const campo::ErrorEntrada&) {
        return infinito;
    }
}

double Objetivo::suave(std::span<const double> v, double t) const
{
    std::vector<campo::PuntoPerfil> perfil(sumasLinea_.size() / 4);
    try {
        campo::perfilConLinea(campo::fuentes(entrada(v)), datos_, 0, sumasLinea_, perfil);
    } catch (const campo::ErrorEntrada&) {
        return infinito;
    }
    const double m = maximoTotal(perfil);
    if (!std::isfinite(m)) return infinito;
    double s = 0;
    // Taking the maximum out first keeps the exponents at or below 0, so nothing overflows and the
    // peak itself adds 1. Two equal peaks of 10 with t = 0.1 give 10 + 0.1 * ln 2, about 10.069.
    // The value of t must be positive.
    for (const campo::PuntoPerfil& p : perfil) s += std::exp((p.bTotal - m) / t);
    return m + t * std::log(s) + peso_ * exceso(v);
}

double Objetivo::campoCompleto(std::span<const double> v) const
{
    try {
        return maximoTotal(campo::perfil(entrada(v)));
    } catch (const campo::ErrorEntrada&) {
        return infinito;
    }
}

double Objetivo::exceso(std::span<const double> v) const
{
    const juez::Problema& p = caso_.cotas;
    const int n = caso_.conductores;
    double e = 0;
    for (int i = 0; i < n; ++i) {
        const double x = v[2 * i], y = v[2 * i + 1];
        e += std::max(0.0, p.suelo - y) + std::max(0.0, y - p.techo);
        e += std::max(0.0, p.desde - x) + std::max(0.0, x - p.hasta);
        // The depth inside a rectangle is the distance to its nearest side, and outside it is 0.
        // In one 10 wide and 8 high from the origin, the point (2, 5) has distances 2, 8, 5 and 3,
        // so it adds 2.
        for (const juez::Caja& k : p.cajas)
            e += std::max(0.0, std::min({x - k.izquierda, k.derecha - x, y - k.abajo, k.arriba - y}));
        for (const juez::Aro& a : p.aros) e += std::max(0.0, a.radio - std::hypot(x - a.centro.x, y - a.centro.y));
        // Looking only at earlier conductors counts each pair once.
        for (int j = 0; j < i; ++j)
            e += std::max(0.0, juez::kSeparacion - std::hypot(x - v[2 * j], y - v[2 * j + 1]));
    }
    // Factors outside 0 to 1 add to the same sum, in their own unit.
    for (int i = 2 * n; i < dim_; ++i) e += std::max(0.0, -v[i]) + std::max(0.0, v[i] - 1);
    return e;
}

double Objetivo::penalizado(std::span<const double> v) const
{
    const double e = exceso(v);
    return campo(v) + peso_ * e;
}

} // namespace zk::referencia
