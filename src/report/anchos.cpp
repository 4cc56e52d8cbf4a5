#include "anchos.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <optional>
#include <string_view>

namespace zk::informe {

namespace {

// Advances of the printable ASCII characters, 2048 units an em, in DejaVu Sans: the font
// readers draw with where the sheet's own font (Calibri) is missing, and wider than it. A
// column's width counts digits of the sheet's font, 1038 units each.
constexpr std::uint16_t kAvance[95] = {
    651,  821,  942,  1716, 1303, 1946, 1595, 563,  799,  799,  1024, 1716, 651,  739,  651,  690,  // ' ' to '/'
    1303, 1303, 1303, 1303, 1303, 1303, 1303, 1303, 1303, 1303,                                     // digits
    690,  690,  1716, 1716, 1716, 1087, 2048,                                                       // ':' to '@'
    1401, 1405, 1430, 1577, 1294, 1178, 1587, 1540, 604,  604,  1343, 1141, 1767,                   // 'A' to 'M'
    1532, 1612, 1235, 1612, 1423, 1300, 1251, 1499, 1401, 2025, 1403, 1251, 1403,                   // 'N' to 'Z'
    799,  690,  799,  1716, 1024, 1024,                                                             // '[' to '`'
    1255, 1300, 1126, 1300, 1260, 721,  1300, 1298, 569,  569,  1186, 569,  1995,                   // 'a' to 'm'
    1298, 1253, 1300, 1300, 842,  1067, 803,  1298, 1212, 1675, 1212, 1212, 1075,                   // 'n' to 'z'
    1303, 690,  1303, 1716,                                                                         // '{' to '~'
};
constexpr double kDigito = 1038;
// A character outside that table: as wide as the wide letters.
constexpr double kOtro = 1600 / kDigito;
// Bold runs wider. The margin is the cell's padding and a little room.
constexpr double kNegrita = 1.1, kMargen = 1.2;

double avance(char16_t u)
{
    if (u >= 32 && u < 127) return kAvance[u - 32] / kDigito;
    return -1;
}

// In digits; an accented letter takes its letter's width.
double avance(QChar c)
{
    const double a = avance(c.unicode());
    if (a >= 0) return a;
    const QString d = c.decomposition();
    const double b = d.isEmpty() ? -1 : avance(d[0].unicode());
    return b >= 0 ? b : kOtro;
}

double conMargen(double digitos, bool negrita) { return digitos * (negrita ? kNegrita : 1) + kMargen; }

bool esFijo(const QString& formato) { return formato.startsWith(QLatin1String("0.")) || formato == QLatin1String("0"); }

// The widest of a block's column. A fixed format shows a sign, the whole part and a set
// number of decimals, every digit as wide as the others: the widest is the largest value of
// either sign, so a column of a million numbers is read once and formatted twice.
double anchoColumna(const Bloque& b, int k)
{
    const QString& formato = b.formatos[std::size_t(k)];
    const std::size_t paso = std::size_t(b.columnas());
    double ancho = 0;
    if (!esFijo(formato)) {
        for (std::size_t i = std::size_t(k); i < b.valores.size(); i += paso)
            ancho = std::max(ancho, anchoDe(b.valores[i], formato, false));
        return ancho;
    }
    std::optional<double> positivo, negativo; // by the sign shown: -0 shows one
    for (std::size_t i = std::size_t(k); i < b.valores.size(); i += paso) {
        const double v = b.valores[i];
        auto& mayor = std::signbit(v) ? negativo : positivo;
        if (!mayor || std::fabs(v) > std::fabs(*mayor)) mayor = v;
    }
    for (const auto& v : {positivo, negativo})
        if (v) ancho = std::max(ancho, anchoDe(*v, formato, false));
    return ancho;
}

} // namespace

double anchoDe(QStringView t, bool negrita)
{
    double mayor = 0, linea = 0;
    for (QChar c : t) {
        if (c == QLatin1Char('\n')) {
            mayor = std::max(mayor, linea);
            linea = 0;
        } else {
            linea += avance(c);
        }
    }
    return conMargen(std::max(mayor, linea), negrita);
}

double anchoDe(double v, const QString& formato, bool negrita)
{
    // "0.00" shows that many decimals; General about ten significant digits.
    char b[400];
    std::to_chars_result r{};
    if (esFijo(formato))
        r = std::to_chars(b, b + sizeof b, v, std::chars_format::fixed, int(std::max<qsizetype>(0, formato.size() - 2)));
    else
        r = std::to_chars(b, b + sizeof b, v, std::chars_format::general, 10);
    if (r.ec != std::errc()) return kAnchoMaximo;
    double digitos = 0;
    for (const char* p = b; p < r.ptr; ++p) digitos += avance(char16_t(*p));
    return conMargen(digitos, negrita);
}

void ajustaAnchos(Hoja& h)
{
    std::map<int, int> ultima; // row -> last column that shows something
    for (const auto& [pos, c] : h.celdas())
        if (!std::holds_alternative<std::monostate>(c.valor)) ultima[pos.first] = pos.second;
    std::map<int, double> necesario;
    for (const auto& [pos, c] : h.celdas()) {
        const auto [fila, col] = pos;
        double ancho = 0;
        if (const auto* t = std::get_if<QString>(&c.valor)) {
            if (!c.formato.centrado && col == ultima[fila]) continue;
            const bool combinada =
                std::any_of(h.combinadas.begin(), h.combinadas.end(), [&](const Rango& r) { return r.contiene(fila, col); });
            if (combinada) continue;
            ancho = anchoDe(*t, c.formato.negrita);
        } else if (const auto* v = std::get_if<double>(&c.valor)) {
            ancho = anchoDe(*v, c.formato.numero, c.formato.negrita);
        } else {
            continue;
        }
        double& n = necesario[col];
        n = std::max(n, ancho);
    }
    for (const Bloque& b : h.bloques)
        for (int k = 0; k < b.columnas(); ++k) {
            if (b.filas() == 0) break;
            double& n = necesario[b.col + k];
            n = std::max(n, anchoColumna(b, k));
        }
    for (const auto& [col, ancho] : necesario) {
        const auto it = h.anchos.find(col);
        const double actual = it == h.anchos.end() ? kAnchoPorDefecto : it->second;
        // Whole hundredths, as a sheet keeps them.
        const double nuevo = std::ceil(std::min(ancho, kAnchoMaximo) * 100) / 100;
        if (nuevo > actual) h.anchos[col] = nuevo;
    }
}

} // namespace zk::informe
