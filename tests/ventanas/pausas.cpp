/*
 * Stands in for the C library's two sleep calls, counting those made on the main thread, then
 * handing each call on with its arguments and result unchanged.
 */
#include "pausas.h"

#include <dlfcn.h>
#include <time.h>
#include <unistd.h>

#include <atomic>

namespace zk::prueba {
namespace {
std::atomic<int> pausas{0};

void cuenta()
{
    // On Linux only the main thread's id equals the process id, so other threads' sleeps go
    // uncounted.
    if (gettid() == getpid()) ++pausas;
}

template <class F>
F siguiente(const char* nombre)
{
    // RTLD_NEXT skips the definitions below; finding those again would recurse without end.
    return reinterpret_cast<F>(dlsym(RTLD_NEXT, nombre));
}
} // namespace

int pausasDelHiloPrincipal() { return pausas; }

} // namespace zk::prueba

// Defined in the program, these come before the C library's for every library it loads.
extern "C" int nanosleep(const timespec* pedido, timespec* resto)
{
    zk::prueba::cuenta();
    static const auto real = zk::prueba::siguiente<int (*)(const timespec*, timespec*)>("nanosleep");
    return real(pedido, resto);
}

extern "C" int clock_nanosleep(clockid_t reloj, int opciones, const timespec* pedido, timespec* resto)
{
    zk::prueba::cuenta();
    static const auto real =
        zk::prueba::siguiente<int (*)(clockid_t, int, const timespec*, timespec*)>("clock_nanosleep");
    return real(reloj, opciones, pedido, resto);
}
