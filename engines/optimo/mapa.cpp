#include "optimo/mapa.h"

#include <algorithm>
#include <cmath>
#include <numeric>
#include <tuple>

namespace zk::optimo {

namespace {

// Cells with no more edges than this are not halved.
constexpr std::size_t porCelda = 4;
// Below a centimetre (the search's rounding) a cell is not halved.
constexpr double celdaMinima = 0.01; // m
// The cutting's share: cells, and area-cell comparisons, about a second at most.
constexpr std::size_t maxCeldas = 1u << 20;
constexpr std::size_t maxTrabajo = 20'000'000;
// A circle's distances are judged with this much relative room, far above their rounding, so
// that a cell is taken as inside or outside only where every point of it is.
constexpr double margen = 1e-9;

} // namespace

MapaAreas::MapaAreas(const Rectangulo& recinto, const std::vector<Rectangulo>& rectangulos,
                     const std::vector<Circulo>& circulos)
{
    for (const Rectangulo& r : rectangulos) areas_.push_back({false, r.izquierda, r.derecha, r.abajo, r.arriba});
    for (const Circulo& c : circulos) areas_.push_back({true, c.centro.x, c.centro.y, c.radio, 0});
    // Repeated areas (a phase given twice) would only lengthen the checks.
    const auto clave = [](const Area& a) { return std::tuple(a.circulo, a.a, a.b, a.c, a.d); };
    std::sort(areas_.begin(), areas_.end(), [&](const Area& x, const Area& y) { return clave(x) < clave(y); });
    areas_.erase(std::unique(areas_.begin(), areas_.end(), [&](const Area& x, const Area& y) { return clave(x) == clave(y); }),
                 areas_.end());
    std::vector<std::uint32_t> todas(areas_.size());
    std::iota(todas.begin(), todas.end(), 0u);
    celdas_.emplace_back();
    divide(0, recinto, todas);
}

MapaAreas::Corte MapaAreas::corta(const Area& a, const Rectangulo& k)
{
    if (!a.circulo) {
        if (a.b <= k.izquierda || a.a >= k.derecha || a.d <= k.abajo || a.c >= k.arriba) return Corte::fuera;
        if (a.a < k.izquierda && k.derecha < a.b && a.c < k.abajo && k.arriba < a.d) return Corte::cubre;
        return Corte::cruza;
    }
    const double cercaX = std::max({k.izquierda - a.a, 0.0, a.a - k.derecha});
    const double cercaY = std::max({k.abajo - a.b, 0.0, a.b - k.arriba});
    if (std::hypot(cercaX, cercaY) >= a.c * (1 + margen)) return Corte::fuera;
    const double lejosX = std::max(std::abs(k.izquierda - a.a), std::abs(k.derecha - a.a));
    const double lejosY = std::max(std::abs(k.abajo - a.b), std::abs(k.arriba - a.b));
    if (std::hypot(lejosX, lejosY) < a.c * (1 - margen)) return Corte::cubre;
    return Corte::cruza;
}

bool MapaAreas::dentro(const Area& a, Punto p)
{
    if (!a.circulo) return a.a < p.x && p.x < a.b && p.y > a.c && p.y < a.d;
    // The squares settle all but the points next to the edge, where hypot, which neither
    // overflows nor rounds twice, decides as it always has.
    const double dx = p.x - a.a, dy = p.y - a.b, d2 = dx * dx + dy * dy, r2 = a.c * a.c;
    if (d2 > r2 * (1 + margen)) return false;
    if (d2 < r2 * (1 - margen)) return true;
    return std::hypot(dx, dy) < a.c;
}

void MapaAreas::divide(std::uint32_t celda, const Rectangulo& caja, const std::vector<std::uint32_t>& areas)
{
    std::vector<std::uint32_t> cruzan;
    for (std::uint32_t i : areas) {
        ++trabajo_;
        switch (corta(areas_[i], caja)) {
        case Corte::cubre:
            celdas_[celda].prohibida = true;
            celdas_[celda].desde = std::uint32_t(indices_.size());
            indices_.push_back(i);
            celdas_[celda].hasta = std::uint32_t(indices_.size());
            return;
        case Corte::cruza: cruzan.push_back(i); break;
        case Corte::fuera: break;
        }
    }
    const bool ancha = caja.derecha - caja.izquierda >= caja.arriba - caja.abajo;
    const double lo = ancha ? caja.izquierda : caja.abajo, hi = ancha ? caja.derecha : caja.arriba;
    const double corte = lo + (hi - lo) / 2;
    const bool divisible = hi - lo >= celdaMinima && lo < corte && corte < hi && trabajo_ < maxTrabajo &&
                           celdas_.size() + 2 <= maxCeldas;
    if (cruzan.size() <= porCelda || !divisible) {
        // However many edges still cross it, they are all kept: a crowded cell costs its
        // checks more time, never a free place.
        celdas_[celda].desde = std::uint32_t(indices_.size());
        indices_.insert(indices_.end(), cruzan.begin(), cruzan.end());
        celdas_[celda].hasta = std::uint32_t(indices_.size());
        mayorVisita_ = std::max(mayorVisita_, cruzan.size());
        return;
    }
    const auto hijos = std::uint32_t(celdas_.size());
    celdas_[celda].hijos = hijos;
    celdas_[celda].eje = ancha ? 0 : 1;
    celdas_[celda].corte = corte;
    celdas_.emplace_back();
    celdas_.emplace_back();
    Rectangulo menor = caja, mayor = caja;
    (ancha ? menor.derecha : menor.arriba) = corte;
    (ancha ? mayor.izquierda : mayor.abajo) = corte;
    divide(hijos, menor, cruzan);
    divide(hijos + 1, mayor, cruzan);
}

bool MapaAreas::prohibido(Punto p) const
{
    const Celda* c = &celdas_[0];
    while (c->hijos) c = &celdas_[c->hijos + ((c->eje ? p.y : p.x) >= c->corte)];
    if (c->prohibida) return true;
    for (std::uint32_t i = c->desde; i < c->hasta; ++i)
        if (dentro(areas_[indices_[i]], p)) return true;
    return false;
}

const MapaAreas::Area* MapaAreas::areaEn(Punto p) const
{
    const Celda* c = &celdas_[0];
    while (c->hijos) c = &celdas_[c->hijos + ((c->eje ? p.y : p.x) >= c->corte)];
    if (c->prohibida) return &areas_[indices_[c->desde]];
    for (std::uint32_t i = c->desde; i < c->hasta; ++i)
        if (dentro(areas_[indices_[i]], p)) return &areas_[indices_[i]];
    return nullptr;
}

std::optional<Punto> MapaAreas::salida(Punto p, const Rectangulo& recinto, double margen) const
{
    const Area* a = areaEn(p);
    if (!a) return std::nullopt;
    const auto cabe = [&](Punto q) {
        return q.x >= recinto.izquierda && q.x <= recinto.derecha && q.y >= recinto.abajo && q.y <= recinto.arriba;
    };
    std::vector<std::pair<double, Punto>> salidas;
    if (a->circulo) {
        const double dx = p.x - a->a, dy = p.y - a->b, r = std::hypot(dx, dy), radio = a->c + margen;
        // Straight away from the centre; from the centre itself, downwards, where loops hang.
        const double ux = r > 0 ? dx / r : 0, uy = r > 0 ? dy / r : -1;
        salidas.push_back({radio - r, {a->a + ux * radio, a->b + uy * radio}});
        // Sideways and up or down, for a point whose straight way out leaves the box.
        const double h = std::sqrt(std::max(0.0, radio * radio - dy * dy)), v = std::sqrt(std::max(0.0, radio * radio - dx * dx));
        salidas.push_back({h - std::abs(dx), {a->a + (dx < 0 ? -h : h), p.y}});
        salidas.push_back({h + std::abs(dx), {a->a + (dx < 0 ? h : -h), p.y}});
        salidas.push_back({v - std::abs(dy), {p.x, a->b + (dy < 0 ? -v : v)}});
        salidas.push_back({v + std::abs(dy), {p.x, a->b + (dy < 0 ? v : -v)}});
    } else {
        salidas.push_back({p.x - a->a, {a->a - margen, p.y}});
        salidas.push_back({a->b - p.x, {a->b + margen, p.y}});
        salidas.push_back({p.y - a->c, {p.x, a->c - margen}});
        salidas.push_back({a->d - p.y, {p.x, a->d + margen}});
    }
    std::stable_sort(salidas.begin(), salidas.end(), [](const auto& x, const auto& y) { return x.first < y.first; });
    for (const auto& s : salidas)
        if (cabe(s.second)) return s.second;
    return salidas.front().second;
}

} // namespace zk::optimo
