/*
 * Gives editing tests a started system and two views of its design. A test places records through
 * the fixture, which inserts them in the model and redraws, and then edits by metres that are
 * turned into canvas twips at the moment of the call. The text snapshot can be taken before and
 * after an edit and compared, while the density check looks at what the snapshot leaves out: ids,
 * positions and who owns each rectangle. Both only read the model.
 */
#pragma once
// The whole system started, with helpers to place records, point at them on the canvas and
// count the redraws.
#include "sistema_prueba.h"

#include "platform/numeros.h"

#include <algorithm>
#include <map>
#include <string>

namespace zk::prueba {

// Every element and loop of the design in id order, as the user would find it again: kind,
// coordinates, values and the rectangle it owns; not the ids and positions a deletion renumbers.
inline std::vector<std::string> diseno(const Modelo& m)
{
    // Keyed by id, so the result follows id order whichever vector a record sits in. A repeated id
    // fails the expectation, and the first text is kept.
    std::map<int, QString> porId;
    // Appends each rectangle that carries the id, so a missing one or a second one changes the
    // text too.
    const auto pon = [&](int id, const QString& s) {
        QString r;
        for (const Rectangulo& q : m.rectangulos)
            if (q.id == id) r += QStringLiteral(" [%1 %2 %3 %4]").arg(q.xMin).arg(q.yMin).arg(q.xMax).arg(q.yMax);
        EXPECT_TRUE(porId.emplace(id, s + r).second) << "id " << id << " twice";
    };
    // QString::number keeps six significant digits by default: a float 0.1 widened to double still
    // prints as 0.1, and differences past the sixth digit don't show.
    const auto valores = [](std::initializer_list<double> v) {
        QStringList l;
        for (double d : v) l << QString::number(d);
        return l.join(QLatin1Char(' '));
    };
    for (const auto& r : m.restricciones) pon(r.id, QStringLiteral("restriccion ") + valores({r.y}));
    // The casts to double are needed here and below because a braced list of doubles refuses an
    // integer or bool variable as a narrowing conversion.
    for (const auto& f : m.simplex)
        pon(f.id, QStringLiteral("simplex ") + valores({f.x, f.y, f.diametro, double(f.linea), f.intensidad, f.fase}));
    for (const auto& f : m.duplex)
        pon(f.id, (f.vertical() ? QStringLiteral("duplexV ") : QStringLiteral("duplexH ")) +
                      valores({f.x, f.y, f.separacion, f.diametro1, f.diametro2, double(f.linea), f.intensidad, f.fase}));
    for (const auto& f : m.triplex)
        pon(f.id, QStringLiteral("triplex ") + valores({f.x, f.y, f.altura, f.separacion, f.diametro1, f.diametro2, f.diametro3,
                                                         double(f.linea), f.intensidad, f.fase, double(f.tipoII)}));
    for (const auto& f : m.cuadruplex)
        pon(f.id, QStringLiteral("cuadruplex ") + valores({f.x, f.y, f.separacion, f.altura, f.diametro1, f.diametro2,
                                                            f.diametro3, f.diametro4, double(f.linea), f.intensidad, f.fase}));
    for (const auto& o : m.obstNormales)
        pon(o.id, QStringLiteral("normal ") + valores({o.x, o.altura, o.anchura, o.izda, o.dcha, o.alturaProhibida}));
    for (const auto& o : m.obstElevados)
        pon(o.id, QStringLiteral("elevado ") + valores({o.x, o.altura, o.anchura, o.distanciaSuelo, o.inferior,
                                                         o.alturaProhibida, o.izda, o.dcha, double(o.apoyado)}));
    // Loop fields are already text and go in as they stand, so "12" and "12.0" count as different.
    for (const Lazo& l : m.lazos)
        pon(l.id, QStringList{l.pasivo ? QStringLiteral("pasivo") : QStringLiteral("activo"), QString::number(l.numConductores),
                              l.x1, l.y1, l.x2, l.y2, l.x3, l.y3, l.x4, l.y4, l.intensidad1, l.fase1, l.intensidad2, l.fase2}
                      .join(QLatin1Char(' ')));
    // The ids are dropped here, so a gap in the numbering leaves no trace in the result.
    std::vector<std::string> r;
    for (const auto& [id, s] : porId) r.push_back(s.toStdString());
    return r;
}

class EntornoEdicion : public SistemaPrueba {
protected:
    void SetUp() override
    {
        // A failed start returns at once, before the canvas is touched and with no counter hooked
        // in.
        ASSERT_TRUE(arranca());
        Lienzo& l = sistema->lienzo;
        // The earlier handler is kept and called after counting, so whatever it did still happens.
        // Changes made during startup aren't counted.
        auto previo = l.alCambiar;
        l.alCambiar = [this, previo] {
            ++redibujos;
            if (previo) previo();
        };
    }
    void TearDown() override
    {
        // The handler captures this fixture, so it is detached before the base class tears down.
        // The test for null covers a start that failed.
        if (sistema) sistema->lienzo.alCambiar = nullptr;
        SistemaPrueba::TearDown();
    }

    Modelo& modelo() { return sistema->modelo; }
    Dibujo& dibujo() { return sistema->dibujo; }
    EstadoPrincipal& estado() { return sistema->estado; }

    // Inserts and redraws, as the insertion procedures do.
    template <class R>
    void pon(R r)
    {
        // A failed assertion leaves only this helper: the redraw is skipped, but the calling test
        // goes on.
        ASSERT_TRUE(modelo().inserta(std::move(r)));
        dibujo().dibujaTodo();
    }
    // Chosen over the template for restrictions, whose insertion also needs the current horizontal
    // limits.
    void pon(RestriccionHorizontal r)
    {
        ASSERT_TRUE(modelo().inserta(r, estado().xminima, estado().xmaxima));
        dibujo().dibujaTodo();
    }

