/*
 * Checks the field and loop current calculations of the campo library against formulas worked out
 * by hand or a second route through its own functions. An Entrada holds the phases, the active and
 * passive loops and the calculation data. From it fuentes makes two lists of wires with phasor
 * currents, linea and lazos, and campoEn adds up the field of such a list at a point. The profile
 * tests compare perfil with that sum, and the passive loop tests put the currents back into the
 * circuit equations. Expected values are mostly compared with relative tolerances, since currents
 * and impedances differ by many powers of ten.
 */
#include "campo/campo.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

using namespace zk::campo;

namespace {

// Angular frequency in rad/s, about 314.16. The expected reactances use it, so it has to agree
// with the 50 Hz that lineaTrifasica writes into datos.
constexpr double omega50 = 2 * pi * 50;

// Balanced line: equal currents at 0, -120 and 120 degrees add up to zero. The phases stand at x =
// -separacion, 0 and separacion, all at the same height.
Entrada lineaTrifasica(double altura = 10, double separacion = 5, double intensidad = 1000)
{
    Entrada e;
    e.fases = {{{-separacion, altura}, intensidad, 0},
               {{0, altura}, intensidad, -120},
               {{separacion, altura}, intensidad, 120}};
    // Frequency, calculation height, first x, last x and step. From 0 to 0 gives a single point,
    // so tests that walk along a profile set their own range.
    e.datos = {50, 1, 0, 0, 1};
    return e;
}

// Loop of two conductors with resistance in ohm per metre, so the default 1e-4 is 0.1 ohm/km.
// Compensation keeps its default, and tests that need one set compensacion[0] and porFactor
// afterwards.
LazoPasivo lazoDos(Punto a, Punto b, double r = 1e-4, double rgm = 0.01)
{
    LazoPasivo l;
    l.g.conductores = 2;
    l.g.c[0] = a;
    l.g.c[1] = b;
    l.resistencia = r;
    l.rgm = rgm;
    return l;
}

// Size of the field in microtesla: the expected values below carry mu0/(2·pi)·1e6 = 0.2 per ampere
// and metre.
double bEn(std::span<const Hilo> h, Punto p) { return modulo(campoEn(h, p)); }

} // namespace

TEST(Campo, OneWireGivesMu0IOver2PiR)
{
    struct Caso {
        double dx, dy, rEsperado;
    };
    // Below 1 mm the distance counts as 1 mm, on the wire too.
    const std::vector<Caso> casos = {{0, -9, 9}, {3, 4, 5}, {-0.2, 0, 0.2}, {0.0003, 0.0004, 1e-3}, {0, 0, 1e-3}};
    // The 37 degrees must drop out, since the size of one wire's field does not depend on the
    // phase of its current.
    const std::vector<Hilo> hilo = {{{2, 10}, fasor(1000, 37)}};
    for (const Caso& c : casos) {
        // At 9 m this is 200/9 = 22.2 uT. Offset (0.0003, 0.0004) is 0.5 mm away but is expected
        // to give the 1 mm value, 200000 uT, and so is the wire's own position.
        const double esperado = 4 * pi * 1e-7 * 1000 / (2 * pi * c.rEsperado) * 1e6;
        EXPECT_NEAR(bEn(hilo, {2 + c.dx, 10 + c.dy}), esperado, 1e-9 * esperado) << c.dx << "," << c.dy;
    }
}

