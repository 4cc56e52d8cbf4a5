/*
 * Describes the three obstacle dialogs: one standing on the ground and two elevated ones, with and
 * without a distance to the ground. They share one validation chain, which takes the names of the
 * boxes that hold lengths. The elevated pair also shares its box list and picture, both switched
 * by the same flag, so that flag has to agree in the two calls of a table. Messages are in Spanish
 * whatever the language, while titles and labels still follow it.
 */
#include "dialogos.h"
#include "ejemplos.h"
#include "elementos.h"

namespace zk {

namespace {
using T = Paso::Tipo;

// Spanish only, like every message of these dialogs. The numeric step is ours: without it a
// "7.5" or an "abc" would reach the insertion unchecked.
std::vector<Paso> cadenaObstaculo(std::vector<const char*> longitudes)
{
    // The first two steps name no boxes and so cover the whole dialog. NoNumerico keeps its
    // default of refusing a point, so "7.5" fails there and no separate point step is needed; its
    // message mentions the comma for that reason. The lengths are tested last against 0. The X box
    // is left out of the lists passed in, so a position such as "-3" is accepted while a width of
    // "-3" is not.
    return {
        {T::EnBlanco, {}, {"Atención. Se han detectado casillas en blanco."}},
        {T::NoNumerico, {}, {"Atención. Se han detectado cantidades no válidas. Utilice ',' como separador decimal."}},
        pasoLimites(),
        {T::MenorQue, std::move(longitudes), {"Atención. Se han detectado longitudes negativas."}},
    };
}

// The elevated body with its forbidden zone; `base` is the zone's lower edge in pixels.
void ejemploElevado(QPainter& g, const QRect& r, bool apoyado)
{
    // Vertical positions are worked out upwards from the ground line y0. Resting on the ground,
    // base equals y0; otherwise it is 36 pixels higher, and that gap becomes the "Distancia" mark.
    const double y0 = ejemplo::suelo(g, r);
    const double xCuerpo = r.left() + 80, ancho = 50, alto = 44, margen = 24, arriba = 22, inferior = 26;
    const double base = apoyado ? y0 : y0 - 36;
    // The body's top lies 26 + 44 = 70 pixels above base, and the zone starts 22 higher, so the
    // zone is 92 pixels tall. Sideways it adds 24 on both sides of the 50 pixel body, 98 in all.
    const double yCuerpo = base - inferior - alto;
    ejemplo::zona(g, QRectF(xCuerpo - margen, yCuerpo - arriba, ancho + 2 * margen, base - (yCuerpo - arriba)));
    ejemplo::cuerpo(g, QRectF(xCuerpo, yCuerpo, ancho, alto));
    const double xDer = xCuerpo + ancho + margen + 8;
    ejemplo::cota(g, QPointF(xDer, yCuerpo), QPointF(xDer, yCuerpo + alto), QStringLiteral("Altura"));
    ejemplo::cota(g, QPointF(xDer, yCuerpo - arriba), QPointF(xDer, yCuerpo), QStringLiteral("Prohibida"));
    ejemplo::cota(g, QPointF(xDer, base - inferior), QPointF(xDer, base), QStringLiteral("Inferior"));
    if (!apoyado) ejemplo::cota(g, QPointF(xDer + 24, y0), QPointF(xDer + 24, base), QStringLiteral("Distancia"));
    ejemplo::cota(g, QPointF(xCuerpo, yCuerpo - arriba - 6), QPointF(xCuerpo + ancho, yCuerpo - arriba - 6),
                  QStringLiteral("Anchura"));
    ejemplo::cota(g, QPointF(r.left() + 2, yCuerpo + alto / 2), QPointF(xCuerpo, yCuerpo + alto / 2),
                  QStringLiteral("X"));
}

// The boxes of both elevated dialogs, top to bottom; the one without a ground distance
// shows a separator line in its place.
std::vector<Casilla> casillasElevado(bool apoyado)
{
    // The entry without a name becomes a line across label and field. It is not registered as a
    // box, so the blank, number and limit steps skip it, but it takes up a row and keeps both
    // dialogs aligned. Both arms of that choice must be spelled out as Casilla to have a common
    // type. Text6 follows Text8 on screen, so list position says nothing about a box's number.
    std::vector<Casilla> c = {
        {"Text1", {"X (m): "}, apoyado ? "5" : "10"},
        {"Text2", {"Altura (m.) :", "Height (m.) :"}, apoyado ? "5" : "10"},
        {"Text3", {"Anchura (m.) :", "Width (m.) :"}, "3"},
        apoyado ? Casilla{nullptr, {""}, nullptr}
                : Casilla{"Text4", {"Distancia al suelo (m.) :", "To-ground Distance (m.) :"}, "3"},
        {"Text5", {"Altura Prohibida (m.) :", "Forbidden Height (m.) :"}, "3"},
        {"Text7", {apoyado ? "Izda (m.) :" : "Izquierda (m.) :", "Left (m.) :"}, "3"},
        {"Text8", {apoyado ? "Dcha (m.) :" : "Derecha (m.) :", "Right (m.) :"}, "3"},
        {"Text6", {"Inferior (m.) :", apoyado ? "To-ground Distance (m.) :" : "Bottom (m.) :"}, "3"},
    };
    return c;
}
} // namespace

// Here the names do not follow the screen order: Text2 is X and Text1 is the right margin of the
// forbidden area. The length list therefore has Text1 and omits Text2, unlike the elevated
// dialogs, where Text1 is X.
const DefinicionDialogo& defFormObstaculoNormal()
{
    static const DefinicionDialogo d{
        .nombre = "FormObstaculoNormal",
        .titulo = {"Nuevo Obstáculo", "New Obstacle"},
        .marcoExterior = {nullptr},
        .marcoEjemplo = {"Ejemplo", "Example"},
        .marcos =
            {
                {{"Posición", "Location"},
                 {{"Text2", {"X (m): "}, "5"},
                  {"Text3", {"Altura (m.) :", "Height (m.) :"}, "3"},
                  {"Text4", {"Anchura (m.) :", "Width (m.) :"}, "3"}}},
                {{"Área Prohibida", "Forbidden Area"},
                 {{"Text5", {"Altura (m.) :", "Forb. Height (m.) :"}, "3"},
                  {"Text6", {"Izda. (m.) :", "Left (m.) :"}, "3"},
                  {"Text1", {"Dcha. (m.) :", "Right (m.) :"}, "3"}}},
            },
        .cadena = cadenaObstaculo({"Text3", "Text4", "Text5", "Text6", "Text1"}),
        .mensajesSoloEspanol = true,
        .ejemplo =
            [](QPainter& g, const QRect& r) {
                const double y0 = ejemplo::suelo(g, r);
                // The margins differ, 22 on the left and 32 on the right, so they can be told
                // apart. The zone runs from x = 56 to 160 and is 60 + 30 = 90 pixels tall, with
                // its lower edge on the ground.
                const double xCuerpo = r.left() + 78, ancho = 50, alto = 60, izda = 22, dcha = 32, arriba = 30;
                ejemplo::zona(g, QRectF(xCuerpo - izda, y0 - alto - arriba, izda + ancho + dcha, alto + arriba));
                ejemplo::cuerpo(g, QRectF(xCuerpo, y0 - alto, ancho, alto));
                const double xDer = xCuerpo + ancho + dcha + 8;
                ejemplo::cota(g, QPointF(xDer, y0), QPointF(xDer, y0 - alto), QStringLiteral("Altura"));
                ejemplo::cota(g, QPointF(xDer, y0 - alto), QPointF(xDer, y0 - alto - arriba), QStringLiteral("Prohibida"));
                ejemplo::cota(g, QPointF(xCuerpo - izda, y0 - alto - arriba - 6), QPointF(xCuerpo, y0 - alto - arriba - 6),
                              QStringLiteral("Izda"));
                ejemplo::cota(g, QPointF(xCuerpo + ancho, y0 - alto - arriba - 6),
                              QPointF(xCuerpo + ancho + dcha, y0 - alto - arriba - 6), QStringLiteral("Dcha"));
                // Drawn 5 pixels above the body and so inside the zone; the two side margins are
                // marked above the zone instead.
                ejemplo::cota(g, QPointF(xCuerpo, y0 - alto - 5), QPointF(xCuerpo + ancho, y0 - alto - 5),
                              QStringLiteral("Anchura"));
                ejemplo::cota(g, QPointF(r.left() + 2, y0 - 8), QPointF(xCuerpo, y0 - 8), QStringLiteral("X"));
            },
        .inserta = [](Elementos& e) { e.insertaDesdeDialogo(e.formObstaculoNormal); },
    };
    return d;
}

// The version with a ground distance: Text4 exists here and so belongs in the length list.
const DefinicionDialogo& defFormObstaculoElevado()
{
    static const DefinicionDialogo d{
        .nombre = "FormObstaculoElevado",
        .titulo = {"Nuevo Obstáculo Elevado", "New Obstacle"},
        .marcoExterior = {nullptr},
        .marcoEjemplo = {"Ejemplo", "Example"},
        .marcos = {{{"Configuración del Obstáculo", "Obstacle Configuration"}, casillasElevado(false)}},
        .cadena = cadenaObstaculo({"Text2", "Text3", "Text4", "Text5", "Text7", "Text8", "Text6"}),
        .mensajesSoloEspanol = true,
        .ejemplo = [](QPainter& g, const QRect& r) { ejemploElevado(g, r, false); },
        .inserta = [](Elementos& e) { e.insertaDesdeDialogo(e.formObstaculoElevado); },
    };
    return d;
}

// Passes true for both boxes and picture. Text4 is replaced by a separator line, so it must stay
// out of the length list: falla would get an empty text for a box that does not exist.
const DefinicionDialogo& defFormObstaculoElevadoI()
{
    static const DefinicionDialogo d{
        .nombre = "FormObstaculoElevadoI",
        .titulo = {"Nuevo Obstáculo Elevado", "New Obstacle"},
        .marcoExterior = {nullptr},
        .marcoEjemplo = {"Ejemplo", "Example"},
        .marcos = {{{"Configuración del Obstáculo", "Obstacle Configuration"}, casillasElevado(true)}},
        .cadena = cadenaObstaculo({"Text2", "Text3", "Text5", "Text7", "Text8", "Text6"}),
        .mensajesSoloEspanol = true,
        .ejemplo = [](QPainter& g, const QRect& r) { ejemploElevado(g, r, true); },
        .inserta = [](Elementos& e) { e.insertaDesdeDialogo(e.formObstaculoElevadoI); },
    };
    return d;
}

} // namespace zk
