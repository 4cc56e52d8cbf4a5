// Inputs at and past the bounds of the field model: extreme but finite values either compute
// right or are refused with their reason; a result is never a silent 0.
#include "campo/campo.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <string>
#include <vector>

using namespace zk::campo;

namespace {

// A three-phase line over the calculation line from -20 to 20 m at 1 m.
Entrada linea()
{
    Entrada e;
    e.fases = {{{-5, 10}, 1000, 0}, {{0, 10}, 1000, -120}, {{5, 10}, 1000, 120}};
    e.datos = {50, 1, -20, 20, 1};
    return e;
}

LazoActivo activo(Punto a, Punto b, double i)
{
    LazoActivo l;
    l.g = {2, {a, b}};
    l.intensidad1 = i;
    l.fase1 = 30;
    return l;
}

LazoPasivo pasivo(Punto a, Punto b)
{
    LazoPasivo l;
    l.g = {2, {a, b}};
    l.resistencia = 1e-4;
    l.rgm = 0.01;
    return l;
}

double bEn(const std::vector<Hilo>& h, Punto p) { return modulo(campoEn(h, p)); }

std::string motivo(const std::function<void()>& f)
{
    try {
        f();
    } catch (const ErrorEntrada& e) {
        return e.what();
    }
    return "accepted";
}

} // namespace

TEST(Limites, FarWiresAddTheirTinyField)
{
    const double enorme = std::numeric_limits<double>::max();
    struct Caso {
        const char* nombre;
        std::function<void(Entrada&)> base, lejos;
    };
    const auto nada = [](Entrada&) {};
    const auto conPasivo = [](Entrada& e) { e.pasivos = {pasivo({-12, 8}, {12, 8})}; };
    const std::vector<Caso> casos = {
        {"phase at y = 6e307", nada, [](Entrada& e) { e.fases.push_back({{0, 6e307}, 1000, 0}); }},
        {"phase at the largest x", nada, [&](Entrada& e) { e.fases.push_back({{-enorme, 3}, 1000, 90}); }},
        {"far phase beside a passive loop", conPasivo,
         [](Entrada& e) { e.fases.push_back({{1e300, -1e300}, 1000, 0}); }},
        {"passive loop far away, its conductors far apart in sign too", nada,
         [&](Entrada& e) { e.pasivos = {pasivo({-enorme, enorme}, {enorme, -enorme})}; }},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        Entrada e = linea();
        c.base(e);
        const auto referencia = perfil(e);
        c.lejos(e);
        const auto p = perfil(e);
        ASSERT_EQ(p.size(), referencia.size());
        EXPECT_FALSE(defectoPerfil(p));
        for (std::size_t i = 0; i < p.size(); ++i) {
            EXPECT_GT(p[i].bLinea, 1);
            EXPECT_NEAR(p[i].bLinea, referencia[i].bLinea, 1e-9 * referencia[i].bLinea);
            EXPECT_NEAR(p[i].bTotal, referencia[i].bTotal, 1e-9 * referencia[i].bTotal);
            EXPECT_NEAR(p[i].fa, referencia[i].fa, 1e-9);
        }
    }
}

TEST(Limites, ActiveLoopWithAFarConductorActsThroughItsNearOne)
{
    // Its return conductor is out of reach: the field is that of the near conductor alone,
    // not a total of 0 read as perfect mitigation.
    Entrada e = linea();
    e.activos = {activo({0, 15}, {0, 1e308}, 400)};
    const auto p = perfil(e);
    std::vector<Hilo> lineaSola, todo;
    for (const Fase& f : e.fases) lineaSola.push_back({f.p, fasor(f.intensidad, f.fase)});
    todo = lineaSola;
    todo.push_back({{0, 15}, fasor(400, 30)});
    for (const PuntoPerfil& q : p) {
        const Punto en{q.x, 1};
        EXPECT_NEAR(q.bLazos, bEn({{{0, 15}, fasor(400, 30)}}, en), 1e-9 * q.bLazos) << q.x;
        EXPECT_NEAR(q.bTotal, bEn(todo, en), 1e-9 * q.bTotal) << q.x;
        EXPECT_NEAR(q.fa, bEn(todo, en) / bEn(lineaSola, en), 1e-9) << q.x;
        EXPECT_GT(q.fa, 0.5) << q.x;
    }
}