TEST(Campo, BalancedFlatLineMatchesHandComputationUnderTheMiddlePhase)
{
    // Phases I at (-d, h), I·a² at (0, h), I·a at (d, h); at (0, h - H), with r² = d² + H²:
    // Bx = 0.2·I·a²·(1/H - H/r²) and By = 0.2·I·(d/r²)·(1 - a), so
    // |B| = 0.2·I·sqrt((1/H - H/r²)² + 3·d²/r⁴) in uT.
    const Entrada e = lineaTrifasica(10, 5, 1000);
    const Fuentes f = fuentes(e);
    // H is the depth below the middle phase. With the line at 10 m, H = 20 puts the point at y =
    // -10, which the formula takes like any other because it has no ground in it.
    for (double h : {9.0, 5.0, 20.0, 0.5}) {
        const double r2 = 25 + h * h;
        const double esperado = 200 * std::sqrt(std::pow(1 / h - h / r2, 2) + 3 * 25 / (r2 * r2));
        EXPECT_NEAR(bEn(f.linea, {0, 10 - h}), esperado, 1e-9 * esperado) << "H = " << h;
    }
    // H = 9 again, as a plain number that does not depend on the formula above: r² = 106, 1/9 -
    // 9/106 = 0.0262 and 75/106² = 0.00667, so 200·sqrt(0.000687 + 0.00667) = 17.16.
    EXPECT_NEAR(bEn(f.linea, {0, 1}), 17.16007, 1e-5);
}

TEST(Campo, SymmetricLineGivesSymmetricProfile)
{
    Entrada e = lineaTrifasica();
    // 100 m in steps of 0.5 m, both ends included, makes the 201 points asserted below.
    e.datos = {50, 1, -50, 50, 0.5};
    const auto p = perfil(e);
    ASSERT_EQ(p.size(), 201u);
    for (std::size_t i = 0; i < p.size(); ++i) {
        const auto& a = p[i];
        // The point mirrored about x = 0. Mirroring swaps the phases at 0 and 120 degrees, which
        // reverses their sequence but leaves the size of the field as it was.
        const auto& b = p[p.size() - 1 - i];
        EXPECT_DOUBLE_EQ(a.x, -b.x);
        EXPECT_NEAR(a.bLinea, b.bLinea, 1e-12 * a.bLinea);
        EXPECT_EQ(a.bLazos, 0);
        // Without loops the total is the line's own field, so the ratio bTotal / bLinea must be
        // exactly 1.
        EXPECT_EQ(a.fa, 1);
    }
}

TEST(Campo, InducedCurrentOfTwoConductorLoopIsEmfOverImpedance)
{
    // Per metre: E = -j·w·(mu0/2pi)·sum Is·ln(d2s/d1s), Z = 2R' + j·w·(mu0/pi)·ln(d/rgm) - j·xc.
    const Punto c1{-3, 8}, c2{9, 8};
    const double r = 1e-4, rgm = 0.01, d = 12;
    const Entrada linea = lineaTrifasica();
    Complejo emf = 0;
    for (const Fase& f : linea.fases) {
        const double d1 = std::hypot(c1.x - f.p.x, c1.y - f.p.y), d2 = std::hypot(c2.x - f.p.x, c2.y - f.p.y);
        // Flux between the two conductors from one phase: 2e-7 is mu0/(2·pi), and a phase equally
        // far from both adds nothing because ln(1) = 0.
        emf += Complejo(0, -omega50) * 2e-7 * std::polar(f.intensidad, f.fase * pi / 180) * std::log(d2 / d1);
    }
    // Reactance of the mesh in ohm per metre: 314.16·4e-7·ln(1200) = 8.9e-4. A compensation factor
    // is a share of this value.
    const double xMalla = omega50 * 4e-7 * std::log(d / rgm);
    struct Caso {
        const char* nombre;
        bool porFactor;
        // With porFactor false this is in ohm/km, and xc holds the same value in ohm per metre, a
        // thousand times smaller. With porFactor true it is a fraction of xMalla.
        double valor;
        double xc;
    };
    const std::vector<Caso> casos = {
        {"uncompensated", false, 0, 0},
        {"0.5 ohm/km", false, 0.5, 0.5e-3},
        {"inductive -0.3 ohm/km", false, -0.3, -0.3e-3},
        {"factor 0.6", true, 0.6, 0.6 * xMalla},
        {"factor 1", true, 1, xMalla},
    };
    for (const Caso& c : casos) {
        Entrada e = linea;
        e.pasivos = {lazoDos(c1, c2, r, rgm)};
        e.pasivos[0].compensacion[0] = c.valor;
        e.pasivos[0].porFactor = c.porFactor;
        // Factor 1 cancels the reactance and leaves 2·r = 2e-4 ohm per metre, so resistance alone
        // limits the current. A negative xc adds to the reactance instead.
        const Complejo esperado = emf / Complejo(2 * r, xMalla - c.xc);
        const Complejo j = corrientesInducidas(e)[0][0];
        EXPECT_NEAR(std::abs(j - esperado), 0, 1e-9 * std::abs(esperado)) << c.nombre;
        // The second conductor carries the return current.
        const Fuentes f = fuentes(e);
        ASSERT_EQ(f.lazos.size(), 2u);
        EXPECT_NEAR(std::abs(f.lazos[1].i + j), 0, 1e-12) << c.nombre;
    }
}

