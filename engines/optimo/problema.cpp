#include "optimo/problema.h"

#include "campo/lectura.h"

#include <algorithm>
#include <cmath>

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

// Non-blank lines; CR LF, LF and a UTF-8 byte-order mark accepted.
std::vector<Linea> lineas(std::string_view contenido)
{
    if (contenido.substr(0, 3) == "\xEF\xBB\xBF") contenido.remove_prefix(3);
    std::vector<Linea> r;
    std::size_t numero = 0;
    while (!contenido.empty()) {
        const std::size_t fin = contenido.find('\n');
        std::string_view l = contenido.substr(0, fin);
        contenido.remove_prefix(fin == std::string_view::npos ? contenido.size() : fin + 1);
        ++numero;
        if (!l.empty() && l.back() == '\r') l.remove_suffix(1);
        if (!recorta(l).empty()) r.push_back({numero, recorta(l)});
    }
    return r;
}

// A line's fields, cut at ";" and ":", each trimmed; the separator closing the last field
// leaves no empty field behind.
std::vector<std::string_view> campos(std::string_view t)
{
    std::vector<std::string_view> r;
    for (;;) {
        const std::size_t p = t.find_first_of(";:");
        r.push_back(recorta(t.substr(0, p)));
        if (p == std::string_view::npos) break;
        t.remove_prefix(p + 1);
    }
    if (r.size() > 1 && r.back().empty()) r.pop_back();
    return r;
}

[[noreturn]] void falla(std::string_view archivo, std::size_t linea, const std::string& motivo)
{
    throw ErrorEntrada(std::string(archivo) + " line " + std::to_string(linea) + ": " + motivo);
}

std::string cita(std::string_view s)
{
    std::string r = "\"";
    for (char c : s.substr(0, 40)) r += (static_cast<unsigned char>(c) < 32 || c == 127) ? '?' : c;
    return r + (s.size() > 40 ? "...\"" : "\"");
}

double numero(std::string_view archivo, const Linea& l, std::string_view campo, const char* que)
{
    const auto v = campo::leeNumero(campo);
    if (!v) falla(archivo, l.numero, std::string(que) + " " + cita(campo) + " is not a number");
    return *v;
}

void exige(std::string_view archivo, const Linea& l, const std::vector<std::string_view>& c, std::size_t n)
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

void leeOptimizar(std::string_view contenido, std::string_view nombre, Problema& p)
{
    const auto ls = lineas(contenido);
    enum class Seccion { Inicio, Conductores, Obstaculos } s = Seccion::Inicio;
    bool conFrecuencia = false;
    for (const Linea& l : ls) {
        if (!conFrecuencia) {
            if (l.texto.substr(0, 2) != "f=") falla(nombre, l.numero, "\"f=<frequency>:\" expected");
            const auto c = campos(l.texto.substr(2));
            exige(nombre, l, c, 1);
            p.frecuencia = numero(nombre, l, c[0], "the frequency");
            if (auto d = campo::defectoFrecuencia(p.frecuencia)) falla(nombre, l.numero, *d);
            conFrecuencia = true;
            continue;
        }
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
        const auto c = campos(l.texto);
        if (s == Seccion::Conductores) {
            exige(nombre, l, c, 5);
            campo::Fase f;
            f.p = {numero(nombre, l, c[0], "x"), numero(nombre, l, c[1], "y")};
            f.intensidad = numero(nombre, l, c[2], "the current");
            f.fase = numero(nombre, l, c[3], "the angle");
            if (auto d = campo::defectoFase(f)) falla(nombre, l.numero, *d);
            const double extremo = f.p.x + (f.p.x < 0 ? -margenCorredor : margenCorredor);
            if (auto d = campo::defectoCoordenadaLinea(extremo, "the calculation line 30 m beyond this phase"))
                falla(nombre, l.numero, *d);
            p.fases.push_back(f);
            if (p.fases.size() > campo::maxFases)
                falla(nombre, l.numero, "more than " + std::to_string(campo::maxFases) + " phases");
        } else if (s == Seccion::Obstaculos) {
            if (!c.empty() && c[0] == "Horizontal") {
                exige(nombre, l, c, 2);
                p.restricciones.push_back(numero(nombre, l, c[1], "the restriction's height"));
                if (p.restricciones.size() > maxRestricciones)
                    falla(nombre, l.numero, "more than " + std::to_string(maxRestricciones) + " horizontal restrictions");
                continue;
            }
            exige(nombre, l, c, 4);
            Rectangulo r{numero(nombre, l, c[0], "left"), numero(nombre, l, c[1], "right"),
                         numero(nombre, l, c[2], "bottom"), numero(nombre, l, c[3], "top")};
            if (r.izquierda > r.derecha) std::swap(r.izquierda, r.derecha);
            if (r.abajo > r.arriba) std::swap(r.abajo, r.arriba);
            p.rectangulos.push_back(r);
            if (p.rectangulos.size() > maxRectangulos)
                falla(nombre, l.numero, "more than " + std::to_string(maxRectangulos) + " forbidden rectangles");
        } else {
            falla(nombre, l.numero, "\"Conductores:\" expected");
        }
    }
    if (!conFrecuencia) throw ErrorEntrada(std::string(nombre) + " is empty");
    if (s != Seccion::Obstaculos) throw ErrorEntrada(std::string(nombre) + ": \"Obstaculos:\" is missing");
    if (p.fases.empty()) throw ErrorEntrada(std::string(nombre) + ": the line has no phases");
}

