/*
 * Turns the text inputs of the search into one Problema, checking values against the field model's
 * limits on the way. Each reader draws non-blank lines from Lineas, cuts them with Campos, checks
 * the number of fields and only then converts them. The first defect ends the reading with an
 * ErrorEntrada that names the input and, where a single line is at fault, its number. Lines and
 * fields are views into the text, so that text must outlive the reader's loop. leeProblema runs
 * the readers in turn, the phases before the circles that may be derived from them.
 */
#include "optimo/problema.h"

#include "campo/lectura.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <utility>

namespace zk::optimo {

namespace {

namespace fs = std::filesystem;
using campo::ErrorEntrada;

bool blanco(char c) { return c == ' ' || c == '\t'; }

std::string_view recorta(std::string_view s)
{
    while (!s.empty() && blanco(s.front())) s.remove_prefix(1);
    while (!s.empty() && blanco(s.back())) s.remove_suffix(1);
    return s;
}

struct Linea {
    std::size_t numero;
    std::string_view texto;
};

// The non-blank lines one at a time, so that a file of millions of lines costs no memory;
// CR LF, LF and a UTF-8 byte-order mark accepted.
class Lineas {
public:
    // Keeps a view and copies nothing. Taking the first three bytes is well defined on shorter
    // texts too, since substr cuts at the end.
    explicit Lineas(std::string_view contenido) : resto_(contenido)
    {
        if (resto_.substr(0, 3) == "\xEF\xBB\xBF") resto_.remove_prefix(3);
    }

    bool siguiente(Linea& l)
    {
        while (!resto_.empty()) {
            const std::size_t fin = resto_.find('\n');
            std::string_view t = resto_.substr(0, fin);
            resto_.remove_prefix(fin == std::string_view::npos ? resto_.size() : fin + 1);
            ++numero_;
            if (!t.empty() && t.back() == '\r') t.remove_suffix(1);
            if (!recorta(t).empty()) {
                l = {numero_, recorta(t)};
                return true;
            }
        }
        return false;
    }

private:
    std::string_view resto_;
    std::size_t numero_ = 0;
};

// A line's fields, cut at ";" and ":", each trimmed; the separator closing the last field
// leaves no empty field behind. Only as many as a record has are kept, the rest counted, so
// that a line of millions of ";" costs no memory.
class Campos {
public:
    // As many as a phase line has, the longest record read here. An index from 5 up would read
    // outside the array, so callers compare size() with their record's count before they index
    // past field 0.
    static constexpr std::size_t guardados = 5;

    explicit Campos(std::string_view t)
    {
        // Each separator ends a field and the rest of the text is the last one, so there is at
        // least one field, even in an empty text. "1;2;" has two separators and three pieces, the
        // last one empty, and counts as 2 fields; "1;;2" counts as 3, the middle one empty.
        std::size_t separadores = 0;
        std::string_view ultimo;
        for (;;) {
            const std::size_t p = t.find_first_of(";:");
            ultimo = recorta(t.substr(0, p));
            if (separadores < guardados) c_[separadores] = ultimo;
            if (p == std::string_view::npos) break;
            ++separadores;
            t.remove_prefix(p + 1);
        }
        total_ = separadores + 1;
        // Just one empty field is dropped at the end, so "1;;" still counts as 2 and fails where
        // one field is expected.
        if (total_ > 1 && ultimo.empty()) --total_;
    }

