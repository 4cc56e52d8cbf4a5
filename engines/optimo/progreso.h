#pragma once
// How far a search is, for a watcher on another thread: the evaluations done against those the
// search planned. The search only adds to it and never reads it, so watching changes nothing.
#include <algorithm>
#include <atomic>
#include <cstddef>

namespace zk::optimo {

struct Progreso {
    std::atomic<std::size_t> hechas{0};
    std::atomic<std::size_t> previstas{0}; // 0 until the search has sized its work

    // The share done. The last pass may spend a little past the plan, so the share stays
    // below 1: only the answer itself says the search is over.
    double parte() const
    {
        const std::size_t total = previstas.load(std::memory_order_relaxed);
        if (total == 0) return 0;
        return std::min(double(hechas.load(std::memory_order_relaxed)) / double(total), maximo);
    }
    static constexpr double maximo = 0.999;
};

} // namespace zk::optimo
