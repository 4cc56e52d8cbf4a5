#pragma once
// The search's progress told to whoever waits for the answer: a file of one line, the share of
// the work done, rewritten while the search runs.
#include "optimo/progreso.h"

#include <chrono>
#include <condition_variable>
#include <filesystem>
#include <functional>
#include <mutex>
#include <string>
#include <thread>

namespace zk::optimo {

// Often enough for a bar that moves smoothly through a search of half a second, seldom enough
// to cost the search nothing.
inline constexpr std::chrono::milliseconds pasoAvance{20};

// "0.437\r\n": the share of `milesimas` thousandths, "." decimal mark, at most three decimals.
std::string lineaAvance(unsigned milesimas);

// While it lives, writes the share of `progreso` (`milesimas`) to `archivo` (under "<name>.tmp",
// renamed into place) at once and then every `paso` when it has grown: never a smaller one than
// it wrote, so the bar never goes back. A write that fails is tried again at the next step: the
// answer matters, not its progress. Destroyed, it stops and removes the file, so a run leaves the
// same files whatever its timing.
class InformeAvance {
public:
    InformeAvance(const Progreso& progreso, std::filesystem::path archivo, std::chrono::milliseconds paso = pasoAvance);
    InformeAvance(std::function<unsigned()> milesimas, std::filesystem::path archivo,
                  std::chrono::milliseconds paso = pasoAvance);
    ~InformeAvance();
    InformeAvance(const InformeAvance&) = delete;
    InformeAvance& operator=(const InformeAvance&) = delete;

private:
    void trabaja();

    const std::function<unsigned()> milesimas_;
    const std::filesystem::path archivo_;
    const std::chrono::milliseconds paso_;
    std::mutex cerrojo_;
    std::condition_variable aviso_;
    bool fin_ = false;
    std::thread hilo_;
};

} // namespace zk::optimo
