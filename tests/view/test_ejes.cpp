#include "escena.h"
#include "platform/numeros.h"

#include <algorithm>
#include <cmath>

using namespace zk;
using namespace zk::prueba;

namespace {

// On the round canvas the window X -25..35, Y -10..30 keeps 10 pixels per metre with the
// ground on row 300, and gives its four bounds four values, as the two grid steps get two
// below: a bound or a step of one axis taken for the other's moves ticks. Metre x is column
// 10 (x - xmin), height y is row 300 - 10 y.
constexpr int kFilaTick = 298; // inside an x tick, above the ground line

int fila(double y) { return int(300 - 10 * y); }

class Ejes : public Escena {
protected:
    Ejes() { ventana(-25, 35); }

    // A window of the canvas's proportions, so the fit keeps it as it is.
    void ventana(float xmin, float xmax)
    {
        perfil(xmin, xmax, -10, 30);
        xmin_ = xmin;
    }
    int col(double x) const { return int(10 * (x - xmin_)); }
    int colTick() const { return col(0) + 2; } // inside a y tick, right of the y axis

    // A 1-pixel dotted line: painted on alternate pixels, never two side by side.
    void esperaPunteada(int desde, int hasta, std::function<Color(int)> pixel)
    {
        int puntos = 0;
        for (int i = desde; i <= hasta; ++i) {
            if (pixel(i) != colores::kEjes) continue;
            ++puntos;
            EXPECT_NE(pixel(i + 1), colores::kEjes) << "solid at " << i;
        }
        EXPECT_GE(puntos, (hasta - desde) / 2);
    }
    bool tickX(double x) const { return lienzo.pixel(col(x), kFilaTick) == colores::kEjes; }
    bool tickY(double y) const { return lienzo.pixel(colTick(), fila(y)) == colores::kEjes; }
    // Sampled half a metre off whole metres, where no line of the other direction runs.
    bool lineaVertical(double x) const { return lienzo.pixel(col(x), fila(19.5)) == colores::kEjes; }
    bool lineaHorizontal(double y) const { return lienzo.pixel(col(xmin_ + 0.5), fila(y)) == colores::kEjes; }

    float xmin_ = 0;
};

} // namespace

TEST_F(Ejes, DefaultProfileDrawsDottedAxesAndTicksEveryFiveMetres)
{
    ASSERT_EQ(estado.incrementoGridV, 5);
    ASSERT_EQ(estado.incrementoGridH, 5);
    dibujo.dibujaTodo();
    esperaPunteada(255, 295, [&](int c) { return lienzo.pixel(c, 300); });
    esperaPunteada(205, 245, [&](int f) { return lienzo.pixel(250, f); });
    for (double x = -25; x <= 30; x += 5) EXPECT_TRUE(tickX(x)) << x;
    EXPECT_EQ(lienzo.pixel(599, kFilaTick), colores::kEjes); // the 35 m tick on the edge
    for (double x : {-22.5, -2.5, 2.5, 12.5}) EXPECT_FALSE(tickX(x)) << x;
    for (double y = 0; y <= 30; y += 5) EXPECT_TRUE(tickY(y)) << y;
    EXPECT_FALSE(tickY(7.5));
    // Nothing below the ground: no y ticks, no y axis.
    for (int f : {310, 350, 399}) {
        EXPECT_EQ(lienzo.pixel(colTick(), f), colores::kSuelo) << f;
        EXPECT_EQ(lienzo.pixel(250, f), colores::kSuelo) << f;
    }
    // No grid lines.
    EXPECT_FALSE(lineaVertical(5));
    EXPECT_FALSE(lineaHorizontal(10));
}

