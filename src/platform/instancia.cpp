#include "instancia.h"

#include <QDir>

namespace zk {

InstanciaUnica::InstanciaUnica(const QString& carpetaPrograma)
    : carpeta_(carpetaPrograma), cerrojo_(std::make_unique<QLockFile>(fichero()))
{
    // Staleness is judged by whether the owner is alive, never by the lock's age.
    cerrojo_->setStaleLockTime(0);
}

QString InstanciaUnica::fichero() const { return QDir(carpeta_).filePath(QStringLiteral(".zelkran.lock")); }

InstanciaUnica::Resultado InstanciaUnica::adquiere()
{
    if (cerrojo_->isLocked() || cerrojo_->tryLock(0)) return Resultado::Tomado;
    switch (cerrojo_->error()) {
    case QLockFile::LockFailedError: return Resultado::OtraInstancia;
    case QLockFile::PermissionError: return Resultado::SinPermiso;
    default: return Resultado::Fallo;
    }
}

} // namespace zk
