/*
 * Runs a table of small scenes through the window fit and compares the four bounds it leaves in
 * the state. A case fills the model, and sometimes alters the profile window or zoom, before
 * `ajustaVentana` reads both. The bounds start at the profile window divided by the zoom, and an
 * element reaching past one pushes it outwards, by a margin that depends on the kind of element.
 * Insertion order can therefore change the result.
 */
#include "escena.h"

#include <functional>

using namespace zk;
using namespace zk::prueba;

namespace {

// Filled by position, in the same order as the arguments of `perfil`.
struct Ventana {
    float xmin, xmax, ymin, ymax;
};

struct CasoAjuste {
    const char* nombre;
    // Runs after the model and state are set back to their defaults, so a case states only what it
    // changes.
    std::function<void(Modelo&, EstadoPrincipal&)> prepara;
    Ventana esperada;
};

class Ajuste : public Escena {};

// Separation and diameters are plain floats in a row, so swapped arguments would compile and only
// shift the expected bounds.
FaseDuplex duplex(TipoElemento tipo, float x, float y, float sep, float d1, float d2)
{
    FaseDuplex f;
    f.tipoElemento = tipo;
    f.x = x;
    f.y = y;
    f.separacion = sep;
    f.diametro1 = d1;
    f.diametro2 = d2;
    return f;
}

} // namespace

// The profile window X -30 to 30, Y -10 to 24: the top is not the right bound.
TEST_F(Ajuste, FitsTheProfileWindowToTheElementsInVisitingOrder)
{
    const std::vector<CasoAjuste> casos = {
        {"empty model, zoom 1", [](Modelo&, EstadoPrincipal&) {}, {-30, 30, -10, 24}},
        {"empty model, zoom 1.5",
         [](Modelo&, EstadoPrincipal& e) {
             // Each bound is divided by the zoom: -30, 30, -6 and 24 over 1.5 give -20, 20, -4 and
             // 16.
             e.yminorig = -6;
             e.zoom = 1.5f;
         },
         {-20, 20, -4, 16}},
        {"restriction above the top", [](Modelo& m, EstadoPrincipal&) { m.inserta(restriccion(40), -30, 30); },
         {-30, 30, -10, 43}},
        {"restriction inside", [](Modelo& m, EstadoPrincipal&) { m.inserta(restriccion(20), -30, 30); },
         {-30, 30, -10, 24}},
        {"simplex pushes right, then a second one inside the margin",
         [](Modelo& m, EstadoPrincipal&) {
             // Its edge, 28 + 8/2 = 32, passes 30, so the bound goes 3 further, to 35. The second
             // edge, 34, is then inside and moves nothing.
             m.inserta(simplex(28, 10, 8));
             m.inserta(simplex(30, 10, 8));
         },
         {-30, 35, -10, 24}},
        {"the same two simplex the other way round",
         [](Modelo& m, EstadoPrincipal&) {
             // Here 34 is met first and gives 37, which already covers the other's 32.
             m.inserta(simplex(30, 10, 8));
             m.inserta(simplex(28, 10, 8));
         },
         {-30, 37, -10, 24}},
        {"simplex below the bottom",
         [](Modelo& m, EstadoPrincipal& e) {
             // With the bottom at 0 the circle's low point, 2 - 4 = -2, falls outside and gives
             // -5; at -10 it would fit.
             e.yminorig = 0;
             m.inserta(simplex(0, 2, 8));
         },
         {-30, 30, -5, 24}},
        {"horizontal duplex takes no margin",
         [](Modelo& m, EstadoPrincipal&) { m.inserta(duplex(TipoElemento::DuplexHoriz, 27, 10, 2, 1, 4)); }, {-30, 31, -10, 24}},
        {"vertical duplex takes no margin, upper by diametro1",
         [](Modelo& m, EstadoPrincipal&) { m.inserta(duplex(TipoElemento::DuplexVert, 0, 28, 2, 4, 1)); }, {-30, 30, -10, 32}},
        {"triplex type I fitted by the type II footprint",
         [](Modelo& m, EstadoPrincipal&) {
             FaseTriplex f;
             f.x = 29;
             f.y = 10;
             f.separacion = 2;
             f.altura = 1;
             f.diametro1 = 2;
             f.diametro2 = 4;
             f.diametro3 = 6;
             m.inserta(f); // x + d + d2/2 = 33 > 30, so 36
         },
         {-30, 36, -10, 24}},
        {"quadruplex right extent has no spacing term",
         [](Modelo& m, EstadoPrincipal&) {
             FaseCuadruplex f;
             f.x = 29;
             f.y = 10;
             // Were the spacing counted, the edge would be 36 and the bound 39.
             f.separacion = 5;
             f.altura = 1;
             f.diametro1 = 1;
             f.diametro2 = 3;
             f.diametro3 = 2;
             f.diametro4 = 4;
             m.inserta(f); // x + max(d2, d4)/2 = 31, so 34
         },
         {-30, 34, -10, 24}},
        {"normal obstacle moves x with no margin and never lowers y",
         [](Modelo& m, EstadoPrincipal&) { m.inserta(obstaculo(25, 4, 30, 3, 2, 5)); }, {-30, 31, -10, 35}},
        {"elevated obstacle: 15.5 against the top gives 20.5, 30.5 against the right 35.5",
         [](Modelo& m, EstadoPrincipal& e) {
             // Lowered so that 3 + 10 + 2.5 = 15.5 passes the top; the margin here is 5, not 3.
             e.ymaxorig = 15;
             ObstaculoElevado o;
             o.x = 26;
             o.anchura = 2;
             o.altura = 10;
             o.distanciaSuelo = 3;
             o.inferior = 1.5f;
             o.alturaProhibida = 2.5f;
             o.izda = 1;
             o.dcha = 2.5f;
             m.inserta(o);
         },
         {-30, 35.5f, -10, 20.5f}},
        {"loops never move the window",
         [](Modelo& m, EstadoPrincipal&) { m.inserta(lazo(true, {{500, 500}, {-500, -500}})); }, {-30, 30, -10, 24}},
        {"zoom of no sense is taken as 1",
         [](Modelo&, EstadoPrincipal& e) { e.zoom = 0; }, {-30, 30, -10, 24}},
    };
    for (const CasoAjuste& c : casos) {
        SCOPED_TRACE(c.nombre);
        // One fixture serves the whole table, so elements left by the previous case would push
        // this one's bounds.
        modelo.reset();
        estado = EstadoPrincipal{};
        // Must follow the new state, which would otherwise wipe these bounds.
        perfil(-30, 30, -10, 24);
        c.prepara(modelo, estado);
        // Copied after `prepara`, so the case's own changes are not taken for changes made by the
        // fit.
        const EstadoPrincipal antes = estado;
        dibujo.ajustaVentana();
        EXPECT_FLOAT_EQ(estado.xminima, c.esperada.xmin);
        EXPECT_FLOAT_EQ(estado.xmaxima, c.esperada.xmax);
        EXPECT_FLOAT_EQ(estado.yminima, c.esperada.ymin);
        EXPECT_FLOAT_EQ(estado.ymaxima, c.esperada.ymax);
        // The profile window and the zoom are only read.
        EXPECT_EQ(estado.xminorig, antes.xminorig);
        EXPECT_EQ(estado.xmaxorig, antes.xmaxorig);
        EXPECT_EQ(estado.yminorig, antes.yminorig);
        EXPECT_EQ(estado.ymaxorig, antes.ymaxorig);
        // With a zoom of 0 the fit works as if it were 1, yet the state must still hold 0.
        EXPECT_EQ(estado.zoom, antes.zoom);
    }
}
