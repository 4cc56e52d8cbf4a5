/*
 * Draws lines, boxes and circles on small in-memory canvases and compares the result pixel by
 * pixel with what is expected. Drawing calls and `punto` take twips, while image sizes, `pixel`
 * and the pen width are in pixels, so `tw` turns a pixel into the twips of its centre before each
 * precise drawing. Most checks start from a canvas wiped to `kFondo`, draw in `kTinta` and gather
 * the inked pixels into a set, so that a stray pixel fails as surely as a missing one. The later
 * tests push the same calls to clipped, enormous, infinite and NaN coordinates, and to images with
 * no pixels.
 */
#include "platform/lienzo.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <set>
#include <string>
#include <utility>
#include <vector>

using namespace zk;

namespace {

// 15 twips to the pixel: a canvas 10 pixels wide measures 150 twips.
constexpr double T = Lienzo::kTwipsPorPixel;
constexpr Color kFondo = rgb(200, 200, 200);
constexpr Color kTinta = rgb(0, 0, 150);
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInf = std::numeric_limits<double>::infinity();

using Pixeles = std::set<std::pair<int, int>>;

// Every pixel of the image in colour c.
Pixeles pixelesDe(const Lienzo& l, Color c)
{
    Pixeles r;
    for (int y = 0; y < l.altoPx(); ++y)
        for (int x = 0; x < l.anchoPx(); ++x)
            if (l.pixel(x, y) == c) r.insert({x, y});
    return r;
}

// Both ends are included: `rectangulo(2, 3, 6, 8)` holds 5 columns by 6 rows, 30 pixels.
Pixeles rectangulo(int x0, int y0, int x1, int y1)
{
    Pixeles r;
    for (int y = y0; y <= y1; ++y)
        for (int x = x0; x <= x1; ++x) r.insert({x, y});
    return r;
}

// The centre of pixel p, in twips.
double tw(int p) { return p * T; }

// Only the background is set. Pen and fill keep the canvas's defaults, and the tests lean on the
// default pen being solid and one pixel wide, as where a line of no length must ink a single
// pixel.
Lienzo lienzo(int ancho = 20, int alto = 20)
{
    Lienzo l(ancho, alto);
    l.borra(kFondo);
    return l;
}

} // namespace

TEST(Lienzo, ColoursReadBackAsTheirValue)
{
    // Red sits in the lowest byte, then green, then blue: a green of 150 is 150 * 256 = 38400, and
    // a blue of 150 is 150 * 65536 = 9830400.
    const struct {
        Color color;
        Color valor;
    } casos[] = {
        {rgb(200, 200, 200), 13158600}, {rgb(175, 175, 175), 11513775}, {rgb(200, 0, 0), 200},
        {rgb(0, 0, 0), 0},              {rgb(1, 0, 0), 1},               {rgb(0, 150, 0), 38400},
        {rgb(0, 0, 150), 9830400},      {rgb(255, 255, 255), 16777215},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.valor);
        Lienzo l(12, 12);
        l.borra(c.color);
        EXPECT_EQ(l.punto(0, 0), c.valor);
        EXPECT_EQ(l.fondo(), c.valor);

        // A background that matches no colour in the table, so the reads below can only succeed on
        // pixels that were really drawn.
        l.borra(rgb(9, 9, 9));
        l.caja(tw(1), tw(1), tw(2), tw(2), c.color);
        l.linea(tw(4), tw(4), tw(6), tw(4), c.color);
        l.setColorRelleno(c.color);
        l.setEstiloRelleno(EstiloRelleno::Solido);
        // The disc spans pixels 6 to 10, clear of the box and the line. Its centre is read, so it
        // is the fill colour that is checked here, not the outline.
        l.circulo(tw(8), tw(8), 2 * T, c.color);
        EXPECT_EQ(l.punto(tw(2), tw(2)), c.valor) << "box";
        EXPECT_EQ(l.punto(tw(5), tw(4)), c.valor) << "line";
        EXPECT_EQ(l.punto(tw(8), tw(8)), c.valor) << "disc";
    }
}

