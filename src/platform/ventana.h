#pragma once
#include <QPointer>
#include <QWidget>

#include <functional>
#include <memory>

namespace zk {

// Holder of one window: loads it on first use (its constructor sets the controls' design
// values and then runs its load step) and unloads it on request. Members that must outlive
// unloading belong in a plain struct beside the holder, never in the widget.
template <class T>
class Ventana {
public:
    using Fabrica = std::function<T*()>;
    explicit Ventana(Fabrica fabrica = {}) : fabrica_(std::move(fabrica)) {}
    Ventana(const Ventana&) = delete;
    Ventana& operator=(const Ventana&) = delete;
    ~Ventana() { delete w_.data(); }

    void setFabrica(Fabrica f) { fabrica_ = std::move(f); }

    T& obtiene()
    {
        if (!w_) w_ = fabrica_();
        return *w_;
    }
    T* operator->() { return &obtiene(); }
    T& operator*() { return obtiene(); }
    bool cargada() const { return !w_.isNull(); }
    T* siCargada() const { return w_.data(); }

    // Safe inside the window's own handlers: the holder forgets it at once and the widget is
    // destroyed when control returns to the event loop; the next access loads a fresh one.
    void descarga()
    {
        if (!w_) return;
        T* w = w_.data();
        w_ = nullptr;
        w->hide();
        w->deleteLater();
    }

private:
    Fabrica fabrica_;
    QPointer<T> w_;
};

} // namespace zk
