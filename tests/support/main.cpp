#include <QApplication>

#include <cstdio>
#include <gtest/gtest.h>

namespace {
// The offscreen platform warns about every fixed-size dialog; nothing to learn from it.
void filtraAvisos(QtMsgType tipo, const QMessageLogContext& ctx, const QString& texto)
{
    if (texto.contains(QLatin1String("propagateSizeHints"))) return;
    fprintf(stderr, "%s\n", qPrintable(qFormatLogMessage(tipo, ctx, texto)));
}
} // namespace

int main(int argc, char** argv)
{
    qInstallMessageHandler(filtraAvisos);
    // Widget tests never need a screen.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
