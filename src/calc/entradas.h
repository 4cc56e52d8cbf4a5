#pragma once
#include "fases.h"

#include "model/lazo.h"
#include "model/modelo.h"

#include <QString>
#include <QStringList>

#include <cstdint>

// The field engine's input files: fases.txt, pasivo.txt, activo.txt and datos.txt. One record
// a line, every field followed by ";", "." decimals, CR LF.
namespace zk {

// The calculation line as the user typed it (decimal comma), copied into datos.txt unchanged
// but for the decimal mark.
struct RangoCalculo {
    QString altura;
    QString xInicial;
    QString xFinal;
    QString incremento;
    bool operator==(const RangoCalculo&) const = default;
};

// The report's own run: 1 m above ground, from -100 m to 100 m every 0.25 m.
RangoCalculo rangoInforme();

QString lineaPasivo(const Lazo& l);
QString lineaActivo(const Lazo& l);
QString lineaDatos(std::int16_t frecuencia, const RangoCalculo& r);

struct EntradasCampo {
    QStringList fases, pasivos, activos;
    QString datos;
    bool operator==(const EntradasCampo&) const = default;
};
// The lines of the four files: the loops marked `considerado`, each kind in `lazos` order.
EntradasCampo entradasCampo(const Modelo& modelo, const ListaFases& fases, std::int16_t frecuencia,
                            const RangoCalculo& rango);

// Writes the four files into `carpeta` (created when missing). A loop file is written only
// when it has lines; an old one is removed either way. Returns the path that could not be
// written or removed, empty on success.
QString escribeEntradas(const QString& carpeta, const EntradasCampo& e);

} // namespace zk
