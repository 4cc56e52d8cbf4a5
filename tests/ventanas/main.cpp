// The real-window tests run on a desktop of their own: an Xvfb display with openbox (twm for the
// program built with ZK_ESCRITORIO_TWM), started before the application object so that Qt's xcb
// platform connects to it. Listing the tests needs no desktop.
#include "escritorio.h"
#include "platform/aplicacion.h"
#include "salida.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <gtest/gtest.h>
#include <memory>

namespace zk::prueba {
namespace {
EscritorioX* elEscritorio = nullptr;

// An animation started on a layout caught half-way through a change of geometry is the step
// before the crash: whichever test meets it fails, even where the program lives on.
void vigilaAvisos(QtMsgType tipo, const QMessageLogContext& ctx, const QString& texto)
{
    if (texto.contains(QLatin1String("animation without end value")))
        ADD_FAILURE() << "Qt: " << qPrintable(texto);
    fprintf(stderr, "%s\n", qPrintable(qFormatLogMessage(tipo, ctx, texto)));
}
} // namespace
EscritorioX& escritorio() { return *elEscritorio; }
#ifdef ZK_ESCRITORIO_TWM
constexpr Gestor kGestor = Gestor::Twm;
#else
constexpr Gestor kGestor = Gestor::Openbox;
#endif
} // namespace zk::prueba

int main(int argc, char** argv)
{
    bool soloLista = false;
    for (int i = 1; i < argc; ++i) soloLista = soloLista || std::strcmp(argv[i], "--gtest_list_tests") == 0;
    std::unique_ptr<zk::prueba::EscritorioX> escritorio;
    if (!soloLista) {
        escritorio = std::make_unique<zk::prueba::EscritorioX>(zk::prueba::kAnchoEscritorio,
                                                               zk::prueba::kAltoEscritorio, zk::prueba::kGestor);
        if (!escritorio->listo()) {
            std::fprintf(stderr, "No desktop for the real-window tests: %s\n", escritorio->fallo().c_str());
            return 1;
        }
        zk::prueba::elEscritorio = escritorio.get();
        setenv("DISPLAY", escritorio->pantalla().c_str(), 1);
    }
    setenv("QT_QPA_PLATFORM", soloLista ? "offscreen" : "xcb", 1);
    // The engines this program starts open no results window of their own unless a test asks.
    setenv("ZK_ENGINE_NO_WINDOW", "1", 1);
    qInstallMessageHandler(zk::prueba::vigilaAvisos);
    zk::Aplicacion app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    const int r = zk::prueba::salidaDelPrograma(RUN_ALL_TESTS());
    zk::prueba::elEscritorio = nullptr;
    return r;
}
