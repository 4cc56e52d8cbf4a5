#pragma once
// The tests' own judge of a loop optimiser's answer. It reads the problem as the files write it
// (optimizar.txt, the tower candidates, the forbidden circles, the conductor candidates) and the
// answer line, and checks each loop conductor against the written numbers alone: nothing of the
// optimiser's own reading, areas or map takes part, so a fault there cannot hide in the judge.
//
// The rules, as the optimiser promises them: every loop conductor keeps 0.3 m clear of the ground
// and of the highest horizontal restriction (above them), of every forbidden rectangle (each edge
// grown by 0.3 m) and of every forbidden circle (its radius grown by 0.3 m); without a circles
// file it keeps 1 m from each phase, the clearance not added; it stands no higher than the
// tallest tower, within the calculation line (the phases' X span and 30 m beyond each end), and
// 0.5 m or more from every other loop conductor. An edge itself is allowed.
#include <algorithm>
#include <charconv>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <limits>
#include <optional>
#include <sstream>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace zk::juez {

inline constexpr double kHolgura = 0.3;    // m, from every forbidden edge
inline constexpr double kSeparacion = 0.5; // m, between two loop conductors
inline constexpr double kMargen = 30;      // m, the calculation line beyond the outer phases
inline constexpr double kRadioFase = 1;    // m, from each phase without a circles file, no more
// The answer's centimetres, read back from their decimals: an edge touched is not crossed.
inline constexpr double kTolerancia = 1e-9; // m

struct Punto {
    double x = 0, y = 0;
};

struct Caja {
    double izquierda, derecha, abajo, arriba;
};

struct Aro {
    Punto centro;
    double radio;
};

// The problem as written, its areas already grown by the clearance.
struct Problema {
    std::vector<Punto> fases;
    double suelo = kHolgura;  // the ground or the highest restriction, plus the clearance
    double techo = -std::numeric_limits<double>::infinity(); // the tallest tower
    double desde = 0, hasta = 0; // the calculation line's ends
    std::vector<Caja> cajas;
    std::vector<Aro> aros;
    std::vector<std::string> candidatos; // "name;R';GMR" as listed
};

struct Respuesta {
    int conductores = 0;
    std::vector<Punto> c;
    std::vector<double> factores;
    std::string conductor; // "name;R';GMR"
};

namespace detalle {

inline std::string_view recorta(std::string_view s)
{
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r')) s.remove_suffix(1);
    return s;
}

inline std::vector<std::string_view> lineas(std::string_view t)
{
    std::vector<std::string_view> r;
    while (!t.empty()) {
        const std::size_t fin = t.find('\n');
        const std::string_view l = recorta(t.substr(0, fin));
        if (!l.empty()) r.push_back(l);
        if (fin == std::string_view::npos) break;
        t.remove_prefix(fin + 1);
    }
    return r;
}

// Fields cut at ";" and ":", the empty one after the closing separator dropped.
inline std::vector<std::string_view> campos(std::string_view l)
{
    std::vector<std::string_view> r;
    for (;;) {
        const std::size_t p = l.find_first_of(";:");
        r.push_back(recorta(l.substr(0, p)));
        if (p == std::string_view::npos) break;
        l.remove_prefix(p + 1);
    }
    if (r.size() > 1 && r.back().empty()) r.pop_back();
    return r;
}

inline double numero(std::string_view t)
{
    std::string s(recorta(t));
    std::replace(s.begin(), s.end(), ',', '.');
    double v = std::numeric_limits<double>::quiet_NaN();
    const auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
    if (ec != std::errc() || p != s.data() + s.size()) throw std::invalid_argument("not a number: \"" + s + "\"");
    return v;
}

inline double distancia(Punto a, Punto b) { return std::hypot(a.x - b.x, a.y - b.y); }

// From p to the segment a-b.
inline double aSegmento(Punto p, Punto a, Punto b)
{
    const double dx = b.x - a.x, dy = b.y - a.y, l2 = dx * dx + dy * dy;
    const double u = l2 > 0 ? std::clamp(((p.x - a.x) * dx + (p.y - a.y) * dy) / l2, 0.0, 1.0) : 0.0;
    return distancia(p, {a.x + u * dx, a.y + u * dy});
}

inline std::string texto(double v)
{
    std::ostringstream s;
    s.precision(12);
    s << v;
    return s.str();
}

} // namespace detalle

