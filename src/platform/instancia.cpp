#include "instancia.h"

#include <QDir>

namespace zk {

InstanciaUnica::InstanciaUnica(const QString& carpetaPrograma)
    : cerrojo_(std::make_unique<QLockFile>(QDir(carpetaPrograma).filePath(QStringLiteral(".zelkran.lock"))))
{
    // Staleness is judged by whether the owner is alive, never by the lock's age.
    cerrojo_->setStaleLockTime(0);
}

bool InstanciaUnica::adquiere()
{
    if (cerrojo_->isLocked()) return true;
    return cerrojo_->tryLock(0);
}

} // namespace zk