TEST(Lienzo, RoundingRuleIsTheSameForDrawingAndReading)
{
    // Pixel p covers the twips [15p - 7.5, 15p + 7.5).
    const struct {
        double twips;
        long long px;
    } reglas[] = {{0, 0},   {7.4, 0},  {7.5, 1},   {15, 1},   {22.49, 1}, {22.5, 2},
                  {-7.5, 0}, {-7.6, -1}, {-15, -1}, {134.9, 9}, {142.4, 9}, {142.5, 10}};
    // Halves go up on both sides of zero, as in floor(twips / 15 + 0.5): 7.5 gives 1 but -7.5
    // gives 0. Rounding halves away from zero would send -7.5 to -1 and make pixel 0 lose its
    // lower edge.
    for (const auto& r : reglas) EXPECT_EQ(Lienzo::aPixel(r.twips), r.px) << r.twips;

    Lienzo l = lienzo(10, 10);
    // Values on either side of the pixel edges, ending at 142.4 because the tenth pixel stops just
    // short of 142.5.
    const double puntos[] = {0, 3, 7.4, 7.5, 7.6, 22.4, 22.5, 37.49, 60, 134.9, 142.4};
    for (double x : puntos) {
        for (double y : puntos) {
            SCOPED_TRACE(testing::Message() << x << ", " << y);
            const int px = int(Lienzo::aPixel(x)), py = int(Lienzo::aPixel(y));
            // Wiped before each shape, or the dots of earlier points would still be in the set.
            l.borra(kFondo);
            l.linea(x, y, x, y, kTinta);
            EXPECT_EQ(pixelesDe(l, kTinta), (Pixeles{{px, py}})) << "dot";
            EXPECT_EQ(l.punto(x, y), kTinta);
            l.borra(kFondo);
            l.caja(x, y, x, y, kTinta);
            EXPECT_EQ(pixelesDe(l, kTinta), (Pixeles{{px, py}})) << "box";
        }
    }
    // The widget reports pixel p as 15p twips; the canvas reads that pixel there.
    l.borra(kFondo);
    l.linea(0, tw(3), tw(9), tw(3), kTinta);
    for (int p = 0; p < 10; ++p) EXPECT_EQ(l.pixel(p, 3), l.punto(tw(p), tw(3)));
}

TEST(Lienzo, PointsOutsideTheImageReadMinusOne)
{
    // Since pixel 0 is centred on twip 0, the readable range is [-7.5, 142.5) and not [0, 150): -7
    // is still inside, while 142.5 is already pixel 10. The answer outside, -1, cannot be mistaken
    // for a colour, as those run from 0 to 16777215.
    Lienzo l = lienzo(10, 10); // 150 x 150 twips
    const std::pair<double, double> fuera[] = {
        {-8, 0},   {0, -8},    {142.5, 0}, {0, 142.5}, {150, 150}, {kNaN, 0}, {0, kNaN},
        {kInf, 0}, {-kInf, 0}, {1e12, 0},  {0, -1e12}, {1e300, 1e300}};
    for (const auto& [x, y] : fuera) EXPECT_EQ(l.punto(x, y), -1) << x << ", " << y;
    for (const auto& [x, y] : {std::pair{-7.0, -7.0}, {142.4, 142.4}})
        EXPECT_EQ(l.punto(x, y), kFondo) << x << ", " << y;
    EXPECT_EQ(l.pixel(-1, 0), -1);
    EXPECT_EQ(l.pixel(10, 0), -1);
    EXPECT_EQ(l.pixel(0, 10), -1);
}

TEST(Lienzo, BoxesHoldBothCornersInAnyOrder)
{
    const Pixeles esperado = rectangulo(2, 3, 6, 8);
    const std::pair<double, double> a{tw(2), tw(3)}, b{tw(6), tw(8)};
    const struct {
        double x1, y1, x2, y2;
    } ordenes[] = {{a.first, a.second, b.first, b.second},
                   {b.first, b.second, a.first, a.second},
                   {a.first, b.second, b.first, a.second},
                   {b.first, a.second, a.first, b.second}};
    for (const auto& o : ordenes) {
        Lienzo l = lienzo(10, 10);
        l.caja(o.x1, o.y1, o.x2, o.y2, kTinta);
        EXPECT_EQ(pixelesDe(l, kTinta), esperado) << o.x1 << ", " << o.y1;
    }
    // Overhanging boxes are clipped, not shifted.
    Lienzo l = lienzo(10, 10);
    // Columns -5 to 20 and rows 7 to 30 are asked for; columns 0 to 9 and rows 7 to 9 remain.
    l.caja(tw(-5), tw(7), tw(20), tw(30), kTinta);
    EXPECT_EQ(pixelesDe(l, kTinta), rectangulo(0, 7, 9, 9));
}

