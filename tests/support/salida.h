#pragma once

namespace zk::prueba {

// The exit code of a test program, from what RUN_ALL_TESTS() returned: CTest shows a test as
// skipped by this code alone (tests/CMakeLists.txt), so it is given only when every test that
// ran chose to skip and said why. A skip with no reason fails: GoogleTest skips that way every
// test of a suite whose set-up failed (and RUN_ALL_TESTS() has failed already then).
int salidaDelPrograma(int resultado);

} // namespace zk::prueba
