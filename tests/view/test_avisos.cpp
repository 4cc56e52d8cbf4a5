// The redraw's warnings: when each comes, and why the same one never stands twice on the screen.
#include "view/avisos.h"

#include <QCoreApplication>
#include <QStringList>
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

using namespace zk;

namespace {

const QString kA = QStringLiteral("Hay lazos situados en zonas no permitidas");
const QString kB = QStringLiteral("El lazo que va a añadir está situado en una zona no permitida");

// Each box as it comes up; `mientras` runs while it stands, as its own event loop would run
// whatever redraw comes meanwhile.
class Cajas : public Mensajes {
public:
    Respuesta muestra(const QString& texto, Botones, Icono icono, const QString& titulo) override
    {
        textos << texto;
        iconos.push_back(icono);
        titulos << titulo;
        if (mientras) std::exchange(mientras, {})(texto);
        return Respuesta::Aceptar;
    }
    QStringList textos;
    std::vector<Icono> iconos;
    QStringList titulos;
    std::function<void(const QString&)> mientras; // once, for the first box
};

// A redraw that notes `textos`, asked for by a resize of the canvas or not.
void redibuja(AvisosDibujo& a, const QStringList& textos, bool enCambio)
{
    std::optional<AvisosDibujo::CambioDeGeometria> cambio;
    if (enCambio) cambio.emplace(a);
    for (const QString& t : textos) a.anota(t);
    a.entrega();
}

const char* comoSeDibuja(bool enCambio) { return enCambio ? "a resize's redraw" : "another redraw"; }

} // namespace

TEST(AvisosDibujo, AnyOtherRedrawsWarningsComeBeforeItReturnsInTheirOrder)
{
    Cajas cajas;
    AvisosDibujo a(cajas);
    a.anota(kB, Icono::Informacion, QStringLiteral("Otro"));
    a.anota(kA);
    EXPECT_TRUE(cajas.textos.isEmpty()) << "given before the redraw was over";
    a.entrega();
    EXPECT_EQ(cajas.textos, QStringList({kB, kA}));
    ASSERT_EQ(cajas.iconos.size(), 2u);
    EXPECT_EQ(int(cajas.iconos[0]), int(Icono::Informacion));
    EXPECT_EQ(int(cajas.iconos[1]), int(Icono::Exclamacion));
    EXPECT_EQ(cajas.titulos, QStringList({QStringLiteral("Otro"), kTituloZelkran}));
    QCoreApplication::processEvents();
    EXPECT_EQ(cajas.textos.size(), 2);
}

// Also where the resize is inside another (the layout's inside the window system's), and once
// the inner one is over while the outer one lasts.
TEST(AvisosDibujo, AResizesRedrawsWarningsWaitForTheEventLoop)
{
    Cajas cajas;
    AvisosDibujo a(cajas);
    {
        const AvisosDibujo::CambioDeGeometria exterior(a);
        redibuja(a, {kA}, true);
        { const AvisosDibujo::CambioDeGeometria interior(a); }
        redibuja(a, {kB}, false);
        EXPECT_TRUE(cajas.textos.isEmpty()) << "given inside the resize: " << qPrintable(cajas.textos.join('|'));
    }
    EXPECT_TRUE(cajas.textos.isEmpty());
    QCoreApplication::processEvents();
    EXPECT_EQ(cajas.textos, QStringList({kA, kB}));
}

// A warning that waits for the event loop, or whose box stands on the screen (a redraw run by
// the box's own loop), is not given a second time; another warning is.
TEST(AvisosDibujo, AWarningWaitingOrOnTheScreenIsNotGivenAgain)
{
    for (const bool primeroEnCambio : {false, true})
        for (const bool segundoEnCambio : {false, true})
            for (const bool bajoLaCaja : {false, true}) {
                // Only a warning that waits can be redrawn over before its box comes.
                if (!primeroEnCambio && !bajoLaCaja) continue;
                SCOPED_TRACE(std::string(comoSeDibuja(primeroEnCambio)) + ", then " +
                             comoSeDibuja(segundoEnCambio) + (bajoLaCaja ? " under its box" : " before it came"));
                Cajas cajas;
                AvisosDibujo a(cajas);
                const auto segundo = [&] { redibuja(a, {kA, kB}, segundoEnCambio); };
                if (bajoLaCaja) cajas.mientras = [&](const QString&) { segundo(); };
                redibuja(a, {kA}, primeroEnCambio);
                if (!bajoLaCaja) segundo();
                QCoreApplication::processEvents();
                QCoreApplication::processEvents();
                EXPECT_EQ(cajas.textos.count(kA), 1) << qPrintable(cajas.textos.join('|'));
                EXPECT_EQ(cajas.textos.count(kB), 1) << qPrintable(cajas.textos.join('|'));
            }
}

TEST(AvisosDibujo, OnceItsBoxIsClosedTheSameWarningComesAgain)
{
    for (const bool enCambio : {false, true}) {
        SCOPED_TRACE(comoSeDibuja(enCambio));
        Cajas cajas;
        AvisosDibujo a(cajas);
        for (int vez = 1; vez <= 3; ++vez) {
            redibuja(a, {kA}, enCambio);
            QCoreApplication::processEvents();
            EXPECT_EQ(cajas.textos.size(), vez);
        }
    }
}

// The drawing unloaded before the event loop ran: its waiting warnings go with it.
TEST(AvisosDibujo, AWarningWaitingWhenTheDrawingGoesIsDropped)
{
    Cajas cajas;
    auto a = std::make_unique<AvisosDibujo>(cajas);
    redibuja(*a, {kA}, true);
    a.reset();
    QCoreApplication::processEvents();
    EXPECT_TRUE(cajas.textos.isEmpty());
}