TEST(Lienzo, PenWidthAndStyle)
{
    // A line from pixel 1 to pixel 9 along row 5, column 5 or the diagonal.
    struct Caso {
        const char* nombre;
        int ancho;
        EstiloPluma estilo;
    };
    const Caso casos[] = {{"1 solid", 1, EstiloPluma::Solido},
                          {"1 dotted", 1, EstiloPluma::Punteado},
                          {"2 solid", 2, EstiloPluma::Solido},
                          {"2 dotted draws solid", 2, EstiloPluma::Punteado}};
    const struct {
        const char* nombre;
        int dx, dy;
    } direcciones[] = {{"horizontal", 1, 0}, {"vertical", 0, 1}, {"diagonal", 1, 1}};
    for (const Caso& c : casos) {
        for (const auto& d : direcciones) {
            SCOPED_TRACE(std::string(c.nombre) + ", " + d.nombre);
            Lienzo l = lienzo(12, 12);
            l.setAnchoPluma(c.ancho);
            l.setEstiloPluma(c.estilo);
            // The axis that does not move stays at 5; the other runs from 1 to 9, which makes nine
            // pixels, steps 0 to 8.
            const int x0 = d.dx ? 1 : 5, y0 = d.dy ? 1 : 5;
            const int x1 = d.dx ? 9 : 5, y1 = d.dy ? 9 : 5;
            l.linea(tw(x0), tw(y0), tw(x1), tw(y1), kTinta);
            // Dots exist only for the pen of width 1. They fall on the even steps, so this line
            // shows five: steps 0, 2, 4, 6 and 8.
            const bool punteado = c.ancho == 1 && c.estilo == EstiloPluma::Punteado;
            Pixeles trazo;
            for (int k = 0; k <= 8; ++k) {
                const std::pair<int, int> p{x0 + k * d.dx, y0 + k * d.dy};
                const bool pintado = l.pixel(p.first, p.second) == kTinta;
                EXPECT_EQ(pintado, !punteado || k % 2 == 0) << "step " << k;
                if (!punteado || k % 2 == 0) trazo.insert(p);
            }
            // The loop looked only along the path; the whole image is needed to catch ink beside
            // it. For the wide pen the count does that: 8 pixels between the end centres plus one
            // beyond each makes 10, times 2 rows or columns, 20. The wide diagonal is checked only
            // along its centre.
            const Pixeles todo = pixelesDe(l, kTinta);
            if (c.ancho == 1) {
                EXPECT_EQ(todo, trazo) << "1 pixel wide";
            } else if (d.dy == 0) {
                EXPECT_EQ(todo.size(), 2u * (9 + 1)) << "2 rows, half a pen beyond each end";
            } else if (d.dx == 0) {
                EXPECT_EQ(todo.size(), 2u * (9 + 1)) << "2 columns, half a pen beyond each end";
            }
        }
    }
    Lienzo l;
    // Widths below 1 are raised to 1, so a line never vanishes for want of a pen.
    l.setAnchoPluma(0);
    EXPECT_EQ(l.anchoPluma(), 1);
    l.setAnchoPluma(-3);
    EXPECT_EQ(l.anchoPluma(), 1);
}

TEST(Lienzo, DotsKeepTheirPlaceWhenTheLineIsClipped)
{
    Lienzo entera = lienzo(20, 4), cortada = lienzo(20, 4);
    for (Lienzo* l : {&entera, &cortada}) l->setEstiloPluma(EstiloPluma::Punteado);
    entera.linea(tw(0), tw(1), tw(19), tw(1), kTinta);
    // Starting 1001 pixels to the left: pixel 0 is step 1001, a gap.
    cortada.linea(tw(-1001), tw(1), tw(19), tw(1), kTinta);
    // Step 1001 + x lands on column x, so the even steps are the odd columns: exactly those the
    // unclipped line leaves blank. Restarting the pattern at the image's edge would ink the even
    // columns instead.
    Pixeles huecos;
    for (int x = 1; x < 20; x += 2) huecos.insert({x, 1});
    EXPECT_EQ(pixelesDe(cortada, kTinta), huecos);
    EXPECT_EQ(pixelesDe(entera, kTinta).size(), 10u);
}

