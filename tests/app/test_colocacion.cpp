/*
 * Paints a design on a small canvas and checks which place lugarMenosTapado picks for a 40 x 20
 * dialog, the centre being (100-40)/2, (100-20)/2 = 30, 40.
 */
#include "app/colocacion.h"
#include "view/dibujo.h"

#include <gtest/gtest.h>

using namespace zk;

TEST(Colocacion, DialogsStandWhereTheyHideTheLeastOfTheDesign)
{
    struct Caso {
        const char* que;
        QRect dibujo; // pixels painted in a design colour; empty: none
        QPoint esperado;
    };
    const QSize tam(40, 20);
    const Caso casos[] = {
        {"nothing drawn: the centre", {}, {30, 40}},
        {"design in the centre: the top right corner", {40, 40, 20, 20}, {60, 0}},
        {"design over the upper two thirds: the bottom right corner", {0, 0, 100, 62}, {60, 80}},
    };
    for (const Caso& c : casos) {
        Lienzo l(100, 100);
        l.borra(colores::kFondo);
        l.caja(0, 1200, 1485, 1485, colores::kSuelo); // the ground band and an axis hide nothing
        l.linea(0, 900, 1485, 900, colores::kEjes);
        // Drawing coordinates run 15 to the pixel, so 1485 is pixel 99. QRect's right() and
        // bottom() are inclusive: a height of 62 ends at row 61.
        if (!c.dibujo.isEmpty())
            l.caja(c.dibujo.left() * 15, c.dibujo.top() * 15, c.dibujo.right() * 15, c.dibujo.bottom() * 15,
                   colores::kProhibido);
        EXPECT_EQ(lugarMenosTapado(l, tam).topLeft(), c.esperado) << c.que;
    }
}
