#include "escritorio.h"

#include <QApplication>

#include <algorithm>

namespace zk::prueba {

void Guion::mira()
{
    // A reaction may open a modal window, whose loop polls again: each window is taken before
    // it is answered, and the list is copied.
    std::vector<QPointer<QWidget>> ventanas;
    for (QWidget* w : QApplication::topLevelWidgets()) ventanas.emplace_back(w);
    for (const QPointer<QWidget>& w : ventanas) {
        if (!w || !enPantallaX(*w)) continue;
        for (std::size_t i = 0; i < reacciones_.size(); ++i) {
            auto& vistas = reacciones_[i].vistas;
            std::erase_if(vistas, [](const QPointer<QWidget>& p) { return p.isNull(); });
            if (std::find(vistas.begin(), vistas.end(), w) != vistas.end() || !reacciones_[i].es(*w)) continue;
            vistas.emplace_back(w);
            const Accion haz = reacciones_[i].haz;
            haz(*w);
            break;
        }
    }
}

} // namespace zk::prueba
