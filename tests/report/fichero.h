#pragma once
// The report file as its readers see it: openpyxl for the cells, the chart parts for the charts.
#include "guardia.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QString>
#include <gtest/gtest.h>

namespace zk::prueba {

inline QJsonObject leeInforme(const QString& ruta)
{
    QProcess p;
    p.start(QStringLiteral("/usr/bin/python3"), {QStringLiteral(ZK_LEE_INFORME), ruta});
    p.waitForFinished(kGuardiaMs);
    const QByteArray salida = p.readAllStandardOutput();
    EXPECT_EQ(p.exitCode(), 0) << p.readAllStandardError().toStdString();
    return QJsonDocument::fromJson(salida).object();
}

} // namespace zk::prueba
