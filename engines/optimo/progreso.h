#pragma once
// How far a search is, for a watcher on another thread. The search plans its work as stages,
// each an estimate of the evaluations it spends and of the time they take (evaluations shared by
// threads side by side take less), the whole plan their sum. A stage may not use up its plan (a
// simplex that has converged stops early): the share done is that of the stages ended, whatever
// they spent, and of the current one's plan spent. The search only adds to it and never reads
// it, so watching changes nothing.
#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstddef>
#include <functional>
#include <mutex>
#include <vector>

namespace zk::optimo {

// A stage of the plan: the evaluations it is expected to spend and their weight in the share,
// the time they take as that of evaluations one after another.
struct Etapa {
    std::size_t evaluaciones = 0;
    double peso = 0;
};

// A stage whose evaluations `lado` threads share side by side. They seldom take a `lado`th of
// the time: other programs share the cores (eight threads on a busy machine went twice as fast
// as one, on an idle one six times).
inline Etapa enLado(std::size_t evaluaciones, std::size_t lado)
{
    return {evaluaciones, double(evaluaciones) / std::pow(double(std::max<std::size_t>(lado, 1)), 0.75)};
}

class Progreso {
public:
    // A plan, before its search starts, at its first stage. A plan after another (the search
    // run again) fills what is left of the share from where the one before left it, so that the
    // share never goes back.
    void planea(std::vector<Etapa> etapas)
    {
        const std::lock_guard<std::mutex> l(cerrojo_);
        base_ = parte();
        etapas_ = std::move(etapas);
        total_ = 0;
        for (const Etapa& e : etapas_) total_ += e.peso;
        actual_ = 0;
        antes_ = 0;
        inicio_ = hechas();
    }
    // Stage `i` of the plan starts: those before it end, whatever they spent.
    void etapa(std::size_t i)
    {
        const std::lock_guard<std::mutex> l(cerrojo_);
        for (; actual_ < i && actual_ < etapas_.size(); ++actual_) antes_ += etapas_[actual_].peso;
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
        return unsigned(std::min(parte() * 1000, double(maximo)));
    }
    static constexpr unsigned maximo = 999;
    // The share a plan fills of what is left when it starts: a search run again after it still
    // has room to move the bar.
    static constexpr double lleno = 0.98;

private:
    // The share done, from 0 to 1; the caller holds the lock.
    double parte() const
    {
        if (total_ <= 0) return base_;
        double hecho = antes_;
        if (actual_ < etapas_.size()) {
            const Etapa& e = etapas_[actual_];
            const std::size_t gastadas = hechas() - inicio_;
            hecho += e.evaluaciones == 0 ? e.peso : e.peso * double(std::min(gastadas, e.evaluaciones)) / double(e.evaluaciones);
        }
        return base_ + (1 - base_) * lleno * std::min(hecho / total_, 1.0);
    }

    std::atomic<std::size_t> hechas_{0};
    mutable std::mutex cerrojo_;
    std::vector<Etapa> etapas_;
    double total_ = 0;        // their weight; 0 until the search has sized its work
    double base_ = 0;         // the share the plans before filled
    std::size_t actual_ = 0;  // the current stage
    double antes_ = 0;        // the weight of the stages ended
    std::size_t inicio_ = 0;  // the evaluations done when the current one started
    std::function<void(const Progreso&)> vigia_;
};

} // namespace zk::optimo
