#include "escena.h"

#include <cmath>

using namespace zk;
using namespace zk::prueba;

namespace {

struct Limites {
    float xmin, xmax, ymin, ymax;
};

struct CasoTransformacion {
    const char* nombre;
    int anchoPx, altoPx;
    Limites perfil, ventana;
    float escala, fraccion;
};

class Redibujo : public Escena {
protected:
    bool finito() const
    {
        return std::isfinite(t.escala) && std::isfinite(t.fraccionSuelo) && std::isfinite(estado.xminima) &&
               std::isfinite(estado.xmaxima) && std::isfinite(estado.yminima) && std::isfinite(estado.ymaxima);
    }
    Limites ventana() const { return {estado.xminima, estado.xmaxima, estado.yminima, estado.ymaxima}; }
    void esperaVentana(const Limites& v)
    {
        EXPECT_FLOAT_EQ(estado.xminima, v.xmin);
        EXPECT_FLOAT_EQ(estado.xmaxima, v.xmax);
        EXPECT_FLOAT_EQ(estado.yminima, v.ymin);
        EXPECT_FLOAT_EQ(estado.ymaxima, v.ymax);
    }
    int filaSuelo() const { return int(Lienzo::aPixel(t.fraccionSuelo * lienzo.altoTwips())); }
};

} // namespace

TEST_F(Redibujo, KeepsOneScaleAndWidensTheOtherAxisAboutTheOrigin)
{
    constexpr float k = 163.0f / 160.5f;
    const std::vector<CasoTransformacion> casos = {
        {"design canvas, x widened", 652, 428, {-30, 30, -10, 30}, {-30 * k, 30 * k, -10, 30}, 160.5f, 0.75f},
        {"design canvas, narrow window", 652, 428, {-10, 10, 0, 40}, {-30 * k, 30 * k, 0, 40}, 160.5f, 1.0f},
        {"tie rescales x by exactly 1", 600, 400, {-25, 35, -10, 30}, {-25, 35, -10, 30}, 150, 0.75f},
        {"tall canvas, y widened", 300, 600, {-30, 30, -15, 45}, {-30, 30, -30, 90}, 75, 0.75f},
        // 75000 twips: past the 16-bit range the canvas size once was held in.
        {"wide screen", 5000, 500, {-30, 30, -10, 30}, {-200, 200, -10, 30}, 187.5f, 0.75f},
        // The lower bound above the ground still puts the upper bound on the top edge.
        {"window above the ground", 600, 400, {-30, 30, 5, 45}, {-30, 30, 5, 45}, 150, 1.125f},
    };
    for (const CasoTransformacion& c : casos) {
        SCOPED_TRACE(c.nombre);
        lienzo.redimensiona(c.anchoPx, c.altoPx);
        perfil(c.perfil.xmin, c.perfil.xmax, c.perfil.ymin, c.perfil.ymax);
        dibujo.dibujaTodo();
        EXPECT_FLOAT_EQ(t.escala, c.escala);
        EXPECT_FLOAT_EQ(t.fraccionSuelo, c.fraccion);
        EXPECT_NEAR(estado.xminima, c.ventana.xmin, 1e-4);
        EXPECT_NEAR(estado.xmaxima, c.ventana.xmax, 1e-4);
        EXPECT_NEAR(estado.yminima, c.ventana.ymin, 1e-4);
        EXPECT_NEAR(estado.ymaxima, c.ventana.ymax, 1e-4);
        // The window's corners land on the canvas's corners.
        EXPECT_NEAR(dibujo.xCanvas(estado.xmaxima), lienzo.anchoTwips(), 0.05);
        EXPECT_NEAR(dibujo.yCanvas(estado.ymaxima), 0, 0.05);
        EXPECT_NEAR(dibujo.yCanvas(estado.yminima), lienzo.altoTwips(), 0.05);
    }
}

TEST_F(Redibujo, GroundBandCoversEverythingBelowTheGroundLine)
{
    dibujo.dibujaTodo(); // ground a quarter of the height above the bottom: row 300 of 400
    ASSERT_EQ(filaSuelo(), 300);
    for (int fila : {301, 350, 399}) EXPECT_EQ(lienzo.pixel(160, fila), colores::kSuelo) << fila;
    for (int fila : {0, 150, 298}) EXPECT_EQ(lienzo.pixel(160, fila), colores::kFondo) << fila;

    // With the ground on the bottom edge the band has no height.
    lienzo.redimensiona(652, 428);
    perfil(-10, 10, 0, 40);
    dibujo.dibujaTodo();
    EXPECT_EQ(lienzo.pixel(160, 427), colores::kFondo);
}

