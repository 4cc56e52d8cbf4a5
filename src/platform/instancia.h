#pragma once
#include <QLockFile>
#include <QString>

#include <memory>

namespace zk {

// One running copy per program folder; a lock left by a copy that died is taken over.
class InstanciaUnica {
public:
    enum class Resultado {
        Tomado,        // this copy runs
        OtraInstancia, // a living copy holds the lock
        SinPermiso,    // the program folder cannot be written
        Fallo,         // the lock file could not be made for another reason
    };

    explicit InstanciaUnica(const QString& carpetaPrograma);
    Resultado adquiere();
    const QString& carpeta() const { return carpeta_; }
    QString fichero() const;

private:
    QString carpeta_;
    std::unique_ptr<QLockFile> cerrojo_;
};

} // namespace zk
