#pragma once
// A fresh world for each test: a temporary program folder with calculos/ and database/,
// the message recorder, the modal script and scripted file dialogs.
#include "dobles.h"
#include "platform/plataforma.h"

#include <QCoreApplication>
#include <QDir>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace zk::prueba {

class Entorno : public ::testing::Test {
protected:
    Entorno()
    {
        QDir(dir.path()).mkpath(QStringLiteral("calculos"));
        QDir(dir.path()).mkpath(QStringLiteral("database"));
        dialogos.carpetaInicial = dir.path();
    }
    void TearDown() override
    {
        mensajes.compruebaAgotado();
        modales.compruebaAgotado();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    QString carpeta() const { return dir.path(); }
    QString ruta(const QString& relativa) const { return dir.path() + QLatin1Char('/') + relativa; }

    QTemporaryDir dir;
    MensajesGrabados mensajes;
    ModalesGuionados modales;
    DialogosGuionados dialogos;
    ProcesosGrabados procesos;
    Plataforma plataforma{mensajes, modales, dialogos, procesos, dir.path()};
};

} // namespace zk::prueba
