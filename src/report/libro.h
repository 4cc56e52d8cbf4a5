#pragma once
#include <QString>

#include <map>
#include <optional>
#include <tuple>
#include <utility>
#include <variant>
#include <vector>

// The report workbook in memory: what the tables write and the tests inspect; one writer
// (xlsx.h) turns it into the file. Rows and columns are 1-based, as the sheet shows them.
namespace zk::informe {

struct Formato {
    QString numero; // number format; empty: General
    bool negrita = false;
    bool centrado = false;
    bool rojo = false;   // solid red fill: a loop chosen for the calculation
    bool arriba = false; // at the top of the cell, not at the bottom
    bool ajusta = false; // wrapped at the cell's width and at each line break
    bool operator==(const Formato&) const = default;
    bool operator<(const Formato& o) const
    {
        return std::tie(numero, negrita, centrado, rojo, arriba, ajusta) <
               std::tie(o.numero, o.negrita, o.centrado, o.rojo, o.arriba, o.ajusta);
    }
};

// A cell holds nothing, a text (always stored as text, never read as a formula) or a number.
using Valor = std::variant<std::monostate, QString, double>;

struct Celda {
    Valor valor;
    Formato formato;
};

struct Rango {
    int fila1 = 0, col1 = 0, fila2 = 0, col2 = 0;
    bool contiene(int f, int c) const { return f >= fila1 && f <= fila2 && c >= col1 && c <= col2; }
    bool operator==(const Rango&) const = default;
};

// One column of a sheet from one row to another, as a chart series takes it.
struct Columna {
    QString hoja;
    int col = 0;
    int fila1 = 0, fila2 = 0;
};

struct Serie {
    QString nombre; // empty: no name
    Columna x, y;
};

struct Eje {
    QString titulo;
    std::optional<double> minimo, maximo, unidadMayor, unidadMenor;
    std::optional<double> cruce; // where the other axis crosses this one
    QString formatoNumero;       // tick labels; empty: the default
    bool sinRejilla = false;     // no major gridlines
};

// A scatter chart with smoothed lines and no markers.
// Numbers row after row from one cell on, one number format a column: a long profile kept as
// its values, at a fraction of what a cell each would take. Where a block and a cell share a
// place, the block's number is the one the sheet shows.
struct Bloque {
    int fila = 1, col = 1;         // top-left cell
    std::vector<QString> formatos; // one a column; empty: General
    std::vector<double> valores;   // row by row

    int columnas() const { return int(formatos.size()); }
    int filas() const { return formatos.empty() ? 0 : int(valores.size() / formatos.size()); }
    int ultimaFila() const { return fila + filas() - 1; }
    bool contiene(int f, int c) const { return f >= fila && f <= ultimaFila() && c >= col && c < col + columnas(); }
    double valor(int f, int c) const { return valores[std::size_t(f - fila) * formatos.size() + std::size_t(c - col)]; }
};

struct Grafico {
    std::vector<Serie> series;
    Eje x, y;
    bool leyenda = true;
    int fila = 1, col = 1; // top-left cell
    double escalaX = 1, escalaY = 1;
};

class Hoja {
public:
    explicit Hoja(QString nombre) : nombre(std::move(nombre)) {}

    QString nombre;
    std::map<int, double> anchos; // column -> width in characters
    std::map<int, double> altos;  // row -> height in points
    std::vector<Rango> combinadas;
    std::vector<Grafico> graficos;
    std::vector<Bloque> bloques;
    // Printed landscape, all columns on one page across, so no chart is cut down the middle.
    bool unAncho = false;

    // The driver's and the tables' own texts and the user's texts alike: an empty text
    // leaves the cell as it was; one longer than a cell holds is cut, and its cell noted in
    // `cortadas`.
    void texto(int fila, int col, const QString& t);
    void numero(int fila, int col, double v, const QString& formato = {});
    void negrita(int fila, int col) { celda(fila, col).formato.negrita = true; }
    void rojo(int fila, int col) { celda(fila, col).formato.rojo = true; }
    void arriba(int fila, int col) { celda(fila, col).formato.arriba = true; }
    void formatoNumero(int fila, int col, const QString& f) { celda(fila, col).formato.numero = f; }
    void centra(const Rango& r);
    void combina(const Rango& r) { combinadas.push_back(r); }

    struct Cortada {
        int fila = 0, col = 0;
        bool porEscapes = false; // a reader would count no more than a cell holds
    };
    std::vector<Cortada> cortadas; // each text cut to fit

    // The cell as the sheet shows it, from a block or from the cells; nullopt where nothing is.
    std::optional<Celda> busca(int fila, int col) const;
    // The cells written one by one; the blocks' numbers are not among them.
    const std::map<std::pair<int, int>, Celda>& celdas() const { return celdas_; }
    Celda& celda(int fila, int col) { return celdas_[{fila, col}]; }
    int ultimaFila() const;

private:
    std::map<std::pair<int, int>, Celda> celdas_;
};

struct Libro {
    std::vector<Hoja> hojas;
    int activa = 0; // the sheet shown when the file is opened

    Hoja& anade(const QString& nombre)
    {
        hojas.emplace_back(nombre);
        return hojas.back();
    }
    const Hoja* hoja(const QString& nombre) const;
};

// The width of a column the sheet does not set, in characters.
inline constexpr double kAnchoPorDefecto = 8.43;

// Column letters as an address shows them: 1 -> "A", 27 -> "AA".
QString letras(int col);

} // namespace zk::informe
