#pragma once
#include <QString>
#include <QStringView>

#include <cstdint>
#include <optional>

// The one place that turns numbers into text and back, always with the Spanish conventions
// the system's files and boxes use (decimal comma, no thousands separator), whatever the
// Linux locale says.
namespace zk::num {

enum class Punto { Rechaza, Acepta };

// Text to a 32-bit float: optional blanks and sign, digits with at most one ",", optional
// exponent (E/e, sign, digits). With Punto::Acepta a "." serves as the decimal mark too
// (for numeric tests that come before a "use ','" message). Anything else, or a result that
// is not a finite float, gives nullopt.
std::optional<float> aFloat(QStringView texto, Punto punto = Punto::Rechaza);
// The same form read as a double: the text's own decimal value where a float would round it
// (1000000,01 is past a bound of 1000000; the float of it is not).
std::optional<double> aDouble(QStringView texto, Punto punto = Punto::Rechaza);
bool esNumero(QStringView texto, Punto punto = Punto::Rechaza);
// Whether the text's exact decimal value lies within -cota and cota (cota as its shortest
// text gives it), digit by digit: 1000000,00000000001 is past 1000000, although the double
// of it is not. nullopt when the text is not of the form above; any size of exponent counts.
std::optional<bool> dentroDe(QStringView texto, double cota, Punto punto = Punto::Rechaza);

// The locale's default text of a float: at most 7 significant digits, rounded; trailing
// zeros and a trailing comma removed; "-0" written "0"; exponent form "1,5E+08" outside the
// plain range.
QString deFloat(float valor);

// Whole number with halves to even (0.5 -> 0, 1.5 -> 2, 2.5 -> 2).
double redondea(double valor);
// Whole number with halves to even, saturated to the 16-bit range.
std::int16_t redondea16(double valor);
// Cut (not rounded) to `decimales` decimals, numerically: corta(2.789, 2) == 2.78.
double corta(double valor, int decimales);
// The same cut of a float as its text shows it, 7 significant digits: corta(2.78f, 2) == 2.78,
// although 2.78f lies just below 2.78 in binary.
double corta(float valor, int decimales);

// Booleans as the system writes them ("Verdadero"/"Falso") and reads them (those words, in
// any letter case, or a number: 0 false, any other true).
QString deBooleano(bool valor);
std::optional<bool> aBooleano(QStringView texto);

} // namespace zk::num
