/*
 * Shapes of known size go into the model, the whole picture is redrawn, and single pixels are
 * compared with the colour each place should have. The main test runs a table of cases through one
 * loop: each case fills an emptied model and lists points in metres, mostly just inside and just
 * outside an edge, so that a wrong radius, side or painting order changes a sample. The remaining
 * tests cover what a table at one fixed scale can't: another canvas height, clearances of zero or
 * less, a pen left over from the axes, and extreme zoom.
 */
#include "escena.h"

#include <functional>

using namespace zk;
using namespace zk::prueba;

namespace {

// One pixel's expectation: the point is turned into canvas coordinates by en() after the redraw,
// so samples stay in the units of the design.
struct Muestra {
    double x, y; // metres
    Color color;
};

// inserta gets a model that has just been reset, so a case must put in everything its samples rely
// on.
struct CasoPintor {
    const char* nombre;
    std::function<void(Modelo&)> inserta;
    std::vector<Muestra> muestras;
};

// N is also what a restriction's top line is checked against, since that line is painted in the
// body colour.
constexpr Color R = colores::kProhibido, N = colores::kCuerpo, F = colores::kFondo, S = colores::kSuelo;

// x, y is the left conductor of a horizontal pair and the lower one of a vertical pair. The
// diameters don't follow that order: diametro1 belongs to the left conductor but to the upper one,
// so a vertical pair at (20, 10) with separation 2 has diametro2 at 10 m and diametro1 at 12 m.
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

FaseTriplex triplex(bool tipoII, float x, float y, float d, float h, float d1, float d2, float d3)
{
    FaseTriplex f;
    f.tipoII = tipoII;
    f.x = x;
    f.y = y;
    f.separacion = d;
    f.altura = h;
    f.diametro1 = d1;
    f.diametro2 = d2;
    f.diametro3 = d3;
    return f;
}

// Heights add up from the ground: with suelo 2, inferior 3.5, altura 10 and prohibida 2.5 the body
// runs from 2 + 3.5 = 5.5 to 15.5 m and the zone from 2 to 18 m. Sideways, x is the body's left
// edge, so x -25, anchura 4, izda 1 and dcha 2 give a zone from -26 to -25 + 4 + 2 = -19 m.
ObstaculoElevado elevado(bool apoyado, float x, float anchura, float suelo, float inferior, float altura,
                         float prohibida, float izda, float dcha)
{
    ObstaculoElevado o;
    o.apoyado = apoyado;
    o.x = x;
    o.anchura = anchura;
    o.distanciaSuelo = suelo;
    o.inferior = inferior;
    o.altura = altura;
    o.alturaProhibida = prohibida;
    o.izda = izda;
    o.dcha = dcha;
    return o;
}

class Pintores : public Escena {};

} // namespace

