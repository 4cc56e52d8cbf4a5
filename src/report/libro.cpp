/*
 * Fills and looks up the in-memory sheets. Cells written one by one sit in a map created on
 * demand, while blocks stay apart, so busca has to merge the two and ultimaFila has to take the
 * larger end.
 */
#include "libro.h"

#include "texto_xml.h"

#include <algorithm>

namespace zk::informe {

void Hoja::texto(int fila, int col, const QString& t)
{
    if (t.isEmpty()) return;
    const qsizetype cabe = cabeEnCelda(t);
    // porEscapes is true when the plain length fits kLargoCelda and yet cabeEnCelda allowed less.
    if (cabe < t.size()) cortadas.push_back({fila, col, t.size() <= kLargoCelda});
    celda(fila, col).valor = cabe < t.size() ? t.left(cabe) : t;
}

void Hoja::numero(int fila, int col, double v, const QString& formato)
{
    Celda& c = celda(fila, col);
    c.valor = v;
    if (!formato.isEmpty()) c.formato.numero = formato;
}

void Hoja::centra(const Rango& r)
{
    for (int f = r.fila1; f <= r.fila2; ++f)
        for (int c = r.col1; c <= r.col2; ++c) celda(f, c).formato.centrado = true;
}

std::optional<Celda> Hoja::busca(int fila, int col) const
{
    // Searched from the back, so the block added last wins an overlap. A cell beneath lends its
    // format, but a non-empty column format replaces its number format.
    for (auto b = bloques.rbegin(); b != bloques.rend(); ++b)
        if (b->contiene(fila, col)) {
            const QString& f = b->formatos[std::size_t(col - b->col)];
            Celda c;
            if (const auto it = celdas_.find({fila, col}); it != celdas_.end()) c.formato = it->second.formato;
            c.valor = b->valor(fila, col);
            if (!f.isEmpty()) c.formato.numero = f;
            return c;
        }
    const auto it = celdas_.find({fila, col});
    if (it == celdas_.end()) return std::nullopt;
    return it->second;
}

int Hoja::ultimaFila() const
{
    int u = celdas_.empty() ? 0 : celdas_.rbegin()->first.first;
    for (const Bloque& b : bloques)
        if (b.filas() > 0) u = std::max(u, b.ultimaFila());
    return u;
}

const Hoja* Libro::hoja(const QString& nombre) const
{
    for (const Hoja& h : hojas)
        if (h.nombre == nombre) return &h;
    return nullptr;
}

QString letras(int col)
{
    QString s;
    // There is no zero digit, hence n - 1: 28 gives B, then 1 gives A, making "AB".
    for (int n = col; n > 0; n = (n - 1) / 26) s.prepend(QChar(u'A' + (n - 1) % 26));
    return s;
}

} // namespace zk::informe
