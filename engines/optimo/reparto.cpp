/*
 * Runs numbered tasks on several threads, the calling one among them. A shared counter hands out
 * the indices, so a thread that finishes early takes more, and each result lands in the slot of
 * its index whatever the timing. The first exception caught is thrown again once the threads have
 * joined.
 */
#include "optimo/reparto.h"

#include <algorithm>
#include <atomic>
#include <charconv>
#include <cstdlib>
#include <cstring>
#include <exception>
#include <mutex>
#include <system_error>
#include <thread>

namespace zk::optimo {

namespace {

// Beyond this many threads the pieces are too few to share.
constexpr std::size_t maxHilos = 16;

} // namespace

std::size_t hilosBusqueda()
{
    // Text that isn't wholly a number of at least 1 falls through to the core count; 64 gives 16.
    if (const char* e = std::getenv("ZK_OPTIMO_HILOS")) {
        std::size_t n = 0;
        const auto [p, ec] = std::from_chars(e, e + std::strlen(e), n);
        if (ec == std::errc() && *p == '\0' && n >= 1) return std::min(n, maxHilos);
    }
    // The library may report 0 cores when it can't tell; the clamp makes that 1.
    return std::clamp<std::size_t>(std::thread::hardware_concurrency(), 1, maxHilos);
}

std::vector<Pieza> reparte(const Objetivo& base, std::size_t tareas,
                           const std::function<Pieza(Objetivo&, std::size_t)>& tarea)
{
    std::vector<Pieza> r(tareas);
    std::atomic<std::size_t> siguiente{0};
    std::exception_ptr fallo;
    std::mutex cerrojo;
    const auto trabaja = [&] {
        try {
            // Copied inside the try, since an exception leaving a thread's function would end the
            // program.
            Objetivo o = base;
            for (std::size_t i; (i = siguiente++) < tareas;) {
                // The counters run on from task to task, so a piece's work is a difference.
                const Trabajo antes = o.trabajo();
                r[i] = tarea(o, i);
                r[i].trabajo.evaluaciones = o.trabajo().evaluaciones - antes.evaluaciones;
                r[i].trabajo.puntos = o.trabajo().puntos - antes.puntos;
            }
        } catch (...) {
            const std::lock_guard<std::mutex> l(cerrojo);
            if (!fallo) fallo = std::current_exception();
            // No further index is handed out; tasks already running finish.
            siguiente = tareas;
        }
    };
    const std::size_t hilos = std::min(hilosBusqueda(), tareas);
    if (hilos <= 1) {
        trabaja();
    } else {
        std::vector<std::thread> t;
        // A thread the system refuses leaves its share to the others.
        for (std::size_t h = 1; h < hilos; ++h) try {
                t.emplace_back(trabaja);
            } catch (const std::system_error&) {
                break;
            }
        trabaja();
        for (std::thread& h : t) h.join();
    }
    if (fallo) std::rethrow_exception(fallo);
    return r;
}

} // namespace zk::optimo
