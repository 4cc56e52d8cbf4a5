// The lines table: every conductor of every phase, line 1 in B:F, line 2 in H:L.
#include "tablas.h"

#include <utility>
#include <vector>

namespace zk::informe {

namespace {

using Punto = std::pair<float, float>;

// The common shape to which the four phase kinds are reduced, so that one loop can write them all.
// The first conductor is the phase's reference point, and its row carries the label.
struct Fase {
    bool linea1;
    Texto etiqueta1, etiqueta2; // the label in the line-1 block and in the line-2 block
    std::vector<Punto> conductores;
    float intensidad, fase;
};

// Sums in 32-bit floats, as the model holds the geometry.
std::vector<Fase> fases(const Modelo& m)
{
    const Texto simplex{"Fase símplex", "Simplex Phase"};
    const Texto duplex1{"Fase dúplex", "Dúplex Phase"}, duplex2{"Fase dúplex", "Duplex Phase"};
    const Texto triplex1{"Fase Tríplex", "Triplex Phase"}, triplex2{"Fase tríplex", "Triplex Phase"};
    const Texto cuadruplex{"Fase cuádruplex", "Cuadruplex Phase"};
    std::vector<Fase> r;
    for (const FaseSimplex& f : m.simplex)
        r.push_back({f.linea == 1, simplex, simplex, {{f.x, f.y}}, f.intensidad, f.fase});
    for (const FaseDuplex& f : m.duplex) {
        const float d = f.separacion;
        // The second conductor lies d above the first in a vertical bundle and d to its right
        // otherwise.
        const Punto segundo = f.vertical() ? Punto{f.x, f.y + d} : Punto{f.x + d, f.y};
        r.push_back({f.linea == 1, duplex1, duplex2, {{f.x, f.y}, segundo}, f.intensidad, f.fase});
    }
    for (const FaseTriplex& f : m.triplex) {
        const float d = f.separacion, h = f.altura;
        // Type II has its base pair below and the third conductor centred above; the other type
        // stands on a single conductor with the pair above. With x = 10, y = 20, d = 0.4 and h =
        // 0.3, type II gives (10, 20), (10.4, 20), (10.2, 20.3) and the other (10, 20), (9.8,
        // 20.3), (10.2, 20.3).
        std::vector<Punto> p = f.tipoII
                                   ? std::vector<Punto>{{f.x, f.y}, {f.x + d, f.y}, {f.x + d / 2, f.y + h}}
                                   : std::vector<Punto>{{f.x, f.y}, {f.x - d / 2, f.y + h}, {f.x + d / 2, f.y + h}};
        r.push_back({f.linea == 1, triplex1, triplex2, std::move(p), f.intensidad, f.fase});
    }
    for (const FaseCuadruplex& f : m.cuadruplex) {
        const float d = f.separacion, h = f.altura;
        const bool l1 = f.linea == 1;
        // The two lines list the upper pair in opposite orders.
        std::vector<Punto> p = l1 ? std::vector<Punto>{{f.x, f.y}, {f.x + d, f.y}, {f.x + d, f.y + h}, {f.x, f.y + h}}
                                  : std::vector<Punto>{{f.x, f.y}, {f.x + d, f.y}, {f.x, f.y + h}, {f.x + d, f.y + h}};
        r.push_back({l1, cuadruplex, cuadruplex, std::move(p), f.intensidad, f.fase});
    }
    return r;
}

} // namespace

// Needs c.filaDatos already set. Leaves filaLinea1 and filaLinea2 on the last row of each block,
// from which escribeObstaculos places its table.
void escribeLineas(Contexto& c)
{
    Hoja& h = *c.hoja;
    h.nombre = c.t({"Configuración", "Configuration"});
    c.filaLinea1 = c.filaLinea2 = c.filaDatos + 3;
    titulo(h, c.filaLinea1, 2, c.t({"LINEAS", "LINES"}));
    ++c.filaLinea1;
    ++c.filaLinea2;
    h.texto(c.filaLinea1, 2, c.t({"Línea 1:", "Line 1:"}));
    ++c.filaLinea1;
    cabeceras(h, c.filaLinea1, 3,
              {QStringLiteral("x(m)"), QStringLiteral("y (m)"), c.t({"I fase(A, RMS)", "Phase I (A, RMS)"}),
               QStringLiteral("theta (º)")});
    h.texto(c.filaLinea2, 8, c.t({"Línea 2:", "Line 2:"}));
    ++c.filaLinea2;
    cabeceras(h, c.filaLinea2, 9,
              {QStringLiteral("x (m)"), QStringLiteral("y (m)"), c.t({"I fase(A,RMS)", "Phase I (A,RMS)"}),
               QStringLiteral("theta (º)")});
    // Both counters are on the same row here, so one range centres the two headers. With filaDatos
    // at 10, the title is on row 13, the line labels on 14, the headers on 15 and the first
    // conductors on 16.
    h.centra({c.filaLinea1, 3, c.filaLinea1, 13});

    for (const Fase& f : fases(c.modelo)) {
        // A reference, so each block moves down by itself and the two may end on different rows. A
        // phase whose linea is not 1 goes to the second block.
        int& fila = f.linea1 ? c.filaLinea1 : c.filaLinea2;
        const int col = f.linea1 ? 2 : 8;
        bool primero = true;
        for (const auto& [x, y] : f.conductores) {
            ++fila;
            if (primero) h.texto(fila, col, c.t(f.linea1 ? f.etiqueta1 : f.etiqueta2));
            primero = false;
            const float valores[] = {x, y, f.intensidad, f.fase};
            // Current and angle belong to the phase and are repeated on the row of each of its
            // conductors.
            for (int i = 0; i < 4; ++i) h.numero(fila, col + 1 + i, valores[i], QStringLiteral("0.00"));
        }
    }
}

} // namespace zk::informe