TEST(Campo, PassiveLoopFarFromThePhasesCarriesAlmostNoCurrent)
{
    Entrada cerca = lineaTrifasica();
    cerca.pasivos = {lazoDos({-12, 8}, {12, 8})};
    Entrada lejos = cerca;
    // Moving both conductors by 5 km keeps the 24 m between them and so the impedance. What falls
    // is the voltage induced by the phases.
    lejos.pasivos = {lazoDos({5000 - 12, 8}, {5000 + 12, 8})};
    const double jCerca = std::abs(corrientesInducidas(cerca)[0][0]);
    const double jLejos = std::abs(corrientesInducidas(lejos)[0][0]);
    // Without this lower bound the test would also pass if no loop ever carried current.
    EXPECT_GT(jCerca, 10);
    EXPECT_LT(jLejos, 1e-3);
}

TEST(Campo, UncompensatedLoopLowersTheFieldBetweenItsConductors)
{
    Entrada e = lineaTrifasica();
    e.pasivos = {lazoDos({-12, 8}, {12, 8})};
    // These points stay inside the conductors at x = -12 and 12. Outside them a drop in the field
    // is not claimed.
    e.datos = {50, 1, -10, 10, 1};
    for (const PuntoPerfil& p : perfil(e)) {
        EXPECT_LT(p.bTotal, 0.95 * p.bLinea) << "x = " << p.x;
        EXPECT_NEAR(p.fa, p.bTotal / p.bLinea, 1e-12);
        EXPECT_GT(p.bLazos, 0);
    }
}

// Conductors joined at both ends share the voltage per metre u_k = sum_l Z_kl I_l - E_k
// within each mesh group. Checks the mesh assembly of 3 and 4 conductors independently.
TEST(Campo, MeshCurrentsGiveEqualVoltagesOnJoinedConductors)
{
    struct Caso {
        const char* nombre;
        int conductores;
        std::array<double, 3> compensacion;
        std::vector<std::vector<int>> grupos;  // conductors joined together
    };
    const std::vector<Caso> casos = {
        {"3 conductors", 3, {0.2, 0.4, 0.1}, {{0, 1, 2}}},
        {"4 conductors", 4, {0.3, 0, 0.6}, {{0, 1}, {2, 3}}},
    };
    for (const Caso& c : casos) {
        Entrada e = lineaTrifasica();
        LazoPasivo l;
        l.g.conductores = c.conductores;
        // All four positions are filled, and for 3 conductors the third is then moved to (14, 8),
        // so both loops reach from -12 to 14. The uneven spacing keeps symmetry from hiding a
        // wrong term.
        l.g.c = {Punto{-12, 8}, Punto{-1, 7}, Punto{4, 8.5}, Punto{14, 8}};
        if (c.conductores == 3) l.g.c[2] = {14, 8};
        l.resistencia = 8e-5;
        l.rgm = 0.008;
        l.compensacion = c.compensacion;
        e.pasivos = {l};
        const Fuentes f = fuentes(e);
        ASSERT_EQ(f.lazos.size(), static_cast<std::size_t>(c.conductores));
        const auto xc = reactanciasCompensacion(l, omega50);
        std::vector<Complejo> u(c.conductores);
        for (int k = 0; k < c.conductores; ++k) {
            // The conductor's own term: resistance, self reactance from rgm, less the compensation
            // placed on it. Taking ln(1/d) without a reference distance is allowed because a
            // change of length unit adds the same amount to u of every conductor, and only
            // differences are compared.
            Complejo s = Complejo(l.resistencia, omega50 * 2e-7 * std::log(1 / l.rgm) - xc[k]) * f.lazos[k].i;
            for (int m = 0; m < c.conductores; ++m)
                if (m != k) {
                    const double d = std::hypot(l.g.c[k].x - l.g.c[m].x, l.g.c[k].y - l.g.c[m].y);
                    s += Complejo(0, omega50 * 2e-7 * std::log(1 / d)) * f.lazos[m].i;
                }
            // The phases enter with the same sign as the other conductors; this is the -E_k of the
            // sum above.
            for (const Hilo& h : f.linea) {
                const double d = std::hypot(l.g.c[k].x - h.p.x, l.g.c[k].y - h.p.y);
                s += Complejo(0, omega50 * 2e-7 * std::log(1 / d)) * h.i;
            }
            u[k] = s;
        }
        for (const auto& g : c.grupos) {
            Complejo suma = 0;
            for (int k : g) {
                suma += f.lazos[k].i;
                EXPECT_NEAR(std::abs(u[k] - u[g[0]]), 0, 1e-9 * std::abs(u[g[0]]) + 1e-15) << c.nombre << " " << k;
            }
            // Joined conductors have no other way back, so their currents add up to zero. In the
            // 4-conductor case this holds for each pair by itself.
            EXPECT_NEAR(std::abs(suma), 0, 1e-9) << c.nombre;
        }
    }
}

