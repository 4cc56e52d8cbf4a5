/*
 * Exercises editing by a click on the drawing. A test inserts records, registers handlers that
 * will act as the user once a dialog opens, and then calls edita, so handlers and expected
 * messages must be in place before that call. Handlers type into boxes and press the accepting or
 * cancelling button, after which the test compares the model's records, their rectangles and the
 * redraw count. Elements and loops under one point are offered in turn, each in its own dialog.
 * Loops keep coordinates and currents as the typed text, whereas the element fields examined here
 * are numbers.
 */
#include "entorno_edicion.h"

#include "platform/numeros.h"

using namespace zk;
using namespace zk::prueba;

namespace {

// A box of a dialog: what it must show when the editor opens, and what is typed in it
// (nullptr: left as it is).
struct Caja {
    // Looked up by exact name, including case: some dialogs call a box text5 and others Text5.
    const char* caja;
    const char* muestra;
    const char* escribe;
};

// Aceptar, as each dialog names it.
template <class D>
void acepta(D& d)
{
    d.Command1->click();
}
// These overloads win over the template for their dialogs. In FormLazoActivo the accepting button
// is Command2 and Command3 cancels, so the common choice of Command1 would not do.
void acepta(Form2condhoriz& d) { d.Command3->click(); }
void acepta(FormLazoActivo& d) { d.Command2->click(); }

// Sorts before joining, so two lists of box names compare equal whatever order they are in.
std::string junta(QStringList l)
{
    l.sort();
    return l.join(QLatin1Char(' ')).toStdString();
}

// Adds to the editing fixture a table-driven edit that fills in and accepts a dialog, and a way to
// clear model and canvas between the parts of one test.
class Editor_ : public EntornoEdicion {
protected:
    // Opens what lies under (xm, ym) in dialog D and accepts it once every box of the list
    // has shown its text and taken its new one. An element dialog must have no box the list
    // leaves out.
    template <class D>
    void editaCajas(double xm, double ym, const std::vector<Caja>& casillas)
    {
        // Set inside the handler, so a click that opened no such dialog fails the test instead of
        // passing with no box looked at.
        bool abierto = false;
        modales.cuando<D>([&](D& d) {
            abierto = true;
            QStringList nombres;
            for (const Caja& c : casillas) {
                nombres << QString::fromLatin1(c.caja);
                QLineEdit* t = d.caja(QString::fromLatin1(c.caja));
                if (!t) {
                    ADD_FAILURE() << "no box " << c.caja;
                    // Goes on with the other boxes after a missing one, so that one run reports
                    // all the mismatches and the dialog is still accepted.
                    continue;
                }
                EXPECT_EQ(t->text(), QString::fromUtf8(c.muestra)) << c.caja;
                if (c.escribe) t->setText(QString::fromUtf8(c.escribe));
            }
            // Compiled in just for dialogs that offer nombresCajas. For the others the list is not
            // compared with the full set of boxes, so a box left out of it goes unnoticed.
            if constexpr (requires { d.nombresCajas(); }) {
                EXPECT_EQ(junta(nombres), junta(d.nombresCajas()));
            }
            acepta(d);
        });
        edita(xm, ym);
        EXPECT_TRUE(abierto);
    }
    // Redraws after the reset so that bodies of the previous part do not stay on the canvas, where
    // a click could find them.
    void vacia()
    {
        modelo().reset();
        dibujo().dibujaTodo();
    }
};

// Searches by id because loops take ids without having rectangles, so an id gives no position. The
// result refers into the model and lasts only until that vector is changed.
const Rectangulo& rectanguloDeId(const Modelo& m, int id)
{
    const auto r = std::find_if(m.rectangulos.begin(), m.rectangulos.end(), [id](const Rectangulo& x) { return x.id == id; });
    EXPECT_NE(r, m.rectangulos.end());
    return *r;
}
} // namespace

// Follows a whole accepted edit: the dialog opens filled in, the new values go back into the same
// record under the same id, the rectangle follows, there is one redraw and the dialog is unloaded.
TEST_F(Editor_, SimplexOpensFilledInEditModeAndAceptarWritesTheSameRecordBack)
{
    pon(simplex(4, 15, 2));
    modales.cuando<FormConductor>([](FormConductor& d) {
        EXPECT_EQ(d.windowTitle(), QStringLiteral("Edite Conductor"));
        EXPECT_EQ(d.Editando->text(), QStringLiteral("SI"));
        EXPECT_EQ(d.Text1->text(), QStringLiteral("4"));
        // This is the diameter. The line number, also 2, is what the option button below shows.
        EXPECT_EQ(d.Text3->text(), QStringLiteral("2"));
        EXPECT_TRUE(d.Option2->isChecked());
        // The box takes a decimal comma; 20,5 must reach the record as 20.5.
        d.Text2->setText(QStringLiteral("20,5"));
        d.Option1->setChecked(true);
        d.Command1->click();
    });
    const int antes = redibujos;
    edita(4, 15);
    const FaseSimplex& f = modelo().simplex.at(0);
    EXPECT_FLOAT_EQ(f.y, 20.5f);
    EXPECT_EQ(f.linea, 1);
    EXPECT_EQ(f.id, 1);
    const Rectangulo& r = rectanguloDeId(modelo(), 1);
    // The rectangle keeps 0.25 m on each side of the new height: 20.5 - 0.25 and 20.5 + 0.25.
    EXPECT_FLOAT_EQ(r.yMin, 20.25f);
    EXPECT_FLOAT_EQ(r.yMax, 20.75f);
    EXPECT_EQ(redibujos - antes, 1);
    EXPECT_FALSE(sistema->elementos.formConductor.cargada());
    EXPECT_EQ(modelo().numRectangulos(), 1);
}

