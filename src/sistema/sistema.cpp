#include "sistema.h"

namespace zk {

Sistema::Sistema(Plataforma p) : Nucleo(p), principal(*this) { conectaSistema(*this); }

} // namespace zk
