/*
 * Splits a fixed budget of evaluations: three tenths on starts, half on refining the best distinct
 * ones, about a tenth on screening the candidate conductors, and what is left on the two best
 * pairs. Starts and screen run on one local copy of the objective, while refinements are shared
 * out by `reparte` and bring their own work back. The stage estimate repeats the same split, so a
 * change to one must be made in the other.
 */
#include "optimo/frugal.h"

#include "optimo/inicios.h"
#include "optimo/patron.h"

#include <algorithm>

namespace zk::optimo {

namespace {

constexpr double productosFrugales = 6e8;
constexpr std::size_t minimoFrugal = 1500;
constexpr std::size_t maximoFrugal = 40000;

bool menorDiseno(const Diseno& a, const Diseno& b) { return a.f < b.f; }

// The designs refined, and those every candidate is screened on, of `refinados` at most.
std::size_t elegidosFrugales(std::size_t presupuesto) { return std::clamp<std::size_t>(presupuesto / 2500, 6, 16); }
// A tenth of the budget over the candidates: 20,000 evaluations and 1000 candidates give 2
// designs, and 1500 with 300 give 0, raised to 1. Both `candidatos` and `refinados` must be at
// least one.
std::size_t cribadosFrugales(std::size_t presupuesto, std::size_t candidatos, std::size_t refinados)
{
    return std::clamp<std::size_t>(presupuesto / 10 / candidatos, 1, std::min<std::size_t>(3, refinados));
}

} // namespace

std::size_t evaluacionesFrugales(const Objetivo& o)
{
    // A field costing 30,000 products allows 20,000 evaluations; one costing 1,000,000 allows 600,
    // raised to 1500.
    return std::clamp<std::size_t>(std::size_t(productosFrugales / o.costeCampo()), minimoFrugal, maximoFrugal);
}

Etapa etapaFrugal(const Objetivo& o)
{
    const std::size_t presupuesto = evaluacionesFrugales(o), hilos = hilosBusqueda();
    const std::size_t inicios = presupuesto * 3 / 10, refino = presupuesto / 2;
    const std::size_t criba = cribadosFrugales(presupuesto, o.problema().candidatos.size(), elegidosFrugales(presupuesto)) *
                              o.problema().candidatos.size();
    const std::size_t gastadas = inicios + refino + criba;
    // Many candidates can overrun the budget: with 1500 evaluations and 400 candidates, 450 + 750
    // + 400 = 1600, and the last refinement still gets a tenth, 150.
    const std::size_t resto = gastadas < presupuesto ? presupuesto - gastadas : presupuesto / 10;
    return {gastadas + resto, double(inicios + criba) + enLado(refino, std::min(hilos, elegidosFrugales(presupuesto))).peso +
                                  enLado(resto, std::min<std::size_t>(hilos, 2)).peso};
}

Pieza frugal(const Objetivo& base, std::size_t referencia)
{
    const std::size_t presupuesto = evaluacionesFrugales(base);
    const std::size_t coords = 2 * std::size_t(base.conductores());
    Objetivo o = base;
    Trabajo trabajo;
    // The counters of `o` keep running, so only the difference since `antes` is added; `antes`
    // must be taken just before each stretch of work.
    const auto cuenta = [&](const Trabajo& antes) {
        trabajo.evaluaciones += o.trabajo().evaluaciones - antes.evaluaciones;
        trabajo.puntos += o.trabajo().puntos - antes.puntos;
    };

    Trabajo antes = o.trabajo();
    std::vector<Diseno> inicios = muestras(o, presupuesto * 3 / 10, referencia, siembraFrugal);
    cuenta(antes);
    // The other starts may still find a place.
    if (inicios.empty()) return {{}, referencia, trabajo};
    std::sort(inicios.begin(), inicios.end(), menorDiseno);
    const std::vector<Diseno> elegidos =
        distintos(std::move(inicios), coords, elegidosFrugales(presupuesto));

    // Shared among the designs actually found distinct: from a budget of 20,000, eight get 1250
    // evaluations each and five get 2000.
    const std::size_t porInicio = presupuesto / 2 / elegidos.size();
    std::vector<Pieza> refinados = reparte(base, elegidos.size(), [&](Objetivo& h, std::size_t i) {
        return Pieza{patron(h, elegidos[i], referencia, 4.0, porInicio), referencia, {}};
    });
    for (const Pieza& p : refinados) trabajo += p.trabajo;
    std::sort(refinados.begin(), refinados.end(), [](const Pieza& a, const Pieza& b) { return a.s.f < b.s.f; });

    // Every candidate on the best designs, within a tenth of the work however many there are.
    const std::size_t candidatos = base.problema().candidatos.size();
    const std::size_t disenos = cribadosFrugales(presupuesto, candidatos, refinados.size());
    std::vector<Pieza> pares;
    antes = o.trabajo();
    for (std::size_t i = 0; i < disenos; ++i)
        for (std::size_t k = 0; k < candidatos; ++k) {
            // The geometry stays as refined for `referencia`; only the conductor changes, and each
            // pair carries its own field.
            Diseno s = refinados[i].s;
            s.f = o.evalua(s.v, k);
            pares.push_back({std::move(s), k, {}});
        }
    cuenta(antes);
    std::stable_sort(pares.begin(), pares.end(), [](const Pieza& a, const Pieza& b) { return a.s.f < b.s.f; });

    const std::size_t resto = trabajo.evaluaciones < presupuesto ? presupuesto - trabajo.evaluaciones : presupuesto / 10;
    const std::size_t finales = std::min<std::size_t>(2, pares.size());
    const std::vector<Pieza> refinadas = reparte(base, finales, [&](Objetivo& h, std::size_t i) {
        return Pieza{patron(h, pares[i].s, pares[i].k, 0.5, resto / 2), pares[i].k, {}};
    });
    // Starting from the best screened pair, the final refinement can only lower the answer.
    Pieza mejor = pares.front();
    for (const Pieza& p : refinadas) {
        trabajo += p.trabajo;
        if (p.s.f < mejor.s.f) mejor = p;
    }
    mejor.trabajo = trabajo;
    return mejor;
}

} // namespace zk::optimo
