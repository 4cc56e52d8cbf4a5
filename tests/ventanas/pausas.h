#pragma once
// How often the program's own thread has slept: a window shown there waits for nothing unless
// the thread sleeps, and a count says so where a clock would depend on the machine's speed.

namespace zk::prueba {

// The sleeps (nanosleep, clock_nanosleep: those of std::this_thread and QThread alike) the main
// thread has begun since the program started.
int pausasDelHiloPrincipal();

} // namespace zk::prueba
