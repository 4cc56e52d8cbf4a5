#pragma once
#include <QString>

#include <cstdint>

namespace zk {

// The main window's public state as plain data, usable without any widget.
struct EstadoPrincipal {
    bool resuelto = false;
    bool hasCancelado = false;
    QString autor;
    QString fecha;
    QString descripcion;
    QString ficheroActual;
    QString LocalPath; // the program folder with a trailing "/"
    QString idioma;    // "Español", "Inglés", or "" until the splash sets it
    float zoom = 1;
    float XRaton = 0;
    float YRaton = 0;
    bool manual = false;
    float xmaxima = 0, xminima = 0, ymaxima = 0, yminima = 0;
    float xmaxorig = 0, xminorig = 0, yminorig = 0, ymaxorig = 0;
    std::int16_t frecuencia = 50;
    float distanciaMinimaAlSuelo = 0;
    bool GridHorizontal = false;
    bool GridVertical = false;
    float incrementox = 0, incrementoy = 0;
    // Those of the default profile: a profile without its grid-step lines leaves them, and
    // a step of 0 is one the axes cannot advance by and the profile reader refuses.
    float incrementoGridH = 5, incrementoGridV = 5;

    bool enEspanol() const { return idioma == QStringLiteral("Español"); }
    // Chooses a text by the interface language at the moment it is shown.
    const QString& texto(const QString& es, const QString& en) const { return enEspanol() ? es : en; }
};

// The drawing transform the last redraw left: metres to canvas twips.
struct Transformacion {
    float escala = 0;        // twips per metre, both axes
    float fraccionSuelo = 0; // where y = 0 lies, as a fraction of the canvas height from the top
};

} // namespace zk
