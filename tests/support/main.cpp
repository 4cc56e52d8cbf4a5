#include "platform/aplicacion.h"
#include "salida.h"

#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <gtest/gtest.h>
#include <string>

namespace {
// The offscreen platform warns about every fixed-size dialog; nothing to learn from it.
void filtraAvisos(QtMsgType tipo, const QMessageLogContext& ctx, const QString& texto)
{
    if (texto.contains(QLatin1String("propagateSizeHints"))) return;
    fprintf(stderr, "%s\n", qPrintable(qFormatLogMessage(tipo, ctx, texto)));
}

// ZK_LOCALE_COMA names a folder holding es_ES.UTF-8: the whole program, and every engine it
// starts, then runs as on a Spanish desktop. A run that cannot have that locale proves
// nothing, so it stops.
bool ponLocaleComa()
{
    const char* carpeta = std::getenv("ZK_LOCALE_COMA");
    if (!carpeta || !*carpeta) return true;
    setenv("LOCPATH", carpeta, 1);
    setenv("LANG", "es_ES.UTF-8", 1);
    setenv("LC_ALL", "es_ES.UTF-8", 1);
    // setlocale, not newlocale: glibc's newlocale keeps a copy of LOCPATH for good.
    const bool coma = std::setlocale(LC_NUMERIC, "") && std::string(std::localeconv()->decimal_point) == ",";
    std::setlocale(LC_NUMERIC, "C");
    if (!coma) fprintf(stderr, "No decimal-comma locale es_ES.UTF-8 in %s\n", carpeta);
    return coma;
}
} // namespace

int main(int argc, char** argv)
{
    qInstallMessageHandler(filtraAvisos);
    if (!ponLocaleComa()) return 1;
    // Widget tests never need a screen.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    zk::Aplicacion app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return zk::prueba::salidaDelPrograma(RUN_ALL_TESTS());
}
