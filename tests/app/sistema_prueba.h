#pragma once
// A whole system over the test platform, with the start-up's windows scripted.
#include "app/composicion.h"
#include "app/principal.h"
#include "entorno.h"

#include <memory>

namespace zk::prueba {

class SistemaPrueba : public Entorno {
protected:
    void construye()
    {
        sistema = std::make_unique<Sistema>(plataforma);
        principal = std::make_unique<Principal>(*sistema);
        conectaSistema(*sistema, *principal);
    }
    // Splash with the given language, then the chooser accepted as it comes.
    void guionArranque(bool ingles = false);
    void aceptaLogin();
    bool arranca(bool ingles = false)
    {
        if (!sistema) construye();
        guionArranque(ingles);
        return principal->arranca();
    }
    void TearDown() override
    {
        principal.reset();
        sistema.reset();
        Entorno::TearDown();
    }

    std::unique_ptr<Sistema> sistema;
    std::unique_ptr<Principal> principal;
};

} // namespace zk::prueba