TEST_F(Editor_, AllHitsInVisitOrderEachWithItsRedrawAndCancelOnlyKeepsItsOwn)
{
    pon(restriccion(10));
    pon(simplex(0, 10));
    // The same place, other values: each dialog must show its own record's.
    FaseSimplex otra = simplex(0, 10, 2);
    otra.intensidad = 700;
    otra.fase = -120;
    pon(otra);
    // A copy taken before the edit and changed in one field, so the comparison at the end also
    // reveals an unwanted change anywhere else in the design.
    Modelo esperado = modelo();
    esperado.simplex[1].intensidad = 600;
    std::vector<int> orden;
    modales.cuando<FormLineaHorizontal>([&](FormLineaHorizontal& d) {
        EXPECT_EQ(d.windowTitle(), QStringLiteral("Editar Restricción Horizontal"));
        d.Text1->setText(QStringLiteral("8"));
        d.Command2->click(); // Cancelar
    });
    // Of the two handlers for this dialog, the one registered first serves the first opening. The
    // later simplex, with 700 A, comes up first and is the one that becomes 600.
    modales.cuando<FormConductor>([&](FormConductor& d) {
        orden.push_back(d.Text4->text().toInt());
        d.Text4->setText(QStringLiteral("600"));
        d.Command1->click();
    });
    modales.cuando<FormConductor>([&](FormConductor& d) {
        orden.push_back(d.Text4->text().toInt());
        d.close(); // through the frame: like Cancelar
    });
    const int antes = redibujos;
    edita(0, 10);
    // One redraw for each of the three dialogs, although only one was accepted.
    EXPECT_EQ(redibujos - antes, 3);
    EXPECT_FLOAT_EQ(modelo().restricciones[0].y, 10);
    EXPECT_FLOAT_EQ(modelo().simplex[1].intensidad, 600) << "the later record is offered first";
    EXPECT_FLOAT_EQ(modelo().simplex[0].intensidad, 500) << "closed through the frame";
    // The currents read on opening show both the visiting order and that each dialog was filled
    // from its own record.
    EXPECT_EQ(orden, (std::vector<int>{700, 500}));
    EXPECT_EQ(diseno(modelo()), diseno(esperado)) << "only the accepted record changes, and only its current";
    EXPECT_FALSE(modelo().edicionCancelada);
}

// Editing differs here from deleting, where a miss still redraws and shows a message.
TEST_F(Editor_, NothingUnderThePointOpensNothingAndDoesNotRedraw)
{
    pon(simplex(0, 10));
    const int antes = redibujos;
    edita(-8, 3);
    EXPECT_EQ(redibujos, antes);
}

// Accepting the first dialog refits the window, and the same canvas position then means another
// place in metres. The second phase is still at (0, 10) and has to be found from the original
// click.
TEST_F(Editor_, ThePointStaysWhereTheUserClickedWhileRedrawsRefitTheWindow)
{
    pon(simplex(0, 10));
    pon(simplex(0, 10));
    modales.cuando<FormConductor>([](FormConductor& d) {
        d.Text1->setText(QStringLiteral("300")); // far off: the window refits and the scale drops
        d.Command1->click();
    });
    modales.cuando<FormConductor>([](FormConductor& d) { d.Command2->click(); });
    const float escala = sistema->transformacion.escala;
    edita(0, 10);
    // Confirms that the first edit really changed the scale, to less than a quarter, since
    // otherwise the test would prove nothing about the click.
    EXPECT_LT(sistema->transformacion.escala, escala / 4);
}

