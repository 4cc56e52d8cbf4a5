#pragma once
#include "model/estado.h"
#include "model/modelo.h"

#include <QString>
#include <QStringList>

// The project file (*.zpr): header lines, "Obstaculos", element lines grouped by code,
// "Lazos:" and the loop lines when there are loops, "FIN".
namespace zk::proyecto {

inline const QString kObstaculos = QStringLiteral("Obstaculos");
inline const QString kLazos = QStringLiteral("Lazos:");
inline const QString kFin = QStringLiteral("FIN");
inline const QString kAutor = QStringLiteral("Autor");
inline const QString kFecha = QStringLiteral("Fecha");
inline const QString kDescripcion = QStringLiteral("Descripcion");
// Each further line of a multi-line description; readers that do not know the key skip it.
inline const QString kDescripcionSigue = QStringLiteral("DescripcionSigue");
// After a loop line whose free texts hold ";" or line breaks: those texts, escaped. Readers
// that do not know it skip it as a loop line of no known size.
inline const QString kTextos = QStringLiteral("Textos");

// The whole design as the file's lines (without their ends).
QStringList lineas(const Modelo& modelo, const EstadoPrincipal& estado);

// The loop texts in the "Textos" line: "%" , ";" and line ends as %25, %3B, %0D, %0A.
QString escapa(const QString& texto);
QString desescapa(const QString& texto);

} // namespace zk::proyecto
