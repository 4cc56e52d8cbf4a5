// The profile kernel, through every variant this processor runs, against the field computed
// wire by wire at each point.
#include "campo/campo.h"
#include "campo/escritura.h"
#include "campo/nucleo.h"
#include "corredor.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

using namespace zk::campo;
namespace n = zk::campo::nucleo;

namespace {

const std::vector<n::Variante> todas = {n::Variante::base, n::Variante::avx2, n::Variante::avx512};

std::vector<n::Variante> disponibles()
{
    std::vector<n::Variante> v;
    for (n::Variante x : todas)
        if (n::disponible(x)) v.push_back(x);
    return v;
}

PuntoPerfil referencia(const Fuentes& f, double x, double altura)
{
    std::vector<Hilo> todo = f.linea;
    todo.insert(todo.end(), f.lazos.begin(), f.lazos.end());
    const Punto p{x, altura};
    PuntoPerfil r{x, modulo(campoEn(f.linea, p)), modulo(campoEn(f.lazos, p)), modulo(campoEn(todo, p)), 1};
    if (r.bLinea > 0) r.fa = r.bTotal / r.bLinea;
    return r;
}

std::vector<PuntoPerfil> perfilCon(n::Variante v, const Fuentes& f, const Datos& d)
{
    std::vector<PuntoPerfil> p(numeroPuntos(d));
    n::perfil(v, f, d, p);
    return p;
}

// The written value in millionths, as the report reads it.
long long millonesimas(const std::string& linea, int campo)
{
    std::size_t desde = 0;
    for (int i = 0; i < campo; ++i) desde = linea.find(',', desde) + 1;
    return std::llround(std::stod(linea.substr(desde, linea.find(',', desde) - desde)) * 1e6);
}

} // namespace

TEST(Nucleo, TheLoaderChoosesTheWidestVariantThisProcessorRuns)
{
    const auto v = disponibles();
    ASSERT_FALSE(v.empty());
    EXPECT_EQ(v.front(), n::Variante::base);
    EXPECT_EQ(n::elegida(), v.back()) << n::nombre(n::elegida());
}

TEST(Nucleo, EveryVariantWritesTheCorridorAsTheFieldWireByWire)
{
    // Each value as written within one millionth of the reference's: the summation order and
    // the reciprocals may move the last bit, and with it a rounding at the sixth decimal.
    const Entrada e = corredor();
    const Fuentes f = fuentes(e);
    std::vector<PuntoPerfil> esperado;
    for (std::size_t i = 0; i < numeroPuntos(e.datos); ++i)
        esperado.push_back(referencia(f, e.datos.primero + static_cast<double>(i) * e.datos.paso, e.datos.altura));
    for (n::Variante v : disponibles()) {
        SCOPED_TRACE(std::string(n::nombre(v)));
        const auto p = perfilCon(v, f, e.datos);
        ASSERT_EQ(p.size(), esperado.size());
        int distintos = 0, lejos = 0;
        for (std::size_t i = 0; i < p.size(); ++i) {
            std::string a, b;
            anadeLineaCampo(a, p[i]);
            anadeLineaFa(a, p[i]);
            anadeLineaCampo(b, esperado[i]);
            anadeLineaFa(b, esperado[i]);
            if (a == b) continue;
            ++distintos;
            const std::string fa = a.substr(a.find('\n') + 1), fb = b.substr(b.find('\n') + 1);
            for (int c = 0; c < 4; ++c)
                if (std::llabs(millonesimas(a, c) - millonesimas(b, c)) > 1 && ++lejos <= 10)
                    ADD_FAILURE() << "x = " << p[i].x << ", campo.txt field " << c + 1 << ": " << a << " against " << b;
            if (std::llabs(millonesimas(fa, 1) - millonesimas(fb, 1)) > 1 && ++lejos <= 10)
                ADD_FAILURE() << "x = " << p[i].x << ", fa.txt: " << fa << " against " << fb;
            EXPECT_EQ(p[i].x, esperado[i].x);
        }
        EXPECT_EQ(lejos, 0);
        EXPECT_LT(distintos, static_cast<int>(p.size() / 100)) << "lines not byte-equal";
    }
}