TEST_F(Editor_, RectanglesAreRebuiltAsTheInsertionBuildsThem)
{
    pon(restriccion(5));
    FaseDuplex v;
    v.tipoElemento = TipoElemento::DuplexVert;
    v.x = -5, v.y = 12, v.separacion = 1, v.diametro1 = v.diametro2 = 1;
    pon(v);
    FaseTriplex t;
    t.x = 6, t.y = 14, t.separacion = 2, t.altura = 1, t.diametro1 = t.diametro2 = t.diametro3 = 1;
    pon(t);
    modales.cuando<FormLineaHorizontal>([](FormLineaHorizontal& d) {
        d.Text1->setText(QStringLiteral("8"));
        d.Command1->click();
    });
    // The restriction answers anywhere along its line, so a click far from any other element
    // singles it out.
    edita(-20, 5);
    const Rectangulo& r = rectanguloDeId(modelo(), 1);
    EXPECT_FLOAT_EQ(r.yMin, 7.75f);
    EXPECT_FLOAT_EQ(r.yMax, 8.25f);
    // The band's ends are compared with the window as it stands after the edit, not with the one
    // in force at insertion.
    EXPECT_FLOAT_EQ(r.xMin, estado().xminima);
    EXPECT_FLOAT_EQ(r.xMax, estado().xmaxima);

    modales.cuando<Form2condvert>([](Form2condvert& d) {
        EXPECT_EQ(d.windowTitle(), QStringLiteral("Editar Fase Dúplex"));
        d.Text3->setText(QStringLiteral("2"));
        d.Command1->click();
    });
    edita(-5, 13); // the upper conductor, at y + separation
    const Rectangulo& rv = rectanguloDeId(modelo(), 2);
    EXPECT_EQ(rv.tipoElemento, TipoElemento::DuplexVert);
    // With the separation raised to 2 the conductors are at 12 and 14 m, and the 0.25 m margin
    // gives 11.75 and 14.25.
    EXPECT_FLOAT_EQ(rv.yMin, 11.75f);
    EXPECT_FLOAT_EQ(rv.yMax, 14.25f);

    modales.cuando<Form3cond1>([](Form3cond1& d) {
        d.Text3->setText(QStringLiteral("4"));
        d.Command1->click();
    });
    edita(6, 14);
    const Rectangulo& rt = rectanguloDeId(modelo(), 3);
    // In this triplex type x is the middle of the base. A separation of 4 puts the outer
    // conductors at 4 and 8 m, so the rectangle runs from 3.75 to 8.25.
    EXPECT_FLOAT_EQ(rt.xMin, 3.75f);
    EXPECT_FLOAT_EQ(rt.xMax, 8.25f);
    // indice counts within the kind: this record has id 3 but is the first triplex.
    EXPECT_EQ(rt.indice, 1);
    EXPECT_EQ(modelo().triplex[0].tipoII, false);
    compruebaDenso();
}

// Values are read back after the dialog has been accepted. One unreadable box must discard the
// whole edit, including the valid values typed elsewhere.
TEST_F(Editor_, ABoxAceptarLetThroughWithoutANumberKeepsTheRecordWithAMessage)
{
    FaseTriplex t;
    t.x = 0, t.y = 12, t.separacion = 2, t.altura = 1, t.diametro1 = t.diametro2 = t.diametro3 = 1;
    t.intensidad = 300;
    pon(t);
    modales.cuando<Form3cond1>([](Form3cond1& d) {
        d.Text2->setText(QStringLiteral("13"));
        d.Command1->click();
        d.Text8->setText(QStringLiteral("mucho")); // after its checks, as a box they do not cover would
    });
    mensajes.espera(
        QStringLiteral("El elemento no se ha modificado: la casilla Text8 no contiene un número válido (\"mucho\")."),
        Respuesta::Aceptar, Icono::Critico);
    edita(0, 12);
    // Text2 held a valid 13, so a record written box by box would show it here.
    EXPECT_FLOAT_EQ(modelo().triplex[0].y, 12);
    EXPECT_FLOAT_EQ(modelo().triplex[0].intensidad, 300);
}

// Takes the clicks on a different part of each shape and looks at the caption in both languages.
// Some dialogs are cancelled, which leaves their record in place for a later click.
TEST_F(Editor_, EachKindOpensItsOwnDialogUnderItsEditCaption)
{
    principal->ponEnIngles();
    FaseCuadruplex q;
    q.x = -10, q.y = 12, q.separacion = 1, q.altura = 1.5f;
    q.diametro1 = q.diametro2 = q.diametro3 = q.diametro4 = 1;
    pon(q);
    ObstaculoNormal n;
    n.x = 0, n.anchura = 2, n.altura = 3;
    pon(n);
    ObstaculoElevado e;
    e.x = 8, e.anchura = 2, e.altura = 2.5f, e.inferior = 1, e.apoyado = true;
    pon(e);
    FaseTriplex t2;
    t2.x = 14, t2.y = 12, t2.separacion = 2, t2.altura = 1, t2.tipoII = true;
    t2.diametro1 = t2.diametro2 = t2.diametro3 = 1;
    pon(t2);

    modales.cuando<Form4cond>([](Form4cond& d) {
        EXPECT_EQ(d.windowTitle(), QStringLiteral("Edit Cuadruplex Phase"));
        d.Command2->click();
    });
    edita(-9, 13.5); // the upper right conductor
    modales.cuando<FormObstaculoNormal>([](FormObstaculoNormal& d) {
        EXPECT_EQ(d.windowTitle(), QStringLiteral("Edit Normal Restriction"));
        EXPECT_EQ(d.Text4->text(), QStringLiteral("2"));
        d.Text4->setText(QStringLiteral("4"));
        d.Command1->click();
    });
    edita(1, -0.5); // in the ground band under it
    // The obstacle starts at x = 0, so the new width of 4 puts its right side at 4.
    EXPECT_FLOAT_EQ(rectanguloDeId(modelo(), 2).xMax, 4);
    modales.cuando<FormObstaculoElevadoI>([](FormObstaculoElevadoI& d) {
        EXPECT_EQ(d.windowTitle(), QStringLiteral("Edit Lifted Restriction"));
        d.Text6->setText(QStringLiteral("2"));
        d.Command1->click();
    });
    edita(9, 2);
    EXPECT_TRUE(modelo().obstElevados[0].apoyado);
    EXPECT_FLOAT_EQ(modelo().obstElevados[0].distanciaSuelo, 0);
    // A resting obstacle counts from the ground: the body starts at the new 2 m and is 2.5 m high,
    // hence 4.5 at the top. Its right side stays at 8 + 2.
    EXPECT_FLOAT_EQ(rectanguloDeId(modelo(), 3).yMin, 2);
    EXPECT_FLOAT_EQ(rectanguloDeId(modelo(), 3).yMax, 4.5f);
    EXPECT_FLOAT_EQ(rectanguloDeId(modelo(), 3).xMax, 10);
    modales.cuando<Form3cond2>([](Form3cond2& d) {
        EXPECT_EQ(d.windowTitle(), QStringLiteral("Edit Triplex Phase"));
        d.Command2->click();
    });
    // In type II, x is the left end of the base, so this conductor is at 14 + 2.
    edita(16, 12);
    principal->ponEnEspanol();
    modales.cuando<Form4cond>([](Form4cond& d) {
        EXPECT_EQ(d.windowTitle(), QStringLiteral("Editar Fase Cuádruplex"));
        d.Command2->click();
    });
    // The same record is opened again, now in Spanish, so the caption has to follow the language
    // in force at the time of opening.
    edita(-9, 13.5);
}

