/*
 * Reads both lock keys from the X server's keyboard indicators in one call; any failure, or a
 * build without X11, returns false and leaves the argument untouched.
 */
#include "barra_estado.h"

#include <QGuiApplication>

#ifdef ZK_CON_X11
#include <X11/XKBlib.h>
#endif

namespace zk {

bool leeBloqueos(EstadoBloqueos& salida)
{
#ifdef ZK_CON_X11
    auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    if (!x11 || !x11->display()) return false;
    unsigned int estado = 0;
    if (XkbGetIndicatorState(x11->display(), XkbUseCoreKbd, &estado) != Success) return false;
    salida.mayusculas = (estado & 0x1) != 0;
    salida.numerico = (estado & 0x2) != 0;
    return true;
#else
    (void)salida;
    return false;
#endif
}

} // namespace zk
