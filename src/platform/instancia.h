#pragma once
#include <QLockFile>
#include <QString>

#include <memory>

namespace zk {

// One running copy per program folder; a lock left by a copy that died is taken over.
class InstanciaUnica {
public:
    explicit InstanciaUnica(const QString& carpetaPrograma);
    bool adquiere();

private:
    std::unique_ptr<QLockFile> cerrojo_;
};

} // namespace zk
