/*
 * Evolves a population of designs, each a vector with the conductors' coordinates first and the
 * compensations after them. The seeds are topped up with drawn designs of finite field; each
 * generation then makes a trial per member, projects and evaluates it, and keeps it where it is no
 * worse. Results are set aside until the generation ends, so that its trials share the same
 * parents. The evaluations spent here bound the run.
 */
#include "optimo/evolucion.h"

#include "optimo/azar.h"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace zk::optimo {

namespace {

// Members per dimension of the design, and the best share a trial is drawn towards.
constexpr std::size_t porDimension = 6;
constexpr double mejorParte = 0.15;
// How fast the scale and crossover rates follow those that succeeded.
constexpr double aprendizaje = 0.1;

// A normal draw (Box-Muller) and a Cauchy one, from the fixed sequence.
double normal(Azar& a, double media, double desvio)
{
    // u stays above zero, where the logarithm would be infinite.
    const double u = a.uniforme(1e-300, 1), v = a.uniforme(0, 1);
    return media + desvio * std::sqrt(-2 * std::log(u)) * std::cos(2 * campo::pi * v);
}
double cauchy(Azar& a, double centro, double escala) { return centro + escala * std::tan(campo::pi * (a.uniforme(0, 1) - 0.5)); }

} // namespace

std::vector<Diseno> evoluciona(Objetivo& o, const std::vector<Diseno>& semillas, std::size_t k, std::size_t evaluaciones,
                               std::uint64_t semilla)
{
    const std::size_t dim = o.dimension(), coords = 2 * std::size_t(o.conductores());
    const std::size_t tamano = std::max<std::size_t>(8, porDimension * dim);
    const Caja& c = o.caja();
    Azar azar(semilla);
    std::size_t usadas = 0;
    // The projected coordinates are the ones stored, so that d.f belongs to the design kept.
    const auto juzga = [&](std::vector<double> v) {
        ++usadas;
        Diseno d{o.proyecta(std::move(v))};
        d.f = o.evalua(d.v, k);
        return d;
    };
    std::vector<Diseno> pob;
    for (const Diseno& s : semillas) {
        // Seeds cost no evaluation here: the field they carry must be conductor k's, since trials
        // are compared with it.
        if (pob.size() == tamano) break;
        pob.push_back(s);
    }
    for (std::size_t intento = 0; pob.size() < tamano && intento < 20 * tamano && usadas < evaluaciones; ++intento) {
        std::vector<double> v(dim);
        for (std::size_t i = 0; i < coords; i += 2) {
            v[i] = azar.uniforme(c.xMin, c.xMax);
            v[i + 1] = azar.uniforme(c.yMin, c.yMax);
        }
        for (std::size_t i = coords; i < dim; ++i) v[i] = azar.uniforme(0.3, 1);
        Diseno d = juzga(std::move(v));
        if (std::isfinite(d.f)) pob.push_back(std::move(d));
    }
    // r1 and r2 must differ from i and from each other: with two members their redraws below would
    // never end.
    if (pob.size() < 4) return pob;

    double mediaF = 0.5, mediaCR = 0.5;
    std::vector<std::size_t> orden(pob.size());
    std::vector<Diseno> nueva(pob.size());
    while (usadas < evaluaciones) {
        std::iota(orden.begin(), orden.end(), 0);
        std::stable_sort(orden.begin(), orden.end(), [&](std::size_t a, std::size_t b) { return pob[a].f < pob[b].f; });
        const std::size_t mejores = std::max<std::size_t>(2, std::size_t(mejorParte * double(pob.size())));
        double sumaF = 0, sumaF2 = 0, sumaCR = 0;
        std::size_t exitos = 0;
        for (std::size_t i = 0; i < pob.size() && usadas < evaluaciones; ++i) {
            double f = 0;
            // The Cauchy draw has long tails: it is drawn up to eight times until positive, falls
            // back to 0.5, and is capped at 1.
            for (int t = 0; t < 8 && !(f > 0); ++t) f = cauchy(azar, mediaF, 0.1);
            f = std::min(f > 0 ? f : 0.5, 1.0);
            const double cr = std::clamp(normal(azar, mediaCR, 0.1), 0.0, 1.0);
            const std::size_t pb = orden[azar.indice(mejores)];
            std::size_t r1 = azar.indice(pob.size()), r2 = azar.indice(pob.size());
            while (r1 == i) r1 = azar.indice(pob.size());
            while (r2 == i || r2 == r1) r2 = azar.indice(pob.size());
            std::vector<double> v = pob[i].v;
            // One coordinate at least comes from the mutation, even when cr is 0.
            const std::size_t fija = azar.indice(dim);
            for (std::size_t j = 0; j < dim; ++j)
                if (j == fija || azar.uniforme(0, 1) < cr)
                    v[j] = pob[i].v[j] + f * (pob[pb].v[j] - pob[i].v[j]) + f * (pob[r1].v[j] - pob[r2].v[j]);
            Diseno d = juzga(std::move(v));
            // A tie lets the member drift over flat ground, but only a true gain teaches the
            // rates.
            if (d.f <= pob[i].f) {
                if (d.f < pob[i].f) {
                    sumaF += f;
                    sumaF2 += f * f;
                    sumaCR += cr;
                    ++exitos;
                }
                nueva[i] = std::move(d);
            } else {
                nueva[i] = pob[i];
            }
        }
        // When the evaluations run out within a generation, the members not reached have an empty
        // entry and stay as they are.
        for (std::size_t i = 0; i < pob.size(); ++i)
            if (!nueva[i].v.empty()) pob[i] = std::move(nueva[i]);
        for (Diseno& d : nueva) d.v.clear();
        if (exitos) {
            // The sum of squares over the sum favours larger scales: successes at 0.4 and 0.8 give
            // 0.8 / 1.2 = 0.667, not 0.6, and move mediaF from 0.5 to 0.517.
            mediaF = (1 - aprendizaje) * mediaF + aprendizaje * (sumaF2 / sumaF);
            mediaCR = (1 - aprendizaje) * mediaCR + aprendizaje * (sumaCR / double(exitos));
        }
    }
    std::stable_sort(pob.begin(), pob.end(), [](const Diseno& a, const Diseno& b) { return a.f < b.f; });
    return pob;
}

} // namespace zk::optimo
