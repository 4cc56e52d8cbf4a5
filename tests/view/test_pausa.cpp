/*
 * While a Dibujo::Pausa lives, dibujaTodo leaves the canvas as it was, and the end of the
 * outermost pause makes one redraw for all those asked for, or none; each pause sits in a block of
 * its own so that its end falls at a chosen point.
 */
#include "escena.h"

using namespace zk;
using namespace zk::prueba;

namespace {
class Pausa : public Escena {};
} // namespace

TEST_F(Pausa, RedrawsAskedForMeanwhileBecomeOneWhenTheLastPauseEnds)
{
    dibujo.dibujaTodo();
    const Color antes = en(3, 10);
    ASSERT_EQ(antes, colores::kFondo);
    {
        Dibujo::Pausa fuera(dibujo);
        {
            Dibujo::Pausa dentro(dibujo);
            modelo.inserta(simplex(3, 10, 4));
            dibujo.dibujaTodo();
            EXPECT_TRUE(dibujo.enPausa());
        }
        dibujo.dibujaTodo();
        EXPECT_EQ(en(3, 10), antes); // the canvas keeps what was last drawn
    }
    EXPECT_FALSE(dibujo.enPausa());
    EXPECT_EQ(en(3, 10), colores::kCuerpo);
}

TEST_F(Pausa, WithNoRedrawAskedForNoneFollows)
{
    // A redraw would paint this sky pixel in the background colour, so ground colour left there
    // shows that none ran.
    lienzo.borra(colores::kSuelo);
    {
        Dibujo::Pausa p(dibujo);
    }
    EXPECT_EQ(lienzo.pixel(10, 10), colores::kSuelo);
}

TEST_F(Pausa, LoopsOnForbiddenGroundWarnOnceAtTheEnd)
{
    modelo.inserta(simplex(0, 10, 8));
    {
        Dibujo::Pausa p(dibujo);
        for (int i = 0; i < 3; ++i) {
            Lazo l;
            l.numConductores = 2;
            l.x1 = QString::number(-1 + i);
            l.x2 = QString::number(i);
            l.y1 = l.y2 = QStringLiteral("10");
            modelo.inserta(l);
            dibujo.dibujaTodo();
        }
        // Set after the three held-back redraws, so the warning is due from the one made as p is
        // destroyed.
        mensajes.espera(QStringLiteral("Hay lazos situados en zonas no permitidas"));
    }
}
