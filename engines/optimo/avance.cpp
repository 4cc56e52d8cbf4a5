/*
 * A thread polls the progress and rewrites the file when the figure grows, until the destructor
 * raises a flag under the shared mutex, wakes the thread, joins it and deletes the file.
 */
#include "optimo/avance.h"

#include "campo/escritura.h"

#include <optional>
#include <system_error>

namespace zk::optimo {

std::string lineaAvance(unsigned milesimas) { return campo::fijo(milesimas / 1000.0, 3) + "\r\n"; }

// The lambda keeps a reference, so `progreso` must outlive this object.
InformeAvance::InformeAvance(const Progreso& progreso, std::filesystem::path archivo, std::chrono::milliseconds paso)
    : InformeAvance([&progreso] { return progreso.milesimas(); }, std::move(archivo), paso)
{
}

InformeAvance::InformeAvance(std::function<unsigned()> milesimas, std::filesystem::path archivo,
                             std::chrono::milliseconds paso)
    : milesimas_(std::move(milesimas)), archivo_(std::move(archivo)), paso_(paso)
{
    // Without a thread of its own the search runs untold.
    try {
        hilo_ = std::thread([this] { trabaja(); });
    } catch (const std::system_error&) {
    }
}

InformeAvance::~InformeAvance()
{
    {
        const std::lock_guard<std::mutex> l(cerrojo_);
        fin_ = true;
    }
    aviso_.notify_all();
    // Joined before the removal, or a last write could put the file back; not joinable when the
    // thread failed to start.
    if (hilo_.joinable()) hilo_.join();
    // The search is over: what it was told to have done is no longer so.
    std::error_code ec;
    std::filesystem::remove(archivo_, ec);
    std::filesystem::remove(archivo_.string() + ".tmp", ec);
}

void InformeAvance::trabaja()
{
    std::optional<unsigned> escrita;
    std::unique_lock<std::mutex> l(cerrojo_);
    while (!fin_) {
        const unsigned m = milesimas_();
        if (!escrita || m > *escrita) try {
                campo::escribeAtomico(archivo_, lineaAvance(m));
                escrita = m;
            } catch (const std::exception&) {
            }
        // The mutex is held through a write and let go during this wait, so the destructor cannot
        // raise `fin_` mid-write.
        aviso_.wait_for(l, paso_, [this] { return fin_; });
    }
}

} // namespace zk::optimo
