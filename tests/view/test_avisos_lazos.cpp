// When the loop painter's warnings come up, whatever asked for the redraw: once it has drawn the
// whole picture, so that the box stands over what the user is warned of, never over half of it;
// after a resize has returned to the event loop; once for all the loops they are about.
#include "escena.h"

#include <QCoreApplication>
#include <QImage>

#include <functional>
#include <string>
#include <vector>

using namespace zk;
using namespace zk::prueba;

namespace {

const QString kColocacion = QStringLiteral("El lazo que va a añadir está situado en una zona no permitida");
const QString kPintor = QStringLiteral("Hay lazos situados en zonas no permitidas");

enum class Redibujo { Solo, DeUnCambioDeGeometria, AlFinDeUnaPausa };

class AvisosDeLazos : public Escena, public ::testing::WithParamInterface<Redibujo> {
protected:
    AvisosDeLazos()
    {
        mensajes.alMostrar = [this](const QString&) {
            EXPECT_FALSE(enCambio_) << "shown inside a resize's redraw";
            detras.push_back(lienzo.imagen().copy());
        };
    }
    // Draws what `cambia` puts in the model, redrawn as the case asks; `cambia` may ask that
    // redraw for the placement warning.
    void redibuja(const std::function<void()>& cambia)
    {
        switch (GetParam()) {
        case Redibujo::Solo:
            cambia();
            dibujo.dibujaTodo();
            break;
        case Redibujo::DeUnCambioDeGeometria: {
            cambia();
            const AvisosDibujo::CambioDeGeometria cambio(dibujo.avisos());
            enCambio_ = true;
            dibujo.dibujaTodo();
            enCambio_ = false;
            break;
        }
        case Redibujo::AlFinDeUnaPausa: {
            // As a project opens: every insertion asks for a redraw, the pause's end makes it.
            const Dibujo::Pausa pausa(dibujo);
            cambia();
            dibujo.dibujaTodo();
            break;
        }
        }
        QCoreApplication::processEvents();
    }
    // The picture behind each box as it came up.
    std::vector<QImage> detras;

private:
    bool enCambio_ = false;
};

std::string nombre(const ::testing::TestParamInfo<Redibujo>& i)
{
    switch (i.param) {
    case Redibujo::Solo: return "Redraw";
    case Redibujo::DeUnCambioDeGeometria: return "ResizesRedraw";
    case Redibujo::AlFinDeUnaPausa: return "RedrawAtAPausesEnd";
    }
    return {};
}

} // namespace

// Asked of the next redraw for loops that came in meanwhile (a project opened): given by that
// redraw alone, once for both loops, however many redraws follow.
TEST_P(AvisosDeLazos, ThePlacementWarningComesOnceOverTheWholePictureOfItsRedraw)
{
    dibujo.dibujaTodo();
    mensajes.espera(kColocacion, Respuesta::Aceptar, Icono::Exclamacion);
    // On the ground band: no place for an insertion, nothing in the painter's way.
    redibuja([this] {
        ASSERT_TRUE(modelo.inserta(lazo(false, {{-5, -5}, {5, -5}})));
        ASSERT_TRUE(modelo.inserta(lazo(false, {{10, -6}, {15, -6}})));
        dibujo.avisaColocacionAlDibujar();
    });
    ASSERT_EQ(detras.size(), 1u);
    EXPECT_TRUE(detras[0] == lienzo.imagen()) << "shown before its redraw had drawn everything";
    redibuja([] {});
    EXPECT_EQ(detras.size(), 1u) << "given again by a later redraw";
}

// The painter's own warning comes from every redraw that finds a loop in the way.
TEST_P(AvisosDeLazos, ThePaintersWarningComesOnceOverTheWholePictureOfEachRedraw)
{
    dibujo.dibujaTodo();
    for (std::size_t vez = 1; vez <= 2; ++vez) {
        SCOPED_TRACE(vez);
        mensajes.espera(kPintor, Respuesta::Aceptar, Icono::Exclamacion);
        redibuja([this, vez] {
            if (vez > 1) return;
            // Each later loop on the earlier one's disc.
            ASSERT_TRUE(modelo.inserta(lazo(true, {{-20, 20}, {-15, 18}})));
            ASSERT_TRUE(modelo.inserta(lazo(true, {{-20, 20}, {-10, 18}})));
            ASSERT_TRUE(modelo.inserta(lazo(true, {{-15, 18}, {-5, 18}})));
        });
        ASSERT_EQ(detras.size(), vez);
        EXPECT_TRUE(detras.back() == lienzo.imagen()) << "shown before its redraw had drawn everything";
    }
}

INSTANTIATE_TEST_SUITE_P(Redibujos, AvisosDeLazos,
                         ::testing::Values(Redibujo::Solo, Redibujo::DeUnCambioDeGeometria, Redibujo::AlFinDeUnaPausa),
                         nombre);
