#pragma once
// The bar of the wait window of platform/espera.h, as a test sees it while the wait polls.
#include <QApplication>
#include <QProgressBar>
#include <QProgressDialog>

namespace zk::prueba {

inline QProgressDialog* ventanaEspera()
{
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->objectName() == QLatin1String("Espera")) return qobject_cast<QProgressDialog*>(w);
    return nullptr;
}

// What the bar shows: -1 busy (no range), else its value.
inline int muestraBarra(const QProgressDialog& d) { return d.maximum() == 0 ? -1 : d.value(); }

} // namespace zk::prueba