TEST_F(Editor_, PassiveLoopOpensLaidOutForItsConductorsAndStoresWhatWasTyped)
{
    Lazo l = lazo(true, 3);
    l.compensacionPorFactor = true;
    l.compensacion1 = 0.5f, l.compensacion2 = 0.25f, l.compensacion3 = 0.75f;
    l.considerado = true;
    pon(l);
    modales.cuando<FormLazoPasivo>([](FormLazoPasivo& d) {
        EXPECT_EQ(d.windowTitle(), QStringLiteral("Editar Lazo Pasivo"));
        EXPECT_EQ(d.Text5->text(), QStringLiteral("2"));
        // With three conductors the fourth one's boxes are out of use: they show N/A and are
        // disabled, and accepting must not stumble over that text.
        EXPECT_EQ(d.Text7->text(), QStringLiteral("N/A"));
        EXPECT_FALSE(d.Text7->isEnabled());
        EXPECT_TRUE(d.Option2->isChecked());
        // In factor mode the second compensation is in Text13, while the reactance box Text9 shows
        // N/A.
        EXPECT_EQ(d.Text13->text(), QStringLiteral("0,25"));
        EXPECT_TRUE(d.Text13->isEnabled());
        EXPECT_EQ(d.Text9->text(), QStringLiteral("N/A"));
        d.Text13->setText(QStringLiteral("0,4"));
        d.Text1->setText(QStringLiteral("-6,50"));
        d.Command1->click();
    });
    const int antes = redibujos;
    edita(-6, 20);
    const Lazo& r = modelo().lazos[0];
    EXPECT_FLOAT_EQ(r.compensacion2, 0.4f);
    EXPECT_EQ(r.x1, QStringLiteral("-6,50")) << "kept exactly as typed";
    EXPECT_TRUE(r.considerado);
    EXPECT_EQ(r.id, 1);
    EXPECT_EQ(redibujos - antes, 1);
    EXPECT_FALSE(sistema->lazos.formLazoPasivo.cargada());
    EXPECT_FALSE(sistema->lazos.selLazo.cargada());
}

// An edited loop keeps the texts, which the engines read whole: a millimetre typed where a
// float has no millimetres is still two points, while texts closer than that whose floats
// are one stay refused as superposed.
TEST_F(Editor_, AnEditedLoopKeepsConductorsAMillimetreApartAsTyped)
{
    pon(lazo(false, 2));
    const Lazo antes = modelo().lazos[0];
    modales.cuando<FormLazoActivo>([&](FormLazoActivo& d) {
        d.Text5->setText(QStringLiteral("999999"));
        // Near one million, neighbouring floats are 0.0625 apart, so 999999,0009 and 999999 become
        // one float. As texts they differ by 0.0009, less than the millimetre needed, and are
        // refused.
        d.Text7->setText(QStringLiteral("999999,0009"));
        d.Text8->setText(d.Text6->text()); // at the first one's height
        mensajes.espera(QStringLiteral("Hay conductores superpuestos."));
        d.Command2->click();
        // The refusal leaves the dialog open, so the handler cancels it to let edita return.
        d.Command3->click();
    });
    edita(-6, 20);
    mensajes.compruebaAgotado();
    EXPECT_EQ(modelo().lazos[0].x1, antes.x1) << "refused: the loop keeps its texts";
    EXPECT_EQ(modelo().lazos[0].x2, antes.x2);
    // Forgets the superposition message, so the later look at vistos covers the second edit alone.
    mensajes.limpia();

    modales.cuando<FormLazoActivo>([](FormLazoActivo& d) {
        d.Text5->setText(QStringLiteral("999999"));
        // One millimetre away and at the same height, this is accepted although the two floats are
        // still equal.
        d.Text7->setText(QStringLiteral("999999,001"));
        d.Text8->setText(d.Text6->text());
        d.Command2->click();
    });
    edita(-6, 20);
    EXPECT_TRUE(mensajes.vistos().empty());
    const Lazo& r = modelo().lazos[0];
    EXPECT_EQ(r.x1, QStringLiteral("999999"));
    EXPECT_EQ(r.x2, QStringLiteral("999999,001"));
    EXPECT_FALSE(sistema->lazos.formLazoActivo.cargada());
}