TEST(Nucleo, WiresAtTheCalculationHeightKeepTheirFloor)
{
    // A wire on the line, one 0.3 mm above it and one 0.8 mm below; points on them, inside the
    // 1 mm floor, on its edge and outside it, in blocks that end anywhere.
    Fuentes f;
    f.linea = {{{0, 1}, fasor(1000, 0)}, {{0.02, 1.0003}, fasor(700, 120)}, {{-0.01, 0.9992}, fasor(500, -50)}};
    f.lazos = {{{0.0045, 1}, fasor(80, 10)}};
    const Datos d{50, 1, -0.0125, 0.0125, 0.00025};
    for (n::Variante v : disponibles()) {
        SCOPED_TRACE(std::string(n::nombre(v)));
        for (const PuntoPerfil& q : perfilCon(v, f, d)) {
            const PuntoPerfil r = referencia(f, q.x, d.altura);
            EXPECT_NEAR(q.bLinea, r.bLinea, 1e-9 * r.bLinea) << q.x;
            EXPECT_NEAR(q.bLazos, r.bLazos, 1e-9 * r.bLazos) << q.x;
            EXPECT_NEAR(q.bTotal, r.bTotal, 1e-9 * r.bTotal) << q.x;
            EXPECT_NEAR(q.fa, r.fa, 1e-9 * r.fa) << q.x;
        }
    }
    // On the wire the field is that of the floor distance: 0.2 · I / 0.001 uT.
    Fuentes uno;
    uno.linea = {{{0, 1}, fasor(1000, 0)}};
    for (n::Variante v : disponibles())
        EXPECT_NEAR(perfilCon(v, uno, {50, 1, 0, 0, 1})[0].bLinea, 200000, 1e-6) << n::nombre(v);
}

TEST(Nucleo, FarWiresAndFarPointsAddTheirTinyFieldNotNaN)
{
    // A phase 6e307 m up, a loop 1e300 m away, points as far as an input may reach: products
    // that overflow must give a field of about nothing, not 0 · inf.
    Fuentes cerca;
    cerca.linea = {{{-5, 10}, fasor(1000, 0)}, {{0, 10}, fasor(1000, -120)}, {{5, 10}, fasor(1000, 120)}};
    Fuentes lejos = cerca;
    lejos.linea.push_back({{0, 6e307}, fasor(1000, 0)});
    lejos.lazos = {{{1e300, -1e300}, fasor(50, 0)}};
    const Datos d{50, 1, -20, 20, 0.5};
    const Datos remotos{50, 1, -1e6, 1e6, 1e4};
    for (n::Variante v : disponibles()) {
        SCOPED_TRACE(std::string(n::nombre(v)));
        const auto a = perfilCon(v, cerca, d), b = perfilCon(v, lejos, d);
        for (std::size_t i = 0; i < a.size(); ++i) {
            EXPECT_NEAR(b[i].bLinea, a[i].bLinea, 1e-12 * a[i].bLinea) << a[i].x;
            EXPECT_EQ(b[i].bLazos, 0) << a[i].x;
        }
        for (const PuntoPerfil& q : perfilCon(v, lejos, remotos)) {
            EXPECT_TRUE(std::isfinite(q.bLinea) && std::isfinite(q.bTotal) && std::isfinite(q.fa)) << q.x;
            if (std::abs(q.x) >= 1e5) {
                EXPECT_LT(q.bTotal, 1e-2) << q.x;
            }
        }
    }
}

TEST(Nucleo, AStretchIsThatPartOfTheWholeProfile)
{
    const Entrada e = corredor();
    const Fuentes f = fuentes(e);
    Datos d = e.datos;
    d.ultimo = d.primero + 999 * d.paso;
    std::vector<PuntoPerfil> todo(numeroPuntos(d));
    perfil(f, d, todo);
    struct Caso {
        std::size_t desde, cuantos;
    };
    for (const Caso& c : std::vector<Caso>{{0, 1000}, {0, 1}, {1, 31}, {33, 517}, {999, 1}, {500, 0}}) {
        std::vector<PuntoPerfil> parte(c.cuantos);
        perfil(f, d, c.desde, parte);
        for (std::size_t i = 0; i < c.cuantos; ++i) {
            const PuntoPerfil &a = parte[i], &b = todo[c.desde + i];
            EXPECT_TRUE(a.x == b.x && a.bLinea == b.bLinea && a.bLazos == b.bLazos && a.bTotal == b.bTotal &&
                        a.fa == b.fa)
                << c.desde << " + " << i;
        }
    }
    std::vector<PuntoPerfil> demasiado(2);
    EXPECT_THROW(perfil(f, d, 999, demasiado), std::invalid_argument);
}

TEST(Nucleo, RepeatedShortProfilesOfOtherSourcesDoNotMix)
{
    // As the optimiser calls it: many short profiles, the sources changing between calls.
    const Fuentes grande = fuentes(corredor());
    Fuentes pequena;
    const Fuentes* fuentesPorVuelta[] = {&grande, &pequena};
    pequena.linea = {{{3, 15}, fasor(400, 20)}};
    const Datos d{50, 1, -40, 40, 0.5};
    std::vector<PuntoPerfil> p(numeroPuntos(d));
    for (int vuelta = 0; vuelta < 3; ++vuelta)
        for (const Fuentes* f : fuentesPorVuelta) {
            perfil(*f, d, p);
            for (const PuntoPerfil& q : p) {
                const PuntoPerfil r = referencia(*f, q.x, d.altura);
                ASSERT_NEAR(q.bTotal, r.bTotal, 1e-9 * r.bTotal) << vuelta << " " << q.x;
                ASSERT_NEAR(q.bLazos, r.bLazos, 1e-9 * r.bLazos + 1e-300) << vuelta << " " << q.x;
            }
        }
}
