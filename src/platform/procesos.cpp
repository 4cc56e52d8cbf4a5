#include "procesos.h"

#include <QDesktopServices>
#include <QFileInfo>
#include <QMimeDatabase>
#include <QProcess>
#include <QStandardPaths>
#include <QUrl>

namespace zk {

namespace {
class ProcesoQt : public Proceso {
public:
    ProcesoQt() : p_(std::make_unique<QProcess>()) {}
    ~ProcesoQt() override
    {
        // A program the user still looks at (the results window) outlives us.
        if (p_->state() != QProcess::NotRunning) {
            p_->closeReadChannel(QProcess::StandardOutput);
            p_->closeReadChannel(QProcess::StandardError);
            p_.release()->setParent(nullptr);
        }
    }
    bool arranca(const QString& programa, const QStringList& argumentos, const QString& carpeta)
    {
        p_->setProgram(programa);
        p_->setArguments(argumentos);
        p_->setWorkingDirectory(carpeta);
        p_->setProcessChannelMode(QProcess::ForwardedChannels);
        p_->start();
        return p_->waitForStarted(5000);
    }
    bool terminado() override
    {
        if (p_->state() == QProcess::NotRunning) return true;
        return p_->waitForFinished(0) || p_->state() == QProcess::NotRunning;
    }
    void detiene() override
    {
        if (p_->state() == QProcess::NotRunning) return;
        p_->kill();
        p_->waitForFinished(2000);
    }
    bool correcto() override
    {
        // Not error(): every poll of a running process leaves it at Timedout for good.
        return p_->exitStatus() == QProcess::NormalExit && p_->exitCode() == 0;
    }

private:
    std::unique_ptr<QProcess> p_;
};
} // namespace

std::shared_ptr<Proceso> ProcesosQt::inicia(const QString& programa, const QString& carpeta)
{
    return iniciaCon(programa, {}, carpeta);
}

std::shared_ptr<Proceso> ProcesosQt::iniciaCon(const QString& programa, const QStringList& argumentos,
                                               const QString& carpeta)
{
    if (!QFileInfo(programa).isExecutable()) return nullptr;
    auto p = std::make_shared<ProcesoQt>();
    if (!p->arranca(programa, argumentos, carpeta)) return nullptr;
    return p;
}

bool ProcesosQt::abreDocumento(const QString& ruta)
{
    if (!QFileInfo::exists(ruta)) return false;
    return QDesktopServices::openUrl(QUrl::fromLocalFile(ruta));
}

bool ProcesosQt::hayAplicacionPara(const QString& ruta)
{
#ifdef Q_OS_LINUX
    const QString xdgMime = QStandardPaths::findExecutable(QStringLiteral("xdg-mime"));
    if (xdgMime.isEmpty()) return true; // nothing to ask: the opener is trusted
    QProcess p;
    p.start(xdgMime, {QStringLiteral("query"), QStringLiteral("default"), QMimeDatabase().mimeTypeForFile(ruta).name()});
    if (!p.waitForFinished(5000) || p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0) return true;
    return !p.readAllStandardOutput().trimmed().isEmpty();
#else
    return true;
#endif
}

} // namespace zk
