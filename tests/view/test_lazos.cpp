#include "escena.h"

using namespace zk;
using namespace zk::prueba;

namespace {

const QString kAvisoEs = QStringLiteral("Hay lazos situados en zonas no permitidas");
const QString kAvisoEn = QStringLiteral("There are loops placed at forbidden areas");

class Lazos : public Escena {};

} // namespace

TEST_F(Lazos, NoLoopsDrawNothingAndWarnNothing)
{
    modelo.inserta(restriccion(5), -30, 30);
    dibujo.dibujaTodo();
    EXPECT_TRUE(mensajes.vistos().empty());
}

TEST_F(Lazos, PassiveGreenActiveBlueLaterOnTop)
{
    // Every conductor at an x and a y of its own.
    modelo.inserta(lazo(true, {{-20, 20}, {-15, 18}}));
    modelo.inserta(lazo(false, {{10, 20}, {15, 22}, {21, 19}}));
    modelo.inserta(lazo(false, {{-22, 10}, {-18, 11}, {-23, 14}, {-17, 13}}));
    dibujo.dibujaTodo();
    for (auto [x, y] : {std::pair{-20.0, 20.0}, {-15.0, 18.0}, {-15.6, 18.0}})
        EXPECT_EQ(en(x, y), colores::kLazoPasivo) << x;
    for (auto [x, y] : {std::pair{10.0, 20.0}, {15.0, 22.0}, {21.0, 19.0}, {-22.0, 10.0}, {-18.0, 11.0}, {-23.0, 14.0},
                        {-17.0, 13.0}})
        EXPECT_EQ(en(x, y), colores::kLazoActivo) << x;
    // Discs only, 100 twips across the radius, nothing joining them.
    EXPECT_EQ(en(-17.5, 19), colores::kFondo);
    EXPECT_EQ(en(-15 + 0.8, 18), colores::kFondo);
    // No conductor at one's x and another's y.
    for (auto [x, y] : {std::pair{-20.0, 18.0}, {-15.0, 20.0}, {15.0, 19.0}, {21.0, 22.0}, {-18.0, 13.0}, {-17.0, 11.0}})
        EXPECT_EQ(en(x, y), colores::kFondo) << x << ", " << y;

    // One on top of another: a warning, and the later one painted over.
    modelo.inserta(lazo(true, {{10, 20}, {12, 22}}));
    mensajes.espera(kAvisoEs, Respuesta::Aceptar, Icono::Exclamacion);
    dibujo.dibujaTodo();
    EXPECT_EQ(en(10, 20), colores::kLazoPasivo);
}

TEST_F(Lazos, OneWarningForAllLoopsOnForbiddenPlaces)
{
    modelo.inserta(restriccion(5), -30, 30);
    modelo.inserta(lazo(true, {{-20, 3}, {-18, 4}}));
    modelo.inserta(lazo(true, {{-20, 10}, {-18, 11}}));
    modelo.inserta(lazo(false, {{10, 2}, {12, 20}}));
    mensajes.espera(kAvisoEs, Respuesta::Aceptar, Icono::Exclamacion);
    dibujo.dibujaTodo();
    ASSERT_EQ(mensajes.vistos().size(), 1u);
    EXPECT_EQ(mensajes.ultimo().titulo, QStringLiteral("Zelkran"));
    EXPECT_EQ(int(mensajes.ultimo().botones), int(Botones::Aceptar));

    // Again at the next redraw, in the language of the moment.
    estado.idioma = QStringLiteral("Inglés");
    mensajes.espera(kAvisoEn, Respuesta::Aceptar, Icono::Exclamacion);
    dibujo.dibujaTodo();
}

// The window X -25 to 35, Y -10 to 30: each bound its own value.
TEST_F(Lazos, OnlyConductorsStrictlyInsideTheWindowAreTested)
{
    perfil(-25, 35, -10, 30);
    // Red everywhere from the ground up to 29 m, and an obstacle's zone up to the top edge.
    modelo.inserta(restriccion(29), -25, 35);
    modelo.inserta(obstaculo(12, 6, 10, 1.5f, 2.5f, 20)); // zone 10.5..20.5 m, 0..30 m
    struct Caso {
        const char* donde;
        double x, y;
        bool aviso;
    };
    const std::vector<Caso> casos = {
        {"on red inside", -20, 15, true},   {"in the zone inside", 15, 29.5, true},
        {"left edge, on red", -25, 15, false}, {"left of the window", -26, 15, false},
        {"just inside the right edge, on red", 34.97, 15, true},
        {"just inside the right edge, on background", 34.97, 29.5, false},
        {"right edge", 35, 15, false},      {"right of the window", 36, 15, false},
        {"top edge, on red", 15, 30, false}, {"above the window", 15, 31, false},
        {"bottom edge", -20, -10, false},   {"below the window", -20, -11, false},
        {"on the ground band", -20, -5, false},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.donde);
        modelo.lazos.clear();
        modelo.inserta(lazo(true, {{c.x, c.y}, {-22, -5}})); // the second one on the ground band
        if (c.aviso) mensajes.espera(kAvisoEs, Respuesta::Aceptar, Icono::Exclamacion);
        dibujo.dibujaTodo();
        ASSERT_FLOAT_EQ(estado.xmaxima, 35);
        mensajes.compruebaAgotado();
    }
}

TEST_F(Lazos, ALoopNeverSeesItsOwnDiscs)
{
    modelo.inserta(lazo(true, {{-20, 20}, {-20, 20}, {-19.9, 20}}));
    dibujo.dibujaTodo();
    modelo.inserta(lazo(false, {{-19.9, 20}, {0, 25}}));
    mensajes.espera(kAvisoEs);
    dibujo.dibujaTodo();
}

TEST_F(Lazos, UnreadableLoopDataDrawsOnlyWhatCanBeRead)
{
    Lazo l = lazo(true, {{-20, 20}, {-15, 21}});
    l.x2 = QStringLiteral("abc");
    modelo.inserta(l);
    Lazo raro = lazo(false, {{10, 20}, {15, 21}});
    raro.numConductores = 5;
    modelo.inserta(raro);
    Lazo conPunto = lazo(false, {{20, 22}, {25, 21}});
    conPunto.x1 = QStringLiteral("20.0"); // a "." is not the locale's mark
    modelo.inserta(conPunto);
    dibujo.dibujaTodo();
    EXPECT_EQ(en(-20, 20), colores::kLazoPasivo);
    EXPECT_EQ(en(-15, 21), colores::kFondo);
    EXPECT_EQ(en(10, 20), colores::kFondo);
    EXPECT_EQ(en(20, 22), colores::kFondo);
    EXPECT_EQ(en(25, 21), colores::kLazoActivo);
}

TEST_F(Lazos, DecimalCommaCoordinates)
{
    modelo.inserta(lazo(true, {{-20.5, 12.5}, {-15, 20}}));
    dibujo.dibujaTodo();
    ASSERT_EQ(modelo.lazos[0].x1, QStringLiteral("-20,5"));
    EXPECT_EQ(en(-20.5, 12.5), colores::kLazoPasivo);
}