TEST(Lienzo, CirclesAreOutlinedAndFilledOnlyWhenTheFillIsSolid)
{
    const Color contorno = rgb(0, 0, 0), relleno = rgb(200, 0, 0);
    for (const EstiloRelleno estilo : {EstiloRelleno::Solido, EstiloRelleno::Transparente}) {
        const bool solido = estilo == EstiloRelleno::Solido;
        SCOPED_TRACE(solido ? "solid" : "transparent");
        Lienzo l = lienzo(21, 21);
        l.setColorRelleno(relleno);
        l.setEstiloRelleno(estilo);
        l.circulo(tw(10), tw(10), 6 * T, contorno);
        for (const auto& [x, y] : {std::pair{16, 10}, {4, 10}, {10, 16}, {10, 4}})
            EXPECT_EQ(l.pixel(x, y), contorno) << x << ", " << y;
        // One pixel beyond the radius on each axis, and (15, 15), which is about 7.1 pixels from
        // the centre: outside a circle of radius 6 but inside the square around it.
        for (const auto& [x, y] : {std::pair{17, 10}, {3, 10}, {10, 17}, {10, 3}, {15, 15}})
            EXPECT_EQ(l.pixel(x, y), kFondo) << x << ", " << y;
        const Color dentro = solido ? relleno : kFondo;
        for (const auto& [x, y] : {std::pair{10, 10}, {13, 13}, {7, 12}, {14, 10}})
            EXPECT_EQ(l.pixel(x, y), dentro) << x << ", " << y;

        // The outline is closed: from the centre, stepping only up, down, left and right,
        // the inside never reaches the image's border.
        Pixeles visto{{10, 10}};
        std::vector<std::pair<int, int>> pila{{10, 10}};
        // With a transparent fill the inside has the same colour as the outside, so a gap in the
        // outline would let the walk through to the border. Outline pixels that touch only at
        // their corners still close it, as no step is diagonal.
        while (!pila.empty()) {
            const auto [x, y] = pila.back();
            pila.pop_back();
            // Stopping at the border also keeps the four neighbours read next within the image.
            ASSERT_TRUE(x > 0 && y > 0 && x < 20 && y < 20) << "leak at " << x << ", " << y;
            for (const auto& [vx, vy] : {std::pair{x + 1, y}, {x - 1, y}, {x, y + 1}, {x, y - 1}})
                if (l.pixel(vx, vy) == dentro && visto.insert({vx, vy}).second)
                    pila.push_back({vx, vy});
        }
    }
    // A radius of nothing still marks its centre.
    Lienzo l = lienzo(5, 5);
    l.circulo(tw(2), tw(2), 0, kTinta);
    EXPECT_EQ(pixelesDe(l, kTinta), (Pixeles{{2, 2}}));
}

