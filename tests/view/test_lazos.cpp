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
    modelo.inserta(lazo(true, {{-20, 20}, {-15, 20}}));
    modelo.inserta(lazo(false, {{10, 20}, {15, 20}, {20, 20}}));
    modelo.inserta(lazo(false, {{-22, 10}, {-18, 10}, {-22, 14}, {-18, 14}}));
    dibujo.dibujaTodo();
    for (auto [x, y] : {std::pair{-20.0, 20.0}, {-15.0, 20.0}, {-15.6, 20.0}})
        EXPECT_EQ(en(x, y), colores::kLazoPasivo) << x;
    for (auto [x, y] : {std::pair{10.0, 20.0}, {15.0, 20.0}, {20.0, 20.0}, {-22.0, 10.0}, {-18.0, 14.0}})
        EXPECT_EQ(en(x, y), colores::kLazoActivo) << x;
    // Discs only, 100 twips across the radius, nothing joining them.
    EXPECT_EQ(en(-17.5, 20), colores::kFondo);
    EXPECT_EQ(en(-15 + 0.8, 20), colores::kFondo);

    // One on top of another: a warning, and the later one painted over.
    modelo.inserta(lazo(true, {{10, 20}, {12, 22}}));
    mensajes.espera(kAvisoEs, Respuesta::Aceptar, Icono::Exclamacion);
    dibujo.dibujaTodo();
    EXPECT_EQ(en(10, 20), colores::kLazoPasivo);
}

TEST_F(Lazos, OneWarningForAllLoopsOnForbiddenPlaces)
{
    modelo.inserta(restriccion(5), -30, 30);
    modelo.inserta(lazo(true, {{-20, 3}, {-18, 3}}));
    modelo.inserta(lazo(true, {{-20, 10}, {-18, 10}}));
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

TEST_F(Lazos, OnlyConductorsStrictlyInsideTheWindowAreTested)
{
    // Red everywhere from the ground up to 29 m, and an obstacle's zone up to the top edge.
    modelo.inserta(restriccion(29), -30, 30);
    modelo.inserta(obstaculo(12, 6, 10, 2, 2, 20)); // zone 10..20 m, 0..30 m
    struct Caso {
        const char* donde;
        double x, y;
        bool aviso;
    };
    const std::vector<Caso> casos = {
        {"on red inside", -20, 15, true},   {"in the zone inside", 15, 29.5, true},
        {"left edge, on red", -30, 15, false}, {"left of the window", -31, 15, false},
        {"just inside the right edge, on red", 29.97, 15, true},
        {"just inside the right edge, on background", 29.97, 29.5, false},
        {"right edge", 30, 15, false},      {"right of the window", 31, 15, false},
        {"top edge, on red", 15, 30, false}, {"above the window", 15, 31, false},
        {"bottom edge", -20, -10, false},   {"below the window", -20, -11, false},
        {"on the ground band", -20, -5, false},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.donde);
        modelo.lazos.clear();
        modelo.inserta(lazo(true, {{c.x, c.y}, {-25, -5}})); // the second one on the ground band
        if (c.aviso) mensajes.espera(kAvisoEs, Respuesta::Aceptar, Icono::Exclamacion);
        dibujo.dibujaTodo();
        ASSERT_FLOAT_EQ(estado.xmaxima, 30);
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
    Lazo l = lazo(true, {{-20, 20}, {-15, 20}});
    l.x2 = QStringLiteral("abc");
    modelo.inserta(l);
    Lazo raro = lazo(false, {{10, 20}, {15, 20}});
    raro.numConductores = 5;
    modelo.inserta(raro);
    Lazo conPunto = lazo(false, {{20, 20}, {25, 20}});
    conPunto.x1 = QStringLiteral("20.0"); // a "." is not the locale's mark
    modelo.inserta(conPunto);
    dibujo.dibujaTodo();
    EXPECT_EQ(en(-20, 20), colores::kLazoPasivo);
    EXPECT_EQ(en(-15, 20), colores::kFondo);
    EXPECT_EQ(en(10, 20), colores::kFondo);
    EXPECT_EQ(en(20, 20), colores::kFondo);
    EXPECT_EQ(en(25, 20), colores::kLazoActivo);
}

TEST_F(Lazos, DecimalCommaCoordinates)
{
    modelo.inserta(lazo(true, {{-20.5, 12.5}, {-15, 20}}));
    dibujo.dibujaTodo();
    ASSERT_EQ(modelo.lazos[0].x1, QStringLiteral("-20,5"));
    EXPECT_EQ(en(-20.5, 12.5), colores::kLazoPasivo);
}
