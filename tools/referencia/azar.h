#pragma once
// A pseudo-random source whose draws are fixed by its seed alone, on every compiler and
// library: the reference must give the same answer wherever it is built.
#include <cmath>
#include <cstdint>

namespace zk::referencia {

class Azar {
public:
    explicit Azar(std::uint64_t semilla) : s_(semilla * 0x9E3779B97F4A7C15ull + 0x2545F4914F6CDD1Dull) {}

    std::uint64_t siguiente() // splitmix64
    {
        std::uint64_t z = (s_ += 0x9E3779B97F4A7C15ull);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        return z ^ (z >> 31);
    }
    double uniforme() { return double(siguiente() >> 11) * 0x1.0p-53; } // [0, 1)
    double uniforme(double a, double b) { return a + (b - a) * uniforme(); }
    int entero(int n) { return int(uniforme() * n); } // 0 .. n-1
    double normal(double media, double sigma)
    {
        const double u = 1 - uniforme(), v = uniforme();
        return media + sigma * std::sqrt(-2 * std::log(u)) * std::cos(6.283185307179586 * v);
    }
    double cauchy(double centro, double escala) { return centro + escala * std::tan(3.141592653589793 * (uniforme() - 0.5)); }

private:
    std::uint64_t s_;
};

} // namespace zk::referencia