TEST(Campo, CompensationReactanceSitsWhereTheElementIs)
{
    // c1 (0, 8), c2 (4, 8), c3 (13, 8): d12 = 4, d23 = 9, sqrt(d12·d23) = 6; rgm 0.01.
    const double k = omega50 * 2e-7;
    struct Caso {
        const char* nombre;
        int conductores;
        bool porFactor;
        std::array<double, 3> valor;
        std::array<double, 4> xc;
    };
    // The 7s stand where a loop of that size has no element, and must have no effect. For 2 and 4
    // conductors a factor takes a share of the whole mesh reactance, 2·k·ln(d/rgm), put on the
    // first conductor of the mesh: c3 and c4 are 12 m apart, hence ln(1200). With 3, each
    // conductor has its own share.
    const std::vector<Caso> casos = {
        {"2, ohm/km", 2, false, {2.5, 7, 7}, {2.5e-3, 0, 0, 0}},
        {"3, ohm/km", 3, false, {1, 2, 3}, {1e-3, 2e-3, 3e-3, 0}},
        {"4, ohm/km", 4, false, {1, 2, 3}, {1e-3, 0, 3e-3, 0}},
        {"2, factor", 2, true, {0.5, 7, 7}, {0.5 * 2 * k * std::log(400.0), 0, 0, 0}},
        {"3, factor", 3, true, {0.2, 0.5, 1},
         {0.2 * k * std::log(400.0), 0.5 * k * std::log(600.0), 1 * k * std::log(900.0), 0}},
        {"4, factor", 4, true, {0.6, 7, 0.3}, {0.6 * 2 * k * std::log(400.0), 0, 0.3 * 2 * k * std::log(1200.0), 0}},
    };
    for (const Caso& c : casos) {
        LazoPasivo l;
        l.g = {c.conductores, {Punto{0, 8}, Punto{4, 8}, Punto{13, 8}, Punto{25, 8}}};
        l.rgm = 0.01;
        l.porFactor = c.porFactor;
        l.compensacion = c.valor;
        const auto xc = reactanciasCompensacion(l, omega50);
        // All four entries are checked, so those beyond the loop's conductors have to be zero.
        for (int i = 0; i < 4; ++i) EXPECT_NEAR(xc[i], c.xc[i], 1e-15) << c.nombre << " conductor " << i + 1;
    }
}

