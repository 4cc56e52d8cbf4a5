#pragma once
#include "platform/lienzo.h"

#include <QRect>
#include <QSize>

namespace zk {

// Where a dialog of `tamano` pixels covers the least of the design drawn on the canvas: the
// centre, the four corners or the middle of an edge of the canvas, whichever hides the fewest
// pixels that are not background, ground or axes; on a tie, the first in that order. The
// result is in canvas pixels and may reach past a canvas smaller than the dialog.
QRect lugarMenosTapado(const Lienzo& lienzo, QSize tamano);

} // namespace zk
