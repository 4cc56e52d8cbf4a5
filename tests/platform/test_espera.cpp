// The bounded wait for a program's results, with a process the test controls.
#include "platform/espera.h"

#include "barra_espera.h"
#include "centros.h"
#include "guardia.h"

#include <QApplication>
#include <QFile>
#include <QMainWindow>
#include <QPushButton>
#include <QTemporaryDir>
#include <QWindow>
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>

using namespace zk;
using namespace zk::prueba;

namespace {

class ProcesoGuionado : public Proceso {
public:
    int consultas = 0;
    int terminaEn = -1; // the look at which it ends; -1 never
    bool detenido = false;
    std::function<void(int)> alConsultar;
    bool terminado() override
    {
        ++consultas;
        if (alConsultar) alConsultar(consultas);
        return terminaEn >= 0 && consultas >= terminaEn;
    }
    bool correcto() override { return true; }
    void detiene() override { detenido = true; }
};

TEST(Espera, EachWayItEnds)
{
    using T = FinEsperaMotor::Tipo;
    QTemporaryDir dir;
    const QString motivo = dir.filePath(QStringLiteral("engine-error.txt"));
    struct {
        const char* nombre;
        int terminaEn;    // -1 never
        int listoEn;      // the look at which the results are there; -1 never
        bool conMotivo;
        bool cancela;
        int limiteMs;
        T fin;
        bool detenido;
    } casos[] = {
        {"resultados", -1, 3, false, false, kGuardiaMs, T::Listo, false},
        {"resultados_al_terminar", 2, 2, false, false, kGuardiaMs, T::Listo, false},
        {"termina_sin_resultados", 2, -1, true, false, kGuardiaMs, T::Fallido, false},
        {"cancelado", -1, -1, false, true, kGuardiaMs, T::Cancelado, true},
        {"agotado", -1, -1, false, false, 250, T::Agotado, true},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nombre);
        QFile::remove(motivo);
        if (c.conMotivo) {
            QFile f(motivo);
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
            f.write("\r\nfases.txt line 2: bad\r\n");
        }
        auto p = std::make_shared<ProcesoGuionado>();
        p->terminaEn = c.terminaEn;
        PeticionEspera w;
        w.proceso = p;
        w.listo = [&] { return c.listoEn >= 0 && p->consultas >= c.listoEn; };
        w.limiteMs = c.limiteMs;
        w.archivoMotivo = motivo;
        if (c.cancela) w.cancelado = [] { return true; };
        const FinEsperaMotor r = esperaMotor(w);
        EXPECT_EQ(r.tipo, c.fin);
        EXPECT_EQ(p->detenido, c.detenido);
        EXPECT_EQ(r.motivo, c.conMotivo ? QStringLiteral("fases.txt line 2: bad") : QString());
    }
    PeticionEspera sinProceso;
    sinProceso.listo = [] { return true; };
    EXPECT_EQ(esperaMotor(sinProceso).tipo, T::Fallido);
}

} // namespace

namespace {

// What the bar shows: -1 busy, else the value with the bar's maximum at kPasosAvance.
int barra(const QProgressDialog& d)
{
    if (muestraBarra(d) >= 0) {
        EXPECT_EQ(d.minimum(), 0);
        EXPECT_EQ(d.maximum(), kPasosAvance);
    }
    return muestraBarra(d);
}

// The optimiser's wait on `proceso`, with a window: the texts the system gives it.
PeticionEspera esperaDeOptimizacion(std::shared_ptr<Proceso> proceso, int limiteMs)
{
    PeticionEspera w;
    w.proceso = std::move(proceso);
    w.titulo = QStringLiteral("Zelkran");
    w.texto = QStringLiteral("Optimizando el lazo…");
    w.textoCancelar = QStringLiteral("Cancelar");
    w.limiteMs = limiteMs;
    return w;
}

} // namespace

