#pragma once
// Element dialogs over a fresh model and a small canvas.
#include "elements/elementos.h"
#include "entorno.h"

#include <QKeyEvent>

namespace zk::prueba {

class EntornoElementos : public Entorno {
protected:
    EntornoElementos()
    {
        estado.idioma = QStringLiteral("Español");
        estado.xminorig = estado.xminima = -30;
        estado.xmaxorig = estado.xmaxima = 30;
        estado.yminorig = estado.yminima = -10;
        estado.ymaxorig = estado.ymaxima = 40;
        estado.incrementoGridH = estado.incrementoGridV = 5;
        estado.distanciaMinimaAlSuelo = 7;
    }
    // Escape on a dialog, as the user presses it.
    static void escape(QWidget& w)
    {
        QKeyEvent pulsa(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
        QCoreApplication::sendEvent(&w, &pulsa);
    }

    Modelo modelo;
    EstadoPrincipal estado;
    Transformacion t;
    Lienzo lienzo{652, 428};
    Dibujo dibujo{lienzo, modelo, estado, t, mensajes};
    Elementos elementos{plataforma, modelo, estado, dibujo};
};

} // namespace zk::prueba
