#pragma once
#include "platform/mensajes.h"

#include <QObject>
#include <QString>

#include <vector>

namespace zk {

// The redraw's warnings, given once the redraw is over. One that comes from a redraw inside a
// change of the window's geometry waits until that change has returned to the event loop: a
// message box runs a loop of its own, and one run inside a layout's change of geometry lets the
// main window's own animation start on a half-done layout, which kills the program. A warning
// already on the screen, or waiting to be, is not given a second time meanwhile.
class AvisosDibujo {
public:
    explicit AvisosDibujo(Mensajes& mensajes) : mensajes_(mensajes) {}

    // Noted during a redraw, given by entrega() in the order noted.
    void anota(const QString& texto, Icono icono = Icono::Exclamacion, const QString& titulo = kTituloZelkran);
    void entrega();

    // While one lives, the canvas is being resized by the window system or the layout.
    class CambioDeGeometria {
    public:
        explicit CambioDeGeometria(AvisosDibujo& a) : a_(a) { ++a_.cambios_; }
        ~CambioDeGeometria() { --a_.cambios_; }
        CambioDeGeometria(const CambioDeGeometria&) = delete;
        CambioDeGeometria& operator=(const CambioDeGeometria&) = delete;

    private:
        AvisosDibujo& a_;
    };

private:
    struct Aviso {
        QString texto;
        Icono icono;
        QString titulo;
    };
    void muestra(const Aviso& a);
    bool enCurso(const QString& texto) const;

    Mensajes& mensajes_;
    std::vector<Aviso> anotados_;
    std::vector<QString> enCurso_; // shown now or waiting for the event loop
    int cambios_ = 0;
    QObject receptor_; // a wait left when the drawing goes is dropped with it
};

} // namespace zk