std::vector<Candidato> leeCandidatos(std::string_view contenido, std::string_view nombre)
{
    std::vector<Candidato> r;
    for (const Linea& l : lineas(contenido)) {
        const auto c = campos(l.texto);
        exige(nombre, l, c, 3);
        Candidato k{std::string(c[0]), std::string(c[1]), std::string(c[2])};
        k.resistenciaPorMetro = numero(nombre, l, c[1], "the resistance") / 1000;
        k.radio = numero(nombre, l, c[2], "the geometric mean radius");
        if (!(k.resistenciaPorMetro > 0) || !(k.radio > 0))
            falla(nombre, l.numero, "the resistance and the geometric mean radius must be above 0");
        r.push_back(std::move(k));
        if (r.size() > maxCandidatos)
            falla(nombre, l.numero, "more than " + std::to_string(maxCandidatos) + " candidate conductors");
    }
    if (r.empty()) throw ErrorEntrada(std::string(nombre) + " lists no conductor");
    return r;
}

double leeAlturaMaxima(std::string_view contenido, std::string_view nombre)
{
    double h = 0;
    bool alguna = false;
    for (const Linea& l : lineas(contenido)) {
        const auto c = campos(l.texto);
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

std::vector<Circulo> leeCirculos(std::string_view contenido, std::string_view nombre)
{
    std::vector<Circulo> r;
    for (const Linea& l : lineas(contenido)) {
        const auto c = campos(l.texto);
        exige(nombre, l, c, 3);
        const double d = numero(nombre, l, c[2], "the diameter");
        if (d < 0) falla(nombre, l.numero, "the diameter must be 0 or more");
        r.push_back({{numero(nombre, l, c[0], "x"), numero(nombre, l, c[1], "y")}, d / 2});
        if (r.size() > maxCirculos)
            falla(nombre, l.numero, "more than " + std::to_string(maxCirculos) + " forbidden circles (" +
                                        std::to_string(campo::maxFases) + " phases of 4 sub-conductors)");
    }
    return r;
}

Problema leeProblema(const fs::path& carpeta, int conductores, const fs::path& conductoresLazo, const fs::path& postes,
                     const fs::path& circulos)
{
    if (conductores < 2 || conductores > 4) throw ErrorEntrada("the loop must have 2, 3 or 4 conductors");
    Problema p;
    p.conductores = conductores;
    leeOptimizar(leeTodo(carpeta / "optimizar.txt", "the problem file"), "optimizar.txt", p);
    const fs::path rc = carpeta / conductoresLazo, rp = carpeta / postes;
    p.candidatos = leeCandidatos(leeTodo(rc, "the conductor candidate file"), conductoresLazo.filename().string());
    p.alturaMaxima = leeAlturaMaxima(leeTodo(rp, "the tower candidate file"), postes.filename().string());
    if (circulos.empty()) {
        for (const campo::Fase& f : p.fases) p.circulos.push_back({f.p, distanciaFaseDefecto});
    } else {
        p.circulos = leeCirculos(leeTodo(carpeta / circulos, "the forbidden circles file"), circulos.filename().string());
    }
    return p;
}

} // namespace zk::optimo
