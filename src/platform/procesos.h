#pragma once
#include <QString>

#include <memory>
#include <vector>

class QProcess;

namespace zk {

// A started program, kept so that a wait can tell when it ended and how.
class Proceso {
public:
    virtual ~Proceso() = default;
    virtual bool terminado() = 0;
    // Meaningful once terminado(): false when it could not start, crashed or exited non-zero.
    virtual bool correcto() = 0;
};

class Procesos {
public:
    virtual ~Procesos() = default;
    // Starts `programa` (a full path) with `carpeta` as its working folder, without waiting.
    // Null when it cannot be started.
    virtual std::shared_ptr<Proceso> inicia(const QString& programa, const QString& carpeta) = 0;
    // Opens a document (help page, workbook) with the desktop's application.
    virtual bool abreDocumento(const QString& ruta) = 0;
    // Whether the desktop names an application for the document's type; the desktop's
    // opener reports success even when it finds none.
    virtual bool hayAplicacionPara(const QString& ruta) { return true; }
};

class ProcesosQt : public Procesos {
public:
    std::shared_ptr<Proceso> inicia(const QString& programa, const QString& carpeta) override;
    bool abreDocumento(const QString& ruta) override;
    bool hayAplicacionPara(const QString& ruta) override;
};

} // namespace zk