TEST(Campo, ProfileAgreesWithTheFieldAtEachPoint)
{
    // A phase and an active conductor at the calculation height, so some points fall on them.
    Entrada e = lineaTrifasica();
    // Lies exactly on the profile point x = 2, and the active conductor below is 0.5 mm above the
    // one at x = -3. Both fall under the 1 mm limit, where perfil and campoEn have to agree too.
    e.fases.push_back({{2, 1}, 300, 45});
    LazoActivo a;
    a.g = {2, {Punto{-3, 1.0005}, Punto{6, 4}}};
    a.intensidad1 = 80;
    a.fase1 = 170;
    e.activos = {a};
    e.pasivos = {lazoDos({-12, 8}, {12, 8})};
    e.datos = {50, 1, -20, 20, 0.5};
    const Fuentes f = fuentes(e);
    // The total needs the phasors of all wires added before the size is taken; adding bLinea and
    // bLazos would ignore their phase difference.
    std::vector<Hilo> todo = f.linea;
    todo.insert(todo.end(), f.lazos.begin(), f.lazos.end());
    const auto p = perfil(e);
    ASSERT_EQ(p.size(), 81u);
    for (const PuntoPerfil& q : p) {
        const Punto en{q.x, 1};
        EXPECT_NEAR(q.bLinea, bEn(f.linea, en), 1e-9 * q.bLinea) << q.x;
        EXPECT_NEAR(q.bLazos, bEn(f.lazos, en), 1e-9 * q.bLazos) << q.x;
        EXPECT_NEAR(q.bTotal, bEn(todo, en), 1e-9 * q.bTotal) << q.x;
    }
}

TEST(Campo, FourConductorLoopActsAsItsTwoMeshesWithC1AndC3)
{
    Entrada cuatro = lineaTrifasica();
    LazoPasivo l;
    l.g = {4, {Punto{-12, 8}, Punto{-4, 8}, Punto{4, 8}, Punto{12, 8}}};
    l.resistencia = 1e-4;
    l.rgm = 0.01;
    l.compensacion = {0.6, 0.9, 0.3};  // the middle value has no place in a 4-conductor loop
    l.porFactor = true;
    cuatro.pasivos = {l};
    Entrada dos = lineaTrifasica();
    // These loops take their resistance and rgm from the defaults of lazoDos, which must stay
    // equal to the 1e-4 and 0.01 set on l.
    dos.pasivos = {lazoDos(l.g.c[0], l.g.c[1]), lazoDos(l.g.c[2], l.g.c[3])};
    dos.pasivos[0].compensacion[0] = 0.6;
    dos.pasivos[1].compensacion[0] = 0.3;
    dos.pasivos[0].porFactor = dos.pasivos[1].porFactor = true;
    const auto j4 = corrientesInducidas(cuatro);
    const auto j2 = corrientesInducidas(dos);
    EXPECT_NEAR(std::abs(j4[0][0] - j2[0][0]), 0, 1e-9 * std::abs(j2[0][0]));
    EXPECT_NEAR(std::abs(j4[0][1] - j2[1][0]), 0, 1e-9 * std::abs(j2[1][0]));
}

TEST(Campo, ActiveLoopCurrentsFollowTheMeshConvention)
{
    struct Caso {
        int conductores;
        std::array<Complejo, 4> esperado;
    };
    const Complejo i1 = fasor(100, -45), i2 = fasor(105, 30);
    // Conductors shared by two meshes carry the difference: with 3, the middle one has i2 - i1,
    // and the three add up to zero. With 4, the meshes are separate pairs. Unequal sizes and
    // phases make a swap of i1 and i2 show.
    const std::vector<Caso> casos = {{2, {i1, -i1, 0, 0}}, {3, {i1, i2 - i1, -i2, 0}}, {4, {i1, -i1, i2, -i2}}};
    for (const Caso& c : casos) {
        Entrada e;
        LazoActivo a;
        a.g = {c.conductores, {Punto{-12, 25}, Punto{0, 25}, Punto{12, 25}, Punto{24, 25}}};
        a.intensidad1 = 100;
        a.fase1 = -45;
        a.intensidad2 = 105;
        a.fase2 = 30;
        e.activos = {a};
        const Fuentes f = fuentes(e);
        ASSERT_EQ(f.lazos.size(), static_cast<std::size_t>(c.conductores));
        for (int k = 0; k < c.conductores; ++k)
            EXPECT_NEAR(std::abs(f.lazos[k].i - c.esperado[k]), 0, 1e-12) << c.conductores << " " << k;
    }
}

