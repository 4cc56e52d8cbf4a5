#include "composicion.h"

#include <QApplication>
#include <QDir>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Zelkran"));
    // The program works in its own folder: calculos/, database/, perfiles/ beside it.
    const QString carpeta = QDir(QCoreApplication::applicationDirPath()).absolutePath();
    return zk::ejecutaPrograma(carpeta);
}