// Positions along x go by the vertical lines' step, heights by the horizontal lines' step.
TEST_F(Ejes, HorizontalGridMakesTheGroundLineSolidAndDotsEveryTickHeight)
{
    estado.incrementoGridV = 4;
    estado.incrementoGridH = 3;
    estado.GridHorizontal = true;
    dibujo.dibujaTodo();
    for (int c = 252; c <= 288; ++c) { // between the ticks at 0 and 4 m
        EXPECT_EQ(lienzo.pixel(c, 299), colores::kEjes) << c;
        EXPECT_EQ(lienzo.pixel(c, 300), colores::kEjes) << c;
    }
    for (double y : {3.0, 9.0, 27.0, 30.0}) esperaPunteada(10, 240, [&](int c) { return lienzo.pixel(c, fila(y)); });
    for (double y : {4.0, 8.0, 7.0}) EXPECT_FALSE(lineaHorizontal(y)) << y;
    for (double y : {3.0, 6.0, 9.0, 30.0}) EXPECT_TRUE(tickY(y)) << y;
    for (double y : {4.0, 8.0}) EXPECT_FALSE(tickY(y)) << y;
    for (double x : {-24.0, -4.0, 4.0, 8.0, 32.0}) EXPECT_TRUE(tickX(x)) << x;
    for (double x : {-6.0, -3.0, 3.0, 5.0, 6.0}) EXPECT_FALSE(tickX(x)) << x;
    for (double x : {-24.0, 4.0, 3.0}) EXPECT_FALSE(lineaVertical(x)) << x;
    // The vertical axis stays dotted, between the ticks at 3 and 6 m.
    esperaPunteada(242, 267, [&](int f) { return lienzo.pixel(250, f); });
}

// A window right of the one above, whose right bound lies below its top.
TEST_F(Ejes, VerticalGridMakesTheYAxisSolidAndDotsEveryTickDownToTheGround)
{
    ventana(-40, 20);
    estado.incrementoGridV = 3;
    estado.incrementoGridH = 4;
    estado.GridVertical = true;
    dibujo.dibujaTodo();
    ASSERT_FLOAT_EQ(estado.xminima, -40);
    for (int f = 5; f <= 295; ++f) {
        EXPECT_EQ(lienzo.pixel(399, f), colores::kEjes) << f;
        EXPECT_EQ(lienzo.pixel(400, f), colores::kEjes) << f;
    }
    for (double x : {-39.0, -3.0, 3.0, 18.0}) {
        esperaPunteada(5, 290, [&](int f) { return lienzo.pixel(col(x), f); });
        EXPECT_EQ(lienzo.pixel(col(x), 320), colores::kSuelo) << x;
    }
    for (double x : {-4.0, 4.0, 7.0}) EXPECT_FALSE(lineaVertical(x)) << x;
    for (double x : {-39.0, -3.0, 3.0, 18.0}) EXPECT_TRUE(tickX(x)) << x;
    for (double x : {-8.0, -4.0, 4.0, 8.0}) EXPECT_FALSE(tickX(x)) << x;
    for (double y : {4.0, 8.0, 24.0, 28.0}) EXPECT_TRUE(tickY(y)) << y;
    for (double y : {3.0, 6.0, 30.0}) EXPECT_FALSE(tickY(y)) << y;
    for (double y : {4.0, 3.0}) EXPECT_FALSE(lineaHorizontal(y)) << y;
    // The ground line stays dotted, between the ticks at 0 and 3 m.
    esperaPunteada(405, 427, [&](int c) { return lienzo.pixel(c, 300); });
}

