#pragma once
// splitmix64: a fixed, portable sequence, so the same input always gives the same answer.
#include <cstddef>
#include <cstdint>

namespace zk::optimo {

class Azar {
public:
    explicit Azar(std::uint64_t semilla) : s_(semilla) {}
    std::uint64_t siguiente()
    {
        std::uint64_t z = (s_ += 0x9E3779B97F4A7C15ull);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        return z ^ (z >> 31);
    }
    double uniforme(double a, double b) { return a + (b - a) * (double(siguiente() >> 11) * 0x1.0p-53); }
    std::size_t indice(std::size_t n) { return std::size_t(siguiente() % n); }

private:
    std::uint64_t s_;
};

} // namespace zk::optimo