// Every kind on the round canvas (150 twips per metre, 10 pixels per metre), sampled away
// from the axes and ticks, which are drawn last over everything. The sub-conductors of a
// bundle have forbidden radii 0.4 m apart, each sampled 0.2 m inside and outside its own
// circle, away from the others, so a diameter given to another conductor shows.
TEST_F(Pintores, EveryKindPaintsItsForbiddenAreaAndBody)
{
    const std::vector<CasoPintor> casos = {
        {"simplex: red circle at true scale, black dot capped",
         [](Modelo& m) { m.inserta(simplex(10, 12, 8)); },
         {{10, 12, N}, {10.2, 12, N}, {10.5, 12, R}, {13.8, 12, R}, {10, 15.8, R}, {14.3, 12, F}, {10, 8.1, R}}},
        {"simplex partly below ground shows only above it",
         [](Modelo& m) { m.inserta(simplex(-15, 2, 8)); },
         {{-15, 2, N}, {-15, 5.5, R}, {-15, 0.5, R}, {-15, -0.5, S}, {-15, -1.5, S}, {-15, 6.5, F}}},
        {"horizontal duplex pairs diametro1 left, diametro2 right",
         [](Modelo& m) { m.inserta(duplex(TipoElemento::DuplexHoriz, -20, 15, 2, 2, 4)); },
         {{-20, 15, N}, {-18, 15, N}, {-20, 15.8, R}, {-20, 16.3, F}, {-18, 16.8, R}, {-18, 17.3, F}}},
        {"vertical duplex: lower by diametro2, upper by diametro1",
         [](Modelo& m) { m.inserta(duplex(TipoElemento::DuplexVert, 20, 10, 2, 4, 2)); },
         {{20, 10, N}, {20, 12, N}, {21.8, 12, R}, {20.8, 10, R}, {21.4, 10, F}, {20, 11, R}}},
        {"triplex type I: apex below by diametro3, upper left by diametro1, upper right by diametro2",
         [](Modelo& m) { m.inserta(triplex(false, -10, 20, 2, 1, 1, 2.6f, 1.8f)); }, // radii 0.5, 1.3, 0.9
         {{-10, 20, N}, {-11, 21, N}, {-9, 21, N}, {-10, 19.3, R}, {-10, 18.9, F}, {-11.3, 21, R},
          {-11.7, 21, F}, {-7.9, 21, R}, {-7.5, 21, F}}},
        {"triplex type II: lower left by diametro1, lower right by diametro2, apex above by diametro3",
         [](Modelo& m) { m.inserta(triplex(true, 10, 20, 2, 1, 1, 2.6f, 1.8f)); },
         {{10, 20, N}, {12, 20, N}, {11, 21, N}, {9.7, 20, R}, {9.3, 20, F}, {13.1, 20, R}, {13.5, 20, F},
          {11, 21.7, R}, {11, 22.1, F}}},
        {"bundle dots are capped at 30 twips, below it a fifth of the clearance radius",
         [](Modelo& m) { m.inserta(triplex(true, 10, 20, 2, 1, 1.6f, 2.4f, 2)); }, // 24 twips: 1.6 pixels
         {{10.1, 20, N}, {10.2, 20, R}}},
        {"quadruplex: upper row by diametro1 and diametro2, lower row by diametro3 and diametro4",
         [](Modelo& m) {
             // x, y is the lower left conductor, so the lower row lies at 20 m and the upper at
             // 22.5 m. The point midway between the four is about 1.95 m from each, beyond even
             // the largest radius of 1.7 m, and so stays background.
             FaseCuadruplex f;
             f.x = 15;
             f.y = 20;
             f.separacion = 3;
             f.altura = 2.5f;
             f.diametro1 = 1; // radii 0.5, 1.3, 0.9, 1.7
             f.diametro2 = 2.6f;
             f.diametro3 = 1.8f;
             f.diametro4 = 3.4f;
             m.inserta(f);
         },
         {{15, 20, N}, {18, 20, N}, {15, 22.5, N}, {18, 22.5, N}, {16.5, 21.25, F}, {15, 22.8, R}, {15, 23.2, F},
          {18, 23.6, R}, {18, 24, F}, {15, 19.3, R}, {15, 18.9, F}, {18, 18.5, R}, {18, 18.1, F}}},
        {"normal obstacle: body on the ground, red margins and top",
         [](Modelo& m) { m.inserta(obstaculo(5, 3, 4, 1.5f, 2.5f, 2)); }, // zone 3.5 to 10.5, up to 6
         {{6.5, 2, N}, {5.1, 0.5, N}, {7.9, 3.9, N}, {4, 2, R}, {10, 2, R}, {6.5, 5, R}, {6.5, 6.5, F},
          {3, 2, F}, {11, 2, F}}},
        {"elevated obstacle: zone from distanciaSuelo, body above inferior",
         // Body -25 to -21 from 5.5 to 15.5 m; zone -26 to -19 from 2 to 18 m.
         [](Modelo& m) { m.inserta(elevado(false, -25, 4, 2, 3.5f, 10, 2.5f, 1, 2)); },
         {{-23, 10, N}, {-23, 5.7, N}, {-23, 15.3, N}, {-23, 2.5, R}, {-23, 5.2, R}, {-23, 17.5, R},
          {-25.5, 10, R}, {-19.5, 10, R}, {-23, 1.5, F}, {-23, 18.5, F}, {-26.5, 10, F}, {-18.5, 10, F}}},
        {"elevated obstacle resting on the ground",
         // Body -25 to -21 from 2.5 to 12.5 m; zone -26 to -19 from the ground to 14 m.
         [](Modelo& m) { m.inserta(elevado(true, -25, 4, 0, 2.5f, 10, 1.5f, 1, 2)); },
         {{-23, 10, N}, {-23, 2.7, N}, {-23, 12.3, N}, {-23, 1.5, R}, {-23, 2.3, R}, {-23, 13.5, R},
          {-19.5, 5, R}, {-23, 14.5, F}, {-18.5, 5, F}, {-26.5, 5, F}}},
        {"restriction: red band down to the ground, black line on top",
         [](Modelo& m) { m.inserta(restriccion(5), -30, 30); },
         {{-28, 4, R}, {-28, 0.5, R}, {27, 2, R}, {-28, 5, N}, {27, 5, N}, {-28, 5.5, F}, {-28, -1, S}}},
        {"restriction below the ground is hidden",
         [](Modelo& m) { m.inserta(restriccion(-3), -30, 30); }, {{-28, -1, S}, {-28, -3, S}, {-28, 1, F}}},
        {"later restriction's band covers an earlier line",
         [](Modelo& m) {
             // Restrictions are painted in insertion order, each band reaching down to the ground:
             // the 8 m band passes over the line already drawn at 5 m.
             m.inserta(restriccion(5), -30, 30);
             m.inserta(restriccion(8), -30, 30);
         },
         {{-28, 5, R}, {-28, 8, N}}},
        {"earlier restriction's band leaves a later line",
         [](Modelo& m) {
             // Here the second band stops at 5 m, below the first line, so both lines survive.
             m.inserta(restriccion(8), -30, 30);
             m.inserta(restriccion(5), -30, 30);
         },
         {{-28, 5, N}, {-28, 8, N}}},
    };
    for (const CasoPintor& c : casos) {
        SCOPED_TRACE(c.nombre);
        modelo.reset();
        c.inserta(modelo);
        dibujo.dibujaTodo();
        // The samples stand as little as 0.1 m, one pixel, from an edge, so at another scale their
        // colours would prove nothing.
        ASSERT_FLOAT_EQ(t.escala, 150);
        for (const Muestra& m : c.muestras) EXPECT_EQ(en(m.x, m.y), m.color) << "at " << m.x << ", " << m.y;
    }
}