TEST_F(Editor_, FourConductorPassiveLoopSwitchedToFactorsKeepsItsUnusedCompensation)
{
    Lazo l = lazo(true, 4);
    l.compensacion1 = 3, l.compensacion2 = 7, l.compensacion3 = 4;
    pon(l);
    modales.cuando<FormLazoPasivo>([](FormLazoPasivo& d) {
        EXPECT_EQ(d.Text11->text(), QStringLiteral("4"));
        EXPECT_EQ(d.Text10->text(), QStringLiteral("N/A"));
        // Switches from reactances to factors, which changes the boxes that count when the dialog
        // is accepted.
        seleccionaOpcion(d.Option2);
        d.Text14->setText(QStringLiteral("0,3"));
        d.Command1->click();
    });
    edita(6, 23); // the fourth conductor
    const Lazo& r = modelo().lazos[0];
    EXPECT_TRUE(r.compensacionPorFactor);
    // No one types 0.6 here; the first factor comes with the switch and replaces the reactance of
    // 3.
    EXPECT_FLOAT_EQ(r.compensacion1, 0.6f);
    // Four conductors do not use the second compensation and its box shows N/A, so the stored 7
    // has to survive rather than be read from that text.
    EXPECT_FLOAT_EQ(r.compensacion2, 7);
    EXPECT_FLOAT_EQ(r.compensacion3, 0.3f);
}

// Covers both loop kinds with two, three and four conductors, six edits in all, each typing a new
// x1 before cancelling.
TEST_F(Editor_, CancelledLoopEditRedrawsOnceAndChangesNothing)
{
    for (bool pasivo : {true, false}) {
        for (int n : {2, 3, 4}) {
            modelo().reset();
            pon(lazo(pasivo, n));
            const Lazo antes = modelo().lazos[0];
            // The dialogs differ in layout: x1 is Text1 in the passive one and Text5 in the active
            // one, and the cancelling buttons are Command2 and Command3.
            if (pasivo)
                modales.cuando<FormLazoPasivo>([](FormLazoPasivo& d) {
                    d.Text1->setText(QStringLiteral("1"));
                    d.Command2->click();
                });
            else
                modales.cuando<FormLazoActivo>([](FormLazoActivo& d) {
                    d.Text5->setText(QStringLiteral("1"));
                    d.Command3->click();
                });
            const int r0 = redibujos;
            edita(-6, 20);
            EXPECT_EQ(redibujos - r0, 1) << pasivo << n;
            EXPECT_EQ(modelo().lazos[0].x1, antes.x1);
        }
    }
}

// Changes one coordinate only, so the suggestion point must come back from its boxes unaltered
// whatever the number of conductors.
TEST_F(Editor_, ActiveLoopOfAnyNumberOfConductorsKeepsItsPoint)
{
    for (int n : {2, 3, 4}) {
        modelo().reset();
        Lazo l = lazo(false, n);
        l.xPunto = 1.5f, l.yPunto = 2;
        pon(l);
        modales.cuando<FormLazoActivo>([](FormLazoActivo& d) {
            EXPECT_EQ(d.windowTitle(), QStringLiteral("Editar Lazo Activo"));
            EXPECT_EQ(d.Text1->text(), QStringLiteral("1,5"));
            EXPECT_EQ(d.Text4->text(), QStringLiteral("2"));
            d.Text7->setText(QStringLiteral("-2,0"));
            d.Command2->click();
        });
        edita(-6, 20);
        // Stored as typed, with the trailing zero that a passage through a number would lose.
        EXPECT_EQ(modelo().lazos[0].x2, QStringLiteral("-2,0")) << n;
        EXPECT_FLOAT_EQ(modelo().lazos[0].xPunto, 1.5f) << n;
        EXPECT_TRUE(estado().manual);
    }
}

TEST_F(Editor_, ElementsAreEditedBeforeLoopsAndLoopsFromTheLastDown)
{
    // Two loops 120 twips apart, a thin phase between them: the point hits all three.
    const float paso = 120 / sistema->transformacion.escala;
    Lazo pasivo = lazo(true, 2, 12), activo = lazo(false, 2, 12);
    activo.x1 = num::deFloat(-6 + paso);
    activo.x2 = QStringLiteral("2");
    pon(pasivo);
    pon(activo);
    FaseSimplex f = simplex(-6 + paso / 2, 12);
    f.diametro = 0.01f;
    pon(f);
    std::vector<QString> vistos;
    // Records the dialog's name and cancels. As no edit is accepted, the positions stay put and
    // the order of opening is all that can vary.
    modales.cuando<FormConductor>([&](FormConductor& d) { vistos.push_back(d.objectName()); d.Command2->click(); });
    modales.cuando<FormLazoActivo>([&](FormLazoActivo& d) { vistos.push_back(d.objectName()); d.Command3->click(); });
    modales.cuando<FormLazoPasivo>([&](FormLazoPasivo& d) { vistos.push_back(d.objectName()); d.Command2->click(); });
    edita(-6 + paso / 2, 12);
    // The active loop was inserted after the passive one and therefore opens before it. The phase
    // was inserted last of all yet comes first, because elements precede loops.
    EXPECT_EQ(vistos, (std::vector<QString>{QStringLiteral("FormConductor"), QStringLiteral("FormLazoActivo"),
                                             QStringLiteral("FormLazoPasivo")}));
}

