// Where a corridor lies along the line, and which way round it is drawn, change nothing of its
// physics: realistic problems moved along the line by hundreds of metres either way, and mirrored
// about a vertical axis, get the same largest field as they stand.
#include "optimo/busqueda.h"
#include "nombres.h"
#include "realistas.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <charconv>
#include <cstdio>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

using namespace zk;
using namespace zk::optimo;

namespace {

double numero(std::string_view t)
{
    std::string s(t);
    for (char& c : s)
        if (c == ',') c = '.';
    double v = 0;
    std::from_chars(s.data(), s.data() + s.size(), v);
    return v;
}

// With the decimal comma, as the system writes its files.
std::string texto(double v)
{
    char b[64];
    std::snprintf(b, sizeof b, "%.6f", v == 0 ? 0.0 : v);
    std::string s(b);
    while (s.back() == '0') s.pop_back();
    if (s.back() == '.') s.pop_back();
    if (s == "-0") s = "0";
    for (char& c : s)
        if (c == '.') c = ',';
    return s;
}

// Each line of a file that `toca` picks, its fields `campos` (cut at ';') taken through `x`;
// where two are taken, the lesser first, as the system writes a rectangle's sides.
std::string cambiaLineas(const std::string& archivo, const std::function<bool(std::string_view)>& toca,
                         const std::vector<std::size_t>& campos, const std::function<double(double)>& x)
{
    std::string r;
    for (std::size_t desde = 0; desde < archivo.size();) {
        const std::size_t fin = std::min(archivo.find('\n', desde), archivo.size() - 1) + 1;
        const std::string linea = archivo.substr(desde, fin - desde);
        desde = fin;
        if (!toca(linea)) {
            r += linea;
            continue;
        }
        std::vector<std::string> f;
        for (std::size_t i = 0;;) {
            const std::size_t j = linea.find(';', i);
            f.push_back(linea.substr(i, j == std::string::npos ? std::string::npos : j - i));
            if (j == std::string::npos) break;
            i = j + 1;
        }
        std::vector<double> v;
        for (std::size_t c : campos) v.push_back(x(numero(f.at(c))));
        if (v.size() == 2 && v[0] > v[1]) std::swap(v[0], v[1]);
        for (std::size_t k = 0; k < campos.size(); ++k) f[campos[k]] = texto(v[k]);
        for (std::size_t k = 0; k < f.size(); ++k) r += (k ? ";" : "") + f[k];
    }
    return r;
}

// The problem as the system would write it with every x taken through `x`: the phases, the
// rectangles' sides and the circles' centres.
Escrito conX(const Escrito& e, const std::function<double(double)>& x)
{
    Escrito r = e;
    bool fases = false, obstaculos = false;
    const auto enSeccion = [&](std::string_view l) {
        if (l.starts_with("Conductores:")) {
            fases = true;
            return false;
        }
        if (l.starts_with("Obstaculos:")) {
            fases = false;
            obstaculos = true;
            return false;
        }
        return fases;
    };
    r.optimizar = cambiaLineas(e.optimizar, enSeccion, {0}, x);
    fases = obstaculos = false;
    r.optimizar = cambiaLineas(
        r.optimizar,
        [&](std::string_view l) {
            enSeccion(l);
            return obstaculos && !l.starts_with("Obstaculos:") && !l.starts_with("Horizontal") &&
                   l.find(';') != std::string_view::npos;
        },
        {0, 1}, x);
    if (e.circulos)
        r.circulos = cambiaLineas(*e.circulos, [](std::string_view l) { return l.find(';') != std::string_view::npos; },
                                  {0}, x);
    return r;
}

// Every stored problem moved along the line is the same search; mirrored, whose calculation line
// is sampled from its other end, those of each size of loop, with and without a circles file,
// that the search answers alike either way round.
struct Caso {
    const char* nombre;
    bool espejo;
};

void PrintTo(const Caso& c, std::ostream* os) { *os << c.nombre; }

const Caso kProblemas[] = {{"dos-220kV-doble-12", true},     {"tres-400kV-doble-05", true},
                           {"cuatro-30kV-simple-01", true},  {"tres-66kV-simple-10", false},
                           {"cuatro-220kV-doble-25", false}, {"cuatro-400kV-doble-07", false}};

class Invariancia : public ::testing::TestWithParam<Caso> {};

TEST_P(Invariancia, TheSameProblemMovedAlongTheLineOrMirroredGetsTheSameField)
{
    const Escrito e = leeRealista(GetParam().nombre).escrito;
    const Problema p = leido(e);
    const double campo = optimiza(p).campoMaximo;
    const struct {
        const char* nombre;
        std::function<double(double)> x;
        bool espejo;
    } cambios[] = {
        {"300 m along", [](double x) { return x + 300; }, false},
        {"700 m back", [](double x) { return x - 700; }, false},
        {"mirrored", [](double x) { return -x; }, true},
        {"mirrored 400 m along", [](double x) { return 400 - x; }, true},
    };
    for (const auto& c : cambios) {
        if (c.espejo && !GetParam().espejo) continue;
        SCOPED_TRACE(c.nombre);
        const Escrito movido = conX(e, c.x);
        const Problema q = leido(movido);
        ASSERT_EQ(q.fases.size(), p.fases.size());
        ASSERT_EQ(q.rectangulos.size(), p.rectangulos.size());
        ASSERT_EQ(q.circulos.size(), p.circulos.size());
        EXPECT_NEAR(q.fases.front().p.x, c.x(p.fases.front().p.x), 1e-6) << movido.optimizar;
        const double otro = optimiza(q).campoMaximo;
        EXPECT_NEAR(otro / campo, 1, 0.001) << otro << " uT where it stands " << campo << " uT";
    }
}

INSTANTIATE_TEST_SUITE_P(Realistas, Invariancia, ::testing::ValuesIn(kProblemas),
                         [](const auto& info) { return prueba::identificador(info.param.nombre); });

} // namespace
