#include "barra_estado.h"

#include <QDateTime>

namespace zk {

BarraEstado::BarraEstado(QWidget* padre)
    : QStatusBar(padre), bloqueos_(leeBloqueos), ahora_(&QDateTime::currentDateTime)
{
    setSizeGripEnabled(false);
    for (std::size_t i = 0; i < panels_.size(); ++i) {
        auto* l = new QLabel(this);
        l->setObjectName(QStringLiteral("Panel%1").arg(i + 1));
        l->setFrameStyle(QFrame::Panel | QFrame::Sunken);
        l->setMargin(1);
        panels_[i] = l;
        // The text panels take the room; the indicators and the clock keep their size.
        addPermanentWidget(l, (i >= 2 && i <= 6) ? 1 : 0);
    }
    panel(1)->setText(QStringLiteral("MAYÚS"));
    panel(1)->setToolTip(QStringLiteral("Activado si está activado Bloq Mays."));
    panel(2)->setText(QStringLiteral("NÚM"));
    panel(2)->setToolTip(QStringLiteral("Activado si está activado Bloq Num"));
    panel(8)->setToolTip(QStringLiteral("Fecha actual del sistema"));
    panel(9)->setToolTip(QStringLiteral("Hora actual del sistema"));
    panel(5)->setMinimumWidth(180);
    // Twice a second, so that a minute turned or a lock key pressed shows within half a second.
    connect(&reloj_, &QTimer::timeout, this, &BarraEstado::actualiza);
    reloj_.start(500);
    actualiza();
}

void BarraEstado::actualiza()
{
    EstadoBloqueos b;
    const bool conocido = bloqueos_(b);
    // An indicator is drawn enabled while its key is on, greyed while off or unknown.
    panel(1)->setEnabled(conocido && b.mayusculas);
    panel(2)->setEnabled(conocido && b.numerico);
    const QDateTime ahora = ahora_();
    panel(8)->setText(ahora.toString(QStringLiteral("dd/MM/yyyy")));
    panel(9)->setText(ahora.toString(QStringLiteral("HH:mm")));
}

void BarraEstado::setFuenteBloqueos(FuenteBloqueos fuente)
{
    bloqueos_ = std::move(fuente);
    actualiza();
}

void BarraEstado::setReloj(Reloj reloj)
{
    ahora_ = std::move(reloj);
    actualiza();
}

} // namespace zk
