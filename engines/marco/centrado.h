#pragma once
#include <QPoint>
#include <QRect>
#include <QSize>

namespace zk {

// The top-left corner that centres a frame of `marco` on `zona`, moved inside `pantalla`
// where it fits there.
QPoint centrado(QSize marco, const QRect& zona, const QRect& pantalla);

} // namespace zk
