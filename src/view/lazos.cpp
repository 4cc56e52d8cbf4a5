#include "dibujo.h"
#include "platform/numeros.h"

#include <algorithm>
#include <array>
#include <optional>
#include <utility>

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
    bool colocacion = false;
    for (const Lazo& l : modelo_.lazos) {
        // What an active loop's insertion would have found, had it been drawn just before.
        if (avisaColocacion_ && !l.pasivo && !enZonaLibre(l)) colocacion = true;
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
    if (std::exchange(avisaColocacion_, false) && colocacion) anotaColocacion();
    if (aviso)
        avisos_.anota(estado_.texto(QStringLiteral("Hay lazos situados en zonas no permitidas"),
                                    QStringLiteral("There are loops placed at forbidden areas")),
                      Icono::Exclamacion, kTituloZelkran);
}

bool Dibujo::enZonaLibre(const Lazo& l) const
{
    // Before any redraw there is no transform, and the canvas cannot tell.
    if (!(xCanvas(1) > xCanvas(0))) return true;
    std::array<std::optional<Punto>, 4> puntos;
    const int n = conductoresDe(l, puntos);
    for (int i = 0; i < n; ++i) {
        const auto& p = puntos[std::size_t(i)];
        if (!p) return false;
        const double xc = num::redondea(xCanvas(p->x)), yc = num::redondea(yCanvas(p->y));
        if (!(xc >= 0 && xc < lienzo_.anchoTwips() && yc >= 0 && yc < lienzo_.altoTwips())) return false;
        // A point just inside the right or bottom edge rounds to the pixel past it; what
        // stands there is the edge pixel.
        const int px = int(std::clamp<long long>(Lienzo::aPixel(xc), 0, lienzo_.anchoPx() - 1));
        const int py = int(std::clamp<long long>(Lienzo::aPixel(yc), 0, lienzo_.altoPx() - 1));
        const Color c = lienzo_.pixel(px, py);
        if (c != colores::kFondo && c != colores::kEjes) return false;
    }
    return true;
}

void Dibujo::anotaColocacion()
{
    avisos_.anota(estado_.texto(QStringLiteral("El lazo que va a añadir está situado en una zona no permitida"),
                                QStringLiteral("The loop you're about to add is placed in a forbidden area")));
}

void Dibujo::avisoColocacion()
{
    anotaColocacion();
    avisos_.entrega();
}

} // namespace zk