TEST_F(Pintores, PhaseDotIsCappedByTheCanvasHeight)
{
    // 6420 twips high: the cap is 32.1 twips, a little over 2 pixels.
    lienzo.redimensiona(652, 428);
    // A clearance this large puts a fifth of its radius well above the cap, so the cap alone sets
    // the dot's size.
    modelo.inserta(simplex(10, 12, 8));
    dibujo.dibujaTodo();
    // Read after the redraw, which fits the scale to the resized canvas; positions taken earlier
    // would belong to the old one.
    const double cx = dibujo.xCanvas(10), cy = dibujo.yCanvas(12);
    EXPECT_EQ(lienzo.punto(cx + 30, cy), colores::kCuerpo);
    EXPECT_EQ(lienzo.punto(cx + 45, cy), colores::kProhibido);
}

TEST_F(Pintores, ClearanceOfZeroOrLessDrawsNoCircleButKeepsTheDot)
{
    for (float d : {0.0f, -4.0f}) {
        SCOPED_TRACE(d);
        modelo.reset();
        modelo.inserta(simplex(10, 12, d));
        // The three diameters differ but none is positive: 0, -1, -2 and then -4, -5, -6.
        modelo.inserta(triplex(true, -10, 20, 2, 1, d, d - 1, d - 2));
        dibujo.dibujaTodo();
        for (auto [x, y] : {std::pair{10.0, 12.0}, {-10.0, 20.0}, {-8.0, 20.0}, {-9.0, 21.0}})
            EXPECT_EQ(en(x, y), colores::kCuerpo) << x << ", " << y;
        // A diameter of -4 used without its sign would give a radius of 2 m and turn the point 1.5
        // m from the simplex red.
        for (auto [x, y] : {std::pair{10.5, 12.0}, {11.5, 12.0}, {10.0, 13.0}, {-10.0, 20.5}, {-9.0, 20.5}})
            EXPECT_EQ(en(x, y), colores::kFondo) << x << ", " << y;
    }
}

TEST_F(Pintores, StrokesUseTheirOwnPenWhateverTheAxesLeft)
{
    // With the horizontal grid on, the axes end on a 1-pixel dotted pen.
    estado.GridHorizontal = true;
    // 7 m falls between the dotted grid lines at 5 and 10 m, so nothing drawn later covers the
    // restriction's line.
    modelo.inserta(restriccion(7), -30, 30);
    dibujo.dibujaTodo();
    ASSERT_EQ(lienzo.anchoPluma(), 1);
    // The first redraw only leaves the thin dotted pen behind; this one has to paint the line with
    // that pen still set, and would leave gaps if it kept it.
    dibujo.dibujaTodo();
    const int fila = int(Lienzo::aPixel(dibujo.yCanvas(7)));
    // Stops short of the y axis at column 300 and its ticks, which are painted in another colour.
    for (int c = 10; c < 290; ++c) {
        EXPECT_EQ(lienzo.pixel(c, fila), colores::kCuerpo) << c;
        EXPECT_EQ(lienzo.pixel(c, fila - 1), colores::kCuerpo) << c; // 2 pixels wide
    }
}

TEST_F(Pintores, ExtremeZoomKeepsShapesOnTheCanvas)
{
    modelo.inserta(simplex(0, 2, 8));
    modelo.inserta(restriccion(1), -30, 30);
    // The body spans -1 to 1 m across and 0 to 4 m up. The simplex's circle and the restriction's
    // band also reach the origin, so black there shows the body lying over both reds.
    modelo.inserta(obstaculo(-1, 2, 4, 0.5f, 1.5f, 1));
    modelo.inserta(lazo(true, {{0, 2}, {1, 1}}));
    // Zoomed in on the origin, inside the obstacle: black wherever it is above ground.
    estado.zoom = 1e12f;
    dibujo.dibujaTodo();
    EXPECT_EQ(lienzo.pixel(100, 100), colores::kCuerpo); // inside the obstacle's body
    // Row 350 is below the ground line at row 300: however far the shapes are magnified, they must
    // not spill over the ground.
    EXPECT_EQ(lienzo.pixel(100, 350), colores::kSuelo);
    // Zoomed out until the whole design is a few pixels around the origin.
    estado.zoom = 1e-12f;
    dibujo.dibujaTodo();
    // The origin is at column 300, row 300, so this pixel is far outside the few that the shrunken
    // design takes up.
    EXPECT_EQ(lienzo.pixel(100, 100), colores::kFondo);
}
