#pragma once
#include "borrado.h"
#include "editor.h"

namespace zk {

// The editor and the deleters of what lies under a canvas point.
struct Edicion {
    explicit Edicion(ContextoEdicion c) : editor(c), borrado(c) {}
    Editor editor;
    Borrado borrado;
};

} // namespace zk
