#include "optimo/busqueda.h"

#include "optimo/colocacion.h"
#include "optimo/cuencas.h"
#include "optimo/evolucion.h"
#include "optimo/frugal.h"
#include "optimo/inicios.h"
#include "optimo/minimax.h"
#include "optimo/objetivo.h"
#include "optimo/plan.h"
#include "optimo/remate.h"
#include "optimo/reparto.h"
#include "optimo/simplex.h"

#include <algorithm>
#include <cmath>

namespace zk::optimo {

namespace {

using campo::ErrorEntrada;

// Wire-point products that the whole search may spend: a second or two on a realistic
// corridor, the same few thousand evaluations as ever on the widest.
constexpr double presupuestoTotal = 6e9;
constexpr std::size_t evaluacionesMinimas = 1500;
constexpr std::size_t evaluacionesMaximas = 600000;

// The conductor with the least resistance carries the largest induced current: the geometry
// is sought with it, every candidate is screened afterwards.
std::size_t conductorReferencia(const Problema& p)
{
    std::size_t r = 0;
    for (std::size_t k = 1; k < p.candidatos.size(); ++k) {
        const Candidato& a = p.candidatos[k];
        const Candidato& b = p.candidatos[r];
        if (a.resistenciaPorMetro < b.resistenciaPorMetro ||
            (a.resistenciaPorMetro == b.resistenciaPorMetro && a.radio > b.radio))
            r = k;
    }
    return r;
}

bool menor(const Pieza& a, const Pieza& b) { return a.s.f < b.s.f; }

// The search's stages, in the order it runs them: the plan a watcher is told.
enum Fase : std::size_t {
    Frugal,
    Arranques,
    Refino,      // the starts refined briefly
    Refino2,     // the best quarter and their other layouts further
    Evolucion,
    Pulido,      // the basins of the last populations
    Criba,       // every candidate on the best designs
    Pares,       // the best candidates refined
    Esquinas,    // the best pair with a conductor at each corner
    Saltos,      // hops between basins
    Final,
    fases
};

// Hops are refined side by side, a round at a time (`saltaCuencas`).
constexpr std::size_t saltosPorRonda = 8;

class Busqueda {
public:
    Busqueda(const Problema& p, Progreso* progreso) : o_(p), referencia_(conductorReferencia(p)), progreso_(progreso)
    {
        presupuesto_ = std::clamp<std::size_t>(std::size_t(presupuestoTotal / o_.coste()), evaluacionesMinimas,
                                               evaluacionesMaximas);
        if (progreso_) {
            progreso_->planea(plan());
            o_.cuentaEn(progreso_);
        }
    }

    // The frugal search runs beside the others, on a work of its own: where the work buys few
    // evaluations it often goes further. It searches `comoAntes`, this problem `desplazamiento`
    // further along the line, on bounds that keep this one's.
    Solucion busca(const Problema& comoAntes, double desplazamiento)
    {
        etapa(Frugal);
        Objetivo antes(comoAntes);
        if (progreso_) antes.cuentaEn(progreso_);
        Pieza base = frugal(antes, conductorReferencia(comoAntes));
        trabajo_ += base.trabajo;
        frugales_ = base.trabajo.evaluaciones;
        if (std::isfinite(base.s.f)) {
            // Its answer on this problem's grid, judged here.
            const Solucion s = antes.solucion(base.s.v, base.k);
            const double centimetros = std::round(desplazamiento * 100);
            for (int i = 0; i < s.conductores; ++i) base.s.v[2 * std::size_t(i)] = (std::round(s.c[i].x * 100) + centimetros) / 100;
            base.s.f = o_.evalua(base.s.v, base.k);
        }
        Pieza mejor;
        std::vector<Diseno> inicios = arranques(std::isfinite(base.s.f));
        if (inicios.empty()) {
            mejor = termina({base});
        } else {
            std::vector<Pieza> refinados = refinaInicios(inicios);
            const std::vector<Pieza> evolucionados = evoluciones(std::move(inicios), refinados);
            refinados.insert(refinados.end(), evolucionados.begin(), evolucionados.end());
            std::stable_sort(refinados.begin(), refinados.end(), menor);
            std::vector<Pieza> pares = criba(refinados);
            if (std::isfinite(base.s.f)) {
                pares.push_back(base);
                std::stable_sort(pares.begin(), pares.end(), menor);
            }
            pares = conSaltos(std::move(pares));
            mejor = termina(cuencas(std::move(pares)));
        }
        if (!std::isfinite(mejor.s.f)) throw ErrorEntrada("no candidate conductor gives a loop that can be solved");
        return respuesta(mejor);
    }

private:
    std::size_t coordenadas() const { return 2 * std::size_t(o_.conductores()); }