TEST_F(Redibujo, PaintsTheLayersInOrder)
{
    modelo.inserta(simplex(-15, 2, 8));           // red disc cut by the ground band
    modelo.inserta(lazo(true, {{-20, -5}, {0, 16}})); // a disc under ground, one on the y axis
    estado.GridVertical = true;                   // the y axis then is a solid 2-pixel line
    dibujo.dibujaTodo();
    EXPECT_EQ(en(-15, 5.5), colores::kProhibido);
    EXPECT_EQ(en(-15, -1), colores::kSuelo);
    EXPECT_EQ(en(-15, -3), colores::kSuelo);
    EXPECT_EQ(en(-20, -5), colores::kLazoPasivo); // loops after the ground band
    EXPECT_EQ(en(0, 16), colores::kEjes);         // axes after the loops
    EXPECT_EQ(en(0.3, 16), colores::kLazoPasivo);
}

TEST_F(Redibujo, EveryRedrawStartsFromAClearedCanvas)
{
    modelo.inserta(simplex(10, 12, 4));
    dibujo.dibujaTodo();
    ASSERT_EQ(en(10, 12), colores::kCuerpo);
    modelo.reset();
    dibujo.dibujaTodo();
    EXPECT_EQ(en(10, 12), colores::kFondo);
}

TEST_F(Redibujo, CanvasWithoutAreaKeepsTheLastTransform)
{
    dibujo.dibujaTodo();
    const Transformacion antes = t;
    const Limites ventanaAntes = ventana();
    estado.zoom = 2; // a fit that would change the window, were there a canvas to fit
    for (auto [ancho, alto] : {std::pair{0, 0}, {0, 400}, {600, 0}}) {
        SCOPED_TRACE(testing::Message() << ancho << " x " << alto);
        lienzo.redimensiona(ancho, alto);
        dibujo.dibujaTodo();
        EXPECT_TRUE(finito());
        EXPECT_EQ(t.escala, antes.escala);
        EXPECT_EQ(t.fraccionSuelo, antes.fraccionSuelo);
        esperaVentana(ventanaAntes);
    }
}

TEST_F(Redibujo, FirstRedrawWithoutCanvasLeavesNoScale)
{
    lienzo.redimensiona(0, 0);
    modelo.inserta(lazo(true, {{1, 1}, {2, 2}}));
    dibujo.dibujaTodo(); // and no loop warning from a canvas that shows nothing
    EXPECT_EQ(t.escala, 0);
    EXPECT_TRUE(finito());
}

TEST_F(Redibujo, WindowOfNoExtentKeepsTheLastTransform)
{
    dibujo.dibujaTodo();
    const Transformacion antes = t;
    const Limites ventanaAntes = ventana();

    const std::vector<Limites> malos = {{3, 3, -10, 30}, {-30, 30, 2, 2}, {10, -10, -10, 30}};
    for (const Limites& p : malos) {
        SCOPED_TRACE(testing::Message() << p.xmin << " " << p.xmax << " " << p.ymin << " " << p.ymax);
        perfil(p.xmin, p.xmax, p.ymin, p.ymax);
        dibujo.dibujaTodo();
        EXPECT_TRUE(finito());
        EXPECT_EQ(t.escala, antes.escala);
        EXPECT_EQ(t.fraccionSuelo, antes.fraccionSuelo);
        esperaVentana(ventanaAntes);
    }
}

TEST_F(Redibujo, WindowOfNoExtentBeforeAnyScaleDrawsOnlyTheBackground)
{
    perfil(0, 0, 0, 0);
    dibujo.dibujaTodo();
    EXPECT_TRUE(finito());
    EXPECT_EQ(t.escala, 0);
    for (int fila : {0, 200, 399}) EXPECT_EQ(lienzo.pixel(300, fila), colores::kFondo);
}

TEST_F(Redibujo, WindowPastTheFloatRangeKeepsTheLastTransform)
{
    dibujo.dibujaTodo();
    const Transformacion antes = t;
    perfil(-3e38f, 3e38f, -10, 30); // its width overflows to infinity
    dibujo.dibujaTodo();
    EXPECT_TRUE(finito());
    EXPECT_EQ(t.escala, antes.escala);
}

TEST_F(Redibujo, BackgroundAndGroundAloneAtTheLastGroundFraction)
{
    const std::vector<std::pair<float, int>> casos = {{0.75f, 300}, {0.5f, 200}};
    for (auto [fraccion, fila] : casos) {
        SCOPED_TRACE(fraccion);
        lienzo.caja(0, 0, 9000, 6000, colores::kProhibido);
        t.fraccionSuelo = fraccion;
        dibujo.pintaFondoYSuelo();
        EXPECT_EQ(lienzo.pixel(10, fila - 2), colores::kFondo);
        EXPECT_EQ(lienzo.pixel(590, 0), colores::kFondo);
        EXPECT_EQ(lienzo.pixel(10, fila + 1), colores::kSuelo);
        EXPECT_EQ(lienzo.pixel(599, 399), colores::kSuelo);
    }
    // Before any redraw the fraction is 0: the band is the whole canvas.
    t.fraccionSuelo = 0;
    dibujo.pintaFondoYSuelo();
    EXPECT_EQ(lienzo.pixel(300, 0), colores::kSuelo);
}
