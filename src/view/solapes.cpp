#include "dibujo.h"

namespace zk {

namespace {
bool dentro(const Rectangulo& r, float x, float y)
{
    return r.xMin <= x && x <= r.xMax && r.yMin <= y && y <= r.yMax;
}
} // namespace

void Dibujo::compruebaSolapes()
{
    auto& rs = modelo_.rectangulos;
    // Only the later rectangle's corners are tested against the earlier one: a later one
    // inside an earlier one marks the earlier, a corner inside marks the later.
    for (std::size_t i = 0; i + 1 < rs.size(); ++i) {
        for (std::size_t j = i + 1; j < rs.size(); ++j) {
            Rectangulo& B = rs[i];
            Rectangulo& A = rs[j];
            const int esquinas = int(dentro(B, A.xMin, A.yMin)) + int(dentro(B, A.xMax, A.yMax)) +
                                 int(dentro(B, A.xMax, A.yMin)) + int(dentro(B, A.xMin, A.yMax));
            if (esquinas == 4) B.solapado = true;
            else if (esquinas > 0) A.solapado = true;
        }
    }
    dibujaSolapes();
}

void Dibujo::dibujaSolapes()
{
    plumaDeTrazo();
    const Color c = lienzo_.colorFrente();
    const float escala = t_.escala;
    const double H = lienzo_.altoTwips();
    for (const Rectangulo& r : modelo_.rectangulos) {
        if (!r.solapado) continue;
        const double cx = double((r.xMin - estado_.xminima - 2.5f) * escala);
        const double cy = double(t_.fraccionSuelo) * H - double(escala * r.yMin) -
                          double(escala * (r.yMax - r.yMin) / 2);
        lienzo_.linea(cx - 50, cy, cx + 50, cy + 100, c);
        lienzo_.linea(cx - 50, cy + 100, cx + 50, cy, c);
        lienzo_.linea(cx, cy, cx, cy + 100, c);
    }
}

} // namespace zk
