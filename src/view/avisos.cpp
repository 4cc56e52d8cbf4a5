/*
 * Queues a redraw's warnings, then shows them directly or through the event loop, skipping
 * repeats.
 */
#include "avisos.h"

#include <QTimer>

#include <algorithm>
#include <utility>

namespace zk {

void AvisosDibujo::anota(const QString& texto, Icono icono, const QString& titulo)
{
    anotados_.push_back({texto, icono, titulo});
}

bool AvisosDibujo::enCurso(const QString& texto) const
{
    return std::find(enCurso_.begin(), enCurso_.end(), texto) != enCurso_.end();
}

void AvisosDibujo::entrega()
{
    // Emptied first: a box's own loop may redraw and note more warnings meanwhile.
    for (Aviso& a : std::exchange(anotados_, {})) {
        if (enCurso(a.texto)) continue;
        enCurso_.push_back(a.texto);
        if (cambios_ > 0)
            QTimer::singleShot(0, &receptor_, [this, a = std::move(a)] { muestra(a); });
        else
            muestra(a);
    }
}

void AvisosDibujo::muestra(const Aviso& a)
{
    mensajes_.aviso(a.texto, a.icono, a.titulo);
    // Searched afresh, as enCurso_ may have changed while the box was open.
    enCurso_.erase(std::find(enCurso_.begin(), enCurso_.end(), a.texto));
}

} // namespace zk
