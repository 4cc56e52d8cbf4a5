#include "tablas.h"

#include "platform/numeros.h"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace zk::informe {

void titulo(Hoja& h, int fila, int col, const QString& texto)
{
    h.texto(fila, col, texto);
    h.negrita(fila, col);
}

void cabeceras(Hoja& h, int fila, int col, const QStringList& textos)
{
    for (const QString& t : textos) h.texto(fila, col++, t);
}

double decimal(float v)
{
    char b[32];
    const auto fin = std::to_chars(b, b + sizeof b, v).ptr;
    double d = v;
    std::from_chars(b, fin, d);
    return d;
}

std::optional<double> numeroDe(const QString& texto)
{
    const auto v = num::aFloat(texto.trimmed(), num::Punto::Acepta);
    return v ? std::optional<double>(decimal(*v)) : std::nullopt;
}

std::optional<double> numeroTecleado(const QString& texto)
{
    const auto v = num::aFloat(texto);
    if (!v) return std::nullopt;
    return num::aDouble(texto).value_or(*v);
}

void numeroOTexto(Hoja& h, int fila, int col, const QString& texto)
{
    if (const auto v = numeroTecleado(texto))
        h.numero(fila, col, *v);
    else
        h.texto(fila, col, texto);
}

void numeroONa(Hoja& h, int fila, int col, std::optional<double> v)
{
    if (v)
        h.numero(fila, col, *v);
    else
        h.texto(fila, col, kNA);
}

namespace {

// The description's cell reaches across the tables below it, to column M.
constexpr int kUltimaColumnaDescripcion = 13;
// Points a line of the default font takes, and the most a row can be high.
constexpr double kAltoLinea = 15, kAltoMaximo = 409;

// Lines the text takes in a cell `ancho` characters wide: each typed line, and each part of
// one too long for the width, which the wrap carries over (with room for a word moved down).
int lineas(const QString& t, double ancho)
{
    const double util = std::max(ancho - 5, 1.0);
    int n = 0;
    for (const QString& l : t.split(QLatin1Char('\n')))
        n += std::max(1, int(std::ceil(double(l.size()) / util)));
    return n;
}

// A description of several lines, or one too long for a line: wrapped in a cell across the
// tables' width, from its top, in a row high enough for its lines.
void muestraDescripcion(Hoja& h, int fila, const QString& descripcion)
{
    double ancho = 0;
    for (int col = 3; col <= kUltimaColumnaDescripcion; ++col) {
        const auto it = h.anchos.find(col);
        ancho += it == h.anchos.end() ? kAnchoPorDefecto : it->second;
    }
    const int n = lineas(descripcion, ancho);
    // One line fits the row as it is, spilling over the empty cells to its right.
    if (n <= 1) return;
    const Rango r{fila, 3, fila, kUltimaColumnaDescripcion};
    h.combina(r);
    Celda& d = h.celda(fila, 3);
    d.formato.arriba = d.formato.ajusta = true;
    h.arriba(fila, 2);
    h.altos[fila] = std::min(n * kAltoLinea, kAltoMaximo);
}

} // namespace

void escribeGeneral(Contexto& c, const EstadoPrincipal& e)
{
    Hoja& h = *c.hoja;
    h.anchos[2] = 21;
    for (int col = 3; col <= 7; ++col) h.anchos[col] = 10;
    h.anchos[1] = 3;
    h.unAncho = true;
    c.filaDatos = 2;
    titulo(h, c.filaDatos, 2, c.t({"DATOS GENERALES DEL PROYECTO", "GENERAL DATA FROM PROJECT"}));
    const std::pair<Texto, const QString*> filas[] = {
        {{"Autor: ", "Author: "}, &e.autor},
        {{"Fecha: ", "Date: "}, &e.fecha},
        {{"Descripción: ", "Description: "}, &e.descripcion},
    };
    c.filaDatos += 1;
    for (const auto& [etiqueta, valor] : filas) {
        ++c.filaDatos;
        h.texto(c.filaDatos, 2, c.t(etiqueta));
        h.texto(c.filaDatos, 3, *valor);
    }
    muestraDescripcion(h, c.filaDatos, e.descripcion);
}

} // namespace zk::informe
