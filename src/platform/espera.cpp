#include "espera.h"

#include "texto.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QProgressDialog>
#include <QTimer>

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

// The progress window exists only where widgets can be shown, and when the caller does not
// show a wait window of its own (no caption).
std::unique_ptr<QProgressDialog> ventanaProgreso(const PeticionEspera& p)
{
    if (p.titulo.isEmpty() || !qobject_cast<QApplication*>(QCoreApplication::instance())) return nullptr;
    auto d = std::make_unique<QProgressDialog>(p.texto, p.textoCancelar, 0, p.limiteMs);
    d->setObjectName(QStringLiteral("Espera"));
    d->setWindowTitle(p.titulo);
    d->setWindowModality(Qt::ApplicationModal);
    d->setAutoReset(false);
    d->setAutoClose(false);
    // A quick program leaves no window flashing.
    d->setMinimumDuration(300);
    d->setValue(0);
    return d;
}

} // namespace

FinEsperaMotor esperaMotor(const PeticionEspera& p)
{
    using T = FinEsperaMotor::Tipo;
    if (!p.proceso) return {T::Fallido, {}};
    const auto ventana = ventanaProgreso(p);
    QElapsedTimer reloj;
    reloj.start();
    for (;;) {
        if (p.listo()) return {T::Listo, {}};
        if (p.proceso->terminado()) {
            // The results may have come just before the end.
            if (p.listo()) return {T::Listo, {}};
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
        if (ventana) ventana->setValue(int(std::min<qint64>(reloj.elapsed(), p.limiteMs - 1)));
        QEventLoop bucle;
        QTimer::singleShot(kPasoEsperaMs, &bucle, &QEventLoop::quit);
        bucle.exec();
    }
}

} // namespace zk