    // What each stage is planned to spend, as the stages below share the work out; the last
    // one's as if those before spent their plans. Evaluations side by side take the time of
    // fewer.
    std::vector<Etapa> plan() const
    {
        const std::size_t hilos = hilosBusqueda(), candidatos = o_.problema().candidatos.size();
        const std::size_t inicios = refinadosPrimero(), cuantas = evolucionesEn(), esquinas = 4 * std::size_t(o_.conductores());
        const std::size_t breves = std::min<std::size_t>(4, candidatos), finales = 4 + 2;
        std::vector<Etapa> r(fases);
        r[Frugal] = etapaFrugal(o_);
        r[Arranques] = enLado(presupuesto_ / 7, 1);
        r[Refino] = enLado(presupuesto_ * 3 / 20, std::min(hilos, inicios));
        r[Refino2] = enLado(presupuesto_ * 3 / 20, std::min(hilos, std::max<std::size_t>(2, inicios / 4) + 4));
        r[Evolucion] = enLado(presupuesto_ * 3 / 20, std::min(hilos, cuantas));
        r[Pulido] = enLado(presupuesto_ / 30, std::min(hilos, 4 * cuantas));
        r[Criba] = enLado((candidatos - 1) * disenosCribados(4), 1);
        r[Pares] = enLado(presupuesto_ / 10, std::min(hilos, breves));
        const Etapa lejos = enLado(esquinas * (porEsquina() + porEsquina() / 2), std::min(hilos, esquinas));
        r[Esquinas] = {esquinas + lejos.evaluaciones, double(esquinas) + lejos.peso};
        r[Saltos] = enLado(presupuesto_ * 3 / 10, std::min(hilos, saltosPorRonda));
        std::size_t antes = 0;
        for (std::size_t i = Arranques; i < Final; ++i) antes += r[i].evaluaciones;
        r[Final] = enLado(trabajoFinal(presupuesto_, antes), std::min(hilos, finales));
        return r;
    }
    std::size_t refinadosPrimero() const
    {
        return std::clamp<std::size_t>(presupuesto_ / 6000, 4, o_.conductores() == 2 ? 32 : 64);
    }
    std::size_t evolucionesEn() const { return o_.conductores() == 4 ? 4 : 2; }
    // Designs each candidate is judged on, of `mejores`: within a tenth of the work however
    // many candidates there are.
    std::size_t disenosCribados(std::size_t mejores) const
    {
        return std::clamp<std::size_t>(presupuesto_ / 10 / o_.problema().candidatos.size(), 1, mejores);
    }
    std::size_t porEsquina() const { return presupuesto_ / 600; }

    // Starts: a seventh of the work. None, where the frugal search found no place either, is no
    // loop at all.
    std::vector<Diseno> arranques(bool hayOtro)
    {
        etapa(Arranques);
        std::vector<Diseno> inicios = muestras(o_, presupuesto_ / 7, referencia_);
        cuentaDesde({});
        if (inicios.empty() && !hayOtro)
            throw ErrorEntrada("no place for the loop keeps every forbidden area, restriction and tower height");
        return inicios;
    }

    // Many starts refined briefly with the reference conductor, then the best quarter of them,
    // with other layouts of the best few, further: three tenths of the work. The more the
    // problem allows, the more starts; loops of more conductors have more layouts to tell apart.
    std::vector<Pieza> refinaInicios(const std::vector<Diseno>& inicios)
    {
        std::vector<Pieza> refinados;
        for (Diseno& s : variados(inicios, coordenadas(), refinadosPrimero())) refinados.push_back({std::move(s), referencia_, {}});
        for (const double paso : {2.0, 1.0}) {
            etapa(paso == 2.0 ? Refino : Refino2);
            const std::size_t porInicio = presupuesto_ * 3 / 20 / refinados.size();
            refinados = reparte(o_, refinados.size(), [&](Objetivo& o, std::size_t i) {
                if (paso == 2.0) return Pieza{simplex(o, refinados[i].s, referencia_, paso, porInicio), referencia_, {}};
                const Diseno s = simplex(o, refinados[i].s, referencia_, paso, porInicio / 2);
                return Pieza{minimax(o, s, referencia_, porInicio / 2), referencia_, {}};
            });
            suma(refinados);
            const std::size_t quedan = paso == 2.0 ? std::max<std::size_t>(2, refinados.size() / 4) : refinados.size();
            std::vector<Diseno> mejores = distintos(disenosDe(refinados), coordenadas(), quedan);
            if (paso == 2.0) {
                const std::vector<Diseno> primeros(mejores.begin(), mejores.begin() + std::min<std::size_t>(4, mejores.size()));
                const Trabajo antes = o_.trabajo();
                for (Diseno& s : variantes(o_, primeros, referencia_)) mejores.push_back(std::move(s));
                cuentaDesde(antes);
            }
            refinados.clear();
            for (Diseno& s : mejores) refinados.push_back({std::move(s), referencia_, {}});
        }
        return refinados;
    }

