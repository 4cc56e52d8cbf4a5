#include "platform/modales.h"

#include <QDialog>
#include <QTimer>
#include <QVBoxLayout>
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

// A window that places its own controls keeps the size it gave itself; one with a layout is
// fitted to it.
TEST(ModalesQt, AWindowWithoutLayoutKeepsItsSize)
{
    for (const bool conDisposicion : {false, true}) {
        ModalesQt m;
        QDialog d;
        auto* hijo = new QWidget(&d);
        hijo->setGeometry(8, 8, 100, 50);
        if (conDisposicion) {
            auto* l = new QVBoxLayout(&d);
            l->addWidget(hijo);
            hijo->setFixedSize(100, 50);
        }
        d.resize(300, 200);
        QSize visto;
        QTimer::singleShot(0, &d, [&] {
            visto = d.size();
            d.hide();
        });
        m.muestra(d);
        if (conDisposicion) EXPECT_EQ(visto, d.sizeHint());
        else EXPECT_EQ(visto, QSize(300, 200));
    }
}
