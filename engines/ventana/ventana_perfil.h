#pragma once
// The results window of kervat: the three B curves and the FA curve, in the language the
// system asked for when it started the engine.
#include "campo/campo.h"

#include <QString>

#include <vector>

class QWidget;

namespace zk::campo {

enum class Idioma { espanol, ingles };

// "--idioma=en" gives English; no such argument, or any other value, Spanish.
Idioma idiomaDeArgumentos(int argc, const char* const* argv);

struct TextosVentana {
    QString titulo, graficoB, graficoFa, bLinea, bLazos, bTotal;
};
TextosVentana textosVentana(Idioma idioma);

// A new top-level window showing `perfil`, which must not be empty.
QWidget* ventanaPerfil(const std::vector<PuntoPerfil>& perfil, Idioma idioma);

// Shows `ventana` minimised, its task-bar entry asking for attention: the window the engine
// was started from stays as the user left it, in front and usable, until the user restores
// the results, which then stand centred on the screen with their whole frame on it.
void muestraMinimizada(QWidget& ventana);

} // namespace zk::campo