    // Independent evolutions, their populations grown from what the refinement found and then
    // from the best starts: a sixth of the work. The hops between basins reach farther for the
    // same work. A last population still spans other basins than its best's, one of them often
    // lower once refined: the best of each of its first basins is refined by the simplex, on the
    // polish its best alone had (`cuencasARefinar`).
    std::vector<Pieza> evoluciones(std::vector<Diseno> inicios, const std::vector<Pieza>& refinados)
    {
        etapa(Evolucion);
        const std::size_t cuantas = evolucionesEn();
        std::vector<Diseno> semillas = disenosDe(refinados);
        for (Diseno& s : distintos(std::move(inicios), coordenadas(), cuantas * 3 * o_.dimension()))
            semillas.push_back(std::move(s));
        const std::size_t porEvolucion = presupuesto_ * 3 / 20 / cuantas;
        std::vector<std::vector<Diseno>> ultimas(cuantas);
        suma(reparte(o_, cuantas, [&](Objetivo& o, std::size_t e) {
            std::vector<Diseno> propias;
            for (std::size_t i = e; i < semillas.size(); i += cuantas) propias.push_back(semillas[i]);
            ultimas[e] = evoluciona(o, propias, referencia_, porEvolucion, 0xE5u + e);
            return Pieza{};
        }));
        etapa(Pulido);
        std::vector<Encargo> encargos;
        for (std::vector<Diseno>& u : ultimas)
            for (Encargo& c : cuencasARefinar(std::move(u), coordenadas(), presupuesto_ / 30 / cuantas))
                encargos.push_back(std::move(c));
        std::vector<Pieza> r = reparte(o_, encargos.size(), [&](Objetivo& o, std::size_t i) {
            return Pieza{simplex(o, encargos[i].s, referencia_, 0.5, encargos[i].evaluaciones), referencia_, {}};
        });
        suma(r);
        return r;
    }

    // The best pair's design with each conductor in turn at a corner of the box, each refined
    // briefly by the simplex and the minimax step: the best two follow the best pair. A mesh
    // out to the corridor's end, under the tallest tower, can lower the field where every
    // design between lies higher. A few hundredths of the work.
    std::vector<Pieza> conSaltos(std::vector<Pieza> pares)
    {
        etapa(Esquinas);
        const std::size_t k = pares.front().k;
        const Trabajo antes = o_.trabajo();
        const std::vector<Diseno> lejos = saltos(o_, {pares.front().s}, k);
        cuentaDesde(antes);
        const std::size_t porSalto = porEsquina();
        std::vector<Pieza> r = reparte(o_, lejos.size(), [&](Objetivo& o, std::size_t i) {
            return Pieza{minimax(o, simplex(o, lejos[i], k, 1.0, porSalto), k, porSalto / 2), k, {}};
        });
        suma(r);
        std::stable_sort(r.begin(), r.end(), menor);
        r.resize(std::min<std::size_t>(2, r.size()));
        pares.insert(pares.begin() + 1, r.begin(), r.end());
        return pares;
    }

    // Hops between basins from the best two pairs: three tenths of the work. The best loops often
    // differ from a design found in one conductor far away, or in how the meshes are joined.
    std::vector<Pieza> cuencas(std::vector<Pieza> pares)
    {
        const std::size_t plan = presupuesto_ * 3 / 10;
        etapa(Saltos);
        Cuencas c = saltaCuencas(o_, std::move(pares), plan);
        trabajo_ += c.trabajo;
        return std::move(c.piezas);
    }

    // The four best pairs and the best one's other layouts, with its conductor, refined to the
    // end (`remata`): the rest of the work, at least a tenth of it (`trabajoFinal`).
    Pieza termina(std::vector<Pieza> pares)
    {
        etapa(Final);
        pares.resize(std::min<std::size_t>(4, pares.size()));
        const Trabajo antes = o_.trabajo();
        for (Diseno& s : variantes(o_, {pares.front().s}, pares.front().k)) pares.push_back({std::move(s), pares.front().k, {}});
        cuentaDesde(antes);
        const std::size_t hondos = pares.size(), resto = trabajoFinal(presupuesto_, trabajo_.evaluaciones - frugales_);
        std::vector<Pieza> finales = reparte(o_, hondos, [&](Objetivo& o, std::size_t i) {
            return Pieza{remata(o, pares[i].s, pares[i].k, resto / hondos, presupuesto_ / 20), pares[i].k, {}};
        });
        suma(finales);
        return *std::min_element(finales.begin(), finales.end(), menor);
    }

