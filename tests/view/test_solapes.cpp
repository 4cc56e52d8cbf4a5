/*
 * Checks which rectangles a redraw flags as overlapping and where it paints their marks. The tests
 * fill the model, call dibujaTodo, then read the solapado flags and sample canvas points. In each
 * pair the later rectangle's corners are looked up in the earlier one, so swapping two insertions
 * can change the result: all corners inside flag the earlier, some inside flag the later, none
 * flags neither. Canvas positions are converted after the redraw, because they depend on the
 * transform it sets.
 */
#include "escena.h"

#include <functional>

using namespace zk;
using namespace zk::prueba;

namespace {

// marcados holds one expected flag per rectangle, in the order inserta adds them; a different
// count stops the test at the size assertion.
struct CasoSolape {
    const char* nombre;
    std::function<void(Modelo&)> inserta;
    std::vector<bool> marcados;
};

FaseDuplex duplex(TipoElemento tipo, float x, float y, float sep)
{
    FaseDuplex f;
    f.tipoElemento = tipo;
    f.x = x;
    f.y = y;
    f.separacion = sep;
    f.diametro1 = 0.5f;
    f.diametro2 = 0.7f;
    return f;
}

class Solapes : public Escena {
protected:
    // The centre of the mark of rectangle i: 2.5 m left of it, 50 twips under its mid-height.
    Color centroDeMarca(int i) const
    {
        // Canvas y grows downwards, so adding 50 twips moves below mid-height.
        const Rectangulo& r = modelo.rectangulos[std::size_t(i)];
        return lienzo.punto(dibujo.xCanvas(r.xMin - 2.5), dibujo.yCanvas((r.yMin + r.yMax) / 2) + 50);
    }
};

} // namespace

TEST_F(Solapes, OnlyTheLaterRectanglesCornersAreTested)
{
    const std::vector<CasoSolape> casos = {
        {"later inside earlier marks the earlier",
         [](Modelo& m) {
             // The obstacle spans x 5..8 and y 0..4, so all four corners of the small square
             // around (6.5, 2) fall in it.
             m.inserta(obstaculo(5, 3, 4));
             m.inserta(simplex(6.5, 2, 1));
         },
         {true, false}},
        {"later enclosing earlier marks nothing",
         [](Modelo& m) {
             // Same shapes, other order: the obstacle's corners all lie outside the small square,
             // and the square's own corners are never looked up.
             m.inserta(simplex(6.5, 2, 1));
             m.inserta(obstaculo(5, 3, 4));
         },
         {false, false}},
        {"a corner inside marks the later",
         [](Modelo& m) {
             m.inserta(simplex(10, 12, 1));
             m.inserta(simplex(10.3f, 12, 1));
         },
         {false, true}},
        {"edges count as inside",
         [](Modelo& m) {
             // Centres 0.5 m apart make the sides just touch; the 0.6 m of the next case leaves a
             // gap.
             m.inserta(simplex(10, 12, 1));
             m.inserta(simplex(10.5f, 12, 1));
         },
         {false, true}},
        {"apart marks nothing",
         [](Modelo& m) {
             m.inserta(simplex(10, 12, 1));
             m.inserta(simplex(10.6f, 12, 1));
         },
         {false, false}},
        {"crossing without a corner inside marks nothing",
         [](Modelo& m) {
             m.inserta(duplex(TipoElemento::DuplexHoriz, 0.5f, 10, 4));
             m.inserta(duplex(TipoElemento::DuplexVert, 2.5f, 8, 4));
         },
         {false, false}},
        {"obstacle through a restriction band marks nothing",
         [](Modelo& m) {
             // The obstacle's corners are at heights 0 and 10, below and above the band around 5.
             // The next case lowers the top to 5, which puts two corners in it.
             m.inserta(restriccion(5), -30, 30);
             m.inserta(obstaculo(5, 3, 10));
         },
         {false, false}},
        {"obstacle whose top lies in the band is marked",
         [](Modelo& m) {
             m.inserta(restriccion(5), -30, 30);
             m.inserta(obstaculo(5, 3, 5));
         },
         {false, true}},
        {"each pair on its own, flags stay set",
         [](Modelo& m) {
             m.inserta(obstaculo(5, 3, 4));
             m.inserta(simplex(6.5, 2, 1)); // inside 1: marks 1
             m.inserta(simplex(7, 2, 1)); // inside 1 too, and on 2's edge: marks 3
         },
         {true, false, true}},
    };
    for (const CasoSolape& c : casos) {
        SCOPED_TRACE(c.nombre);
        modelo.reset();
        c.inserta(modelo);
        // Starting from true makes every expected false prove the clearing; fresh flags would hide
        // a redraw that never reset them.
        for (Rectangulo& r : modelo.rectangulos) r.solapado = true; // the redraw clears them first
        dibujo.dibujaTodo();
        ASSERT_EQ(modelo.rectangulos.size(), c.marcados.size());
        for (std::size_t i = 0; i < c.marcados.size(); ++i) {
            EXPECT_EQ(modelo.rectangulos[i].solapado, c.marcados[i]) << "rectangle " << i + 1;
            const Rectangulo& r = modelo.rectangulos[i];
            if ((r.yMin + r.yMax) / 2 > 0.5f) { // marks lower down are under the ground band
                EXPECT_EQ(centroDeMarca(int(i)) == colores::kCuerpo, c.marcados[i]) << "mark " << i + 1;
            }
        }
    }
}