// The bar, look by look, for a program that tells how far it is and for one that cannot: the
// share it last told (never going back, nothing told keeping the last), busy until it first
// tells, full once the results are there; busy throughout, however much of the time limit has
// passed, for one that cannot say. The window shows after its 300 ms either way.
TEST(Espera, TheBarShowsTheShareToldAndIsFullWhenTheResultsCome)
{
    using A = std::optional<double>;
    const A nada;
    struct Caso {
        const char* nombre;
        bool informa;         // the wait is given a way to read the program's progress
        std::vector<A> dice;  // what the program tells at each look, from the first
        std::vector<int> ve;  // what the bar shows at each look, from the second
        int final;            // the last value the bar takes
    };
    const Caso casos[] = {
        {"informa", true, {nada, 0.0, 0.25, 0.2, nada, 0.6, 1.0, 0.9999}, {-1, 0, 250, 250, 250, 600, 999}, kPasosAvance},
        {"fuera_de_rango", true, {-0.5, nada, 2.0, 0.5, nada, nada}, {-1, -1, 999, 999, 999}, kPasosAvance},
        {"nunca_informa", true, {nada, nada, nada, nada, nada, nada}, {-1, -1, -1, -1, -1}, kPasosAvance},
        {"no_puede_informar", false, {0.3, 0.6, 0.9, 0.95, 0.99, 0.999}, {-1, -1, -1, -1, -1}, -1},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        auto p = std::make_shared<ProcesoGuionado>();
        std::vector<int> vistos, valores;
        bool visible = false;
        p->alConsultar = [&](int n) {
            QProgressDialog* d = ventanaEspera();
            ASSERT_NE(d, nullptr);
            if (n == 1) {
                // Every value the bar takes, the last one included.
                QProgressBar* b = d->findChild<QProgressBar*>();
                ASSERT_NE(b, nullptr);
                QObject::connect(b, &QProgressBar::valueChanged, [&, b](int v) {
                    valores.push_back(b->maximum() == 0 ? -1 : v);
                });
            } else {
                vistos.push_back(barra(*d));
            }
            visible = d->isVisible();
        };
        // Far past the time the looks take, however slow: a bar of the time limit would still
        // show, a determinate one where the program tells nothing.
        PeticionEspera w = esperaDeOptimizacion(p, kGuardiaMs);
        const int looks = int(c.dice.size());
        w.listo = [&] { return p->consultas >= looks; };
        if (c.informa) w.avance = [&] { return c.dice[std::size_t(p->consultas - 1)]; };
        EXPECT_EQ(esperaMotor(w).tipo, FinEsperaMotor::Tipo::Listo);
        EXPECT_EQ(vistos, c.ve);
        EXPECT_TRUE(visible);
        EXPECT_TRUE(std::is_sorted(valores.begin(), valores.end()));
        if (c.final < 0) {
            EXPECT_TRUE(valores.empty());
        } else {
            ASSERT_FALSE(valores.empty());
            EXPECT_EQ(valores.back(), c.final);
            // Full only when the results came.
            EXPECT_EQ(std::count(valores.begin(), valores.end(), kPasosAvance), 1);
        }
        EXPECT_EQ(ventanaEspera(), nullptr);
    }
}

// The wait's window stands centred on the window it was started from, and is owned by it, once
// it has taken the size its text gives it; on the main window where no window is active, as
// between the loop-type dialog's closing and the optimiser's wait.
TEST(Espera, TheWindowStandsCentredOnTheWindowItWasStartedFrom)
{
    for (const bool activa : {true, false}) {
        SCOPED_TRACE(activa ? "the active window" : "no window active: the main window");
        QMainWindow principal;
        principal.setGeometry(20, 30, 500, 400); // off the screen's centre
        principal.show();
        QWidget otra;
        otra.setGeometry(300, 200, 200, 100);
        otra.show();
        QWidget& activar = activa ? static_cast<QWidget&>(principal) : otra;
        activar.activateWindow();
        for (int i = 0; i < 20 && QApplication::activeWindow() != &activar; ++i) QApplication::processEvents();
        ASSERT_EQ(QApplication::activeWindow(), &activar);
        if (!activa) {
            otra.hide();
            for (int i = 0; i < 20 && QApplication::activeWindow(); ++i) QApplication::processEvents();
            ASSERT_EQ(QApplication::activeWindow(), nullptr);
        }

        auto p = std::make_shared<ProcesoGuionado>();
        QRect visto;
        QWindow* dueno = nullptr;
        p->alConsultar = [&](int) {
            if (QProgressDialog* d = ventanaEspera(); d && d->isVisible()) {
                visto = d->frameGeometry();
                dueno = d->windowHandle()->transientParent();
            }
        };
        PeticionEspera w = esperaDeOptimizacion(p, kGuardiaMs);
        w.listo = [&] { return visto.isValid(); };
        EXPECT_EQ(esperaMotor(w).tipo, FinEsperaMotor::Tipo::Listo);
        ASSERT_TRUE(visto.isValid());
        EXPECT_LE(desvioDeCentros(visto, principal.frameGeometry()), 1)
            << visto.x() << "," << visto.y() << " " << visto.width() << "x" << visto.height();
        // Owned by it, so that the window manager keeps it over that window.
        EXPECT_EQ(dueno, principal.windowHandle());
    }
}

// The user's way out: the window's own Cancel button ends the wait at once and stops the
// program, without the caller asking for it.
TEST(Espera, ItsOwnCancelButtonEndsTheWait)
{
    auto p = std::make_shared<ProcesoGuionado>();
    bool pulsado = false;
    p->alConsultar = [&](int) {
        QProgressDialog* d = ventanaEspera();
        if (pulsado || !d || !d->isVisible()) return;
        for (QPushButton* b : d->findChildren<QPushButton*>())
            if (b->text() == QStringLiteral("Cancelar")) {
                pulsado = true;
                b->click();
            }
    };
    PeticionEspera w = esperaDeOptimizacion(p, kGuardiaMs);
    w.listo = [] { return false; };
    EXPECT_EQ(esperaMotor(w).tipo, FinEsperaMotor::Tipo::Cancelado);
    EXPECT_TRUE(pulsado) << "no Cancelar button in the wait window";
    EXPECT_TRUE(p->detenido);
}
