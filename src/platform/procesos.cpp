#include "procesos.h"

#include <QDesktopServices>
#include <QFileInfo>
#include <QMimeDatabase>
#include <QProcess>
#include <QStandardPaths>
#include <QUrl>

namespace zk {

namespace {
// A QProcess whose program may go on after it: deleting a running QProcess kills its program.
class QProcessSoltable : public QProcess {
public:
    // Forgets the program, which goes on by itself; the object can then be deleted.
    void suelta() { setProcessState(QProcess::NotRunning); }
};
} // namespace

// Owns the processes whose handle was let go while their program ran (the results window the
// user still looks at), and frees each one when its program ends. What still runs when the
// owner goes is let go, not killed.
class Huerfanos : public QObject {
public:
    ~Huerfanos() override
    {
        for (QProcessSoltable* p : findChildren<QProcessSoltable*>(Qt::FindDirectChildrenOnly))
            if (p->state() != QProcess::NotRunning && !p->waitForFinished(0)) p->suelta();
    }
    void adopta(std::unique_ptr<QProcessSoltable> p)
    {
        p->closeReadChannel(QProcess::StandardOutput);
        p->closeReadChannel(QProcess::StandardError);
        QProcessSoltable* q = p.release();
        q->setParent(this);
        connect(q, &QProcess::finished, q, &QObject::deleteLater);
    }
};

namespace {
class ProcesoQt : public Proceso {
public:
    explicit ProcesoQt(std::shared_ptr<Huerfanos> huerfanos)
        : p_(std::make_unique<QProcessSoltable>()), huerfanos_(std::move(huerfanos))
    {
    }
    ~ProcesoQt() override
    {
        if (p_->state() != QProcess::NotRunning && !p_->waitForFinished(0)) huerfanos_->adopta(std::move(p_));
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
    std::unique_ptr<QProcessSoltable> p_;
    std::shared_ptr<Huerfanos> huerfanos_; // kept by every handle: a handle may outlive ProcesosQt
};
} // namespace

ProcesosQt::ProcesosQt() : huerfanos_(std::make_shared<Huerfanos>()) {}
ProcesosQt::~ProcesosQt() = default;

std::shared_ptr<Proceso> ProcesosQt::inicia(const QString& programa, const QString& carpeta)
{
    return iniciaCon(programa, {}, carpeta);
}

std::shared_ptr<Proceso> ProcesosQt::iniciaCon(const QString& programa, const QStringList& argumentos,
                                               const QString& carpeta)
{
    if (!QFileInfo(programa).isExecutable()) return nullptr;
    auto p = std::make_shared<ProcesoQt>(huerfanos_);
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
