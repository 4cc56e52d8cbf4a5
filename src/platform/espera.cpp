#include "espera.h"

#include "lugar.h"
#include "modales.h"
#include "texto.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QProgressDialog>
#include <QTimer>

#include <algorithm>

namespace zk {

namespace {

QString motivoDe(const QString& archivo)
{
    if (archivo.isEmpty()) return {};
    if (const auto lineas = texto::leeLineas(archivo))
        for (const QString& l : *lineas)
            if (!l.trimmed().isEmpty()) return l.trimmed();
    return {};
}

// The window the wait stands over: the innermost modal window, else the active one, else the
// main window. Between two windows of a road (the loop-type dialog closed, the wait not shown
// yet) none may be active.
const QWidget* duenoDeEspera()
{
    if (QWidget* w = duenoDeCaja(QApplication::activeWindow())) return w;
    return ventanaPrincipal();
}

// The progress window exists only where widgets can be shown, and when the caller does not
// show a wait window of its own (no caption).
std::unique_ptr<QProgressDialog> ventanaProgreso(const PeticionEspera& p)
{
    if (p.titulo.isEmpty() || !qobject_cast<QApplication*>(QCoreApplication::instance())) return nullptr;
    auto d = std::make_unique<Colocada<QProgressDialog>>(Lugar::SobreDueno, duenoDeEspera(), p.texto,
                                                         p.textoCancelar, 0, kPasosAvance);
    d->setObjectName(QStringLiteral("Espera"));
    d->setWindowTitle(p.titulo);
    d->setWindowModality(Qt::ApplicationModal);
    d->setAutoReset(false);
    d->setAutoClose(false);
    // A quick program leaves no window flashing. The first value starts that clock, so it is
    // set before the bar turns busy.
    d->setMinimumDuration(300);
    d->setValue(0);
    d->setRange(0, 0);
    return d;
}

// One poll's time with the interface painted.
void pausa()
{
    QEventLoop bucle;
    QTimer::singleShot(kPasoEsperaMs, &bucle, &QEventLoop::quit);
    bucle.exec();
}

// The bar of one wait: busy until the program says how far it is, then its share, never
// going back, held short of the end until the results are there.
class Barra {
public:
    Barra(QProgressDialog* ventana, const PeticionEspera& p) : ventana_(ventana), p_(p) {}
    void actualiza()
    {
        if (!ventana_ || !p_.avance) return;
        const std::optional<double> a = p_.avance();
        if (!a || !(*a >= 0)) return;
        const int paso = std::min(int(std::min(*a, 1.0) * kPasosAvance), kPasosAvance - 1);
        if (paso <= mostrado_) return;
        if (mostrado_ < 0) ventana_->setRange(0, kPasosAvance);
        mostrado_ = paso;
        ventana_->setValue(paso);
    }
    void completa()
    {
        if (!ventana_ || !p_.avance) return;
        ventana_->setRange(0, kPasosAvance);
        ventana_->setValue(kPasosAvance);
        // Shown full for one poll, so that the user sees the work end.
        if (ventana_->isVisible()) pausa();
    }

private:
    QProgressDialog* ventana_;
    const PeticionEspera& p_;
    int mostrado_ = -1; // busy
};

// Ends a loop at the first paint of the window it watches.
class FinAlPintar : public QObject {
public:
    explicit FinAlPintar(QEventLoop& bucle) : bucle_(bucle) {}
    bool pintada = false;
    bool eventFilter(QObject*, QEvent* e) override
    {
        if (e->type() == QEvent::Paint && !pintada) {
            pintada = true;
            bucle_.quit();
        }
        return false;
    }

private:
    QEventLoop& bucle_;
};

// A window manager that never maps the window does not hold the program longer.
constexpr int kLimitePinturaMs = 2000;

} // namespace

void muestraPintada(QWidget& ventana)
{
    QEventLoop bucle;
    FinAlPintar filtro(bucle);
    ventana.installEventFilter(&filtro);
    ventana.show();
    ventana.raise();
    ventana.activateWindow();
    // The children are painted in the same pass as the window, which ends before the loop does.
    QTimer::singleShot(kLimitePinturaMs, &bucle, &QEventLoop::quit);
    if (ventana.isVisible() && !filtro.pintada) bucle.exec(QEventLoop::ExcludeUserInputEvents);
    ventana.removeEventFilter(&filtro);
}

FinEsperaMotor esperaMotor(const PeticionEspera& p)
{
    using T = FinEsperaMotor::Tipo;
    if (!p.proceso) return {T::Fallido, {}};
    const auto ventana = ventanaProgreso(p);
    Barra barra(ventana.get(), p);
    const auto listo = [&] {
        if (!p.listo()) return false;
        barra.completa();
        return true;
    };
    QElapsedTimer reloj;
    reloj.start();
    for (;;) {
        if (listo()) return {T::Listo, {}};
        if (p.proceso->terminado()) {
            // The results may have come just before the end.
            if (listo()) return {T::Listo, {}};
            return {T::Fallido, motivoDe(p.archivoMotivo)};
        }
        // A program given up on must not leave its results for the next wait.
        if ((p.cancelado && p.cancelado()) || (ventana && ventana->wasCanceled())) {
            p.proceso->detiene();
            return {T::Cancelado, {}};
        }
        if (reloj.elapsed() >= p.limiteMs) {
            p.proceso->detiene();
            return {T::Agotado, {}};
        }
        barra.actualiza();
        pausa();
    }
}

} // namespace zk
