#pragma once
// The corridor that the engine's speed is measured on, shared by its tests and its benchmark
// so that both speak of the same case.
#include "campo/campo.h"

namespace zk::campo {

// 12 phases on two towers of two circuits each, 4 passive loops of 2, 3, 4 and 2 conductors,
// the last one on the calculation line; 100,000 points.
inline Entrada corredor()
{
    Entrada e;
    for (int t = 0; t < 2; ++t)
        for (int c = 0; c < 2; ++c)
            for (int f = 0; f < 3; ++f)
                e.fases.push_back({{-30.0 + 60 * t + (c ? 4 : -4), 20.0 + 4 * f}, 800, -120.0 * f + 30 * c});
    auto pasivo = [](int k, std::array<Punto, 4> c, std::array<double, 3> comp, bool factor) {
        LazoPasivo l;
        l.g = {k, c};
        l.resistencia = 1e-4;
        l.rgm = 0.01;
        l.compensacion = comp;
        l.porFactor = factor;
        return l;
    };
    e.pasivos = {
        pasivo(2, {Punto{-42, 12}, Punto{-18, 12}}, {0.5, 0, 0}, false),
        pasivo(3, {Punto{-12, 12}, Punto{0, 12}, Punto{12, 12}}, {0.6, 0.6, 0.6}, true),
        pasivo(4, {Punto{18, 12}, Punto{24, 12}, Punto{36, 12}, Punto{42, 12}}, {0.6, 0, 0.6}, true),
        pasivo(2, {Punto{-60, 1}, Punto{60, 1}}, {0, 0, 0}, false),
    };
    e.datos = {50, 1, -500, 500 - 0.01, 0.01};
    return e;
}

} // namespace zk::campo