TEST(Limites, AnyFiniteAngleIsThatAngleReduced)
{
    struct Caso {
        double grande, reducido;
    };
    const std::vector<Caso> casos = {{1e308, std::fmod(1e308, 360.0)}, {-1e300, std::fmod(-1e300, 360.0)},
                                     {390, 30}, {-480, -120}};
    for (const Caso& c : casos) {
        Entrada a = linea(), b = linea();
        a.fases[0].fase = c.grande;
        b.fases[0].fase = c.reducido;
        const auto pa = perfil(a), pb = perfil(b);
        for (std::size_t i = 0; i < pa.size(); ++i) {
            EXPECT_NEAR(pa[i].bLinea, pb[i].bLinea, 1e-9 * pb[i].bLinea) << c.grande;
            EXPECT_GT(pa[i].bLinea, 0) << c.grande;
        }
    }
}

TEST(Limites, ValuesBeyondTheModelAreInputErrorsWithTheirReason)
{
    struct Caso {
        const char* nombre;
        std::function<void(Entrada&)> cambio;
        const char* motivo;
    };
    const std::vector<Caso> casos = {
        {"phase current", [](Entrada& e) { e.fases[1].intensidad = 1e300; },
         "phase 2: the current 1e+300 A is beyond the 1000000 A the field model takes"},
        {"negative phase current", [](Entrada& e) { e.fases[0].intensidad = -2e6; }, "phase 1: the current -2000000 A"},
        // It was refused as singular passive loops, which pointed at the wrong thing.
        {"phase current with passive loops",
         [](Entrada& e) {
             e.pasivos = {pasivo({-12, 8}, {12, 8})};
             e.fases[2].intensidad = 1e300;
         },
         "phase 3: the current 1e+300 A"},
        {"active loop current", [](Entrada& e) { e.activos = {activo({-1, 5}, {1, 5}, 1e300)}; },
         "active loop 1: the current 1e+300 A"},
        {"frequency", [](Entrada& e) { e.datos.frecuencia = 1e308; },
         "the frequency 1e+308 Hz is beyond the 1000000 Hz the field model takes"},
        {"height", [](Entrada& e) { e.datos.altura = 2e6; }, "the height (2000000 m) lies beyond the 1000000 m"},
        {"first X", [](Entrada& e) { e.datos.primero = -1e308; }, "the first X (-1e+308 m) lies beyond"},
        {"last X", [](Entrada& e) { e.datos.ultimo = 1e7; }, "the last X (10000000 m) lies beyond"},
        {"one phase too many", [](Entrada& e) { e.fases.resize(maxFases + 1, e.fases[0]); },
         "more than 1000 phases"},
        {"one active loop too many",
         [](Entrada& e) { e.activos.resize(maxActivos + 1, activo({-1, 5}, {1, 5}, 10)); },
         "more than 200 active loops"},
        {"one passive loop too many",
         [](Entrada& e) { e.pasivos.resize(maxPasivos + 1, pasivo({-1, 5}, {1, 5})); },
         "more than 100 passive loops"},
    };
    for (const Caso& c : casos) {
        Entrada e = linea();
        c.cambio(e);
        const std::string m = motivo([&] { perfil(e); });
        EXPECT_EQ(m.find(c.motivo), 0u) << c.nombre << ": " << m;
    }
    // At the bounds themselves everything is accepted.
    Entrada e = linea();
    e.fases[0].intensidad = maxIntensidad;
    e.datos = {maxFrecuencia, -maxCoordenadaLinea, maxCoordenadaLinea - 2, maxCoordenadaLinea, 1};
    EXPECT_EQ(perfil(e).size(), 3u);
}

