/*
 * Turns the text files of a calculation folder into the engine's input structures, or throws
 * ErrorEntrada with a reason that points at the offending place. leeArchivo() loads a file whole,
 * lineas() cuts it into numbered lines, and a Registro cuts one line at its ";" and converts
 * fields on request through leeNumero(). Each finished phase, loop or data record then passes its
 * defecto...() check. Lines and fields are views into the loaded text, which must outlive them;
 * the structures returned hold numbers and keep no view.
 */
#include "campo/lectura.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <fstream>
#include <iterator>
#include <system_error>

namespace zk::campo {

namespace {

namespace fs = std::filesystem;

// Far above anything the system writes (1000 phases are well under a megabyte).
constexpr std::uintmax_t maxBytes = 64u << 20;

// CR is not a blank here, so lineas() has to take it off the end of a line itself.
bool blanco(char c) { return c == ' ' || c == '\t'; }

std::string_view recorta(std::string_view s)
{
    while (!s.empty() && blanco(s.front())) s.remove_prefix(1);
    while (!s.empty() && blanco(s.back())) s.remove_suffix(1);
    return s;
}

// A field as the message quotes it: short and on one line.
std::string cita(std::string_view s)
{
    std::string r = "\"";
    // The cast matters where char is signed: bytes from 128 up would be negative, count as control
    // characters and turn accented letters into "?".
    for (char c : s.substr(0, 40)) r += (static_cast<unsigned char>(c) < 32 || c == 127) ? '?' : c;
    if (s.size() > 40) r += "...";
    return r + "\"";
}

// `numero` counts from 1; `texto` points into the file's contents and owns nothing.
struct Linea {
    std::size_t numero;
    std::string_view texto;
};

// The non-blank lines, at most `maximo` + 1 of them: one past the bound is enough to refuse
// a file, and a file of millions of short lines then costs no memory.
std::vector<Linea> lineas(std::string_view contenido, std::size_t maximo)
{
    // A UTF-8 byte order mark would stick to the first field and make it fail as a number.
    if (contenido.substr(0, 3) == "\xEF\xBB\xBF") contenido.remove_prefix(3);
    std::vector<Linea> r;
    std::size_t numero = 0;
    while (!contenido.empty() && r.size() <= maximo) {
        const std::size_t fin = contenido.find('\n');
        std::string_view l = contenido.substr(0, fin);
        contenido.remove_prefix(fin == std::string_view::npos ? contenido.size() : fin + 1);
        // Blank lines are counted although they are not kept, so the number in a message matches
        // the one an editor shows.
        ++numero;
        // Left in place, the CR would end up in the last field, and "2\r" is not a number.
        if (!l.empty() && l.back() == '\r') l.remove_suffix(1);
        if (!recorta(l).empty()) r.push_back({numero, l});
    }
    return r;
}

// One line cut into its fields, with the names the messages give them.
class Registro {
public:
    // Only the fields a record can have (one per name) are kept; the rest are only counted,
    // so that a line of millions of ";" costs no memory.
    Registro(std::string_view archivo, const Linea& l, std::span<const char* const> nombres)
        : archivo_(archivo), linea_(l.numero), nombres_(nombres)
    {
        std::string_view t = l.texto;
        // Pieces are one more than the ";": "1;2;3;" gives 4, and the empty last one is then taken
        // off, leaving 3. "1;2;;" also gives 3, the third being an empty field that numero()
        // refuses.
        total_ = static_cast<std::size_t>(std::count(t.begin(), t.end(), ';')) + 1;
        // The ";" that closes the last field leaves an empty piece behind it.
        if (total_ > 1 && recorta(t.substr(t.rfind(';') + 1)).empty()) --total_;
        // total_ may exceed what is kept here; exige() compares total_, so surplus fields are
        // still noticed.
        while (campos_.size() < std::min(total_, nombres.size())) {
            const std::size_t p = t.find(';');
            campos_.push_back(recorta(t.substr(0, p)));
            t.remove_prefix(p == std::string_view::npos ? t.size() : p + 1);
        }
    }

    // Demands exactly n fields. total_ is also the zero-based index of the first missing one: a
    // phase with 3 fields is told that field 4, phase angle, is missing.
    void exige(std::size_t n) const
    {
        if (total_ < n)
            falla(std::to_string(n) + " fields expected, found " + std::to_string(total_) + " (field " +
                  std::to_string(total_ + 1) + ", " + nombre(total_) + ", is missing)");
        if (total_ > n) falla(std::to_string(n) + " fields expected, found " + std::to_string(total_));
    }

