#include "platform/procesos.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// The desktop's answer to "which application opens this type?", from a stand-in xdg-mime.
class Aplicacion : public ::testing::Test {
protected:
    void SetUp() override { antes_ = qgetenv("PATH"); }
    void TearDown() override { qputenv("PATH", antes_); }
    void xdgMime(const QByteArray& guion)
    {
        QFile f(dir_.path() + QStringLiteral("/xdg-mime"));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("#!/bin/sh\n" + guion);
        f.close();
        f.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        qputenv("PATH", dir_.path().toLocal8Bit() + ':' + antes_);
    }
    QTemporaryDir dir_;
    QByteArray antes_;
};

TEST_F(Aplicacion, NamedByTheDesktopOrNot)
{
    zk::ProcesosQt p;
    const QString informe = dir_.path() + QStringLiteral("/informe.xlsx");
    xdgMime("echo libreoffice-calc.desktop\n");
    EXPECT_TRUE(p.hayAplicacionPara(informe));
    xdgMime("exit 0\n");
    EXPECT_FALSE(p.hayAplicacionPara(informe));
    // A failing query says nothing either way: the opener is trusted.
    xdgMime("exit 3\n");
    EXPECT_TRUE(p.hayAplicacionPara(informe));
}

} // namespace