TEST(Campo, GaussianEliminationPivotsAndRefusesSingularMatrices)
{
    using C = Complejo;
    // A zero first pivot needs a row swap; b = A·(1, 2j, -1).
    const auto x = resuelve({C(0), C(2), C(0, 1), C(1), C(1), C(0), C(3), C(0), C(1, -1)},
                            {C(0, 3), C(1, 2), C(2, 1)});
    // First row as a check: 0·1 + 2·2j + j·(-1) = 3j, the first value on the right-hand side.
    const std::vector<C> esperado = {C(1), C(0, 2), C(-1)};
    ASSERT_EQ(x.size(), 3u);
    for (int i = 0; i < 3; ++i) EXPECT_NEAR(std::abs(x[i] - esperado[i]), 0, 1e-12) << i;
    struct Singular {
        const char* nombre;
        std::vector<C> a;
    };
    // The last matrix has its second row twice the first and entries near 1e-4, the size of an
    // impedance per metre, so small values alone do not make up the zero pivot.
    const std::vector<Singular> singulares = {
        {"zero", {C(0), C(0), C(0), C(0)}},
        {"equal rows", {C(1, 1), C(2), C(1, 1), C(2)}},
        {"dependent rows", {C(1e-4, 3e-4), C(2e-4), C(2e-4, 6e-4), C(4e-4)}},
    };
    for (const auto& s : singulares) EXPECT_THROW(resuelve(s.a, {C(1), C(1)}), ErrorEntrada) << s.nombre;
}

TEST(Campo, LossFreeFullyCompensatedLoopIsAnInputError)
{
    Entrada e = lineaTrifasica();
    // The last argument is the resistance. With it at zero and factor 1, the impedance is 2·0 +
    // j·(X - X) = 0 and no current satisfies the mesh equation.
    e.pasivos = {lazoDos({-12, 8}, {12, 8}, 0)};
    e.pasivos[0].compensacion[0] = 1;
    e.pasivos[0].porFactor = true;
    EXPECT_THROW(corrientesInducidas(e), ErrorEntrada);
}

TEST(Campo, NumberOfPoints)
{
    struct Caso {
        double primero, ultimo, paso;
        std::size_t n;  // 0: refused
    };
    // Both ends count when the step fits: 0 to 0.3 by 0.1 gives 4 although 0.3/0.1 comes out just
    // under 3 in doubles, while 0 to 0.99 by 0.5 stops at 0.5 and gives 2. A million points is the
    // most accepted, and 1e300/1e-300 overflows to infinity and is refused.
    const std::vector<Caso> casos = {
        {-100, 100, 0.25, 801}, {0, 0.3, 0.1, 4}, {5, 5, 1, 1}, {0, 0.99, 0.5, 2},
        {0, 999999, 1, 1000000}, {0, 1000000, 1, 0}, {0, 10, 0, 0}, {0, 10, -1, 0}, {10, 0, 1, 0},
        {0, 1e300, 1e-300, 0},
        // The count and its bound agree: the tolerance that rounds this up to a millionth
        // point also refuses it.
        {0, 999999.999999999, 1, 0}, {0, 999998.9999999999, 1, 1000000},
    };
    for (const Caso& c : casos) {
        const Datos d{50, 1, c.primero, c.ultimo, c.paso};
        if (c.n == 0)
            EXPECT_THROW(numeroPuntos(d), ErrorEntrada) << c.primero << " " << c.ultimo << " " << c.paso;
        else
            EXPECT_EQ(numeroPuntos(d), c.n) << c.primero << " " << c.ultimo << " " << c.paso;
    }
}

