/*
 * Builds the tables of the two triplex dialogs and the four-conductor one out of small factories
 * for frames, boxes and validation steps. The Spanish wording of the steps is fixed in the
 * factories, while the English comes from an Ingles record that each dialog fills for itself. The
 * triplex pair shares its boxes, chain and picture, differing in the spelling of one box name and
 * in the arrangement drawn. The four-conductor dialog reuses the step factories but lists them in
 * its own order. Box names tie everything together: a name in a step has to match one given to a
 * Casilla of the same dialog.
 */
#include "dialogos.h"
#include "ejemplos.h"
#include "elementos.h"

namespace zk {

namespace {
using T = Paso::Tipo;

// The English wording differs from one of the three dialogs to the next.
struct Ingles {
    // The records are filled by position and all seven members have the same type, so swapping two
    // texts still compiles and shows the wrong message. Keep this order in step with the three
    // initialisers below.
    const char* blanco;
    const char* numerico;
    const char* punto;
    const char* diametros;
    const char* dh;
    const char* subterranea;
    const char* altura;
};

// An empty list makes the step cover every box, which is how the triplex chain calls it; the
// four-conductor chain names its boxes.
Paso blanco(std::vector<const char*> cajas, const Ingles& en)
{
    return {T::EnBlanco, std::move(cajas), {"Atención. No puede dejar en blanco ninguna casilla", en.blanco}};
}
// Lets a point through, so "0.4" is not reported as a bad number but reaches the punto step, which
// explains the comma.
Paso numerico(const Ingles& en)
{
    return {.tipo = T::NoNumerico, .mensaje = {"Hay números con formato incorrecto", en.numerico}, .aceptaPunto = true};
}
// Has no box list and so looks at all boxes. Both languages get the information icon instead of
// the default exclamation.
Paso punto(const Ingles& en)
{
    return {T::ConPunto, {}, {"Utilize ',' como separador decimal", en.punto}, Icono::Informacion, Icono::Informacion};
}
// The limit is left at 0 and the comparison is strict, so "-1" is refused and "0" passes.
Paso diametros(std::vector<const char*> cajas, const Ingles& en)
{
    return {T::MenorQue, std::move(cajas), {"Atención. Los diámetros no pueden ser negativos.", en.diametros}};
}
// Relies on geometria giving d the name Text3 and h the name Text4.
Paso dh(const Ingles& en)
{
    return {T::MenorQue, {"Text3", "Text4"}, {"Atención. d y h deben ser positivos", en.dh}};
}
// Text2 is the height Y. This step has to stay ahead of alturaMinima, which merely warns: without
// it a negative height could still be inserted.
Paso subterranea(const Ingles& en)
{
    return {T::MenorQue, {"Text2"}, {"Atención. La fase no puede estar bajo tierra", en.subterranea}};
}
// The limit is not stored in the step: falla reads the profile's minimum ground distance from
// estado when OK is pressed. With aviso set, the message is shown and the chain goes on, so a low
// phase can still be inserted. The English icon is a parameter because the triplex dialogs inform
// where the four-conductor one uses an exclamation.
Paso alturaMinima(const Ingles& en, Icono iconoEn)
{
    return {.tipo = T::MenorQueMinimoPerfil,
            .cajas = {"Text2"},
            .mensaje = {"Atención. La fase no respeta la distancia mínima al suelo", en.altura},
            .iconoEs = Icono::Informacion,
            .iconoEn = iconoEn,
            .aviso = true};
}

// The two-column layout depends on the four fixed boxes coming first. The dialog rounds the rows
// up, so 7 boxes give (7 + 1) / 2 = 4 rows and 8 boxes give 9 / 2 = 4: X, Y, d and h fill the
// first column and the diameters start the second. A fifth fixed box would break that split.
Marco geometria(std::vector<Casilla> diametros, const char* etiquetaLinea)
{
    std::vector<Casilla> c = {{"Text1", {"X (m.) :"}, "20"},
                              {"Text2", {"Y (m.) :"}, "20"},
                              {"Text3", {"d (m.) :"}, "0,4"},
                              {"Text4", {"h (m.) :"}, "0,4"}};
    c.insert(c.end(), diametros.begin(), diametros.end());
    // X, Y, d, h in the first column, the diameters in the second.
    return {{"Datos Geométricos", "Geometric Parameters"}, std::move(c), true, {etiquetaLinea, "Line :"}, 2};
}

// The first name is a parameter because one triplex dialog spells it "text5" and the other
// "Text5". Pass the same spelling here and to cadenaTriplex, since the steps find boxes by name.
std::vector<Casilla> diametrosTriplex(const char* primera)
{
    return {{primera, {"d1 (m.) :"}, "6"}, {"Text6", {"d2 (m.) :"}, "6"}, {"Text7", {"d3 (m.) :"}, "6"}};
}

Marco electricosTriplex()
{
    return {{"Datos Eléctricos", "Electric Parameters"},
            {{"Text8", {"I fase (A, rms) :", "I Phase (A, rms) :"}, "500"},
             {"Text9", {"Fase (º) :", "Phase (º) :"}, "0"}}};
}

// Steps run in list order and the first one that fails without being a warning ends the chain.
// Format checks come before the sign checks, so a value such as "-0.4" gets the message about the
// comma rather than the one about its sign.
std::vector<Paso> cadenaTriplex(const char* primera, const Ingles& en)
{
    return {blanco({}, en),
            numerico(en),
            punto(en),
            pasoLimites(),
            diametros({primera, "Text6", "Text7"}, en),
            dh(en),
            subterranea(en),
            alturaMinima(en, Icono::Informacion)};
}

// Example pictures: one black dot in a red circle per sub-conductor, d and h marked.
void ejemploTriplex(QPainter& g, const QRect& r, bool tipoII)
{
    // With tipoII two conductors lie at the bottom and one on top; otherwise one lies at the
    // bottom and two on top.
    const double y0 = ejemplo::suelo(g, r);
    const double radio = 22, d = 64, h = 56;
    // In the 210 x 170 picture yBase is 98 and xc is 114, so a pair sits at x = 82 and 146 and the
    // upper row at y = 98 - 56 = 42.
    const double yBase = r.top() + 98, xc = r.center().x() + 10;
    QPointF base[2], cima[2];
    int nBase = 0, nCima = 0;
    if (tipoII) {
        base[nBase++] = QPointF(xc - d / 2, yBase);
        base[nBase++] = QPointF(xc + d / 2, yBase);
        cima[nCima++] = QPointF(xc, yBase - h);
    } else {
        base[nBase++] = QPointF(xc, yBase);
        cima[nCima++] = QPointF(xc - d / 2, yBase - h);
        cima[nCima++] = QPointF(xc + d / 2, yBase - h);
    }
    for (int i = 0; i < nBase; ++i) ejemplo::conductor(g, base[i], radio);
    for (int i = 0; i < nCima; ++i) ejemplo::conductor(g, cima[i], radio);
    // d is measured across whichever row holds two conductors, since par[1] is read below. Its
    // line runs under a bottom pair, at y = 98 + 22 + 6 = 126, or over a top pair, at y = 98 - 56
    // - 22 - 4 = 16.
    const QPointF* par = tipoII ? base : cima;
    const double yd = tipoII ? yBase + radio + 6 : yBase - h - radio - 4;
    ejemplo::cota(g, QPointF(par[0].x(), yd), QPointF(par[1].x(), yd), QStringLiteral("d"));
    const double xh = xc + d / 2 + radio + 10;
    ejemplo::cota(g, QPointF(xh, yBase), QPointF(xh, yBase - h), QStringLiteral("h"));
    // X and Y are drawn to the first bottom conductor: the left one of a bottom pair, or the
    // single one.
    const QPointF ref = base[0];
    ejemplo::cota(g, QPointF(r.left() + 2, y0 - 8), QPointF(ref.x(), y0 - 8), QStringLiteral("X"));
    ejemplo::cota(g, QPointF(r.left() + 14, y0), QPointF(r.left() + 14, ref.y()), QStringLiteral("Y"));
}
} // namespace

const DefinicionDialogo& defForm3cond1()
{
    // The table copies just the pointers out of this record, and they point to string literals, so
    // they stay valid as long as the table does.
    static const Ingles en{"Please fill in all required fields.", "There are invalid numbers",
                           "Please use ',' as decimal separator", "Diameters cannot be negative",
                           "d and h must be positive", "The phase cannot be underground",
                           "The phase is below minimum distance to ground"};
    static const DefinicionDialogo d{
        .nombre = "Form3cond1",
        .titulo = {"Nueva Fase Tríplex", "New Triplex Phase"},
        .marcoExterior = {"Fase Triplex", "Triplex Phase"},
        .marcos = {geometria(diametrosTriplex("text5"), "Línea :"), electricosTriplex()},
        .cadena = cadenaTriplex("text5", en),
        .ejemplo = [](QPainter& g, const QRect& r) { ejemploTriplex(g, r, false); },
        .inserta = [](Elementos& e) { e.insertaDesdeDialogo(e.form3cond1); },
        .lugar = Lugar::CentroPantalla,
    };
    return d;
}

// Differs from defForm3cond1 in the inverted picture, the "Text5" spelling, some wording and the
// dialog handed to the insertion.
const DefinicionDialogo& defForm3cond2()
{
    static const Ingles en{"Please fill in all required fields.", "There are invalid numbers",
                           "Please use ',' as decimal separador", "Diameters cannot be negative.",
                           "d and h must be positive.", "Phase cannot be placed underground",
                           "Phase is below minimum height to ground"};
    static const DefinicionDialogo d{
        .nombre = "Form3cond2",
        .titulo = {"Nueva Fase Tríplex", "New Triplex Phase"},
        .marcoExterior = {"Fase Tríplex", "Triplex Phase"},
        .marcos = {geometria(diametrosTriplex("Text5"), "Línea :"), electricosTriplex()},
        .cadena = cadenaTriplex("Text5", en),
        .ejemplo = [](QPainter& g, const QRect& r) { ejemploTriplex(g, r, true); },
        .inserta = [](Elementos& e) { e.insertaDesdeDialogo(e.form3cond2); },
        .lugar = Lugar::CentroPantalla,
    };
    return d;
}

// Because the sign tests run before the point test and read a point as a decimal separator, "-0.4"
// in d is reported here as a sign error, while "0.4" gets as far as the message about the comma.
const DefinicionDialogo& defForm4cond()
{
    static const Ingles en{"Please fill in all required fields", "There are invalid numbers",
                           "Please use ',' as decimal separador", "Diameters cannot be negative",
                           "d and h must be positive.", "Phase cannot be placed underground",
                           "Phase is below minimum height above ground"};
    static const DefinicionDialogo d{
        .nombre = "Form4cond",
        .titulo = {"Nueva Fase Cuádruplex", "New Cuadruplex Phase"},
        .marcoExterior = {"Fase Cuádruplex", "Cuadruplex Phase"},
        .marcos = {geometria({{"text5", {"d1 (m.) :"}, "6"},
                              {"Text6", {"d2 (m.) :"}, "6"},
                              {"Text7", {"d3 (m.) :"}, "6"},
                              {"Text8", {"d4 (m.) :"}, "6"}},
                             "Línea : "),
                   {{"Datos Eléctricos", "Electric Parameters"},
                    {{"Text9", {"I fase (A, rms): ", "Phase I (A, rms): "}, "500"},
                     {"Text13", {"Fase (º) :", "Phase (º) :"}, "0"}}}},
        // The same checks as the triplex in another order: the current and the phase angle
        // are left out of the blank test, and the point test comes after the sign tests.
        .cadena = {blanco({"Text1", "Text2", "Text3", "Text4", "text5", "Text6", "Text7", "Text8"}, en),
                   numerico(en),
                   diametros({"text5", "Text6", "Text7", "Text8"}, en),
                   dh(en),
                   subterranea(en),
                   punto(en),
                   pasoLimites(),
                   alturaMinima(en, Icono::Exclamacion)},
        .ejemplo =
            [](QPainter& g, const QRect& r) {
                const double y0 = ejemplo::suelo(g, r);
                const double radio = 22, d = 64, h = 56;
                // The lower left conductor is the reference for X and Y. In the 210 x 170 picture
                // it sits at (82, 98), and the other three follow at (146, 98), (82, 42) and (146,
                // 42).
                const QPointF abajo(r.center().x() - 22, r.top() + 98);
                for (QPointF p : {abajo, abajo + QPointF(d, 0), abajo - QPointF(0, h), abajo + QPointF(d, -h)})
                    ejemplo::conductor(g, p, radio);
                ejemplo::cota(g, QPointF(abajo.x(), abajo.y() - h - radio - 4),
                              QPointF(abajo.x() + d, abajo.y() - h - radio - 4), QStringLiteral("d"));
                const double xh = abajo.x() + d + radio + 10;
                ejemplo::cota(g, QPointF(xh, abajo.y()), QPointF(xh, abajo.y() - h), QStringLiteral("h"));
                ejemplo::cota(g, QPointF(r.left() + 2, y0 - 8), QPointF(abajo.x(), y0 - 8), QStringLiteral("X"));
                ejemplo::cota(g, QPointF(r.left() + 14, y0), QPointF(r.left() + 14, abajo.y()), QStringLiteral("Y"));
            },
        .inserta = [](Elementos& e) { e.insertaDesdeDialogo(e.form4cond); },
    };
    return d;
}

} // namespace zk