    // Every candidate conductor on the best designs: the best design of each candidate, the
    // few best candidates refined briefly, and every pair ordered by field.
    std::vector<Pieza> criba(const std::vector<Pieza>& refinados)
    {
        etapa(Criba);
        const std::vector<Diseno> mejores = distintos(disenosDe(refinados), coordenadas(), 4);
        const std::size_t candidatos = o_.problema().candidatos.size();
        std::vector<Pieza> porCandidato(candidatos);
        const std::size_t disenos = disenosCribados(mejores.size());
        const Trabajo antes = o_.trabajo();
        for (std::size_t k = 0; k < candidatos; ++k) {
            porCandidato[k].k = k;
            for (std::size_t i = 0; i < disenos; ++i) {
                Diseno s = mejores[i];
                s.f = k == referencia_ ? s.f : o_.evalua(s.v, k);
                if (s.f < porCandidato[k].s.f) porCandidato[k].s = std::move(s);
            }
        }
        cuentaDesde(antes);
        std::stable_sort(porCandidato.begin(), porCandidato.end(), menor);

        // The reference's own designs stay among the pairs, so that the screen never loses
        // what the first refinement found.
        etapa(Pares);
        const std::size_t breves = std::min<std::size_t>(4, porCandidato.size());
        const std::size_t porPar = presupuesto_ / 10 / breves;
        std::vector<Pieza> pares = reparte(o_, breves, [&](Objetivo& o, std::size_t i) {
            return Pieza{simplex(o, porCandidato[i].s, porCandidato[i].k, 1.0, porPar), porCandidato[i].k, {}};
        });
        suma(pares);
        for (std::size_t i = 0; i < std::min<std::size_t>(2, refinados.size()); ++i) pares.push_back(refinados[i]);
        std::stable_sort(pares.begin(), pares.end(), menor);
        return pares;
    }

    // What a watcher is told: a stage of the plan starts, whatever those before spent.
    void etapa(Fase f)
    {
        if (progreso_) progreso_->etapa(f);
    }

    static std::vector<Diseno> disenosDe(const std::vector<Pieza>& piezas)
    {
        std::vector<Diseno> r;
        for (const Pieza& p : piezas) r.push_back(p.s);
        return r;
    }

    // The work done on the search's own objective since `antes`.
    void cuentaDesde(const Trabajo& antes)
    {
        trabajo_.evaluaciones += o_.trabajo().evaluaciones - antes.evaluaciones;
        trabajo_.puntos += o_.trabajo().puntos - antes.puntos;
    }

    void suma(const std::vector<Pieza>& piezas)
    {
        for (const Pieza& p : piezas) trabajo_ += p.trabajo;
    }

    Solucion respuesta(const Pieza& p) const
    {
        Solucion s = o_.solucion(p.s.v, p.k);
        s.campoMaximo = std::ldexp(p.s.f, -o_.escala());
        s.campoLinea = std::ldexp(o_.campoLinea(), -o_.escala());
        s.evaluaciones = trabajo_.evaluaciones;
        s.puntos = trabajo_.puntos;
        return s;
    }

    Objetivo o_;
    std::size_t referencia_ = 0;
    std::size_t presupuesto_ = 0;
    Trabajo trabajo_;
    std::size_t frugales_ = 0; // evaluations of the frugal search, outside the others' work
    Progreso* progreso_;
};

} // namespace

Solucion optimiza(const Problema& p, Progreso* progreso)
{
    return optimiza(p, progreso, [&p](const Solucion& s) { return admisible(p, s); });
}

Solucion optimiza(const Problema& p, Progreso* progreso, const std::function<bool(const Solucion&)>& admite)
{
    // The frugal search on the problem where it stands, and with the distance round the phases
    // the earlier search kept (the clearance added without a circles file too): it is then the
    // earlier search itself, and its answer keeps this problem's bounds.
    Problema comoAntes = p;
    for (Circulo& k : comoAntes.circulos) k.sinHolgura = false;
    const Colocacion c = colocacion(p);
    const Problema colocadoAsi = colocado(p, c);
    Solucion s = devuelta(Busqueda(colocadoAsi, progreso).busca(comoAntes, -c.desplazamiento), c);
    // A conductor on an edge to the bit may fall a rounding inside it back in its own place:
    // the problem is then searched where it stands.
    return admite(s) ? s : Busqueda(p, progreso).busca(comoAntes, 0);
}

} // namespace zk::optimo
