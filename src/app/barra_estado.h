#pragma once
#include <QDateTime>
#include <QLabel>
#include <QStatusBar>
#include <QTimer>

#include <array>
#include <functional>

namespace zk {

struct EstadoBloqueos;
// Reads the lock keys into its argument; false where the state is unknown.
using FuenteBloqueos = std::function<bool(EstadoBloqueos&)>;
using Reloj = std::function<QDateTime()>;

// The nine panels of the main window's status bar. Panel numbers are 1-based, as the users
// and the rest of the code name them.
class BarraEstado : public QStatusBar {
    Q_OBJECT
public:
    explicit BarraEstado(QWidget* padre = nullptr);

    void setPanel(int n, const QString& texto) { panel(n)->setText(texto); }
    QString panelTexto(int n) const { return panels_[std::size_t(n - 1)]->text(); }
    QLabel* panel(int n) { return panels_[std::size_t(n - 1)]; }

    // Re-reads the lock keys, date and time; a timer calls it, tests may too.
    void actualiza();
    // The keys and the clock are the platform's unless a test gives what it wants shown.
    void setFuenteBloqueos(FuenteBloqueos fuente);
    void setReloj(Reloj reloj);

private:
    std::array<QLabel*, 9> panels_{};
    FuenteBloqueos bloqueos_;
    Reloj ahora_;
    QTimer reloj_{this}; // a child, so that its pace can be read
};

// Caps Lock and Num Lock as the platform tells them; nullopt where it cannot.
struct EstadoBloqueos {
    bool mayusculas = false;
    bool numerico = false;
};
bool leeBloqueos(EstadoBloqueos& salida);

} // namespace zk