// An edit past what the field model takes is refused in its box, as a new element's is; the
// record stays as it was once the dialog is left.
TEST_F(Editor_, AnEditPastTheBoundsIsRefusedAndChangesNothing)
{
    pon(simplex(4, 15, 2));
    pon(lazo(false, 2));
    modales.cuando<FormConductor>([&](FormConductor& d) {
        d.Text1->setText(QStringLiteral("1e30"));
        mensajes.espera(QStringLiteral("La casilla «X (m)» admite coordenadas entre -1000000 y 1000000 m."),
                        Respuesta::Aceptar, Icono::Exclamacion);
        d.Command1->click();
        // Still visible after the accepting button, which shows that the value was refused inside
        // the dialog and not after it closed.
        EXPECT_TRUE(d.isVisible());
        d.Command2->click();
    });
    edita(4, 15);
    EXPECT_FLOAT_EQ(modelo().simplex.at(0).x, 4);
    const Lazo antes = modelo().lazos.at(0);
    modales.cuando<FormLazoActivo>([&](FormLazoActivo& d) {
        // Twice the limit of 1000000 A. Loop currents are kept as text, so the comparison after
        // the edit is between texts.
        d.Text3->setText(QStringLiteral("2000000"));
        mensajes.espera(QStringLiteral("La casilla «I1 (A, rms)» no admite intensidades de más de 1000000 A."),
                        Respuesta::Aceptar, Icono::Exclamacion);
        d.Command2->click();
        EXPECT_TRUE(d.isVisible());
        d.Command3->click();
    });
    edita(-6, 20);
    EXPECT_EQ(modelo().lazos.at(0).intensidad1, antes.intensidad1);
    mensajes.compruebaAgotado();
}

