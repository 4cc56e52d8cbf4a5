#include "platform/modales.h"

#include <QDialog>
#include <QTimer>
#include <gtest/gtest.h>

using namespace zk;

// A dialog goes where the placer says, whether it has an owner or not.
TEST(ModalesQt, EveryDialogGoesWhereThePlacerSays)
{
    QWidget dueno;
    dueno.setGeometry(0, 0, 800, 600);
    dueno.show();
    const QPoint lugar(123, 77);
    for (const bool conDueno : {false, true}) {
        ModalesQt m;
        QSize pedido;
        m.coloca = [&](const QSize& tamano) -> std::optional<QPoint> {
            pedido = tamano;
            return lugar;
        };
        QDialog d(conDueno ? &dueno : nullptr);
        d.resize(200, 100);
        QPoint visto;
        QTimer::singleShot(0, &d, [&] {
            visto = d.pos();
            d.hide();
        });
        m.muestra(d);
        EXPECT_EQ(visto, lugar) << (conDueno ? "with an owner" : "without an owner");
        EXPECT_EQ(pedido, d.size()) << conDueno;
    }
}