TEST_F(Solapes, MarkIsACrossHangingFromMidHeightLeftOfTheElement)
{
    modelo.inserta(obstaculo(5, 3, 4)); // body 5..8, mid-height 2 m
    modelo.inserta(simplex(6.5, 2, 1));
    dibujo.dibujaTodo();
    const double cx = dibujo.xCanvas(2.5), cy = dibujo.yCanvas(2);
    for (auto [dx, dy] : {std::pair{0.0, 0.0}, {0.0, 100.0}, {-50.0, 0.0}, {50.0, 0.0}, {-50.0, 100.0},
                          {50.0, 100.0}, {0.0, 50.0}})
        EXPECT_EQ(lienzo.punto(cx + dx, cy + dy), colores::kCuerpo) << dx << ", " << dy;
    // Points just beyond the cross on its four sides, which bound its size: 60 twips above the
    // top, 60 below the bottom at 100, 40 past each arm.
    for (auto [dx, dy] : {std::pair{0.0, -60.0}, {0.0, 160.0}, {-90.0, 50.0}, {90.0, 50.0}})
        EXPECT_EQ(lienzo.punto(cx + dx, cy + dy), colores::kFondo) << dx << ", " << dy;
}

// The flag is still set; only the mark is hidden, since the ground band is painted after it.
TEST_F(Solapes, MarkBelowTheGroundIsCoveredByTheBand)
{
    modelo.inserta(simplex(10, -3, 1));
    modelo.inserta(simplex(10.3f, -3, 1));
    dibujo.dibujaTodo();
    ASSERT_TRUE(modelo.rectangulos[1].solapado);
    EXPECT_EQ(centroDeMarca(1), colores::kSuelo);
}

TEST_F(Solapes, OneRectangleOrNoneIsNeitherCheckedNorMarked)
{
    dibujo.dibujaTodo(); // none: nothing to do, nothing drawn
    EXPECT_EQ(lienzo.punto(dibujo.xCanvas(-20), dibujo.yCanvas(10)), colores::kFondo);

    modelo.inserta(obstaculo(5, 3, 4));
    // Set by hand to show that a lone rectangle skips the clearing as well as the check, and that
    // a stale flag draws no mark.
    modelo.rectangulos[0].solapado = true;
    dibujo.dibujaTodo();
    EXPECT_TRUE(modelo.rectangulos[0].solapado); // keeps what it held
    EXPECT_EQ(centroDeMarca(0), colores::kFondo);
}