// Every box of every element dialog holds a value of its own, so a box filled from another
// field, or read back into another, shows in the box or in the record.
TEST_F(Editor_, EveryBoxOfAnElementDialogShowsAndTakesItsOwnField)
{
    using V = std::vector<float>;
    {
        SCOPED_TRACE("simplex");
        FaseSimplex f = simplex(4, 15);
        f.diametro = 2.5f, f.intensidad = 480, f.fase = -30;
        pon(f);
        editaCajas<FormConductor>(4, 15, {{"Text1", "4", "5"}, {"Text2", "15", "16,5"}, {"Text3", "2,5", "3,5"},
                                          {"Text4", "480", "520"}, {"Text5", "-30", "-60"}});
        const FaseSimplex& r = modelo().simplex.at(0);
        // Compares exact floats in a fixed field order, so two swapped fields fail even though
        // both values are present.
        EXPECT_EQ((V{r.x, r.y, r.diametro, r.intensidad, r.fase}), (V{5, 16.5f, 3.5f, 520, -60}));
    }
    // Both orientations use the same box names and values but separate dialogs, and in both a
    // click at (x, y) meets the first conductor.
    for (const bool vertical : {false, true}) {
        SCOPED_TRACE(vertical ? "vertical duplex" : "horizontal duplex");
        vacia();
        FaseDuplex f;
        f.tipoElemento = vertical ? TipoElemento::DuplexVert : TipoElemento::DuplexHoriz;
        f.x = -10, f.y = 14, f.separacion = 0.4f, f.diametro1 = 1.5f, f.diametro2 = 2.5f, f.intensidad = 600,
        f.fase = 120;
        pon(f);
        const std::vector<Caja> cajas = {{"Text1", "-10", "-11"}, {"Text2", "14", "15"},   {"Text3", "0,4", "0,6"},
                                            {"Text4", "1,5", "1,75"}, {"Text5", "2,5", "2,75"}, {"Text6", "600", "650"},
                                            {"Text8", "120", "150"}};
        if (vertical) editaCajas<Form2condvert>(-10, 14, cajas);
        else editaCajas<Form2condhoriz>(-10, 14, cajas);
        const FaseDuplex& r = modelo().duplex.at(0);
        EXPECT_EQ((V{r.x, r.y, r.separacion, r.diametro1, r.diametro2, r.intensidad, r.fase}),
                  (V{-11, 15, 0.6f, 1.75f, 2.75f, 650, 150}));
    }
    for (const bool tipoII : {false, true}) {
        SCOPED_TRACE(tipoII ? "triplex type II" : "triplex type I");
        vacia();
        FaseTriplex f;
        f.tipoII = tipoII;
        f.x = 0, f.y = 12, f.separacion = 0.5f, f.altura = 0.4f, f.diametro1 = 1.1f, f.diametro2 = 1.3f,
        f.diametro3 = 1.7f, f.intensidad = 700, f.fase = -120;
        pon(f);
        const std::vector<Caja> cajas = {{"Text1", "0", "1"},        {"Text2", "12", "13"},
                                            {"Text3", "0,5", "0,55"},   {"Text4", "0,4", "0,45"},
                                            {tipoII ? "Text5" : "text5", "1,1", "1,15"},
                                            {"Text6", "1,3", "1,35"},   {"Text7", "1,7", "1,75"},
                                            {"Text8", "700", "750"},    {"Text9", "-120", "-110"}};
        if (tipoII) editaCajas<Form3cond2>(0, 12, cajas);
        else editaCajas<Form3cond1>(0, 12, cajas);
        const FaseTriplex& r = modelo().triplex.at(0);
        EXPECT_EQ((V{r.x, r.y, r.separacion, r.altura, r.diametro1, r.diametro2, r.diametro3, r.intensidad, r.fase}),
                  (V{1, 13, 0.55f, 0.45f, 1.15f, 1.35f, 1.75f, 750, -110}));
        EXPECT_EQ(r.tipoII, tipoII);
    }
    {
        SCOPED_TRACE("quadruplex");
        vacia();
        FaseCuadruplex f;
        f.x = 5, f.y = 13, f.separacion = 0.45f, f.altura = 0.35f, f.diametro1 = 1.1f, f.diametro2 = 1.3f,
        f.diametro3 = 1.7f, f.diametro4 = 1.9f, f.intensidad = 800, f.fase = 30;
        pon(f);
        // The numbering jumps here: with a fourth diameter in Text8 the current moves to Text9,
        // and the phase is in Text13.
        editaCajas<Form4cond>(5, 13, {{"Text1", "5", "6"},       {"Text2", "13", "14"},     {"Text3", "0,45", "0,5"},
                                      {"Text4", "0,35", "0,4"},  {"text5", "1,1", "1,15"},  {"Text6", "1,3", "1,35"},
                                      {"Text7", "1,7", "1,75"},  {"Text8", "1,9", "1,95"},  {"Text9", "800", "850"},
                                      {"Text13", "30", "40"}});
        const FaseCuadruplex& r = modelo().cuadruplex.at(0);
        EXPECT_EQ((V{r.x, r.y, r.separacion, r.altura, r.diametro1, r.diametro2, r.diametro3, r.diametro4,
                     r.intensidad, r.fase}),
                  (V{6, 14, 0.5f, 0.4f, 1.15f, 1.35f, 1.75f, 1.95f, 850, 40}));
    }
    {
        SCOPED_TRACE("normal obstacle");
        vacia();
        ObstaculoNormal o;
        o.x = 2, o.altura = 3, o.anchura = 1.5f, o.alturaProhibida = 2.5f, o.izda = 0.5f, o.dcha = 1.25f;
        pon(o);
        // The click is the centre of the body: 2 + 1.5 / 2 across and half of the 3 m height. Box
        // numbers do not follow field order, as Text1 holds the right-hand value dcha.
        editaCajas<FormObstaculoNormal>(2.75, 1.5,
                                        {{"Text2", "2", "2,5"}, {"Text3", "3", "3,5"}, {"Text4", "1,5", "1,75"},
                                         {"Text5", "2,5", "2,25"}, {"Text6", "0,5", "0,75"}, {"Text1", "1,25", "1,5"}});
        const ObstaculoNormal& r = modelo().obstNormales.at(0);
        EXPECT_EQ((V{r.x, r.altura, r.anchura, r.alturaProhibida, r.izda, r.dcha}), (V{2.5f, 3.5f, 1.75f, 2.25f, 0.75f, 1.5f}));
    }
    for (const bool apoyado : {false, true}) {
        SCOPED_TRACE(apoyado ? "resting elevated obstacle" : "elevated obstacle");
        vacia();
        ObstaculoElevado o;
        o.apoyado = apoyado;
        o.x = 3, o.altura = 2, o.anchura = 1.5f, o.distanciaSuelo = apoyado ? 0 : 4, o.alturaProhibida = 1.25f,
        o.inferior = 0.75f, o.izda = 0.5f, o.dcha = 1;
        pon(o);
        std::vector<Caja> cajas = {{"Text1", "3", "3,5"},       {"Text2", "2", "2,5"},    {"Text3", "1,5", "1,75"},
                                      {"Text5", "1,25", "1,5"},    {"Text6", "0,75", "0,8"}, {"Text7", "0,5", "0,6"},
                                      {"Text8", "1", "1,2"}};
        // The body starts at distanciaSuelo + inferior and is 2 m high. That gives 4 + 0.75 + 1 =
        // 5.75 m when raised and 1.75 m when resting.
        const double enCuerpo = o.distanciaSuelo + o.inferior + 1; // halfway up the body
        if (apoyado) {
            editaCajas<FormObstaculoElevadoI>(3.75, enCuerpo, cajas);
        } else {
            // Only the raised kind has a box for the ground distance. The resting dialog must not
            // list one, and its record keeps 0.
            cajas.push_back({"Text4", "4", "4,5"});
            editaCajas<FormObstaculoElevado>(3.75, enCuerpo, cajas);
        }
        const ObstaculoElevado& r = modelo().obstElevados.at(0);
        EXPECT_EQ((V{r.x, r.altura, r.anchura, r.distanciaSuelo, r.alturaProhibida, r.inferior, r.izda, r.dcha}),
                  (V{3.5f, 2.5f, 1.75f, apoyado ? 0 : 4.5f, 1.5f, 0.8f, 0.6f, 1.2f}));
        EXPECT_EQ(r.apoyado, apoyado);
    }
}

