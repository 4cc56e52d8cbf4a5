// The restrictions and obstacles table: the bounds of each body and of its forbidden area.
#include "tablas.h"

#include <variant>

namespace zk::informe {

namespace {

// A bound is a number (0 for the ground), or "N/A" where the element has none.
using Limite = std::variant<double, const char*>;

// Sums in double from the 32-bit fields, kept once as a 32-bit float and written as its decimal.
Limite suma(std::initializer_list<float> v)
{
    // Adding in double leaves a single rounding to float at the end. Adding 16777216, 1 and 1
    // gives 16777218 this way, where float steps would stay at 16777216.
    double s = 0;
    for (float x : v) s += x;
    return decimal(float(s));
}

// The limits go to columns 3 to 10: Xmin, Xmax, Ymin, Ymax of the body, then the same four of the
// forbidden area. A shorter list would still compile and write 0 for the missing ones.
void fila(Hoja& h, int f, const QString& etiqueta, const Limite (&limites)[8])
{
    h.texto(f, 2, etiqueta);
    for (int i = 0; i < 8; ++i) {
        if (const auto* t = std::get_if<const char*>(&limites[i]))
            h.texto(f, 3 + i, QString::fromLatin1(*t));
        else
            h.numero(f, 3 + i, std::get<double>(limites[i]));
    }
}

} // namespace

// Runs after escribeLineas and starts two rows below the longer line block. f refers to
// c.filaObstaculos, which ends on the last row written, where escribeLazosPasivos picks it up.
void escribeObstaculos(Contexto& c)
{
    Hoja& h = *c.hoja;
    c.filaObstaculos = std::max(c.filaLinea1, c.filaLinea2) + 2;
    int& f = c.filaObstaculos;
    titulo(h, f, 2, c.t({"Restricciones", "Obstacles"}));
    // Only the Spanish headers need this row of group titles, as the English ones name the body or
    // the area themselves.
    if (c.espanol) {
        for (const auto& [col, texto] : {std::pair{3, "Cuerpo"}, std::pair{7, "Zona prohibida"}}) {
            const Rango r{f, col, f, col + 3};
            h.combina(r);
            h.texto(f, col, QString::fromUtf8(texto));
            h.centra(r);
        }
    }
    ++f;
    cabeceras(h, f, 2,
              {c.t({"Tipo", "Type"}), c.t({"Xmim (m)", "Body Xm (m)"}), c.t({"Xmax (m)", "Body XM (m)"}),
               c.t({"Ymin (m)", "Body Ym (m)"}), c.t({"Ymax (m)", "Body YM (m)"}),
               c.t({"Xmin (m)", "Forbidden Area Xm (m)"}), c.t({"Xmax (m)", "Forbidden Area XM (m)"}),
               c.t({"Ymin (m)", "Forbidden Area Ym (m)"}), c.t({"Ymax (m)", "Forbidden Area YM (m)"})});
    if (c.espanol) h.centra({f, 3, f, 26});

    const char* na = "N/A";
    const double cero = 0;
    // It has no body and no limit in x: the forbidden band runs from the ground up to y.
    for (const RestriccionHorizontal& r : c.modelo.restricciones)
        fila(h, ++f, c.t({"Restricción Horizontal", "Horizontal Restriction"}),
             {na, na, na, na, na, na, cero, suma({r.y})});
    // With x = 5, anchura = 4, izda = 1, dcha = 2, altura = 3 and alturaProhibida = 1.5, the body
    // spans 5 to 9 by 0 to 3 and the area 4 to 11 by 0 to 4.5.
    for (const ObstaculoNormal& o : c.modelo.obstNormales)
        fila(h, ++f, c.t({"Obstáculo Normal", "Normal Obstacle"}),
             {suma({o.x}), suma({o.anchura, o.x}), cero, suma({o.altura}), suma({o.x, -o.izda}),
              suma({o.anchura, o.x, o.dcha}), cero, suma({o.alturaProhibida, o.altura})});
    // The area starts at distanciaSuelo, below the body by inferior. With distanciaSuelo = 6,
    // inferior = 1, altura = 2 and alturaProhibida = 1.5, the body runs from 7 to 9 in height and
    // the area from 6 to 10.5.
    for (const ObstaculoElevado& o : c.modelo.obstElevados)
        fila(h, ++f,
             o.apoyado ? c.t({"Obstáculo elevado tipo I", "Type I Lifted Obstacle"})
                       : c.t({"Obstáculo elevado tipo II", "Type II Lifted Obstacle"}),
             {suma({o.x}), suma({o.anchura, o.x}), suma({o.inferior, o.distanciaSuelo}),
              suma({o.distanciaSuelo, o.altura, o.inferior}), suma({o.x, -o.izda}), suma({o.anchura, o.x, o.dcha}),
              suma({o.distanciaSuelo}), suma({o.distanciaSuelo, o.inferior, o.altura, o.alturaProhibida})});
}

} // namespace zk::informe
