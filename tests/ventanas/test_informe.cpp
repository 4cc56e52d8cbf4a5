// The report on the real desktop while its workbook is written: the wait window stands on the
// screen and the main window is painted, and the box that closes the report comes once the
// wait window is off the screen.
#include "sistema_real.h"

#include "model/elementos.h"
#include "report/espere.h"

#include <QMessageBox>

#include <atomic>
#include <chrono>
#include <thread>

namespace zk::prueba {
namespace {

class InformeReal : public SistemaReal {
protected:
    void SetUp() override
    {
        SistemaReal::SetUp();
        ASSERT_NO_FATAL_FAILURE(arranca());
        FaseSimplex f;
        f.y = 15;
        f.diametro = 1;
        f.intensidad = 1000;
        f.linea = 1;
        for (float x : {-5.f, 0.f, 5.f}) {
            f.x = x;
            ASSERT_TRUE(sistema->modelo.inserta(f));
        }
        sistema->dibujo.dibujaTodo();
    }
};

// Counts the paints of one window.
struct Pinturas : QObject {
    std::atomic<int> n = 0;
    bool eventFilter(QObject*, QEvent* e) override
    {
        if (e->type() == QEvent::Paint) ++n;
        return false;
    }
};

// The writer is held until the test has seen, from the X server, the wait window on the screen
// and the main window painted anew; then it gives up as a full disk would, and the box that says
// so finds the wait window unmapped.
TEST_F(InformeReal, TheWaitStandsWhileTheWorkbookIsWrittenAndIsGoneBeforeTheBox)
{
    std::atomic<bool> escribiendo = false, suelta = false;
    sistema->informe.escritor = [&](const informe::Libro&, const QString&, const std::atomic<bool>*) {
        escribiendo = true;
        while (!suelta) std::this_thread::sleep_for(std::chrono::milliseconds(1));
        return informe::FalloEscritura{informe::FalloEscritura::Tipo::SinEspacio, {}};
    };
    Pinturas pinturas;
    principal->installEventFilter(&pinturas);
    VentanaX espere = 0;
    bool mapeadaAlEscribir = false, pintadaAlEscribir = false, mapeadaBajoLaCaja = true, caja = false;
    // Run from the report's own event loop, while the writer is held.
    QTimer mira;
    QObject::connect(&mira, &QTimer::timeout, [&] {
        if (!escribiendo || suelta) return;
        Espere* e = sistema->informe.espere.siCargada();
        if (!e) return;
        espere = e->winId();
        mapeadaAlEscribir = escritorio().mapeada(espere);
        const int antes = pinturas.n;
        principal->update();
        pintadaAlEscribir = esperaHasta([&] { return pinturas.n > antes; });
        suelta = true;
    });
    mira.start(5);
    guion.cuando(cajaCon(QStringLiteral("No se puede escribir el informe en %1: no queda espacio en el disco.")
                             .arg(ruta(QStringLiteral("informes")))),
                 [&](QWidget& w) {
                     caja = true;
                     mapeadaBajoLaCaja = espere && escritorio().mapeada(espere);
                     acepta(w);
                 });
    principal->ejecuta(Orden::GenInforme);
    EXPECT_TRUE(suelta) << "the writer never ran";
    EXPECT_TRUE(mapeadaAlEscribir) << "the wait window was off the screen while the workbook was written";
    EXPECT_TRUE(pintadaAlEscribir) << "the main window was not painted while the workbook was written";
    EXPECT_TRUE(caja) << "no box told the failure";
    EXPECT_FALSE(mapeadaBajoLaCaja) << "the wait window stood under the box";
}

} // namespace
} // namespace zk::prueba
