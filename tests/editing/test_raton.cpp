// The canvas's mouse and keyboard reach the editor and the deleters of the whole system.
#include "entorno_edicion.h"

using namespace zk;
using namespace zk::prueba;

namespace {
class Raton : public EntornoEdicion {
protected:
    void mueve(double xm, double ym) { emit principal->Picturedef->ratonMovido(xc(xm), yc(ym), Qt::NoButton); }
    bool activo(const char* nombre) { return principal->accion(QString::fromUtf8(nombre))->isEnabled(); }
    void clicDerecho(double xm, double ym)
    {
        emit principal->Picturedef->ratonPulsado(xc(xm), yc(ym), Qt::RightButton);
        principal->menu(QStringLiteral("Edicion"))->hide();
    }
};
} // namespace

TEST_F(Raton, StatusBarShowsThePointInMetresCutToTwoDecimals)
{
    EXPECT_EQ(principal->textoPosicion(0, yc(0)), QStringLiteral("X: ") + num::deFloat(estado().xminima) + QStringLiteral("  Y: 0"));
    mueve(12.3456, -0.5);
    EXPECT_EQ(principal->StatusBar1->panelTexto(5), QStringLiteral("X: 12,34  Y: -0,5"));
    EXPECT_FLOAT_EQ(estado().XRaton, float(xc(12.3456)));
}

TEST_F(Raton, PopupOffersEditAndDeleteByThePixelUnderTheMouse)
{
    FaseSimplex f = simplex(4, 12);
    f.diametro = 4;
    pon(f);
    pon(lazo(true, 2, 25));
    struct Caso {
        const char* que;
        double x, y;
        bool edita;
    };
    const Caso casos[] = {{"background", -10, 20, false}, {"forbidden area", 5, 12, false},
                          {"element body", 4, 12, true},  {"loop conductor", -6, 25, true},
                          {"ground band", 8, -1, true}};
    for (const Caso& c : casos) {
        clicDerecho(c.x, c.y);
        for (const char* n : {"Modificar", "ModifyItem", "borrar", "DeleteItem"}) EXPECT_EQ(activo(n), c.edita) << c.que << n;
        for (const char* n : {"Properties", "ConfigureMe"}) EXPECT_EQ(activo(n), !c.edita) << c.que << n;
        EXPECT_TRUE(activo("subezoom"));
    }
}

TEST_F(Raton, DoubleClickAndModificarEditAtTheLastMousePosition)
{
    pon(simplex(4, 12));
    mueve(4, 12);
    modales.cuando<FormConductor>([](FormConductor& d) { d.Command2->click(); });
    emit principal->Picturedef->dobleClic(0, 0); // its own position plays no part
    mueve(-10, 20);
    principal->accion(QStringLiteral("Modificar"))->trigger(); // nothing there
}

TEST_F(Raton, BorrarDeletesTheLoopOnALoopColourAndTheDeleteKeyNeverDoes)
{
    pon(simplex(4, 12));
    pon(lazo(false, 2, 25));
    mueve(-6, 25);
    emit principal->Picturedef->teclaPulsada(Qt::Key_Delete);
    EXPECT_EQ(modelo().numLazos(), 1);
    mensajes.espera(QStringLiteral("Se borrará el lazo. ¿Continuar?"), Respuesta::Si);
    principal->accion(QStringLiteral("borrar"))->trigger();
    EXPECT_EQ(modelo().numLazos(), 0);
    EXPECT_EQ(modelo().numSimplex(), 1);

    mueve(8, -1); // the ground band: nothing, no message
    principal->accion(QStringLiteral("borrar"))->trigger();
    emit principal->Picturedef->teclaPulsada(Qt::Key_A);
    mueve(4, 12);
    mensajes.espera(QStringLiteral("Atención, se va a borrar el elemento. ¿Desea continuar?"), Respuesta::Si);
    mensajes.espera(QStringLiteral("Se ha borrado el elemento."));
    emit principal->Picturedef->teclaPulsada(Qt::Key_Delete);
    EXPECT_EQ(modelo().numSimplex(), 0);
    compruebaDenso();
}
