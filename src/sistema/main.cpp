#include "composicion.h"

#include "platform/aplicacion.h"

#include <QDir>

int main(int argc, char** argv)
{
    zk::Aplicacion app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Zelkran"));
    // The program works in its own folder: calculos/, database/, perfiles/ beside it.
    const QString carpeta = QDir(QCoreApplication::applicationDirPath()).absolutePath();
    return zk::ejecutaPrograma(carpeta);
}
