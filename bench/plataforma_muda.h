#pragma once
// A platform that answers every message with OK, shows no window and starts nothing, over a
// fresh temporary program folder: what a benchmark needs of it.
#include "platform/plataforma.h"

#include <QDir>
#include <QTemporaryDir>
#include <QWidget>

namespace zk::banco {

class Callados : public Mensajes {
public:
    Respuesta muestra(const QString&, Botones, Icono, const QString&) override { return Respuesta::Aceptar; }
};
class SinModales : public Modales {
public:
    void muestra(QWidget& w) override { w.hide(); }
};
class SinDialogos : public DialogosComunes {
public:
    QString abrir(const QString&, const QString&, const QString&, const QString& = {}) override { return {}; }
    QString guardar(const QString&, const QString&, const QString&, const QString& = {}) override { return {}; }
    bool configuraImpresora(QPrinter&) override { return false; }
};
class SinProcesos : public Procesos {
public:
    std::shared_ptr<Proceso> inicia(const QString&, const QString&) override { return nullptr; }
    bool abreDocumento(const QString&) override { return false; }
};

struct PlataformaMuda {
    QTemporaryDir dir;
    Callados mensajes;
    SinModales modales;
    SinDialogos dialogos;
    SinProcesos procesos;
    Plataforma plataforma{mensajes, modales, dialogos, procesos, dir.path()};
};

} // namespace zk::banco