TEST(Lienzo, FarAndInvalidCoordinatesCostNothing)
{
    const double lejos[] = {1e12, -1e12, 1e300, -1e300, kNaN, kInf, -kInf};
    Lienzo l = lienzo(10, 10);
    // A wide pen and a solid fill, so that the far coordinates also go through the thick-line and
    // disc-filling work.
    l.setAnchoPluma(2);
    l.setEstiloRelleno(EstiloRelleno::Solido);
    l.setColorRelleno(kTinta);
    for (double v : lejos) {
        // Twips 0 and 75 are the centres of pixels 0 and 5, so one coordinate is in the image
        // while the other is far off or not a number.
        for (const double centro : {0.0, 75.0}) {
            l.linea(v, centro, centro, v, kTinta);
            l.linea(v, v, -v, -v, kTinta);
            l.caja(v, v, v, v, kTinta);
            l.circulo(v, centro, 30, kTinta);
            l.circulo(centro, v, 1e9, kTinta);
            EXPECT_EQ(l.punto(v, centro), -1);
        }
    }
    // The lines that do cross the image land where they should.
    const struct {
        // In "flat" the line rises 1e16 over 1e20, about 0.01 twips across the image, so it stays
        // in row 5. Limiting x and y separately to the same bound would turn it into a steep line.
        const char* nombre;
        double x1, y1, x2, y2;
        Pixeles esperado;
    } cruzan[] = {
        {"across", -1e12, tw(4), 1e12, tw(4), rectangulo(0, 4, 9, 4)},
        {"down", tw(6), -1e300, tw(6), 1e300, rectangulo(6, 0, 6, 9)},
        // slope 1e-4: flat over the image, not bent by a clamped far end
        {"flat", 0, tw(5), 1e20, tw(5) + 1e16, rectangulo(0, 5, 9, 5)},
    };
    for (const auto& c : cruzan) {
        Lienzo m = lienzo(10, 10);
        m.linea(c.x1, c.y1, c.x2, c.y2, kTinta);
        EXPECT_EQ(pixelesDe(m, kTinta), c.esperado) << c.nombre;
    }
    Lienzo m = lienzo(10, 10);
    m.caja(-1e12, -1e12, 1e12, 1e12, kTinta);
    EXPECT_EQ(pixelesDe(m, kTinta).size(), 100u) << "a box round the image fills it";
    m.borra(kFondo);
    // One NaN corner is enough to draw nothing, and a box wholly to the right must not be squeezed
    // onto the last column.
    m.caja(kNaN, 0, tw(5), tw(5), kTinta);
    m.caja(1e12, 0, 2e12, tw(9), kTinta);
    EXPECT_TRUE(pixelesDe(m, kTinta).empty());
    m.setEstiloRelleno(EstiloRelleno::Solido);
    m.setColorRelleno(kTinta);
    m.circulo(tw(5), tw(5), 1e13, kTinta);
    EXPECT_EQ(pixelesDe(m, kTinta).size(), 100u) << "a disc round the image fills it";
    // A huge disc whose top edge crosses the image, at y = 4.53 pixels.
    m.borra(kFondo);
    // The top edge is at 75 - 7 = 68 twips, just past the 67.5 where row 5 begins, and over so
    // short a stretch of so large a circle it is flat. Rows 5 to 9 are therefore filled; with the
    // transparent fill below, only the outline's row 5 is.
    m.circulo(tw(5), tw(5) + 1.5e12, 1.5e12 + 7, kTinta);
    EXPECT_EQ(pixelesDe(m, kTinta), rectangulo(0, 5, 9, 9));
    m.borra(kFondo);
    m.setEstiloRelleno(EstiloRelleno::Transparente);
    m.circulo(tw(5), tw(5) + 1.5e12, 1.5e12 + 7, kTinta);
    EXPECT_EQ(pixelesDe(m, kTinta), rectangulo(0, 5, 9, 5));
}

TEST(Lienzo, AnEmptyImageTakesEveryCall)
{
    for (const auto& [ancho, alto] : {std::pair{0, 0}, {0, 7}, {7, 0}, {-4, -4}}) {
        SCOPED_TRACE(testing::Message() << ancho << " x " << alto);
        Lienzo l(ancho, alto);
        // Negative sizes must count as empty: kept as they are, -4 by -4 would multiply to 16.
        EXPECT_EQ(l.anchoPx() * l.altoPx(), 0);
        l.borra(kTinta);
        l.setAnchoPluma(3);
        l.linea(0, 0, 1000, 1000, kTinta);
        l.caja(0, 0, 1000, 1000, kTinta);
        l.setEstiloRelleno(EstiloRelleno::Solido);
        l.circulo(0, 0, 500, kTinta);
        EXPECT_EQ(l.punto(0, 0), -1);
        EXPECT_EQ(l.pixel(0, 0), -1);
        EXPECT_EQ(l.anchoTwips() * l.altoTwips(), 0);
    }
    Lienzo vacio;
    EXPECT_EQ(vacio.punto(0, 0), -1);
    vacio.linea(0, 0, 15, 15, kTinta);
    // Growing again gives an image in the last background.
    vacio.borra(kTinta);
    // `borra` had no pixel to paint, yet its colour was remembered: the 4 x 3 image comes up with
    // all 12 pixels in `kTinta`.
    vacio.redimensiona(4, 3);
    EXPECT_EQ(vacio.anchoTwips(), 60);
    EXPECT_EQ(vacio.altoTwips(), 45);
    EXPECT_EQ(pixelesDe(vacio, kTinta).size(), 12u);
}

TEST(Lienzo, ResizingStartsFromTheBackground)
{
    Lienzo l = lienzo(6, 6);
    l.caja(0, 0, tw(5), tw(5), kTinta);
    l.redimensiona(6, 6); // same size: the drawing stays
    EXPECT_EQ(l.punto(tw(3), tw(3)), kTinta);
    // A real change of size drops the drawing altogether, even where the old and new images
    // overlap: all 8 * 5 = 40 pixels are background.
    l.redimensiona(8, 5);
    EXPECT_EQ(l.anchoPx(), 8);
    EXPECT_EQ(l.altoPx(), 5);
    EXPECT_EQ(pixelesDe(l, kFondo).size(), 40u);
}
