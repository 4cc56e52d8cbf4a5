#pragma once
#include "colores.h"

#include <QImage>

#include <functional>

namespace zk {

enum class EstiloPluma { Solido, Punteado };
enum class EstiloRelleno { Transparente, Solido };

// A drawing surface addressed in twips (15 per pixel), origin top-left, that keeps its
// image and reads exact colours back. Antialiasing never applies: other code decides what
// lies under a point by the colour it finds there.
class Lienzo {
public:
    static constexpr int kTwipsPorPixel = 15;

    Lienzo() = default;
    Lienzo(int anchoPx, int altoPx);

    void redimensiona(int anchoPx, int altoPx);
    int anchoPx() const { return imagen_.width(); }
    int altoPx() const { return imagen_.height(); }
    double anchoTwips() const { return double(anchoPx()) * kTwipsPorPixel; }
    double altoTwips() const { return double(altoPx()) * kTwipsPorPixel; }

    // The one rounding rule from twips to pixels, for drawing and reading alike.
    static long long aPixel(double twips);

    void borra(Color fondo);
    Color fondo() const { return fondo_; }

    void linea(double x1, double y1, double x2, double y2, Color c);
    // Filled box; both corners belong to it, in any order.
    void caja(double x1, double y1, double x2, double y2, Color c);
    // Outline in `contorno`, solid in the pen's width; filled with the fill colour when the
    // fill style is solid.
    void circulo(double x, double y, double radio, Color contorno);

    void setAnchoPluma(int px) { anchoPluma_ = px < 1 ? 1 : px; }
    int anchoPluma() const { return anchoPluma_; }
    void setEstiloPluma(EstiloPluma e) { estiloPluma_ = e; }
    EstiloPluma estiloPluma() const { return estiloPluma_; }
    void setColorRelleno(Color c) { colorRelleno_ = c; }
    Color colorRelleno() const { return colorRelleno_; }
    void setEstiloRelleno(EstiloRelleno e) { estiloRelleno_ = e; }
    EstiloRelleno estiloRelleno() const { return estiloRelleno_; }
    void setColorFrente(Color c) { colorFrente_ = c; }
    Color colorFrente() const { return colorFrente_; }

    // Colour under a point in twips, or -1 outside the image.
    Color punto(double x, double y) const;
    Color pixel(int px, int py) const;

    const QImage& imagen() const { return imagen_; }

    // Told whenever the image is cleared, which starts every redraw, so a widget showing it
    // can schedule a repaint.
    std::function<void()> alCambiar;

private:
    // Each drawing call takes the pixel pointer once (detaching a shared image there), so the
    // per-pixel writes below cost no detach check.
    void preparaEscritura();
    void pon(long long px, long long py, Color c);
    void ponGrueso(long long px, long long py, Color c);
    void tramo(long long y, long long x1, long long x2, Color c);

    QImage imagen_;
    QRgb* pixeles_ = nullptr;
    qsizetype paso_ = 0; // pixels per row
    Color fondo_ = rgb(200, 200, 200);
    int anchoPluma_ = 1;
    EstiloPluma estiloPluma_ = EstiloPluma::Solido;
    Color colorRelleno_ = 0;
    EstiloRelleno estiloRelleno_ = EstiloRelleno::Transparente;
    Color colorFrente_ = 0;
};

} // namespace zk
