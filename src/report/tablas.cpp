#include "tablas.h"

#include "platform/numeros.h"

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

std::optional<double> numeroDe(const QString& texto)
{
    const auto v = num::aFloat(texto.trimmed(), num::Punto::Acepta);
    return v ? std::optional<double>(*v) : std::nullopt;
}

void numeroONa(Hoja& h, int fila, int col, std::optional<double> v)
{
    if (v)
        h.numero(fila, col, *v);
    else
        h.texto(fila, col, kNA);
}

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
}

} // namespace zk::informe
