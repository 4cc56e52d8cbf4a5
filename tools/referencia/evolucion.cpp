/*
 * Minimises the penalised objective by differential evolution that adapts its own step and
 * crossover rates. Each generation builds one child per member from the unchanged population,
 * keeps it if it is no worse, and learns from the rates that brought strict gains. Replaced
 * parents go to an archive that widens later difference vectors. The random draws come from the
 * seed in a fixed order, so adding or moving one changes the results.
 */
#include "evolucion.h"

#include "inicios.h"

#include <algorithm>
#include <numeric>

namespace zk::referencia {

std::vector<Miembro> evoluciona(const Objetivo& o, const AjusteEvolucion& a, std::uint64_t semilla)
{
    Azar azar(semilla);
    // np must be at least 3: with the archive empty, r2 needs an index other than k and r1, or its
    // loop never ends.
    const int d = o.dimension(), np = a.poblacionPorDimension * d;
    std::vector<Miembro> pob;
    for (int k = 0; k < np; ++k) {
        Vector v(d);
        if (k < a.fraccionEnCotas * np) v = enLasCotas(o, azar);
        else
            for (int i = 0; i < d; ++i) v[i] = azar.uniforme(o.bajo(i), o.alto(i));
        const double valor = o.penalizado(v);
        pob.push_back({std::move(v), valor});
    }
    std::vector<Vector> archivo;
    double muF = 0.5, muCR = 0.5;
    const int pMejores = std::max(2, int(0.11 * np));
    std::vector<int> orden(np);
    for (int g = 0; g < a.generaciones; ++g) {
        std::iota(orden.begin(), orden.end(), 0);
        // Only indices are sorted, so k keeps naming the same parent; ties stay in index order.
        std::stable_sort(orden.begin(), orden.end(), [&](int i, int j) { return pob[i].valor < pob[j].valor; });
        std::vector<double> fBuenos, crBuenos;
        std::vector<Miembro> nueva = pob;
        for (int k = 0; k < np; ++k) {
            double F;
            // Non-positive steps are redrawn rather than clamped, since F = 0 would merely copy
            // the parent.
            do F = azar.cauchy(muF, 0.1);
            while (F <= 0);
            F = std::min(F, 1.0);
            const double CR = std::clamp(azar.normal(muCR, 0.1), 0.0, 1.0);
            const Vector& x = pob[k].v;
            const Vector& mejor = pob[orden[azar.entero(pMejores)]].v;
            int r1;
            do r1 = azar.entero(np);
            while (r1 == k);
            int r2;
            const int total = np + int(archivo.size());
            do r2 = azar.entero(total);
            while (r2 == k || r2 == r1);
            // Indices from np on address the archive: with np = 50, r2 = 53 is archivo[3].
            const Vector& b = r2 < np ? pob[r2].v : archivo[r2 - np];
            Vector u = x;
            // This component always changes, so even CR = 0 gives a mutated child.
            const int fija = azar.entero(d);
            for (int i = 0; i < d; ++i) {
                if (i != fija && azar.uniforme() >= CR) continue;
                double t = x[i] + F * (mejor[i] - x[i]) + F * (pob[r1].v[i] - b[i]);
                // Out of the box: halfway from the parent to the wall it crossed.
                if (t < o.bajo(i)) t = (o.bajo(i) + x[i]) / 2;
                if (t > o.alto(i)) t = (o.alto(i) + x[i]) / 2;
                u[i] = t;
            }
            const double valor = o.penalizado(u);
            // Ties are accepted so the search can drift across flat ground, but only a strict gain
            // feeds the archive and the averages.
            if (valor <= pob[k].valor) {
                if (valor < pob[k].valor) {
                    archivo.push_back(x);
                    fBuenos.push_back(F);
                    crBuenos.push_back(CR);
                }
                nueva[k] = {std::move(u), valor};
            }
        }
        pob = std::move(nueva);
        while (int(archivo.size()) > np) archivo.erase(archivo.begin() + azar.entero(int(archivo.size())));
        if (!fBuenos.empty()) {
            // The ratio of squares to sum favours large steps: 0.4 and 0.8 give 0.667, not 0.6,
            // and move muF from 0.5 to about 0.517.
            double s1 = 0, s2 = 0;
            for (double f : fBuenos) s1 += f * f, s2 += f;
            muF = 0.9 * muF + 0.1 * (s1 / s2);
            muCR = 0.9 * muCR + 0.1 * std::accumulate(crBuenos.begin(), crBuenos.end(), 0.0) / double(crBuenos.size());
        }
    }
    std::stable_sort(pob.begin(), pob.end(), [](const Miembro& x, const Miembro& y) { return x.valor < y.valor; });
    return pob;
}

} // namespace zk::referencia
