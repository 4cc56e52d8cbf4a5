#include "escritorio.h"

#include <QApplication>
#include <QTimer>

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
            Reaccion& r = reacciones_[i];
            std::erase_if(r.vistas, [](const QPointer<QWidget>& p) { return p.isNull(); });
            if (r.hecha || std::find(r.vistas.begin(), r.vistas.end(), w) != r.vistas.end() || !r.es(*w)) continue;
            r.vistas.emplace_back(w);
            r.hecha = r.unaVez;
            // Answered once this poll has returned: a window it opens runs a loop of its own,
            // in which a timer still running its handler would never poll again.
            QTimer::singleShot(0, w, [w, haz = r.haz] {
                if (w) haz(*w);
            });
            break;
        }
    }
}

} // namespace zk::prueba
