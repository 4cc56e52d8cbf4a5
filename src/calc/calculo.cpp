/*
 * Runs the field calculation as an external engine: it writes the input files, deletes the old
 * results, starts the program and learns the outcome from files in the calculation folder.
 * calculaCampo takes the range from the dialog and keeps its engine in proceso_, which a timer
 * then watches through vigila. calculaInforme starts a different engine that the timer does not
 * watch, so its caller waits with esperaResultados. Both paths record the input and engine in
 * ultimo_, and the old results must be gone before an engine starts, because the mere presence of
 * campo.txt counts as success.
 */
#include "calculo.h"

#include "platform/espera.h"
#include "platform/texto.h"

#include <QFile>

namespace zk {

Calculo::Calculo(Plataforma& p, Modelo& m, EstadoPrincipal& e) : plataforma(p), modelo(m), estado(e)
{
    // The factory only tells how to build the dialog, with this object as its back reference. The
    // timer stays idle until calculaCampo starts it.
    formCampo.setFabrica([this] { return new FormCampo(*this); });
    reloj_.setInterval(kPasoMs);
    QObject::connect(&reloj_, &QTimer::timeout, &reloj_, [this] { vigila(); });
}

void Calculo::muestraFormCampo()
{
    // A dialog left loaded would show its old contents, so it is dropped first.
    if (formCampo.cargada()) formCampo.descarga();
    plataforma.modales.muestra(*formCampo);
    // Aceptar may already have unloaded the dialog through calculaCampo, hence the test with
    // siCargada before touching it.
    if (FormCampo* w = formCampo.siCargada(); w && !w->isVisible()) formCampo.descarga();
}

void Calculo::avisaCritico(const QString& es, const QString& en, const QString& ruta)
{
    // Both texts need a %1, which takes the path.
    plataforma.mensajes.aviso(estado.texto(es, en).arg(ruta), Icono::Critico);
}

bool Calculo::borraResultados()
{
    // A stale result would pass for this run's, a stale reason for this run's failure.
    for (const char* nombre : {"campo.txt", "fa.txt", "engine-error.txt"}) {
        const QString ruta = rutaCalculos(QLatin1String(nombre));
        // A file that does not exist counts as deleted. The first one that resists ends the loop,
        // and the caller must then start no engine.
        if (QFile::exists(ruta) && !QFile::remove(ruta)) {
            avisaCritico(QStringLiteral("No se puede borrar el resultado anterior %1."),
                         QStringLiteral("The previous result %1 cannot be deleted."), ruta);
            return false;
        }
    }
    return true;
}

void Calculo::calculaCampo()
{
    FormCampo& f = *formCampo;
    // The box texts are copied out here because the dialog is unloaded below; f must not be used
    // after that.
    const RangoCalculo rango{f.Text1->text(), f.Text2->text(), f.Text3->text(), f.Text4->text()};
    EntradasCampo entradas = entradasActuales(rango);
    const QString fallo = escribeEntradas(carpetaCalculos(), entradas);
    formCampo.descarga();
    ultimo_.reset();

    // The previous engine is let go before anything can fail, so each early return below leaves no
    // watched process, no ultimo_ and resuelto false.
    reloj_.stop();
    proceso_.reset();
    estado.resuelto = false;
    if (!fallo.isEmpty()) {
        avisaCritico(QStringLiteral("No se pueden escribir los datos del cálculo en %1."),
                     QStringLiteral("The calculation data cannot be written to %1."), fallo);
        return;
    }
    if (!borraResultados()) return;
    // Its results window speaks the interface language; Spanish is its own default.
    proceso_ = iniciaMotor(QStringLiteral("kervat.exe"),
                           {estado.enEspanol() ? QStringLiteral("--idioma=es") : QStringLiteral("--idioma=en")});
    if (!proceso_) return;
    estado.resuelto = true;
    ultimo_ = UltimoCalculo{rango, std::move(entradas), proceso_};
    avisado_ = false;
    reloj_.start();
}

void Calculo::notaResultados()
{
    // Every engine start follows the deletion of the old results, so a campo.txt in place is
    // the last engine's own.
    if (ultimo_ && ultimo_->proceso && !ultimo_->dados && QFile::exists(rutaCalculos(QStringLiteral("campo.txt"))))
        ultimo_->dados = true;
}

bool Calculo::motorCalculando()
{
    // The files are looked at first because the timer does not run for an engine started by
    // calculaInforme, so dados could be out of date.
    notaResultados();
    return ultimo_ && ultimo_->proceso && !ultimo_->dados && !ultimo_->proceso->terminado();
}

void Calculo::olvidaResultados()
{
    // This must come before the deletion: once campo.txt is gone dados could not become true, and
    // an engine whose results window is still open would seem to be computing.
    notaResultados();
    for (const char* nombre : {"fa.txt", "campo.txt"}) QFile::remove(rutaCalculos(QLatin1String(nombre)));
}

EntradasCampo Calculo::entradasActuales(const RangoCalculo& rango)
{
    // The phase list is rebuilt from the model on every call, so edits made since the last
    // calculation are included.
    generaFases();
    return entradasCampo(modelo, listaFases, estado.frecuencia, rango);
}

bool Calculo::preparaCampo(const RangoCalculo& rango)
{
    EntradasCampo entradas = entradasActuales(rango);
    // From the first write on, the files on disk may no longer match the earlier record, so it is
    // dropped before writing and set again only when all steps have succeeded.
    ultimo_.reset();
    const QString fallo = escribeEntradas(carpetaCalculos(), entradas);
    if (!fallo.isEmpty()) {
        avisaCritico(QStringLiteral("No se pueden escribir los datos del cálculo en %1."),
                     QStringLiteral("The calculation data cannot be written to %1."), fallo);
        return false;
    }
    if (!borraResultados()) return false;
    ultimo_ = UltimoCalculo{rango, std::move(entradas), nullptr};
    return true;
}

std::shared_ptr<Proceso> Calculo::calculaInforme(const RangoCalculo& rango)
{
    if (!preparaCampo(rango)) return nullptr;
    auto p = iniciaMotor(QStringLiteral("kervatnograf.exe"));
    // preparaCampo has just filled ultimo_, so it can be dereferenced. If the start fails the
    // record goes too, as no results will follow.
    if (p) ultimo_->proceso = p;
    else ultimo_.reset();
    return p;
}

std::shared_ptr<Proceso> Calculo::iniciaMotor(const QString& programa, const QStringList& argumentos)
{
    const QString ruta = rutaCalculos(programa);
    auto p = plataforma.procesos.iniciaCon(ruta, argumentos, carpetaCalculos());
    if (!p)
        avisaCritico(QStringLiteral("No se puede ejecutar el programa de cálculo %1."),
                     QStringLiteral("The calculation program %1 cannot be run."), ruta);
    return p;
}

QString Calculo::motivoFallo() const
{
    if (const auto lineas = texto::leeLineas(rutaCalculos(QStringLiteral("engine-error.txt"))))
        for (const QString& l : *lineas)
            if (!l.trimmed().isEmpty()) return l.trimmed();
    return estado.texto(QStringLiteral("el programa de cálculo ha terminado sin dar resultados"),
                        QStringLiteral("the calculation program ended without results"));
}

void Calculo::avisaFallo()
{
    plataforma.mensajes.aviso(
        estado.texto(QStringLiteral("El cálculo del campo ha fallado: %1"), QStringLiteral("The field calculation failed: %1"))
            .arg(motivoFallo()),
        Icono::Critico);
}

void Calculo::vigila()
{
    // A running wait keeps the event loop alive, so the timer still ticks. Returning without
    // stopping it lets the watch resume once the wait is over.
    if (esperando_) return;
    if (!proceso_) {
        reloj_.stop();
        return;
    }
    notaResultados();
    if (!proceso_->terminado()) return;
    reloj_.stop();
    if (proceso_->correcto() || avisado_) return;
    avisado_ = true;
    avisaFallo();
}

FinEspera Calculo::esperaResultados(const std::shared_ptr<Proceso>& proceso, const OpcionesEspera& o)
{
    if (!proceso) return FinEspera::Fallido;
    // Only a wait on the watched engine may silence the watcher; the report's engine is not
    // proceso_.
    const bool propio = proceso == proceso_;
    // Restores the earlier value on every return, so a wait nested in another does not clear the
    // flag for the outer one.
    struct Guarda {
        bool& b;
        bool antes;
        ~Guarda() { b = antes; }
    } guarda{esperando_, esperando_};
    esperando_ = true;

    PeticionEspera p;
    p.proceso = proceso;
    // The engine renames fa.txt into place before campo.txt, so campo.txt means both.
    p.listo = [campo = rutaCalculos(QStringLiteral("campo.txt"))] { return QFile::exists(campo); };
    p.limiteMs = o.limiteMs;
    p.cancelado = o.cancelado;
    // No caption: the caller shows its own wait window.
    const FinEsperaMotor::Tipo fin = esperaMotor(p).tipo;
    if (fin == FinEsperaMotor::Tipo::Listo) {
        notaResultados();
        return FinEspera::Listo;
    }
    // The wait tells how the engine ended, or ends it: the watcher has nothing left to tell.
    if (propio) avisado_ = true;
    switch (fin) {
    case FinEsperaMotor::Tipo::Listo: break;
    case FinEsperaMotor::Tipo::Fallido:
        avisaFallo();
        return FinEspera::Fallido;
    case FinEsperaMotor::Tipo::Cancelado:
        plataforma.mensajes.aviso(estado.texto(QStringLiteral("Se ha cancelado la espera de los resultados del cálculo."),
                                               QStringLiteral("The wait for the calculation results was cancelled.")));
        return FinEspera::Cancelado;
    case FinEsperaMotor::Tipo::Agotado: break;
    }
    plataforma.mensajes.aviso(
        estado.texto(QStringLiteral("El programa de cálculo no ha dado resultados en %1 segundos."),
                     QStringLiteral("The calculation program gave no results within %1 seconds."))
            .arg(QString::number(o.limiteMs / 1000.0, 'g', 3).replace(QLatin1Char('.'), QLatin1Char(','))),
        Icono::Critico);
    return FinEspera::Agotado;
}

} // namespace zk
