#include "dibujo.h"
#include "platform/numeros.h"

#include <algorithm>
#include <array>
#include <optional>

namespace zk {

namespace {

struct Punto {
    float x, y;
};

// The conductors a loop draws; a coordinate that is not a number (only from an unchecked
// file) leaves that conductor out instead of drawing it at a made-up place.
int conductoresDe(const Lazo& l, std::array<std::optional<Punto>, 4>& puntos)
{
    const int cuantos = l.conductores();
    const QString* xs[4] = {&l.x1, &l.x2, &l.x3, &l.x4};
    const QString* ys[4] = {&l.y1, &l.y2, &l.y3, &l.y4};
    for (int i = 0; i < cuantos; ++i) {
        const auto x = num::aFloat(*xs[i]);
        const auto y = num::aFloat(*ys[i]);
        puntos[std::size_t(i)] = x && y ? std::optional<Punto>(Punto{*x, *y}) : std::nullopt;
    }
    return cuantos;
}

} // namespace

void Dibujo::dibujaLazos()
{
    if (modelo_.lazos.empty()) return;
    constexpr double kRadio = 100;
    lienzo_.setEstiloRelleno(EstiloRelleno::Solido);
    plumaDeTrazo();

    const auto libre = [](Color c) { return c == colores::kFondo || c == colores::kSuelo || c == colores::kEjes; };
    // A conductor just inside the right or bottom edge of the window rounds to the pixel past
    // the image; what stands at its place is the edge pixel, not "outside".
    const auto colorEn = [this](double x, double y) {
        const auto aDentro = [](long long p, int n) { return int(std::clamp<long long>(p, 0, n - 1)); };
        return lienzo_.pixel(aDentro(Lienzo::aPixel(x), lienzo_.anchoPx()), aDentro(Lienzo::aPixel(y), lienzo_.altoPx()));
    };
    bool aviso = false;
    for (const Lazo& l : modelo_.lazos) {
        const Color color = l.pasivo ? colores::kLazoPasivo : colores::kLazoActivo;
        lienzo_.setColorRelleno(color);
        std::array<std::optional<Punto>, 4> puntos;
        const int n = conductoresDe(l, puntos);
        // Every conductor is tested before any is drawn: a loop never sees its own discs.
        for (int i = 0; i < n; ++i) {
            const auto& p = puntos[std::size_t(i)];
            if (!p) continue;
            const bool enVentana = estado_.xminima < p->x && p->x < estado_.xmaxima &&
                                   estado_.yminima < p->y && p->y < estado_.ymaxima;
            if (enVentana && !libre(colorEn(xCanvas(p->x), yCanvas(p->y)))) aviso = true;
        }
        for (int i = 0; i < n; ++i) {
            const auto& p = puntos[std::size_t(i)];
            if (p) lienzo_.circulo(xCanvas(p->x), yCanvas(p->y), kRadio, color);
        }
    }
    if (aviso)
        mensajes_.aviso(estado_.texto(QStringLiteral("Hay lazos situados en zonas no permitidas"),
                                      QStringLiteral("There are loops placed at forbidden areas")),
                        Icono::Exclamacion, kTituloZelkran);
}

} // namespace zk
