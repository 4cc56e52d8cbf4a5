#pragma once
// A whole system over the test platform, with the start-up's windows scripted.
#include "sistema/sistema.h"
#include "entorno.h"

#include <memory>

namespace zk::prueba {

class SistemaPrueba : public Entorno {
protected:
    void construye()
    {
        sistema = std::make_unique<Sistema>(plataforma);
        principal = &sistema->principal;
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
        principal = nullptr;
        sistema.reset();
        Entorno::TearDown();
    }

    std::unique_ptr<Sistema> sistema;
    Principal* principal = nullptr;
};

} // namespace zk::prueba
