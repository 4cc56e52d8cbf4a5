// Every element command of the main window opens its own dialog: the two elevated kinds are
// easy to swap, since the menu's "tipo I" opens FormObstaculoElevado and "tipo II" the
// dialog named with an I.
#include "entorno.h"

#include "sistema/sistema.h"

#include <memory>

using namespace zk;
using namespace zk::prueba;

namespace {
class Menus : public Entorno {
protected:
    Menus()
    {
        sistema = std::make_unique<Sistema>(plataforma);
        principal = &sistema->principal;
        sistema->estado.idioma = QStringLiteral("Español");
    }
    void TearDown() override
    {
        principal = nullptr;
        sistema.reset();
        Entorno::TearDown();
    }
    // The next modal must be a T; it is cancelled.
    template <class T>
    std::function<void()> espera()
    {
        return [this] { modales.cuando<T>([](T& d) { d.reject(); }); };
    }

    std::unique_ptr<Sistema> sistema;
    Principal* principal = nullptr;
};
} // namespace

TEST_F(Menus, EachElementMenuItemOpensItsDialog)
{
    struct Caso {
        const char* accion;
        std::function<void()> espera;
    };
    const Caso casos[] = {
        {"Horizontal", espera<FormLineaHorizontal>()},
        {"duplexHoriz", espera<Form2condhoriz>()},
        {"duplexVert", espera<Form2condvert>()},
        {"triplex1", espera<Form3cond1>()},
        {"Triplex2", espera<Form3cond2>()},
        {"NuevaCuadruplex", espera<Form4cond>()},
        {"obstNormal", espera<FormObstaculoNormal>()},
        {"obsElevado", espera<FormObstaculoElevado>()},
        {"obsElevadoII", espera<FormObstaculoElevadoI>()},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.accion);
        QAction* a = principal->accion(QString::fromUtf8(c.accion));
        ASSERT_NE(a, nullptr);
        c.espera();
        const int antes = modales.mostradas();
        a->trigger();
        EXPECT_EQ(modales.mostradas(), antes + 1);
        EXPECT_TRUE(sistema->modelo.edicionCancelada);
        sistema->modelo.edicionCancelada = false;
    }
}
