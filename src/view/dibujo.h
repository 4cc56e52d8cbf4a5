#pragma once
#include "avisos.h"
#include "model/estado.h"
#include "model/modelo.h"
#include "platform/lienzo.h"
#include "platform/mensajes.h"

namespace zk {

struct Encuadre;

// Canvas colours; other code reads them back to tell what lies under a point.
namespace colores {
constexpr Color kFondo = rgb(200, 200, 200);
constexpr Color kSuelo = rgb(175, 175, 175);
constexpr Color kProhibido = rgb(200, 0, 0);
constexpr Color kCuerpo = rgb(0, 0, 0);
constexpr Color kEjes = rgb(1, 0, 0);
constexpr Color kLazoPasivo = rgb(0, 150, 0);
constexpr Color kLazoActivo = rgb(0, 0, 150);
} // namespace colores

// The redraw of the cross-section and its painters, over one canvas.
class Dibujo {
public:
    Dibujo(Lienzo& lienzo, Modelo& modelo, EstadoPrincipal& estado, Transformacion& t, Mensajes& mensajes)
        : lienzo_(lienzo), modelo_(modelo), estado_(estado), t_(t), avisos_(mensajes)
    {
    }

    // Fits the window, derives the transform, clears and paints every layer in order. On an
    // empty canvas or a window of no extent the last good window and transform stay.
    void dibujaTodo();
    void ajustaVentana();
    // Takes a fitted window and its transform together: whoever moves the window moves the
    // transform with it, so every conversion keeps agreeing with the window.
    void encuadra(const Encuadre& e);
    void dibujaEjes();
    void dibujaZonasProhibidas();
    void dibujaElementos();
    // Marks one rectangle of every overlapping pair, then draws the marks (dibujaSolapes).
    void compruebaSolapes();
    void dibujaSolapes();
    void dibujaLazos();
    // Clears to the background and paints the ground band at the last ground fraction
    // (start-up and new project draw this, then the axes, without a full redraw).
    void pintaFondoYSuelo();

    // The drawing transform, metres <-> canvas twips.
    double xCanvas(double x) const { return (x - estado_.xminima) * t_.escala; }
    double yCanvas(double y) const { return t_.fraccionSuelo * lienzo_.altoTwips() - y * t_.escala; }
    double xMetros(double xc) const;
    double yMetros(double yc) const;

    Lienzo& lienzo() { return lienzo_; }
    const Lienzo& lienzo() const { return lienzo_; }

    // While one lives, dibujaTodo only notes that a redraw is due, and the canvas keeps what
    // was last drawn; when the last one ends, one redraw (if any was asked for) paints it all.
    // For work that inserts many elements in one go, such as opening a project.
    class Pausa {
    public:
        explicit Pausa(Dibujo& d) : d_(d) { ++d_.pausas_; }
        ~Pausa();
        Pausa(const Pausa&) = delete;
        Pausa& operator=(const Pausa&) = delete;

    private:
        Dibujo& d_;
    };
    // The canvas may then be behind the model, so nothing should read it.
    bool enPausa() const { return pausas_ > 0; }

    // Whether every conductor of the loop stands, on the canvas as last drawn, on background
    // or on an axis or grid line. The ground band, forbidden areas, bodies, other loops and
    // any point off the canvas are not free.
    bool enZonaLibre(const Lazo& l) const;
    // The warning of an active loop inserted on a place that is not free.
    void avisoColocacion();
    // The redraw's warnings; a redraw asked for by a resize of the canvas holds one of its
    // CambioDeGeometria.
    AvisosDibujo& avisos() { return avisos_; }
    // The next full redraw also gives that warning, once, when an active loop stands where
    // its insertion would have given it: for loops inserted while drawing was paused.
    void avisaColocacionAlDibujar() { avisaColocacion_ = true; }

    // Every painter but the axes strokes with this one pen, whatever the axes left set:
    // 2 pixels solid, what the axes leave under the default profile.
    static constexpr int kAnchoPlumaTrazo = 2;

private:
    void plumaDeTrazo();
    void anotaColocacion();

    Lienzo& lienzo_;
    Modelo& modelo_;
    EstadoPrincipal& estado_;
    Transformacion& t_;
    AvisosDibujo avisos_;
    int pausas_ = 0;
    bool avisaColocacion_ = false;
    bool pendiente_ = false;
};

} // namespace zk
