#pragma once
// A cross-section on a canvas whose transform comes out round: 600 x 400 pixels (9000 x 6000
// twips) with the window X -30..30, Y -10..30 gives 150 twips per metre on both axes, the
// ground at three quarters of the height, and 10 pixels per metre.
#include "dobles.h"
#include "view/dibujo.h"

#include <gtest/gtest.h>

namespace zk::prueba {

class Escena : public ::testing::Test {
protected:
    Escena()
    {
        perfil(-30, 30, -10, 30);
        estado.incrementoGridH = 5;
        estado.incrementoGridV = 5;
        estado.idioma = QStringLiteral("Español");
    }
    void TearDown() override { mensajes.compruebaAgotado(); }

    void perfil(float xmin, float xmax, float ymin, float ymax)
    {
        estado.xminorig = xmin;
        estado.xmaxorig = xmax;
        estado.yminorig = ymin;
        estado.ymaxorig = ymax;
    }
    // Colour at a point given in metres, through the transform of the last redraw.
    Color en(double x, double y) const { return lienzo.punto(dibujo.xCanvas(x), dibujo.yCanvas(y)); }

    Lienzo lienzo{600, 400};
    Modelo modelo;
    EstadoPrincipal estado;
    Transformacion t;
    MensajesGrabados mensajes;
    Dibujo dibujo{lienzo, modelo, estado, t, mensajes};
};

inline FaseSimplex simplex(float x, float y, float d)
{
    FaseSimplex f;
    f.x = x;
    f.y = y;
    f.diametro = d;
    return f;
}

inline ObstaculoNormal obstaculo(float x, float anchura, float altura, float izda = 0, float dcha = 0,
                                 float prohibida = 0)
{
    ObstaculoNormal o;
    o.x = x;
    o.anchura = anchura;
    o.altura = altura;
    o.izda = izda;
    o.dcha = dcha;
    o.alturaProhibida = prohibida;
    return o;
}

inline RestriccionHorizontal restriccion(float y)
{
    RestriccionHorizontal r;
    r.y = y;
    return r;
}

// A loop from points in metres, written as the dialogs keep them (decimal comma).
inline Lazo lazo(bool pasivo, std::initializer_list<std::pair<double, double>> puntos)
{
    Lazo l;
    l.pasivo = pasivo;
    l.numConductores = int(puntos.size());
    QString* xs[4] = {&l.x1, &l.x2, &l.x3, &l.x4};
    QString* ys[4] = {&l.y1, &l.y2, &l.y3, &l.y4};
    int i = 0;
    for (const auto& [x, y] : puntos) {
        *xs[i] = QString::number(x).replace(QLatin1Char('.'), QLatin1Char(','));
        *ys[i] = QString::number(y).replace(QLatin1Char('.'), QLatin1Char(','));
        ++i;
    }
    for (; i < 4; ++i) *xs[i] = *ys[i] = QStringLiteral("N/A");
    return l;
}

} // namespace zk::prueba