TEST(Sugerida, TwoConductorsGiveTheLeastSquaresCurrent)
{
    // Phase 1000 A at 30 degrees at (0, 20), point (2, 1), loop at (-5, 10) and (5, 10).
    // B0 = 0.2·1000·e^(j30)·(19, 2)/365; g = 0.2·((9, 7)/130 - (9, -3)/90); I1 = -(g·B0)/(g·g).
    const std::vector<Fase> fases = {{{0, 20}, 1000, 30}};
    const Geometria g{2, {Punto{-5, 10}, Punto{5, 10}}};
    // A wire's field goes with (-dy, dx)/r². From the phase to the point that is dx = 2, dy = -19
    // and r² = 4 + 361 = 365.
    const double b0x = 200.0 * 19 / 365, b0y = 200.0 * 2 / 365;
    const double gx = 0.2 * (9.0 / 130 - 9.0 / 90), gy = 0.2 * (7.0 / 130 + 3.0 / 90);
    // One current cannot cancel both components, so it minimises |B0 + I·g|². As g is real, the
    // current keeps the phase's 30 degrees apart from its sign.
    const Complejo esperado = -(gx * b0x + gy * b0y) / (gx * gx + gy * gy) * fasor(1, 30);
    const Sugerencia s = corrientesSugeridas(fases, {2, 1}, g);
    ASSERT_EQ(s.corrientes, 1);
    EXPECT_NEAR(std::abs(s.i[0] - esperado), 0, 1e-9 * std::abs(esperado));
}

TEST(Sugerida, ThreeAndFourConductorsCancelTheFieldAtThePoint)
{
    const Entrada e = lineaTrifasica();
    for (int n : {3, 4}) {
        const Geometria g{n, {Punto{-10, 6}, Punto{-2, 6}, Punto{3, 7}, Punto{11, 6}}};
        const Punto p{1.5, 1};
        const Sugerencia s = corrientesSugeridas(e.fases, p, g);
        // Two mesh currents against two field components: the field can be cancelled entirely,
        // unlike with 2 conductors.
        ASSERT_EQ(s.corrientes, 2);
        std::vector<Hilo> todo = fuentes(e).linea;
        const auto i = corrientesConductores(n, s.i[0], s.i[1]);
        for (int k = 0; k < n; ++k) todo.push_back({g.c[k], i[k]});
        EXPECT_LT(bEn(todo, p), 1e-9 * bEn(fuentes(e).linea, p)) << n;
    }
}

TEST(Sugerida, MeshesActingAlongOneDirectionGiveTheSmallestLeastSquaresCurrents)
{
    // Point at the height of the loop: every loop field is vertical, so only By can go.
    const std::vector<Fase> fases = {{{0, 20}, 1000, 10}};
    const Geometria g{3, {Punto{-5, 10}, Punto{0, 10}, Punto{5, 10}}};
    const Punto p{20, 10};
    const Sugerencia s = corrientesSugeridas(fases, p, g);
    std::vector<Hilo> linea = {{{0, 20}, fasor(1000, 10)}};
    const VectorB b0 = campoEn(linea, p);
    // Vertical field at the point for given mesh currents. Real currents give a real field, so
    // taking the real part loses nothing.
    auto unidad = [&](Complejo a, Complejo b) {
        const auto i = corrientesConductores(3, a, b);
        std::vector<Hilo> h;
        for (int k = 0; k < 3; ++k) h.push_back({g.c[k], i[k]});
        return campoEn(h, p).y.real();
    };
    const double g1 = unidad(1, 0), g2 = unidad(0, 1);
    EXPECT_NEAR(std::abs(b0.y + s.i[0] * g1 + s.i[1] * g2), 0, 1e-9 * std::abs(b0.y));
    // Smallest size: no component along the null direction (g2, -g1).
    EXPECT_NEAR(std::abs(s.i[0] * g2 - s.i[1] * g1), 0, 1e-9 * std::abs(s.i[0] * g2));
}

TEST(Sugerida, LoopWithCoincidentConductorsIsRefused)
{
    const std::vector<Fase> fases = {{{0, 20}, 1000, 0}};
    // Opposite currents in the same place make no field, so g is zero and the least squares
    // quotient would divide by zero.
    EXPECT_THROW(corrientesSugeridas(fases, {0, 1}, Geometria{2, {Punto{1, 5}, Punto{1, 5}}}), ErrorEntrada);
}