    std::size_t size() const { return total_; }
    // Field i, of the first `guardados`.
    std::string_view operator[](std::size_t i) const { return c_[i]; }

private:
    std::array<std::string_view, guardados> c_{};
    std::size_t total_ = 0;
};

[[noreturn]] void falla(std::string_view archivo, std::size_t linea, const std::string& motivo)
{
    throw ErrorEntrada(std::string(archivo) + " line " + std::to_string(linea) + ": " + motivo);
}

// Quotes a field for a message: at most 40 bytes, control characters shown as "?", so that a long
// or binary field cannot swamp the message. The cast keeps bytes above 127, negative where char is
// signed, from passing for control characters.
std::string cita(std::string_view s)
{
    std::string r = "\"";
    for (char c : s.substr(0, 40)) r += (static_cast<unsigned char>(c) < 32 || c == 127) ? '?' : c;
    return r + (s.size() > 40 ? "...\"" : "\"");
}

// Converts one field or ends the reading; `que` names the quantity in the message.
double numero(std::string_view archivo, const Linea& l, std::string_view campo, const char* que)
{
    const auto v = campo::leeNumero(campo);
    if (!v) falla(archivo, l.numero, std::string(que) + " " + cita(campo) + " is not a number");
    return *v;
}

void exige(std::string_view archivo, const Linea& l, const Campos& c, std::size_t n)
{
    if (c.size() != n)
        falla(archivo, l.numero, std::to_string(n) + " fields expected, found " + std::to_string(c.size()));
}

std::string leeTodo(const fs::path& ruta, const char* que)
{
    auto t = campo::leeArchivo(ruta);
    if (!t) throw ErrorEntrada(std::string(que) + " " + ruta.string() + " not found");
    return std::move(*t);
}

} // namespace

// Sections go strictly forward: the frequency, "Conductores:", then "Obstaculos:", each once.
// Records are appended to `p`, so its lists should come in empty, and a throw leaves it partly
// filled.
void leeOptimizar(std::string_view contenido, std::string_view nombre, Problema& p)
{
    enum class Seccion { Inicio, Conductores, Obstaculos } s = Seccion::Inicio;
    bool conFrecuencia = false;
    Lineas ls(contenido);
    for (Linea l; ls.siguiente(l);) {
        if (!conFrecuencia) {
            if (l.texto.substr(0, 2) != "f=") falla(nombre, l.numero, "\"f=<frequency>:\" expected");
            // In "f=50:" the closing colon leaves no field behind, so the one field expected is
            // "50".
            const Campos c(l.texto.substr(2));
            exige(nombre, l, c, 1);
            p.frecuencia = numero(nombre, l, c[0], "the frequency");
            if (auto d = campo::defectoFrecuencia(p.frecuencia)) falla(nombre, l.numero, *d);
            conFrecuencia = true;
            continue;
        }
        // Headings are compared as whole trimmed lines before the line is cut, since their colon
        // is also a field separator.
        if (l.texto == "Conductores:") {
            if (s != Seccion::Inicio) falla(nombre, l.numero, "\"Conductores:\" out of place");
            s = Seccion::Conductores;
            continue;
        }
        if (l.texto == "Obstaculos:") {
            if (s != Seccion::Conductores) falla(nombre, l.numero, "\"Obstaculos:\" out of place");
            s = Seccion::Obstaculos;
            continue;
        }
        const Campos c(l.texto);
        if (s == Seccion::Conductores) {
            // The fifth field must be there but is not read.
            exige(nombre, l, c, 5);
            campo::Fase f;
            f.p = {numero(nombre, l, c[0], "x"), numero(nombre, l, c[1], "y")};
            f.intensidad = numero(nombre, l, c[2], "the current");
            f.fase = numero(nombre, l, c[3], "the angle");
            if (auto d = campo::defectoFase(f)) falla(nombre, l.numero, *d);
            // The end of the line farther from 0 is the one tested: a phase at x = -12 is checked
            // at -12 - margenCorredor.
            const double extremo = f.p.x + (f.p.x < 0 ? -margenCorredor : margenCorredor);
            if (auto d = campo::defectoCoordenadaLinea(extremo, "the calculation line 30 m beyond this phase"))
                falla(nombre, l.numero, *d);
            p.fases.push_back(f);
            // Checked after each addition, so exactly maxFases are accepted and an overlong list
            // stops at the first one too many.
            if (p.fases.size() > campo::maxFases)
                falla(nombre, l.numero, "more than " + std::to_string(campo::maxFases) + " phases");
        } else if (s == Seccion::Obstaculos) {
            // Field 0 exists on every line, so it can choose the record type before the count is
            // checked.
            if (c[0] == "Horizontal") {
                exige(nombre, l, c, 2);
                const double h = numero(nombre, l, c[1], "the restriction's height");
                if (auto d = campo::defectoCoordenadaLinea(h, "the restriction's height")) falla(nombre, l.numero, *d);
                p.restricciones.push_back(h);
                if (p.restricciones.size() > maxRestricciones)
                    falla(nombre, l.numero, "more than " + std::to_string(maxRestricciones) + " horizontal restrictions");
                continue;
            }
            exige(nombre, l, c, 4);
            // Braces evaluate their fields from left to right, so the first bad one on the line is
            // the one reported.
            Rectangulo r{numero(nombre, l, c[0], "left"), numero(nombre, l, c[1], "right"),
                         numero(nombre, l, c[2], "bottom"), numero(nombre, l, c[3], "top")};
            // Within the field model's bounds, as every other coordinate and length is.
            for (const auto& [v, que] : {std::pair{r.izquierda, "the left edge"}, std::pair{r.derecha, "the right edge"},
                                         std::pair{r.abajo, "the bottom edge"}, std::pair{r.arriba, "the top edge"}})
                if (auto d = campo::defectoCoordenadaLinea(v, que)) falla(nombre, l.numero, *d);
            // Opposite edges may come in either order: 8, 2, 5, 0 becomes 2 to 8 across and 0 to 5
            // up, 6 wide and 5 high. Without the swaps the lengths checked next could be negative.
            if (r.izquierda > r.derecha) std::swap(r.izquierda, r.derecha);
            if (r.abajo > r.arriba) std::swap(r.abajo, r.arriba);
            if (auto d = campo::defectoLongitud(r.derecha - r.izquierda, "the rectangle's width")) falla(nombre, l.numero, *d);
            if (auto d = campo::defectoLongitud(r.arriba - r.abajo, "the rectangle's height")) falla(nombre, l.numero, *d);
            p.rectangulos.push_back(r);
            if (p.rectangulos.size() > maxRectangulos)
                falla(nombre, l.numero, "more than " + std::to_string(maxRectangulos) + " forbidden rectangles");
        } else {
            falla(nombre, l.numero, "\"Conductores:\" expected");
        }
    }
    // Any non-blank first line either sets the frequency or throws, so reaching this means there
    // was none.
    if (!conFrecuencia) throw ErrorEntrada(std::string(nombre) + " is empty");
    if (s != Seccion::Obstaculos) throw ErrorEntrada(std::string(nombre) + ": \"Obstaculos:\" is missing");
    if (p.fases.empty()) throw ErrorEntrada(std::string(nombre) + ": the line has no phases");
}

// The three fields are kept as written beside the numbers made from them. The resistance is
// divided by 1000 to get the value per metre: 0.12 becomes 0.00012.
std::vector<Candidato> leeCandidatos(std::string_view contenido, std::string_view nombre)
{
    std::vector<Candidato> r;
    Lineas ls(contenido);
    for (Linea l; ls.siguiente(l);) {
        const Campos c(l.texto);
        exige(nombre, l, c, 3);
        Candidato k{std::string(c[0]), std::string(c[1]), std::string(c[2])};
        k.resistenciaPorMetro = numero(nombre, l, c[1], "the resistance") / 1000;
        k.radio = numero(nombre, l, c[2], "the geometric mean radius");
        // Written as a negated comparison so that a NaN would be refused too.
        if (!(k.resistenciaPorMetro > 0) || !(k.radio > 0))
            falla(nombre, l.numero, "the resistance and the geometric mean radius must be above 0");
        r.push_back(std::move(k));
        if (r.size() > maxCandidatos)
            falla(nombre, l.numero, "more than " + std::to_string(maxCandidatos) + " candidate conductors");
    }
    if (r.empty()) throw ErrorEntrada(std::string(nombre) + " lists no conductor");
    return r;
}

// Only the second of the three fields is used, and the result is the largest: heights of 18, 24
// and 21 give 24.
double leeAlturaMaxima(std::string_view contenido, std::string_view nombre)
{
    double h = 0;
    bool alguna = false;
    Lineas ls(contenido);
    for (Linea l; ls.siguiente(l);) {
        const Campos c(l.texto);
        exige(nombre, l, c, 3);
        const double v = numero(nombre, l, c[1], "the tower height");
        if (!(v > 0)) falla(nombre, l.numero, "the tower height must be above 0");
        // The loop may go as high as the tower: where the field model still reaches.
        if (auto d = campo::defectoCoordenadaLinea(v, "the tower height")) falla(nombre, l.numero, *d);
        h = alguna ? std::max(h, v) : v;
        alguna = true;
    }
    if (!alguna) throw ErrorEntrada(std::string(nombre) + " lists no tower");
    return h;
}

// An input without lines gives an empty list, not an error, unlike the conductor and tower
// readers. A diameter of 0 passes the sign check.
std::vector<Circulo> leeCirculos(std::string_view contenido, std::string_view nombre)
{
    std::vector<Circulo> r;
    Lineas ls(contenido);
    for (Linea l; ls.siguiente(l);) {
        const Campos c(l.texto);
        exige(nombre, l, c, 3);
        const double d = numero(nombre, l, c[2], "the diameter");
        if (d < 0) falla(nombre, l.numero, "the diameter must be 0 or more");
        const double x = numero(nombre, l, c[0], "x");
        const Punto centro{x, numero(nombre, l, c[1], "y")};
        // Held to the field model's bounds, as the system's boxes hold a phase and its diameter.
        if (auto e = campo::defectoLongitud(d, "the diameter")) falla(nombre, l.numero, *e);
        const double radio = d / 2;
        // The edges are tested as well as the centre: x = 10 with a diameter of 4 is also checked
        // at 8 and 12.
        for (const auto& [v, que] : {std::pair{centro.x, "the centre's x"}, std::pair{centro.y, "the centre's y"},
                                     std::pair{centro.x - radio, "the circle's left edge"},
                                     std::pair{centro.x + radio, "the circle's right edge"},
                                     std::pair{centro.y - radio, "the circle's bottom edge"},
                                     std::pair{centro.y + radio, "the circle's top edge"}})
            if (auto e = campo::defectoCoordenadaLinea(v, que)) falla(nombre, l.numero, *e);
        r.push_back({centro, radio});
        if (r.size() > maxCirculos)
            falla(nombre, l.numero, "more than " + std::to_string(maxCirculos) + " forbidden circles (" +
                                        std::to_string(campo::maxFases) + " phases of 4 sub-conductors)");
    }
    return r;
}

// The number of conductors is checked before any file is opened. The other paths are taken
// relative to `carpeta`, but an absolute one replaces it, as path's "/" does.
Problema leeProblema(const fs::path& carpeta, int conductores, const fs::path& conductoresLazo, const fs::path& postes,
                     const fs::path& circulos)
{
    if (conductores < 2 || conductores > 4) throw ErrorEntrada("the loop must have 2, 3 or 4 conductors");
    Problema p;
    p.conductores = conductores;
    // The text is a temporary that lives until the call ends, which is enough because the reader
    // stores only numbers in `p`.
    leeOptimizar(leeTodo(carpeta / "optimizar.txt", "the problem file"), "optimizar.txt", p);
    const fs::path rc = carpeta / conductoresLazo, rp = carpeta / postes;
    p.candidatos = leeCandidatos(leeTodo(rc, "the conductor candidate file"), conductoresLazo.filename().string());
    p.alturaMaxima = leeAlturaMaxima(leeTodo(rp, "the tower candidate file"), postes.filename().string());
    // Without a circles file each phase gets its own circle from its position, so the phases must
    // already be read. With one, its circles are the only ones used.
    if (circulos.empty()) {
        for (const campo::Fase& f : p.fases) p.circulos.push_back(circuloFase(f.p));
    } else {
        p.circulos = leeCirculos(leeTodo(carpeta / circulos, "the forbidden circles file"), circulos.filename().string());
    }
    return p;
}

} // namespace zk::optimo
