#include "platform/procesos.h"
#include "guardia.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QThread>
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

// A program whose handle is let go while it runs (the results window) runs on to its end, also
// when the starter itself is gone first.
TEST(ProcesosQt, AProgramLetGoRunsToItsEnd)
{
    QTemporaryDir dir;
    const QString marca = dir.path() + QStringLiteral("/fin");
    for (const bool sinArrancador : {false, true}) {
        SCOPED_TRACE(sinArrancador);
        QFile::remove(marca);
        auto procesos = std::make_unique<zk::ProcesosQt>();
        auto p = procesos->iniciaCon(QStringLiteral("/bin/sh"), {QStringLiteral("-c"), QStringLiteral("sleep 0.3; touch fin")},
                                     dir.path());
        ASSERT_TRUE(p);
        ASSERT_FALSE(p->terminado());
        p.reset();
        if (sinArrancador) procesos.reset();
        QElapsedTimer reloj;
        reloj.start();
        while (!QFile::exists(marca) && reloj.elapsed() < zk::prueba::kGuardiaMs) {
            QCoreApplication::processEvents();
            QThread::msleep(20);
        }
        EXPECT_TRUE(QFile::exists(marca));
        QCoreApplication::processEvents();
    }
}