    // `i` counts from 0, while the messages count fields from 1.
    double numero(std::size_t i) const
    {
        if (i >= campos_.size()) fallaCampo(i, "is missing");
        const std::string_view c = campos_[i];
        if (c.empty()) fallaCampo(i, "is empty");
        const auto v = leeNumero(c);
        if (!v) fallaCampo(i, cita(c) + " is not a number");
        return *v;
    }

    // Compared as a number, so "3.0" and "3,0" pass as 3; the cast is exact because just 2, 3 and
    // 4 get past the check.
    int conductores(std::size_t i) const
    {
        const double v = numero(i);
        if (v != 2 && v != 3 && v != 4) fallaCampo(i, "2, 3 or 4 expected, found " + cita(campos_[i]));
        return static_cast<int>(v);
    }

    bool indicador(std::size_t i) const
    {
        const double v = numero(i);
        if (v != 0 && v != 1) fallaCampo(i, "0 or 1 expected, found " + cita(campos_[i]));
        return v == 1;
    }

    [[noreturn]] void falla(const std::string& que) const
    {
        throw ErrorEntrada(std::string(archivo_) + ", line " + std::to_string(linea_) + ": " + que);
    }

private:
    std::string nombre(std::size_t i) const { return i < nombres_.size() ? nombres_[i] : "extra"; }

    [[noreturn]] void fallaCampo(std::size_t i, const std::string& que) const
    {
        throw ErrorEntrada(std::string(archivo_) + ", line " + std::to_string(linea_) + ", field " +
                           std::to_string(i + 1) + " (" + nombre(i) + "): " + que);
    }

