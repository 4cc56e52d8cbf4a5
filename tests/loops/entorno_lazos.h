/*
 * Builds the whole loop road as members of a test fixture, so each test starts with its own model,
 * state and windows. The constructor sets the Spanish interface and the drawing limits, then puts
 * in hooks that append to one list instead of opening a loop dialog. A test writes its catalogues
 * before a picker needs them, clicks rows, and reads the list.
 */
#pragma once
// A fresh loop road for each test: model, main-window state, canvas and redraw, the pickers
// and the loop-type dialog, with hooks that record what the later dialogs would receive.
#include "entorno.h"
#include "loops/ventanas_lazos.h"
#include "platform/texto.h"

#include <QTest>

#include <cstdint>
#include <vector>

namespace zk::prueba {

// One hook call; both hooks share the list, so activo tells them apart and their order is kept.
struct LazoPedido {
    bool activo;
    std::int16_t tipo;
    QString conductor;
    QString poste;
};

class EntornoLazos : public Entorno {
protected:
    EntornoLazos()
    {
        estado.idioma = QStringLiteral("Español");
        estado.manual = true;
        estado.xminorig = -20;
        estado.xmaxorig = 20;
        estado.yminorig = -5;
        estado.ymaxorig = 30;
        v.ctx.ganchos.abreLazoPasivo = [this](std::int16_t t, const QString& c, const QString& p) {
            pedidos.push_back({false, t, c, p});
        };
        v.ctx.ganchos.abreLazoActivo = [this](std::int16_t t, const QString& c, const QString& p) {
            pedidos.push_back({true, t, c, p});
        };
    }

    // ASSERT_TRUE leaves only this function: after a failed write the caller still runs on.
    void escribe(const QString& relativa, const QStringList& lineas)
    {
        ASSERT_TRUE(texto::escribeLineas(ruta(relativa), lineas)) << relativa;
    }

    // The first row is a header, and LA-110 is padded with blanks on purpose of trimming. The
    // LA-180 row shortens to name, R, RMG and cost: "LA-180;0,1962;0,00723;2400:".
    static inline const QStringList kConductores = {
        QStringLiteral("Conductor;R;Diámetro;RMG;Sección;Peso;Coste"),
        QStringLiteral("  LA-110 ; 0,3067 ;14;0,00578;116,2;433; 1600 "),
        QStringLiteral("LA-180;0,1962;17,5;0,00723;181,6;676;2400"),
        QStringLiteral("Hawk;0,1194;21,8;0,00881;281,1;977;3150"),
    };
    static inline const QStringList kPostes = {
        QStringLiteral("Tipo;Altura;Esfuerzo;Peso;Precio"),
        QStringLiteral("HV-630;12;630;1500;1100"),
        QStringLiteral("C-3000;18;3000;1050;3400"),
    };

    // The constructor doesn't call this, so a test can write other catalogues.
    void catalogosPorDefecto()
    {
        escribe(QStringLiteral("database/conductores.txt"), kConductores);
        escribe(QStringLiteral("database/postes.txt"), kPostes);
    }

    // A click on an item row of a picker's grid, as the user gives it.
    static void pulsa(SelCatalogo& w, int fila)
    {
        const QRect r = w.rectanguloFila(fila);
        ASSERT_TRUE(r.isValid()) << "row " << fila << " not on screen";
        QTest::mouseClick(w.MSFlexGrid1->viewport(), Qt::LeftButton, {}, r.center());
    }

    // Declaration order matters: dibujo is built from the members above it, and v, last, is
    // destroyed before the pedidos its hooks write to.
    Modelo modelo;
    EstadoPrincipal estado;
    Transformacion transformacion;
    Lienzo lienzo{600, 400};
    Dibujo dibujo{lienzo, modelo, estado, transformacion, mensajes};
    std::vector<LazoPedido> pedidos;
    VentanasLazos v{ContextoLazos{plataforma, modelo, estado, dibujo, {}}};
};

} // namespace zk::prueba
