#pragma once
#include "model/estado.h"
#include "platform/plataforma.h"

#include <QString>
#include <QWidget>

#include <functional>

namespace zk {

// What the options dialog does to the main window, handed down by app/ so that no include
// goes upward. Any of them may be left empty (tests, start-up before the window exists).
struct AccionesPrincipal {
    std::function<void()> ponEnIngles;  // English menus and tool tips (`idioma` is set here)
    std::function<void()> ponEnEspanol; // Spanish menus and tool tips
    std::function<void()> redibuja;     // the full redraw
    std::function<void(const QString& panel6, const QString& panel7)> panelesEjes;
};

struct ContextoPerfiles {
    Plataforma& plataforma;
    EstadoPrincipal& estado;
    AccionesPrincipal acciones;
    QWidget* padre = nullptr; // owner the dialogs centre on

    // The program folder with its trailing "/" (LocalPath once the start-up set it).
    QString base() const;
};

// The language switches of the main window: `idioma` first, then menus and tool tips.
void ponEnIngles(EstadoPrincipal& estado, const AccionesPrincipal& acciones);
void ponEnEspanol(EstadoPrincipal& estado, const AccionesPrincipal& acciones);

} // namespace zk