// `circulos` null: the optimiser was started without a circles file.
inline Problema leeProblema(std::string_view optimizar, std::string_view postes, const std::string* circulos,
                            std::string_view candidatos = {})
{
    using namespace detalle;
    Problema p;
    enum { cabeza, fases, obstaculos } seccion = cabeza;
    double restriccion = 0;
    for (std::string_view l : lineas(optimizar)) {
        if (l == "Conductores:") seccion = fases;
        else if (l == "Obstaculos:") seccion = obstaculos;
        else if (seccion == fases) {
            const auto c = campos(l);
            p.fases.push_back({numero(c.at(0)), numero(c.at(1))});
        } else if (seccion == obstaculos) {
            const auto c = campos(l);
            if (c.at(0) == "Horizontal") {
                restriccion = std::max(restriccion, numero(c.at(1)));
                continue;
            }
            const double a = numero(c.at(0)), b = numero(c.at(1)), d = numero(c.at(2)), e = numero(c.at(3));
            p.cajas.push_back({std::min(a, b) - kHolgura, std::max(a, b) + kHolgura, std::min(d, e) - kHolgura,
                               std::max(d, e) + kHolgura});
        }
    }
    p.suelo = restriccion + kHolgura;
    for (std::string_view l : lineas(postes)) p.techo = std::max(p.techo, numero(campos(l).at(1)));
    if (!p.fases.empty()) {
        const auto [menor, mayor] = std::minmax_element(p.fases.begin(), p.fases.end(),
                                                        [](const Punto& a, const Punto& b) { return a.x < b.x; });
        p.desde = menor->x - kMargen;
        p.hasta = mayor->x + kMargen;
    }
    if (circulos) {
        for (std::string_view l : lineas(*circulos)) {
            const auto c = campos(l);
            p.aros.push_back({{numero(c.at(0)), numero(c.at(1))}, numero(c.at(2)) / 2 + kHolgura});
        }
    } else {
        for (const Punto& f : p.fases) p.aros.push_back({f, kRadioFase});
    }
    for (std::string_view l : lineas(candidatos)) {
        const auto c = campos(l);
        p.candidatos.push_back(std::string(c.at(0)) + ";" + std::string(c.at(1)) + ";" + std::string(c.at(2)));
    }
    return p;
}

// The first line of optimo.txt: "n;x1;y1;...;1;C1[:C2:C3]:name;R';GMR;".
inline Respuesta leeRespuesta(std::string_view optimo)
{
    using namespace detalle;
    const auto ls = lineas(optimo);
    if (ls.empty()) throw std::invalid_argument("no answer");
    const auto c = campos(ls.front());
    Respuesta r;
    r.conductores = int(numero(c.at(0)));
    // Two conductors have one compensation and then a text, up to the ":", that is skipped.
    const std::size_t n = std::size_t(r.conductores), factores = n == 2 ? 1 : n == 3 ? 3 : 2, saltado = n == 2;
    if (c.size() != 2 + 2 * n + factores + saltado + 3)
        throw std::invalid_argument("answer of " + std::to_string(c.size()) + " fields");
    for (std::size_t k = 0; k < n; ++k) r.c.push_back({numero(c[1 + 2 * k]), numero(c[2 + 2 * k])});
    for (std::size_t k = 0; k < factores; ++k) r.factores.push_back(numero(c[2 * n + 2 + k]));
    const std::size_t t = 2 * n + 2 + factores + saltado;
    r.conductor = std::string(c[t]) + ";" + std::string(c[t + 1]) + ";" + std::string(c[t + 2]);
    return r;
}

// Every rule the answer breaks, worded; empty when it keeps them all.
inline std::vector<std::string> faltas(const Problema& p, const Respuesta& r)
{
    using namespace detalle;
    std::vector<std::string> f;
    const double e = kTolerancia;
    for (std::size_t i = 0; i < r.c.size(); ++i) {
        const Punto c = r.c[i];
        const std::string quien = "conductor " + std::to_string(i + 1) + " (" + texto(c.x) + ", " + texto(c.y) + ")";
        if (!(c.y >= p.suelo - e)) f.push_back(quien + " below " + texto(p.suelo) + " m");
        if (!(c.y <= p.techo + e)) f.push_back(quien + " above the tallest tower, " + texto(p.techo) + " m");
        if (!(c.x >= p.desde - e && c.x <= p.hasta + e))
            f.push_back(quien + " beyond the calculation line, " + texto(p.desde) + " to " + texto(p.hasta) + " m");
        for (const Caja& k : p.cajas)
            if (c.x > k.izquierda + e && c.x < k.derecha - e && c.y > k.abajo + e && c.y < k.arriba - e)
                f.push_back(quien + " inside the grown rectangle " + texto(k.izquierda) + ";" + texto(k.derecha) + ";" +
                            texto(k.abajo) + ";" + texto(k.arriba));
        for (const Aro& a : p.aros)
            if (distancia(c, a.centro) < a.radio - e)
                f.push_back(quien + " within " + texto(a.radio) + " m of (" + texto(a.centro.x) + ", " +
                            texto(a.centro.y) + ")");
        for (std::size_t j = 0; j < i; ++j)
            if (distancia(c, r.c[j]) < kSeparacion - e)
                f.push_back(quien + " closer than " + texto(kSeparacion) + " m to conductor " + std::to_string(j + 1));
    }
    for (double v : r.factores)
        if (!(v >= 0 && v <= 1)) f.push_back("factor " + texto(v) + " outside 0 to 1");
    if (!p.candidatos.empty() && std::find(p.candidatos.begin(), p.candidatos.end(), r.conductor) == p.candidatos.end())
        f.push_back("conductor \"" + r.conductor + "\" is no candidate");
    return f;
}