TEST(Limites, AResultThatIsNotFiniteIsNamedNeverWritten)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    struct Caso {
        PuntoPerfil p;
        const char* motivo;
    };
    const std::vector<Caso> casos = {
        {{2.5, nan, 1, 1, 1}, "B of the line at X = 2.5 m is not a finite number"},
        {{2.5, 1, inf, 1, 1}, "B of the loops at X = 2.5 m"},
        {{-3, 1, 1, -inf, 1}, "B total at X = -3 m"},
        {{0, 1, 1, 1, nan}, "FA at X = 0 m"},
    };
    for (const Caso& c : casos) {
        const std::vector<PuntoPerfil> p = {{-10, 1, 1, 1, 1}, c.p, {10, nan, nan, nan, nan}};
        const auto d = defectoPerfil(p);
        ASSERT_TRUE(d) << c.motivo;
        EXPECT_EQ(d->find(c.motivo), 0u) << *d;
        EXPECT_EQ(d->find('\n'), std::string::npos);
    }
    EXPECT_FALSE(defectoPerfil(std::vector<PuntoPerfil>{{1, 0, 0, 0, 1}}));

    Sugerencia s;
    s.corrientes = 2;
    s.i = {Complejo(1, 2), Complejo(nan, 0)};
    EXPECT_EQ(defectoSugerencia(s).value_or("").find("the suggested current I2 is not a finite number"), 0u);
    s.corrientes = 1;
    EXPECT_FALSE(defectoSugerencia(s));

    // Nor one the field engine would refuse as input; the bound itself is taken.
    s.corrientes = 2;
    s.i = {Complejo(0, -maxIntensidad), std::polar(1188371.3, -1.0)};
    EXPECT_EQ(defectoSugerencia(s).value_or("").find("the suggested current I2 (1188371 A) is beyond the 1000000 A"), 0u);
    s.corrientes = 1;
    EXPECT_FALSE(defectoSugerencia(s));

    // Judged before any rounding, and named with the digits that show it past the bound.
    const struct {
        double modulo;
        const char* texto;
    } pasados[] = {
        {1000000.0005, "(1000000.0005 A)"},
        {1000000.4, "(1000000.4 A)"},
        {std::nextafter(maxIntensidad, 2 * maxIntensidad), "(1000000.0000000001 A)"},
        {2.5e15, "(2500000000000000 A)"},
    };
    for (const auto& c : pasados) {
        SCOPED_TRACE(c.texto);
        s.i = {Complejo(0, -c.modulo), 0};
        EXPECT_EQ(defectoSugerencia(s).value_or(""),
                  std::string("the suggested current I1 ") + c.texto +
                      " is beyond the 1000000 A the field model takes: the loop is too far from the point, or too "
                      "narrow, to cancel the line's field there");
    }
}

TEST(Limites, SuggestedCurrentsOnlyFromWhatTheModelCarries)
{
    const std::vector<Fase> fases = {{{-5, 10}, 1000, 0}, {{0, 10}, 1000, -120}, {{5, 10}, 1000, 120}};
    const Geometria cerca{2, {Punto{-12, 12}, Punto{12, 12}}};
    // A far phase adds nothing the result can show.
    auto conLejana = fases;
    conLejana.push_back({{0, 6e307}, 1000, 0});
    const auto a = corrientesSugeridas(fases, {0, 1}, cerca), b = corrientesSugeridas(conLejana, {0, 1}, cerca);
    EXPECT_NEAR(std::abs(a.i[0] - b.i[0]), 0, 1e-9 * std::abs(a.i[0]));

    struct Caso {
        const char* nombre;
        std::vector<Fase> fases;
        Punto p;
        Geometria g;
        const char* motivo;
    };
    const std::vector<Caso> casos = {
        {"phase current", {{{0, 10}, 1e308, 0}}, {0, 1}, cerca, "phase 1: the current 1e+308 A is beyond"},
        {"far point", fases, {3e6, 1}, cerca, "the point (3000000 m) lies beyond the 1000000 m"},
        {"loop out of reach", fases, {0, 1}, Geometria{2, {Punto{0, 1e308}, Punto{1e308, 0}}},
         "the loop has no field at the point"},
    };
    for (const Caso& c : casos)
        EXPECT_EQ(motivo([&] { corrientesSugeridas(c.fases, c.p, c.g); }).find(c.motivo), 0u) << c.nombre;
}
