#pragma once
#include <QString>
#include <QStringView>

#include <cstdint>

// What the field model takes: coordinates within 1,000,000 m of the origin, lengths and
// currents up to 1,000,000 in size. A design past them refits the window to a point and the
// calculation refuses it, so every box, line and edit is held to them.
namespace zk::campos {

enum class Limite : std::uint8_t {
    Ninguno,
    Coordenada, // X, Y, heights, minimum heights, m
    Tamano,     // spacings, diameters, margins, widths, obstacle and tower heights, m
    Intensidad, // A rms
};

inline constexpr double kMaxCoordenada = 1'000'000;
inline constexpr double kMaxTamano = 1'000'000;
inline constexpr double kMaxIntensidad = 1'000'000;

double maximo(Limite l);
bool dentro(Limite l, double valor);
// A number, with either decimal mark, taken at its exact value (an edit keeps the text,
// which the engines read); a text that is no number is left to the other checks.
bool dentro(Limite l, QStringView texto);

// The refusal of a box past its bound, naming the box by its label as shown ("X (m) :"
// gives "X (m)").
QString mensajeLimite(Limite l, const QString& etiqueta, bool espanol);

} // namespace zk::campos
