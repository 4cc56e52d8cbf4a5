#pragma once
#include <cstdint>

namespace zk {

// A colour as the canvas reports it: R + 256*G + 65536*B.
using Color = std::int32_t;

constexpr Color rgb(int r, int g, int b) { return r + 256 * g + 65536 * b; }
constexpr int rojoDe(Color c) { return c & 0xFF; }
constexpr int verdeDe(Color c) { return (c >> 8) & 0xFF; }
constexpr int azulDe(Color c) { return (c >> 16) & 0xFF; }

} // namespace zk
