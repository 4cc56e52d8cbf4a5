#include "busqueda.h"

#include "inicios.h"
#include "pulido.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <cmath>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <thread>

namespace zk::referencia {

namespace {

using Objetivos = std::vector<std::unique_ptr<Objetivo>>;

// A design of one candidate conductor.
struct Hallado {
    std::size_t candidato;
    Miembro m;
};

void enParalelo(int tareas, int hilos, const std::function<void(int)>& tarea)
{
    if (hilos <= 0) hilos = int(std::max(1u, std::thread::hardware_concurrency()));
    std::atomic<int> siguiente{0};
    std::vector<std::jthread> grupo;
    for (int h = 0; h < std::min(hilos, tareas); ++h)
        grupo.emplace_back([&] {
            for (int t; (t = siguiente++) < tareas;) tarea(t);
        });
}

// The orders of a loop's conductors that are the same loop: each mesh's two ends swapped
// (for 3, both meshes at once, each factor on its conductor), and for 4 the meshes swapped.
struct Orden {
    std::array<int, 4> conductores;
    std::array<int, 3> factores;
};
std::vector<Orden> mismosLazos(int n)
{
    if (n == 2) return {{{0, 1}, {0}}, {{1, 0}, {0}}};
    if (n == 3) return {{{0, 1, 2}, {0, 1, 2}}, {{2, 1, 0}, {2, 1, 0}}};
    std::vector<Orden> r;
    for (bool cambia : {false, true})
        for (int a = 0; a < 2; ++a)
            for (int b = 0; b < 2; ++b) {
                const std::array<int, 4> o{a, 1 - a, 2 + b, 3 - b};
                r.push_back(cambia ? Orden{{o[2], o[3], o[0], o[1]}, {1, 0}} : Orden{o, {0, 1}});
            }
    return r;
}

// Within a metre in every conductor and a twentieth in every factor, in some order that is the
// same loop: the same basin, most often, which polishing twice would only find twice.
bool parecidos(const Objetivo& o, const Vector& a, const Vector& b)
{
    const int n = o.caso().conductores;
    static const std::array<std::vector<Orden>, 5> ordenes{{{}, {}, mismosLazos(2), mismosLazos(3), mismosLazos(4)}};
    return std::any_of(ordenes[n].begin(), ordenes[n].end(), [&](const Orden& k) {
        for (int i = 0; i < n; ++i) {
            const int j = k.conductores[i];
            if (std::hypot(a[2 * i] - b[2 * j], a[2 * i + 1] - b[2 * j + 1]) > 1) return false;
        }
        for (int i = 2 * n; i < o.dimension(); ++i)
            if (std::abs(a[i] - b[2 * n + k.factores[i - 2 * n]]) > 0.05) return false;
        return true;
    });
}

// The best, each unlike those before it (of another candidate, or not `parecidos`), so that
// what follows starts from different basins.
std::vector<Hallado> distintos(const Objetivos& os, std::vector<Hallado> todos, std::size_t cuantos)
{
    std::stable_sort(todos.begin(), todos.end(), [](const Hallado& a, const Hallado& b) { return a.m.valor < b.m.valor; });
    std::vector<Hallado> r;
    for (Hallado& h : todos) {
        if (r.size() == cuantos) break;
        const bool nuevo = std::none_of(r.begin(), r.end(), [&](const Hallado& q) {
            return q.candidato == h.candidato && parecidos(*os[h.candidato], q.m.v, h.m.v);
        });
        if (nuevo) r.push_back(std::move(h));
    }
    return r;
}

std::vector<Hallado> delCandidato(const std::vector<Hallado>& todos, std::size_t c)
{
    std::vector<Hallado> r;
    for (const Hallado& h : todos)
        if (h.candidato == c) r.push_back(h);
    return r;
}

// Every start polished and put on the grid; those that keep no bound there are dropped.
std::vector<Hallado> pulidos(const Objetivos& os, const std::vector<Hallado>& inicios, int hilos)
{
    std::vector<std::optional<Miembro>> r(inicios.size());
    enParalelo(int(inicios.size()), hilos, [&](int t) {
        const Objetivo& o = *os[inicios[t].candidato];
        // A fixed polish for every start: more effort then only adds starts, never loses a loop.
        r[t] = pule(o, inicios[t].m.v, 300 * o.dimension());
    });
    std::vector<Hallado> h;
    for (std::size_t t = 0; t < r.size(); ++t)
        if (r[t]) h.push_back({inicios[t].candidato, std::move(*r[t])});
    return h;
}

// Starts from several independent evolutions of each candidate (they end in different basins
// more often than a longer one leaves its own) and from the best of many designs on the bounds.
std::vector<Hallado> iniciosPropios(const Objetivos& os, const Ajuste& ajuste)
{
    const int nc = int(os.size());
    const int semillas = std::max(2, int(std::lround(8 * ajuste.esfuerzo)));
    AjusteEvolucion ae;
    ae.generaciones = std::max(50, int(std::lround(300 * std::min(1.0, ajuste.esfuerzo))));
    std::vector<std::vector<Miembro>> poblaciones(nc * semillas);
    enParalelo(int(poblaciones.size()), ajuste.hilos, [&](int t) {
        poblaciones[t] = evoluciona(*os[t / semillas], ae, 1 + std::uint64_t(t / semillas) * 1000 + std::uint64_t(t % semillas));
    });
    std::vector<Hallado> inicios;
    for (int t = 0; t < int(poblaciones.size()); ++t) {
        std::vector<Hallado> pob;
        for (Miembro& m : poblaciones[t]) pob.push_back({std::size_t(t / semillas), std::move(m)});
        for (Hallado& h : distintos(os, std::move(pob), 2)) inicios.push_back(std::move(h));
    }
    const int enCotas = int(std::lround(4000 * ajuste.esfuerzo));
    for (int c = 0; c < nc; ++c) {
        Azar azar(500000 + std::uint64_t(c));
        std::vector<Hallado> dibujos;
        for (int k = 0; k < enCotas; ++k) {
            Vector v = enLasCotas(*os[c], azar);
            const double f = os[c]->penalizado(v);
            dibujos.push_back({std::size_t(c), {std::move(v), f}});
        }
        for (Hallado& h : distintos(os, std::move(dibujos), 6)) inicios.push_back(std::move(h));
    }
    return inicios;
}

std::vector<Hallado> busquedaInicial(const Objetivos& os, const Ajuste& ajuste)
{
    return pulidos(os, iniciosPropios(os, ajuste), ajuste.hilos);
}

// For 3 and 4 conductors, starts built from each candidate's best loops of two.
std::vector<Hallado> iniciosDeParejas(const Caso& caso, const Objetivos& os, const Ajuste& ajuste)
{
    Caso dos = caso;
    dos.conductores = 2;
    Objetivos os2;
    for (std::size_t c = 0; c < os.size(); ++c) os2.push_back(std::make_unique<Objetivo>(dos, c));
    Ajuste a2 = ajuste;
    a2.esfuerzo = ajuste.esfuerzo / 2;
    const std::vector<Hallado> parejas = busquedaInicial(os2, a2);
    std::vector<Hallado> inicios;
    for (std::size_t c = 0; c < os.size(); ++c) {
        std::vector<Vector> mejores;
        for (Hallado& h : distintos(os2, delCandidato(parejas, c), 4)) mejores.push_back(std::move(h.m.v));
        Azar azar(900000 + c);
        std::vector<Hallado> hechos;
        for (Vector& v : desdeParejas(*os[c], mejores, azar)) {
            const double f = os[c]->penalizado(v);
            hechos.push_back({c, {std::move(v), f}});
        }
        for (Hallado& h : distintos(os, std::move(hechos), 12)) inicios.push_back(std::move(h));
    }
    return inicios;
}

std::vector<Hallado> disposiciones(const Objetivos& os, const std::vector<Hallado>& base)
{
    std::vector<Hallado> r;
    for (const Hallado& h : base)
        for (Vector& v : otrasDisposiciones(*os[h.candidato], h.m.v)) r.push_back({h.candidato, {std::move(v), 0}});
    return r;
}

// Each conductor of each base design moved to the best places of a scan of the box, polished.
std::vector<Hallado> reubicaciones(const Objetivos& os, const std::vector<Hallado>& base, int hilos)
{
    const int n = os[0]->caso().conductores;
    std::vector<std::vector<Vector>> r(base.size() * n);
    enParalelo(int(r.size()), hilos, [&](int t) {
        const Hallado& h = base[t / n];
        r[t] = reubicados(*os[h.candidato], h.m.v, t % n, 6);
    });
    std::vector<Hallado> inicios;
    for (std::size_t t = 0; t < r.size(); ++t)
        for (Vector& v : r[t]) inicios.push_back({base[t / n].candidato, {std::move(v), 0}});
    return pulidos(os, inicios, hilos);
}

// Basin hopping: in each round every base sends out hops, each polished in full (the hops
// that reach a lower basin most often look the worst before it), and moves to the best of
// them where that is lower.
std::vector<Hallado> saltos(const Objetivos& os, std::vector<Hallado> base, const Ajuste& ajuste)
{
    constexpr int porBase = 16;
    const int rondas = std::max(2, int(std::lround(12 * ajuste.esfuerzo)));
    for (int ronda = 0; ronda < rondas; ++ronda) {
        std::vector<Hallado> inicios;
        for (std::size_t b = 0; b < base.size(); ++b)
            for (int k = 0; k < porBase; ++k) {
                Azar azar(2000000 + std::uint64_t(ronda) * 1000 + b * porBase + std::uint64_t(k));
                inicios.push_back({base[b].candidato, {salto(*os[base[b].candidato], base[b].m.v, azar), 0}});
            }
        std::vector<std::optional<Miembro>> r(inicios.size());
        enParalelo(int(inicios.size()), ajuste.hilos, [&](int t) {
            const Objetivo& o = *os[inicios[t].candidato];
            r[t] = pule(o, inicios[t].m.v, 300 * o.dimension());
        });
        for (std::size_t t = 0; t < r.size(); ++t) {
            Hallado& b = base[t / porBase];
            if (r[t] && r[t]->valor < b.m.valor) b.m = std::move(*r[t]);
        }
    }
    return base;
}

} // namespace

Resultado busca(const Caso& caso, const Ajuste& ajuste)
{
    if (!(caso.cotas.techo >= caso.cotas.suelo)) throw std::runtime_error("the tallest tower is below the floor");
    Objetivos os;
    for (std::size_t c = 0; c < caso.candidatos.size(); ++c) os.push_back(std::make_unique<Objetivo>(caso, c));

    std::vector<Hallado> hallados = busquedaInicial(os, ajuste);
    if (caso.conductores > 2)
        for (Hallado& h : pulidos(os, iniciosDeParejas(caso, os, ajuste), ajuste.hilos)) hallados.push_back(std::move(h));
    for (Hallado& h : pulidos(os, disposiciones(os, distintos(os, hallados, 4)), ajuste.hilos)) hallados.push_back(std::move(h));
    for (Hallado& h : reubicaciones(os, distintos(os, hallados, 3), ajuste.hilos)) hallados.push_back(std::move(h));
    // Hops from the best four: the best's other layouts of meshes, polished above, are often
    // among them, and a conductor whose mesh is idle in one is shared in another.
    for (Hallado& h : saltos(os, distintos(os, hallados, 4), ajuste)) hallados.push_back(std::move(h));
    for (Hallado& h : reubicaciones(os, distintos(os, hallados, 2), ajuste.hilos)) hallados.push_back(std::move(h));
    // The hops' answers in their other layouts too: a hop may have changed which mesh is which.
    for (Hallado& h : pulidos(os, disposiciones(os, distintos(os, hallados, 2)), ajuste.hilos)) hallados.push_back(std::move(h));

    const std::vector<Hallado> mejor = distintos(os, std::move(hallados), 1);
    if (mejor.empty()) throw std::runtime_error("no design on the grid keeps every bound");
    const Objetivo& o = *os[mejor[0].candidato];
    return {mejor[0].candidato, mejor[0].m.v, o.campoCompleto(mejor[0].m.v), o.campoLinea()};
}

} // namespace zk::referencia