    // The canvas point, in twips, of a point in metres, with the transform now in force.
    double xc(double xm) { return dibujo().xCanvas(xm); }
    double yc(double ym) { return dibujo().yCanvas(ym); }

    void edita(double xm, double ym) { sistema->edicion.editor.editaElementos(xc(xm), yc(ym)); }

    static FaseSimplex simplex(float x, float y, std::int16_t linea = 1)
    {
        FaseSimplex f;
        f.x = x;
        f.y = y;
        f.diametro = 2;
        f.intensidad = 500;
        f.linea = linea;
        return f;
    }
    static RestriccionHorizontal restriccion(float y)
    {
        RestriccionHorizontal r;
        r.y = y;
        return r;
    }
    // Conductor k at x -6, -2, 2, 6 and y, y + 1, y + 2, y + 3: the first at (-6, y).
    static Lazo lazo(bool pasivo, int n, float y = 20)
    {
        Lazo l;
        l.pasivo = pasivo;
        l.numConductores = n;
        const QString xs[4] = {QStringLiteral("-6"), QStringLiteral("-2"), QStringLiteral("2"), QStringLiteral("6")};
        QString* cx[4] = {&l.x1, &l.x2, &l.x3, &l.x4};
        QString* cy[4] = {&l.y1, &l.y2, &l.y3, &l.y4};
        // n may be at most 4, the size of the arrays. With n = 3 and y = 20 the conductors are
        // (-6, 20), (-2, 21) and (2, 22), and x4 and y4 keep their defaults.
        for (int i = 0; i < n; ++i) {
            *cx[i] = xs[i];
            *cy[i] = QString::number(y + float(i));
        }
        l.nombreConductor = QStringLiteral("LA-180");
        // Decimals here are text with a comma, whereas the y coordinates above come from
        // QString::number, which writes a point.
        l.resistencia = QStringLiteral("0,1962");
        l.rgm = QStringLiteral("0,00723");
        l.costeConductor = QStringLiteral("2400");
        l.longitud = QStringLiteral("1000");
        l.nombrePoste = QStringLiteral("HV-630");
        l.alturaPoste = QStringLiteral("12");
        l.costePoste = QStringLiteral("1100");
        l.intensidad1 = QStringLiteral("100");
        l.fase1 = QStringLiteral("-45");
        // The second current and phase are filled only from three conductors up; with fewer, their
        // suggestion reads N/A.
        if (n > 2) {
            l.intensidad2 = QStringLiteral("105");
            l.fase2 = QStringLiteral("-40");
        }
        l.intensidad1Sugerida = QStringLiteral("98");
        l.intensidad2Sugerida = n > 2 ? QStringLiteral("103") : QStringLiteral("N/A");
        return l;
    }

    // Ids run 1..ultimoId over elements and loops, every indice is its position, and every
    // element owns exactly one rectangle that carries its id, kind and position.
    void compruebaDenso()
    {
        const Modelo& m = modelo();
        std::vector<int> ids;
        std::vector<const Rectangulo*> usados;
        // Kind, position and id must match in the same rectangle. Position alone is not enough,
        // since each vector starts again at 1. Several kinds may be given because a duplex has one
        // for each orientation.
        const auto dueno = [&](std::vector<TipoElemento> tipos, int indice, int id) {
            int cuantos = 0;
            for (const Rectangulo& r : m.rectangulos)
                if (std::find(tipos.begin(), tipos.end(), r.tipoElemento) != tipos.end() && r.indice == indice && r.id == id) ++cuantos;
            EXPECT_EQ(cuantos, 1) << "rectangle of id " << id;
        };
        // Positions count from 1, so v[0] must hold 1. The ids of all calls gather in one list,
        // and an empty list of kinds skips the rectangle check.
        const auto revisa = [&](const auto& v, std::vector<TipoElemento> tipos) {
            for (std::size_t i = 0; i < v.size(); ++i) {
                EXPECT_EQ(v[i].indice, int(i + 1)) << "id " << v[i].id;
                ids.push_back(v[i].id);
                if (!tipos.empty()) dueno(tipos, v[i].indice, v[i].id);
            }
        };
        using enum TipoElemento;
        revisa(m.restricciones, {Restriccion});
        revisa(m.simplex, {Simplex});
        revisa(m.duplex, {DuplexHoriz, DuplexVert});
        revisa(m.triplex, {Triplex});
        revisa(m.cuadruplex, {Cuadruplex});
        revisa(m.obstNormales, {Normal});
        revisa(m.obstElevados, {Elevado});
        // Taken before the loops add their ids, because loops own no rectangle. Together with one
        // match per element, equal totals rule out leftover rectangles.
        const std::size_t elementos = ids.size();
        revisa(m.lazos, {});
        EXPECT_EQ(m.rectangulos.size(), elementos);
        std::sort(ids.begin(), ids.end());
        // Ids 1, 2, 4 with ultimoId 4 stop here, 3 against 4; ids 1, 2, 2 with ultimoId 3 pass
        // here and fail in the loop below.
        ASSERT_EQ(int(ids.size()), int(m.ultimoId));
        for (std::size_t i = 0; i < ids.size(); ++i) EXPECT_EQ(ids[i], int(i + 1));
    }

    // Runs on through the whole test, so the redraws of a single step are the difference between
    // two readings.
    int redibujos = 0;
};

} // namespace zk::prueba