// The same for the loop dialogs, laid out for four conductors: coordinates, compensations,
// currents, the suggestion point and the catalogue texts each a value of their own.
TEST_F(Editor_, EveryBoxOfALoopDialogShowsAndTakesItsOwnField)
{
    // Box names as the passive dialog has them. The active one shows the same eight catalogue
    // values under other numbers, so it writes its own list.
    const std::vector<Caja> catalogo = {
        {"Text15", "LA-180", "LA-280"}, {"Text16", "0,1962", "0,1194"}, {"Text17", "0,00723", "0,0089"},
        {"Text18", "1000", "1200"},     {"Text19", "2400", "2600"},     {"Text20", "HV-630", "HV-1000"},
        {"Text21", "12", "14"},         {"Text22", "1100", "1300"}};
    // Joins the coordinates in conductor order, so one comparison catches a wrong value as well as
    // a swapped pair.
    const auto textos = [](const Lazo& l) {
        return QStringList{l.x1, l.y1, l.x2, l.y2, l.x3, l.y3, l.x4, l.y4}.join(QLatin1Char(' ')).toStdString();
    };
    const auto catalogoDe = [](const Lazo& l) {
        return QStringList{l.nombreConductor, l.resistencia, l.rgm, l.longitud, l.costeConductor, l.nombrePoste,
                           l.alturaPoste, l.costePoste}
            .join(QLatin1Char(' '))
            .toStdString();
    };
    {
        SCOPED_TRACE("passive, reactances");
        Lazo l = lazo(true, 4);
        l.compensacion1 = 3, l.compensacion2 = 7, l.compensacion3 = 4;
        pon(l);
        // Boxes out of use are listed with N/A and nothing to type: they must show that text, and
        // accepting must leave the stored values behind them alone.
        std::vector<Caja> cajas = {{"Text1", "-6", "-6,5"}, {"Text2", "20", "20,5"}, {"Text3", "-2", "-2,5"},
                                      {"Text4", "21", "21,5"}, {"Text5", "2", "2,5"},   {"Text6", "22", "22,5"},
                                      {"Text7", "6", "6,5"},   {"Text8", "23", "23,5"}, {"Text9", "3", "3,5"},
                                      {"Text10", "N/A", nullptr}, {"Text11", "4", "4,5"}, {"Text12", "N/A", nullptr},
                                      {"Text13", "N/A", nullptr}, {"Text14", "N/A", nullptr}};
        cajas.insert(cajas.end(), catalogo.begin(), catalogo.end());
        editaCajas<FormLazoPasivo>(-6, 20, cajas);
        const Lazo& r = modelo().lazos.at(0);
        EXPECT_EQ(textos(r), "-6,5 20,5 -2,5 21,5 2,5 22,5 6,5 23,5");
        EXPECT_EQ(catalogoDe(r), "LA-280 0,1194 0,0089 1200 2600 HV-1000 14 1300");
        EXPECT_FALSE(r.compensacionPorFactor);
        // The first and third compensations take the typed values, while the second, hidden behind
        // N/A, stays at 7.
        EXPECT_EQ((std::vector<float>{r.compensacion1, r.compensacion2, r.compensacion3}), (std::vector<float>{3.5f, 7, 4.5f}));
    }
    {
        SCOPED_TRACE("active");
        vacia();
        Lazo l = lazo(false, 4);
        l.xPunto = 1.5f, l.yPunto = 2.5f;
        pon(l);
        // Here the coordinates start at Text5, and the currents, phases and suggested values are
        // scattered over other numbers, so the table is what ties each box to its field.
        std::vector<Caja> cajas = {
            {"Text5", "-6", "-6,5"},   {"Text6", "20", "20,5"},   {"Text7", "-2", "-2,5"},   {"Text8", "21", "21,5"},
            {"Text9", "2", "2,5"},     {"Text10", "22", "22,5"},  {"Text11", "6", "6,5"},    {"Text12", "23", "23,5"},
            {"Text3", "100", "110"},   {"Text13", "-45", "-50"},  {"Text14", "105", "115"},  {"Text15", "-40", "-35"},
            {"Text1", "1,5", "1,75"},  {"Text4", "2,5", "2,25"},  {"Text2", "98", "99"},     {"Text19", "103", "104"},
            {"Text16", "LA-180", "LA-280"}, {"Text17", "0,1962", "0,1194"}, {"Text18", "0,00723", "0,0089"},
            {"Text20", "1000", "1200"},     {"Text21", "2400", "2600"},     {"Text22", "HV-630", "HV-1000"},
            {"Text23", "12", "14"},         {"Text24", "1100", "1300"}};
        editaCajas<FormLazoActivo>(-6, 20, cajas);
        const Lazo& r = modelo().lazos.at(0);
        EXPECT_EQ(textos(r), "-6,5 20,5 -2,5 21,5 2,5 22,5 6,5 23,5");
        EXPECT_EQ(catalogoDe(r), "LA-280 0,1194 0,0089 1200 2600 HV-1000 14 1300");
        // Currents, phases and suggested currents are stored as text and have to match what was
        // typed, character for character.
        EXPECT_EQ(QStringList({r.intensidad1, r.fase1, r.intensidad2, r.fase2, r.intensidad1Sugerida,
                               r.intensidad2Sugerida}).join(QLatin1Char(' ')).toStdString(),
                  "110 -50 115 -35 99 104");
        // Unlike the coordinates, the suggestion point is stored as floats: 1,75 and 2,25 are
        // converted on accepting.
        EXPECT_EQ((std::vector<float>{r.xPunto, r.yPunto}), (std::vector<float>{1.75f, 2.25f}));
    }
}