inline std::string enUna(const std::vector<std::string>& f)
{
    std::string r;
    for (const std::string& s : f) r += s + "\n";
    return r;
}

// The answer left in a folder where the optimiser ran with `args` (the number of conductors, the
// conductor and tower candidate files and perhaps the circles file, from the folder), judged
// against the files it read there; empty when it keeps every rule.
inline std::string faltasEnCarpeta(const std::filesystem::path& carpeta, const std::vector<std::string>& args)
{
    const auto lee = [&](const std::string& nombre) {
        std::ifstream f(carpeta / nombre, std::ios::binary);
        std::stringstream s;
        s << f.rdbuf();
        return s.str();
    };
    if (args.size() < 3) return "no arguments\n";
    const std::string circulos = args.size() > 3 ? lee(args[3]) : std::string();
    const Problema p = leeProblema(lee("optimizar.txt"), lee(args[2]), args.size() > 3 ? &circulos : nullptr, lee(args[1]));
    const Respuesta r = leeRespuesta(lee("optimo.txt"));
    std::vector<std::string> f = faltas(p, r);
    if (std::to_string(r.conductores) != args[0]) f.push_back(std::to_string(r.conductores) + " conductors, not " + args[0]);
    return enUna(f);
}

// The bounds an answer can lean on.
enum class Cota { izquierda, derecha, abajo, arriba, circulo, suelo, poste, desde, hasta, separacion };

inline const char* nombre(Cota c)
{
    switch (c) {
    case Cota::izquierda: return "a rectangle's left edge";
    case Cota::derecha: return "a rectangle's right edge";
    case Cota::abajo: return "a rectangle's bottom edge";
    case Cota::arriba: return "a rectangle's top edge";
    case Cota::circulo: return "a circle";
    case Cota::suelo: return "the ground or the highest restriction";
    case Cota::poste: return "the tallest tower";
    case Cota::desde: return "the calculation line's start";
    case Cota::hasta: return "the calculation line's end";
    case Cota::separacion: return "the separation";
    }
    return "";
}

// How near the answer comes to a bound, m: the least distance of a conductor to that edge (a
// grown rectangle's edge as a segment), to a grown circle, to the floor, the tallest tower or
// the line's ends, or of two conductors beyond the separation. Infinite where there is none.
inline double cercania(const Problema& p, const Respuesta& r, Cota cota)
{
    using namespace detalle;
    double m = std::numeric_limits<double>::infinity();
    for (std::size_t i = 0; i < r.c.size(); ++i) {
        const Punto c = r.c[i];
        for (const Caja& k : p.cajas) {
            const Punto ai{k.izquierda, k.abajo}, ad{k.derecha, k.abajo}, bi{k.izquierda, k.arriba}, bd{k.derecha, k.arriba};
            if (cota == Cota::izquierda) m = std::min(m, aSegmento(c, ai, bi));
            if (cota == Cota::derecha) m = std::min(m, aSegmento(c, ad, bd));
            if (cota == Cota::abajo) m = std::min(m, aSegmento(c, ai, ad));
            if (cota == Cota::arriba) m = std::min(m, aSegmento(c, bi, bd));
        }
        if (cota == Cota::circulo)
            for (const Aro& a : p.aros) m = std::min(m, std::abs(distancia(c, a.centro) - a.radio));
        if (cota == Cota::suelo) m = std::min(m, std::abs(c.y - p.suelo));
        if (cota == Cota::poste) m = std::min(m, std::abs(p.techo - c.y));
        if (cota == Cota::desde) m = std::min(m, std::abs(c.x - p.desde));
        if (cota == Cota::hasta) m = std::min(m, std::abs(p.hasta - c.x));
        if (cota == Cota::separacion)
            for (std::size_t j = 0; j < i; ++j) m = std::min(m, std::abs(distancia(c, r.c[j]) - kSeparacion));
    }
    return m;
}

} // namespace zk::juez
