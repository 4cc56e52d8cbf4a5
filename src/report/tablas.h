#pragma once
#include "libro.h"

#include "model/estado.h"
#include "model/modelo.h"

#include <QString>
#include <QStringList>

#include <optional>

// The tables of the report's first sheet, in the order the driver writes them; each starts
// its rows from the counter the previous one left.
namespace zk::informe {

// A text of the report in its two languages.
struct Texto {
    const char* es;
    const char* en;
};

struct Contexto {
    const Modelo& modelo;
    bool espanol;
    float distanciaPostes; // 0: not given
    Hoja* hoja = nullptr;  // the sheet being written

    int filaDatos = 0, filaLinea1 = 0, filaLinea2 = 0, filaObstaculos = 0, filaLazos = 0, filaCostes = 0;
    int lazoCostes = 0; // 1-based position in lazos of the loop whose costs are given; 0 none

    QString t(Texto x) const { return QString::fromUtf8(espanol ? x.es : x.en); }
};

inline const QString kNA = QStringLiteral("N/A");

// A 32-bit value as the report writes it: the shortest decimal that reads back as that
// float, so that 0,12 typed shows 0.12 and not the float widened, 0.119999997317791.
double decimal(float v);

// Shared by the tables: a bold title, a row of headings, a number read from a record's text
// as a 32-bit float, written as its decimal (a text that is no number gives nullopt), and a
// number or "N/A" into a cell.
void titulo(Hoja& h, int fila, int col, const QString& texto);
void cabeceras(Hoja& h, int fila, int col, const QStringList& textos);
std::optional<double> numeroDe(const QString& texto);
void numeroONa(Hoja& h, int fila, int col, std::optional<double> v);

// What a box holds, as typed: the decimal value of its text when that is a number in the
// system's convention, so that "-10,69", kept in a 32-bit float elsewhere, reads -10.69.
std::optional<double> numeroTecleado(const QString& texto);
// A box's text into a cell: a number when it holds one, so that the sheet computes with it;
// as it stands otherwise ("N/A").
void numeroOTexto(Hoja& h, int fila, int col, const QString& texto);

void escribeGeneral(Contexto& c, const EstadoPrincipal& estado);
void escribeLineas(Contexto& c);
void escribeObstaculos(Contexto& c);
void escribeLazosPasivos(Contexto& c);
void escribeLazosActivos(Contexto& c);
void escribeCostes(Contexto& c);

} // namespace zk::informe
