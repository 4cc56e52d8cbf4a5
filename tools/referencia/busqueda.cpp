#include "busqueda.h"

#include "pulido.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <thread>

namespace zk::referencia {

namespace {

constexpr int pulidosPorSemilla = 2;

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

// The best members, each unlike those before it (a hundredth of the box apart in some
// coordinate), so that the polish starts from different basins.
std::vector<Miembro> distintos(const Objetivo& o, std::vector<Miembro> todos, std::size_t cuantos)
{
    std::stable_sort(todos.begin(), todos.end(), [](const Miembro& a, const Miembro& b) { return a.valor < b.valor; });
    std::vector<Miembro> r;
    for (Miembro& m : todos) {
        if (r.size() == cuantos) break;
        const bool nuevo = std::all_of(r.begin(), r.end(), [&](const Miembro& q) {
            for (int i = 0; i < o.dimension(); ++i)
                if (std::abs(q.v[i] - m.v[i]) > 0.01 * (o.alto(i) - o.bajo(i))) return true;
            return false;
        });
        if (nuevo) r.push_back(std::move(m));
    }
    return r;
}

} // namespace

Resultado busca(const Caso& caso, const Ajuste& ajuste)
{
    const std::size_t nc = caso.candidatos.size();
    if (!(caso.cotas.techo >= caso.cotas.suelo)) throw std::runtime_error("the tallest tower is below the floor");
    std::vector<std::unique_ptr<Objetivo>> objetivos;
    for (std::size_t c = 0; c < nc; ++c) objetivos.push_back(std::make_unique<Objetivo>(caso, c));

    // Independent evolutions end in different basins more often than a longer one leaves its
    // own: the effort buys seeds first.
    const int semillas = std::max(2, int(std::lround(8 * ajuste.esfuerzo)));
    AjusteEvolucion ae;
    ae.generaciones = std::max(50, int(std::lround(300 * std::min(1.0, ajuste.esfuerzo))));
    std::vector<std::vector<Miembro>> poblaciones(nc * semillas);
    enParalelo(int(poblaciones.size()), ajuste.hilos, [&](int t) {
        poblaciones[t] = evoluciona(*objetivos[t / semillas], ae, 1 + std::uint64_t(t / semillas) * 1000 + std::uint64_t(t % semillas));
    });

    // Each evolution's own best, so that more seeds only add starts.
    std::vector<std::pair<std::size_t, Miembro>> inicios;
    for (std::size_t t = 0; t < poblaciones.size(); ++t) {
        const std::size_t c = t / std::size_t(semillas);
        for (Miembro& m : distintos(*objetivos[c], std::move(poblaciones[t]), pulidosPorSemilla))
            inicios.emplace_back(c, std::move(m));
    }
    std::vector<std::optional<Miembro>> pulidos(inicios.size());
    // A fixed polish for every start: more effort then only adds starts, and never loses a loop.
    const int evaluaciones = 300 * objetivos[0]->dimension();
    enParalelo(int(inicios.size()), ajuste.hilos, [&](int t) {
        const Objetivo& o = *objetivos[inicios[t].first];
        const Miembro m = nelderMead(o, inicios[t].second, evaluaciones, 12);
        pulidos[t] = enRejilla(o, m.v);
    });

    std::optional<Resultado> mejor;
    for (std::size_t t = 0; t < pulidos.size(); ++t) {
        if (!pulidos[t] || (mejor && !(pulidos[t]->valor < mejor->campo))) continue;
        mejor = Resultado{inicios[t].first, pulidos[t]->v, pulidos[t]->valor, 0};
    }
    if (!mejor) throw std::runtime_error("no design on the grid keeps every bound");
    const Objetivo& o = *objetivos[mejor->candidato];
    mejor->campo = o.campoCompleto(mejor->v);
    mejor->campoLinea = o.campoLinea();
    return *mejor;
}

} // namespace zk::referencia
