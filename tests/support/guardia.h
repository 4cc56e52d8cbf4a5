#pragma once

namespace zk::prueba {

// How long a test waits for what only a hang keeps from coming: far beyond the slowest run seen
// (the sanitizers beside other work on a busy machine), yet short of CTest's time-out for that
// run, so that a hung test still says what it waited for and ends the programs it started.
inline constexpr int kGuardiaMs = 30 * 60 * 1000;

} // namespace zk::prueba
