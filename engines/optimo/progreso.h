#pragma once
// How far a search is, for a watcher on another thread. The search plans its work in
// evaluations and spends it in stages, each with a share of the plan that it may not use up (a
// simplex that has converged stops early): the share done is that of the stages ended, whatever
// they spent, and of the current one's plan spent. The search only adds to it and never reads
// it, so watching changes nothing.
#include <algorithm>
#include <atomic>
#include <cstddef>
#include <functional>
#include <mutex>

namespace zk::optimo {

class Progreso {
public:
    // The whole plan, before the search starts: until a stage is named, one stage of it all.
    void planea(std::size_t evaluaciones)
    {
        const std::lock_guard<std::mutex> l(cerrojo_);
        previstas_ = etapa_ = evaluaciones;
        antes_ = 0;
        inicio_ = hechas();
        etapas_ = 0;
    }
    // A stage starts, planned at `evaluaciones` (the rest of the plan at most); the one before
    // ends.
    void etapa(std::size_t evaluaciones)
    {
        const std::lock_guard<std::mutex> l(cerrojo_);
        if (etapas_++ > 0) antes_ += etapa_;
        etapa_ = std::min(evaluaciones, previstas_ - std::min(antes_, previstas_));
        inicio_ = hechas();
    }
    // One evaluation done, from any thread.
    void cuenta()
    {
        hechas_.fetch_add(1, std::memory_order_relaxed);
        if (vigia_) vigia_(*this);
    }
    // For a watcher that must see the share at each evaluation, not at some moment (the tests):
    // called on the evaluating thread after each count. Set before the search starts.
    void vigila(std::function<void(const Progreso&)> vigia) { vigia_ = std::move(vigia); }
    std::size_t hechas() const { return hechas_.load(std::memory_order_relaxed); }

    // The share done in thousandths, rounded down. It stays below 1000: only the answer itself
    // says the search is over.
    unsigned milesimas() const
    {
        const std::lock_guard<std::mutex> l(cerrojo_);
        if (previstas_ == 0) return 0;
        const std::size_t hechas = antes_ + std::min(this->hechas() - inicio_, etapa_);
        return unsigned(std::min(double(hechas) / double(previstas_) * 1000, double(maximo)));
    }
    static constexpr unsigned maximo = 999;

private:
    std::atomic<std::size_t> hechas_{0};
    mutable std::mutex cerrojo_;
    std::size_t previstas_ = 0; // 0 until the search has sized its work
    std::size_t antes_ = 0;     // the plan of the stages ended
    std::size_t etapa_ = 0;     // the plan of the current stage
    std::size_t inicio_ = 0;    // the evaluations done when it started
    std::size_t etapas_ = 0;
    std::function<void(const Progreso&)> vigia_;
};

} // namespace zk::optimo
