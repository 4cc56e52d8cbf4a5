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

namespace zk::prueba {

// One Aceptar of a validation chain: the boxes typed over the defaults, then what follows.
struct CasoAceptar {
    const char* nombre;
    std::vector<std::pair<const char*, const char*>> cajas;
    const char* es;     // the message expected, nullptr: none
    const char* en;     // nullptr: the Spanish one (dialogs with Spanish messages only)
    Icono iconoEs = Icono::Exclamacion;
    Icono iconoEn = Icono::Exclamacion;
    bool aviso = false; // the message only warns: the element is added after it
};

// Expected bounds of an occupancy rectangle.
struct Limites {
    float xMin, yMin, xMax, yMax;
};

// Element dialogs of any kind, reached through the shared dialog class.
class EntornoDialogos : public EntornoElementos {
protected:
    static void escribe(DialogoElemento& d, const std::vector<std::pair<const char*, const char*>>& cajas)
    {
        for (const auto& [nombre, texto] : cajas) {
            QLineEdit* t = d.caja(QString::fromUtf8(nombre));
            ASSERT_NE(t, nullptr) << "no box " << nombre << " in " << d.objectName().toStdString();
            t->setText(QString::fromUtf8(texto));
        }
    }

    // Opens a fresh dialog for a new element and hands it to `f`, which must close it.
    template <class T>
    void abre(Ventana<T>& v, std::function<void(DialogoElemento&)> f)
    {
        modales.cuando<T>([f](T& d) { f(d); });
        elementos.muestraNuevo(v);
    }

    // Types the boxes, presses Aceptar, and Cancelar when the dialog stays open; returns
    // whether it stayed open.
    template <class T>
    bool acepta(Ventana<T>& v, const std::vector<std::pair<const char*, const char*>>& cajas,
                std::function<void(T&)> ademas = {})
    {
        bool abierto = false;
        modales.cuando<T>([&](T& d) {
            escribe(d, cajas);
            if (ademas) ademas(d);
            DialogoElemento& b = d;
            b.Command1->click();
            abierto = d.isVisible();
            if (abierto) b.Command2->click();
        });
        elementos.muestraNuevo(v);
        return abierto;
    }

    // Runs every case in Spanish, English and with no language chosen yet.
    template <class T>
    void compruebaCadena(Ventana<T>& v, const std::vector<CasoAceptar>& casos)
    {
        for (const char* idioma : {"Español", "Inglés", ""}) {
            const bool es = QString::fromUtf8(idioma) == QStringLiteral("Español");
            for (const CasoAceptar& c : casos) {
                SCOPED_TRACE(std::string(c.nombre) + " / " + idioma);
                estado.idioma = QString::fromUtf8(idioma);
                modelo.reset();
                const char* texto = es || !c.en ? c.es : c.en;
                if (texto)
                    mensajes.espera(QString::fromUtf8(texto), Respuesta::Aceptar, es ? c.iconoEs : c.iconoEn);
                const bool anade = !c.es || c.aviso;
                EXPECT_EQ(acepta(v, c.cajas), !anade);
                EXPECT_EQ(modelo.numRectangulos(), anade ? 1 : 0);
                EXPECT_EQ(modelo.ultimoId, anade ? 1 : 0);
                EXPECT_FALSE(v.cargada());
                mensajes.compruebaAgotado();
            }
        }
    }
};

// Every sub-conductor centre lies inside the rectangle, 0.25 m from its edges at least.
template <class F>
void compruebaContiene(const F& f, const Rectangulo& r)
{
    for (const Subconductor& s : subconductores(f)) {
        EXPECT_LE(r.xMin, s.x - 0.2499f);
        EXPECT_GE(r.xMax, s.x + 0.2499f);
        EXPECT_LE(r.yMin, s.y - 0.2499f);
        EXPECT_GE(r.yMax, s.y + 0.2499f);
    }
}

} // namespace zk::prueba