    // A view, like the entries of campos_: a Registro must not outlive the file name or the text
    // it was built from.
    std::string_view archivo_;
    std::size_t linea_;
    std::span<const char* const> nombres_;
    std::size_t total_ = 0;
    std::vector<std::string_view> campos_;
};

// The order of these names is the order of the fields in the file, and their count limits how many
// fields Registro keeps. A new field needs its name here as well as its index in the reader.
constexpr const char* camposFase[] = {"x", "y", "current", "phase angle"};
constexpr const char* camposPasivo[] = {"number of conductors", "x1", "y1", "x2", "y2", "x3", "y3",
                                        "x4", "y4", "R", "rgm", "compensation 1", "compensation 2",
                                        "compensation 3", "factor flag"};
constexpr const char* camposActivo[] = {"number of conductors", "x1", "y1", "x2", "y2", "x3", "y3",
                                        "x4", "y4", "I1", "phase angle 1", "I2", "phase angle 2"};
constexpr const char* camposDatos[] = {"frequency", "height", "first X", "last X", "X step"};
constexpr const char* camposPunto[] = {"X", "Y"};

// Coordinates from field `desde` on; the ones the geometry does not use are not read, as the
// system writes placeholders there.
Geometria geometria(const Registro& r, int conductores, std::size_t desde)
{
    Geometria g;
    g.conductores = conductores;
    // Conductor k takes fields desde + 2k and desde + 2k + 1. With 3 conductors from field 1 that
    // is 1 to 6; fields 7 and 8 are skipped and c[3] stays at (0, 0). `conductores` must not
    // exceed the 4 places of c.
    for (int k = 0; k < conductores; ++k) g.c[k] = {r.numero(desde + 2 * k), r.numero(desde + 2 * k + 1)};
    return g;
}

std::vector<Linea> registros(std::string_view contenido, std::string_view archivo, std::size_t maximo,
                             const char* que)
{
    auto r = lineas(contenido, maximo);
    // lineas() stops at maximo + 1, so a file with exactly `maximo` records passes and the total
    // of a longer one is not known.
    if (r.size() > maximo)
        throw ErrorEntrada(std::string(archivo) + ": more than " + std::to_string(maximo) + " " + que);
    return r;
}

std::string requerido(const fs::path& carpeta, const char* nombre)
{
    auto c = leeArchivo(carpeta / nombre);
    if (!c) throw ErrorEntrada(std::string(nombre) + " is missing from " + carpeta.string());
    // Without the move the text would be copied, since *c is not a local variable of its own.
    return std::move(*c);
}

} // namespace

// Accepts a comma or a point as the decimal mark, but only one mark in all, so "1,234.5" is
// refused rather than guessed at. " +1,5 " is trimmed, becomes "+1.5", loses its sign and gives
// 1.5.
std::optional<double> leeNumero(std::string_view texto)
{
    texto = recorta(texto);
    if (texto.empty() || texto.size() > 100) return std::nullopt;
    std::string s(texto);
    std::size_t marcas = 0;
    for (char& c : s)
        if (c == ',' || c == '.') {
            c = '.';
            ++marcas;
        }
    if (marcas > 1) return std::nullopt;
    // from_chars takes no leading "+", so it is removed. The "-" test keeps "+-5" from then
    // passing as -5.
    if (s.front() == '+') {
        s.erase(0, 1);
        if (!s.empty() && s.front() == '-') return std::nullopt;
    }
    // Only digits after the sign: from_chars would take "inf" and "nan" as numbers.
    const std::size_t p = (!s.empty() && s.front() == '-') ? 1 : 0;
    if (p >= s.size()) return std::nullopt;
    const bool digito = s[p] >= '0' && s[p] <= '9';
    // Lets ".5" and "-.5" through, but not a lone ".".
    const bool punto = s[p] == '.' && p + 1 < s.size() && s[p + 1] >= '0' && s[p + 1] <= '9';
    if (!digito && !punto) return std::nullopt;
    double v = 0;
    const auto r = std::from_chars(s.data(), s.data() + s.size(), v);
    // Stopping before the end means something trailed the number, as in "12abc"; a value too large
    // for a double, such as "1e999", comes back as an error.
    if (r.ec != std::errc() || r.ptr != s.data() + s.size() || !std::isfinite(v)) return std::nullopt;
    return v;
}

std::vector<Fase> leeFases(std::string_view contenido, std::string_view nombre)
{
    std::vector<Fase> r;
    for (const Linea& l : registros(contenido, nombre, maxFases, "phases")) {
        const Registro c(nombre, l, camposFase);
        // Counted before any value is read, so a short line is reported as short and not as a bad
        // number. The braces below evaluate left to right, so the first bad field is the one
        // named.
        c.exige(4);
        const Fase f{{c.numero(0), c.numero(1)}, c.numero(2), c.numero(3)};
        if (auto d = defectoFase(f)) c.falla(*d);
        r.push_back(f);
    }
    return r;
}

std::vector<LazoPasivo> leePasivos(std::string_view contenido, std::string_view nombre)
{
    std::vector<LazoPasivo> r;
    for (const Linea& l : registros(contenido, nombre, maxPasivos, "passive loops")) {
        const Registro c(nombre, l, camposPasivo);
        c.exige(15);
        LazoPasivo p;
        const int n = c.conductores(0);
        p.g = geometria(c, n, 1);
        p.resistencia = c.numero(9);
        p.rgm = c.numero(10);
        p.compensacion[0] = c.numero(11);
        // Compensation 2 is read for 3 conductors alone and compensation 3 for 3 and 4; what is
        // not read stays 0. Those fields must still be present for exige(), but may hold any text.
        if (n == 3) p.compensacion[1] = c.numero(12);
        if (n >= 3) p.compensacion[2] = c.numero(13);
        p.porFactor = c.indicador(14);
        if (auto d = defectoPasivo(p)) c.falla(*d);
        r.push_back(p);
    }
    return r;
}

std::vector<LazoActivo> leeActivos(std::string_view contenido, std::string_view nombre)
{
    std::vector<LazoActivo> r;
    for (const Linea& l : registros(contenido, nombre, maxActivos, "active loops")) {
        const Registro c(nombre, l, camposActivo);
        c.exige(13);
        LazoActivo a;
        const int n = c.conductores(0);
        a.g = geometria(c, n, 1);
        a.intensidad1 = c.numero(9);
        a.fase1 = c.numero(10);
        // With 2 conductors there is a single mesh, so the second current stays 0 and its two
        // fields are not parsed.
        if (n > 2) {
            a.intensidad2 = c.numero(11);
            a.fase2 = c.numero(12);
        }
        if (auto d = defectoActivo(a)) c.falla(*d);
        r.push_back(a);
    }
    return r;
}

Datos leeDatos(std::string_view contenido, std::string_view nombre)
{
    // A bound of 1 lets up to two lines through: the second is all that is needed to refuse the
    // file and name the line where the excess begins.
    const auto ls = lineas(contenido, 1);
    if (ls.empty()) throw ErrorEntrada(std::string(nombre) + " holds no line");
    const Registro c(nombre, ls[0], camposDatos);
    if (ls.size() > 1) Registro(nombre, ls[1], camposDatos).falla("one line expected, found more");
    c.exige(5);
    Datos d{c.numero(0), c.numero(1), c.numero(2), c.numero(3), c.numero(4)};
    if (auto f = defectoDatos(d)) c.falla(*f);
    return d;
}

Punto leePunto(std::string_view contenido, std::string_view nombre)
{
    // With a bound of 0 lineas() stops at the first non-blank line, and whatever follows it is
    // ignored.
    const auto ls = lineas(contenido, 0);
    if (ls.empty()) throw ErrorEntrada(std::string(nombre) + " holds no line");
    const Registro c(nombre, ls[0], camposPunto);
    c.exige(2);
    return {c.numero(0), c.numero(1)};
}

Geometria leeLazoActivo(std::string_view contenido, std::string_view nombre)
{
    static constexpr const char* campos[] = {"number of conductors", "x1", "y1", "x2", "y2",
                                             "x3", "y3", "x4", "y4"};
    const auto ls = lineas(contenido, 0);
    if (ls.empty()) throw ErrorEntrada(std::string(nombre) + " holds no line");
    const Registro c(nombre, ls[0], campos);
    // Has to come before exige(), because the length of the record depends on it: 5, 7 or 9 fields
    // for 2, 3 or 4 conductors. A line of activo.txt has 13 whatever the number.
    const int n = c.conductores(0);
    c.exige(1 + 2 * static_cast<std::size_t>(n));
    const Geometria g = geometria(c, n, 1);
    if (auto d = defectoGeometria(g)) c.falla(*d);
    return g;
}

std::optional<std::string> leeArchivo(const fs::path& ruta)
{
    std::error_code ec;
    const auto estado = fs::status(ruta, ec);
    if (!fs::exists(estado)) return std::nullopt;
    const std::string nombre = ruta.filename().string();
    if (fs::is_directory(estado)) throw ErrorEntrada(nombre + " is a folder, not a file");
    // A pipe or a device could block the read for ever.
    if (!fs::is_regular_file(estado)) throw ErrorEntrada(nombre + " is not a regular file");
    // When the size cannot be obtained file_size() returns the largest uintmax_t, so that case is
    // refused here too.
    if (fs::file_size(ruta, ec) > maxBytes)
        throw ErrorEntrada(nombre + " is too large to be an input file");
    std::ifstream f(ruta, std::ios::binary);
    if (!f) throw ErrorEntrada(nombre + " cannot be read");
    std::string s;
    char buf[65536];
    // The last block is usually short, which makes read() fail although it delivered bytes;
    // gcount() keeps them. A file of 70000 bytes comes as 65536, then 4464, then 0, which ends the
    // loop.
    while (f.read(buf, sizeof buf) || f.gcount() > 0) {
        s.append(buf, static_cast<std::size_t>(f.gcount()));
        // Checked again because the file may have grown since its size was taken.
        if (s.size() > maxBytes) throw ErrorEntrada(nombre + " is too large to be an input file");
    }
    if (f.bad()) throw ErrorEntrada(nombre + " cannot be read");
    return s;
}

// Phases and data are required, while an absent loop file just leaves its list empty. Files are
// read in this order and the first defect throws, so one run reports one problem.
Entrada leeEntrada(const fs::path& carpeta)
{
    Entrada e;
    e.fases = leeFases(requerido(carpeta, "fases.txt"));
    if (auto c = leeArchivo(carpeta / "pasivo.txt")) e.pasivos = leePasivos(*c);
    if (auto c = leeArchivo(carpeta / "activo.txt")) e.activos = leeActivos(*c);
    e.datos = leeDatos(requerido(carpeta, "datos.txt"));
    compruebaEntrada(e);
    return e;
}

// Needs all three files. lazoAct.txt gives the loop's geometry without currents, as those are what
// is to be suggested.
EntradaSugerida leeEntradaSugerida(const fs::path& carpeta)
{
    EntradaSugerida e;
    e.fases = leeFases(requerido(carpeta, "fases.txt"));
    e.punto = leePunto(requerido(carpeta, "punto.txt"));
    e.lazo = leeLazoActivo(requerido(carpeta, "lazoAct.txt"));
    return e;
}

} // namespace zk::campo