TEST_F(Ejes, EachAxisRoundsItsOwnStepHalfToEvenAndToAtLeastOneMetre)
{
    struct Eje {
        float paso;
        std::vector<double> con, sin; // heights above the ground only
    };
    struct Caso {
        Eje x, y;
    };
    const std::vector<Caso> casos = {
        {{1.5f, {2, 4, 6, -2, -4}, {1, 3, 5, -3}}, {3.5f, {4, 8, 12}, {2, 6, 10}}},
        {{2.5f, {2, 4, 6, -2, -4}, {1, 3, 5, -3}}, {0.7f, {1, 2, 3, 5}, {0.5, 1.5}}},
        {{0.7f, {1, 2, 3, -1, -2}, {0.5, 1.5, -1.5}}, {2.5f, {2, 4, 6}, {1, 3, 5}}},
        {{3.5f, {4, 8, -4, -8}, {2, 6, -2, -6}}, {1.5f, {2, 4, 6}, {1, 3, 5}}},
        {{0.3f, {1, 2, 3, -1}, {0.5, 2.5}}, {3.5f, {4, 8}, {1, 2, 3, 5}}}, // rounds to 0: must not hang
        {{3.5f, {4, -4}, {1, 2, 3, -1, -2}}, {0.3f, {1, 2, 3}, {0.5, 2.5}}},
        {{0.5f, {1, 2, -1}, {1.5}}, {2.5f, {2, 4}, {1, 3}}},
        {{2.5f, {2, -2}, {1, 3, -1}}, {0.5f, {1, 2}, {1.5}}},
        {{0, {1, 2, -1}, {0.5}}, {3.5f, {4}, {1, 2}}},
        {{3.5f, {4}, {1, 2}}, {0, {1, 2}, {0.5}}},
        {{-3, {1, 2, -1}, {0.5}}, {1.5f, {2}, {1}}},
        {{1.5f, {2}, {1}}, {-3, {1, 2}, {0.5}}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(testing::Message() << "steps " << c.x.paso << " along x, " << c.y.paso << " up y");
        estado.incrementoGridV = c.x.paso;
        estado.incrementoGridH = c.y.paso;
        dibujo.dibujaTodo();
        for (double m : c.x.con) EXPECT_TRUE(tickX(m)) << "x " << m;
        for (double m : c.x.sin) EXPECT_FALSE(tickX(m)) << "x " << m;
        for (double m : c.y.con) EXPECT_TRUE(tickY(m)) << "y " << m;
        for (double m : c.y.sin) EXPECT_FALSE(tickY(m)) << "y " << m;
    }
}

TEST_F(Ejes, ZeroScaleIsReplacedBy150)
{
    t.escala = 0;
    t.fraccionSuelo = 0.75f;
    estado.xminima = -20;
    estado.xmaxima = 40;
    estado.ymaxima = 30;
    estado.incrementoGridV = 4;
    estado.incrementoGridH = 3;
    lienzo.borra(colores::kFondo);
    dibujo.dibujaEjes();
    EXPECT_EQ(t.escala, 150);
    // Metre x on column 10 (x + 20), height y on row 300 - 10 y.
    for (int c : {200, 240, 280, 160}) EXPECT_EQ(lienzo.pixel(c, kFilaTick), colores::kEjes) << c; // 0, 4, 8, -4 m
    for (int c : {230, 250, 170}) EXPECT_EQ(lienzo.pixel(c, kFilaTick), colores::kFondo) << c;     // 3, 5, -3 m
    for (int f : {270, 210}) EXPECT_EQ(lienzo.pixel(202, f), colores::kEjes) << f;                 // 3, 9 m
    for (int f : {260, 220}) EXPECT_EQ(lienzo.pixel(202, f), colores::kFondo) << f;                // 4, 8 m
}

TEST_F(Ejes, TicksStandTrueOnAWideScreen)
{
    // 75000 twips across; the right bound (200 + 1) * 187.5 passes 32767 twips as well.
    ventana(-30, 30);
    estado.incrementoGridH = 3; // the heights' step: it moves no tick along x
    lienzo.redimensiona(5000, 500);
    dibujo.dibujaTodo();
    ASSERT_FLOAT_EQ(t.escala, 187.5f); // window -200 .. 200, ground on row 375
    const auto tick = [&](double x) { return lienzo.pixel(int(Lienzo::aPixel((x + 200) * 187.5)), 374); };
    for (double x : {-195.0, -150.0, -5.0, 0.0, 100.0, 180.0, 195.0}) EXPECT_EQ(tick(x), colores::kEjes) << x;
    for (double x : {-192.5, 152.5, 197.5}) EXPECT_EQ(tick(x), colores::kFondo) << x;
}

TEST_F(Ejes, ExtremeZoomStaysBoundedAndDrawsWhatIsVisible)
{
    // Zoomed out until ticks are far closer than a pixel: they merge into a solid band.
    ventana(-30, 30);
    estado.zoom = 1e-12f;
    dibujo.dibujaTodo();
    for (int c : {0, 1, 150, 300, 599}) EXPECT_EQ(lienzo.pixel(c, kFilaTick), colores::kEjes) << c;
    for (int f : {0, 150, 295}) EXPECT_EQ(lienzo.pixel(colTick(), f), colores::kEjes) << f;

    // Zoomed in until only the origin's tick is on the canvas.
    estado.zoom = 1e12f;
    dibujo.dibujaTodo();
    EXPECT_EQ(lienzo.pixel(300, kFilaTick), colores::kEjes);
    EXPECT_EQ(lienzo.pixel(320, kFilaTick), colores::kFondo);
    EXPECT_EQ(lienzo.pixel(colTick(), 100), colores::kFondo);
}

TEST_F(Ejes, WindowFarFromTheOriginShowsItsTicksAtTheirTruePlaces)
{
    perfil(1e7f, 1e7f + 60, -10, 30);
    estado.incrementoGridH = 3; // 1e7 m is no multiple of 3
    dibujo.dibujaTodo();
    for (int c : {0, 50, 100, 550}) EXPECT_EQ(lienzo.pixel(c, kFilaTick), colores::kEjes) << c;
    EXPECT_EQ(lienzo.pixel(75, kFilaTick), colores::kFondo);
}

namespace {

// The axes painter walked tick by tick from the origin, with no skipping: what the bounded
// walk must reproduce pixel for pixel.
void ejesTickATick(Lienzo& l, const EstadoPrincipal& e, const Transformacion& t)
{
    const double esc = t.escala, W = l.anchoTwips(), H = l.altoTwips();
    const double G = t.fraccionSuelo * H, X0 = -e.xminima * esc;
    const auto pluma = [&](int a, EstiloPluma s) {
        l.setAnchoPluma(a);
        l.setEstiloPluma(s);
    };
    const auto paso = [](float s) { return std::max(1.0, num::redondea(s)); };
    const auto fina = [&](bool gruesa) { gruesa ? pluma(2, EstiloPluma::Solido) : pluma(1, EstiloPluma::Punteado); };
    fina(e.GridHorizontal);
    l.linea(0, G, W, G, colores::kEjes);
    const double sV = paso(e.incrementoGridV);
    const auto tick = [&](double d) {
        const double x = X0 + d * esc;
        pluma(2, EstiloPluma::Solido);
        l.linea(x, G - 50, x, G + 50, colores::kEjes);
        if (e.GridVertical && d != 0) {
            pluma(1, EstiloPluma::Punteado);
            l.linea(x, 0, x, G, colores::kEjes);
        }
    };
    const double nR = num::redondea((e.xmaxima + 1) * t.escala);
    for (double d = 0; d * esc <= nR; d += sV) tick(d);
    const double nL = std::abs(num::redondea((e.xminima - 1) * t.escala));
    for (double d = 0; d * esc <= nL; d += sV) tick(-d);
    const double nT = num::redondea((e.ymaxima + 1) * t.escala);
    fina(e.GridVertical);
    l.linea(X0, 0, X0, G, colores::kEjes);
    const double sH = paso(e.incrementoGridH);
    for (double m = 0; m * esc <= nT; m += sH) {
        pluma(2, EstiloPluma::Solido);
        l.linea(X0 - 50, G - m * esc, X0 + 50, G - m * esc, colores::kEjes);
        if (e.GridHorizontal) {
            pluma(1, EstiloPluma::Punteado);
            l.linea(0, G - m * esc, W, G - m * esc, colores::kEjes);
        }
    }
}

} // namespace

TEST_F(Ejes, BoundedWalkPaintsWhatATickByTickWalkPaints)
{
    struct Caso {
        float zoom, pasoV, pasoH;
        bool gridH, gridV;
        float xmin, xmax;
    };
    const std::vector<Caso> casos = {
        {1, 5, 3, false, false, -30, 30},     {1, 1, 2, true, true, -30, 30},       {0.05f, 1, 3, false, true, -30, 30},
        {0.0667f, 1, 2, false, true, -30, 30}, {0.02f, 2, 1, true, false, -30, 30}, {0.01f, 1, 2, false, false, -30, 30},
        {0.003f, 1, 2, false, true, -30, 30},  {0.0071f, 3, 4, true, true, -30, 30}, {4, 1, 2, true, true, -30, 30},
        {1, 5, 3, true, true, 40, 100},        {0.02f, 1, 3, false, true, 400, 2000},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(testing::Message() << "zoom " << c.zoom << " steps " << c.pasoV << ", " << c.pasoH << " x " << c.xmin);
        perfil(c.xmin, c.xmax, -10, 30);
        estado.zoom = c.zoom;
        estado.incrementoGridV = c.pasoV;
        estado.incrementoGridH = c.pasoH;
        estado.GridHorizontal = c.gridH;
        estado.GridVertical = c.gridV;
        dibujo.dibujaTodo();
        Lienzo referencia(lienzo.anchoPx(), lienzo.altoPx());
        dibujo.pintaFondoYSuelo();
        const QImage nuestra = (dibujo.dibujaEjes(), lienzo.imagen().copy());
        referencia.borra(colores::kFondo);
        referencia.caja(0, t.fraccionSuelo * referencia.altoTwips(), referencia.anchoTwips(),
                        referencia.altoTwips(), colores::kSuelo);
        ejesTickATick(referencia, estado, t);
        int distintos = 0;
        for (int y = 0; y < nuestra.height(); ++y)
            for (int x = 0; x < nuestra.width(); ++x)
                if (nuestra.pixel(x, y) != referencia.imagen().pixel(x, y)) ++distintos;
        EXPECT_EQ(distintos, 0);
    }
}
