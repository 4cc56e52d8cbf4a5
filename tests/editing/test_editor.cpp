#include "entorno_edicion.h"

#include "platform/numeros.h"

using namespace zk;
using namespace zk::prueba;

namespace {
class Editor_ : public EntornoEdicion {};

const Rectangulo& rectanguloDeId(const Modelo& m, int id)
{
    const auto r = std::find_if(m.rectangulos.begin(), m.rectangulos.end(), [id](const Rectangulo& x) { return x.id == id; });
    EXPECT_NE(r, m.rectangulos.end());
    return *r;
}
} // namespace

TEST_F(Editor_, SimplexOpensFilledInEditModeAndAceptarWritesTheSameRecordBack)
{
    pon(simplex(4, 15, 2));
    modales.cuando<FormConductor>([](FormConductor& d) {
        EXPECT_EQ(d.windowTitle(), QStringLiteral("Edite Conductor"));
        EXPECT_EQ(d.Editando->text(), QStringLiteral("SI"));
        EXPECT_EQ(d.Text1->text(), QStringLiteral("4"));
        EXPECT_EQ(d.Text3->text(), QStringLiteral("2"));
        EXPECT_TRUE(d.Option2->isChecked());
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
    Modelo esperado = modelo();
    esperado.simplex[1].intensidad = 600;
    std::vector<int> orden;
    modales.cuando<FormLineaHorizontal>([&](FormLineaHorizontal& d) {
        EXPECT_EQ(d.windowTitle(), QStringLiteral("Editar Restricción Horizontal"));
        d.Text1->setText(QStringLiteral("8"));
        d.Command2->click(); // Cancelar
    });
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
    EXPECT_EQ(redibujos - antes, 3);
    EXPECT_FLOAT_EQ(modelo().restricciones[0].y, 10);
    EXPECT_FLOAT_EQ(modelo().simplex[1].intensidad, 600) << "the later record is offered first";
    EXPECT_FLOAT_EQ(modelo().simplex[0].intensidad, 500) << "closed through the frame";
    EXPECT_EQ(orden, (std::vector<int>{700, 500}));
    EXPECT_EQ(diseno(modelo()), diseno(esperado)) << "only the accepted record changes, and only its current";
    EXPECT_FALSE(modelo().edicionCancelada);
}

TEST_F(Editor_, NothingUnderThePointOpensNothingAndDoesNotRedraw)
{
    pon(simplex(0, 10));
    const int antes = redibujos;
    edita(-8, 3);
    EXPECT_EQ(redibujos, antes);
}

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
    edita(-20, 5);
    const Rectangulo& r = rectanguloDeId(modelo(), 1);
    EXPECT_FLOAT_EQ(r.yMin, 7.75f);
    EXPECT_FLOAT_EQ(r.yMax, 8.25f);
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
    EXPECT_FLOAT_EQ(rv.yMin, 11.75f);
    EXPECT_FLOAT_EQ(rv.yMax, 14.25f);

    modales.cuando<Form3cond1>([](Form3cond1& d) {
        d.Text3->setText(QStringLiteral("4"));
        d.Command1->click();
    });
    edita(6, 14);
    const Rectangulo& rt = rectanguloDeId(modelo(), 3);
    EXPECT_FLOAT_EQ(rt.xMin, 3.75f);
    EXPECT_FLOAT_EQ(rt.xMax, 8.25f);
    EXPECT_EQ(rt.indice, 1);
    EXPECT_EQ(modelo().triplex[0].tipoII, false);
    compruebaDenso();
}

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
    EXPECT_FLOAT_EQ(modelo().triplex[0].y, 12);
    EXPECT_FLOAT_EQ(modelo().triplex[0].intensidad, 300);
}

TEST_F(Editor_, EachKindOpensItsOwnDialogUnderItsEditCaption)
{
    principal->ponEnIngles();
    FaseCuadruplex q;
    q.x = -10, q.y = 12, q.separacion = 1, q.altura = 1;
    q.diametro1 = q.diametro2 = q.diametro3 = q.diametro4 = 1;
    pon(q);
    ObstaculoNormal n;
    n.x = 0, n.anchura = 2, n.altura = 3;
    pon(n);
    ObstaculoElevado e;
    e.x = 8, e.anchura = 2, e.altura = 2, e.inferior = 1, e.apoyado = true;
    pon(e);
    FaseTriplex t2;
    t2.x = 14, t2.y = 12, t2.separacion = 2, t2.altura = 1, t2.tipoII = true;
    t2.diametro1 = t2.diametro2 = t2.diametro3 = 1;
    pon(t2);

    modales.cuando<Form4cond>([](Form4cond& d) {
        EXPECT_EQ(d.windowTitle(), QStringLiteral("Edit Cuadruplex Phase"));
        d.Command2->click();
    });
    edita(-9, 13);
    modales.cuando<FormObstaculoNormal>([](FormObstaculoNormal& d) {
        EXPECT_EQ(d.windowTitle(), QStringLiteral("Edit Normal Restriction"));
        EXPECT_EQ(d.Text4->text(), QStringLiteral("2"));
        d.Text4->setText(QStringLiteral("4"));
        d.Command1->click();
    });
    edita(1, -0.5); // in the ground band under it
    EXPECT_FLOAT_EQ(rectanguloDeId(modelo(), 2).xMax, 4);
    modales.cuando<FormObstaculoElevadoI>([](FormObstaculoElevadoI& d) {
        EXPECT_EQ(d.windowTitle(), QStringLiteral("Edit Lifted Restriction"));
        d.Text6->setText(QStringLiteral("2"));
        d.Command1->click();
    });
    edita(9, 2);
    EXPECT_TRUE(modelo().obstElevados[0].apoyado);
    EXPECT_FLOAT_EQ(modelo().obstElevados[0].distanciaSuelo, 0);
    EXPECT_FLOAT_EQ(rectanguloDeId(modelo(), 3).yMin, 2);
    modales.cuando<Form3cond2>([](Form3cond2& d) {
        EXPECT_EQ(d.windowTitle(), QStringLiteral("Edit Triplex Phase"));
        d.Command2->click();
    });
    edita(16, 12);
    principal->ponEnEspanol();
    modales.cuando<Form4cond>([](Form4cond& d) {
        EXPECT_EQ(d.windowTitle(), QStringLiteral("Editar Fase Cuádruplex"));
        d.Command2->click();
    });
    edita(-9, 13);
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
        EXPECT_EQ(d.Text7->text(), QStringLiteral("N/A"));
        EXPECT_FALSE(d.Text7->isEnabled());
        EXPECT_TRUE(d.Option2->isChecked());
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
        d.Text7->setText(QStringLiteral("999999,0009"));
        d.Text8->setText(d.Text6->text()); // at the first one's height
        mensajes.espera(QStringLiteral("Hay conductores superpuestos."));
        d.Command2->click();
        d.Command3->click();
    });
    edita(-6, 20);
    mensajes.compruebaAgotado();
    EXPECT_EQ(modelo().lazos[0].x1, antes.x1) << "refused: the loop keeps its texts";
    EXPECT_EQ(modelo().lazos[0].x2, antes.x2);
    mensajes.limpia();

    modales.cuando<FormLazoActivo>([](FormLazoActivo& d) {
        d.Text5->setText(QStringLiteral("999999"));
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
        seleccionaOpcion(d.Option2);
        d.Text14->setText(QStringLiteral("0,3"));
        d.Command1->click();
    });
    edita(6, 23); // the fourth conductor
    const Lazo& r = modelo().lazos[0];
    EXPECT_TRUE(r.compensacionPorFactor);
    EXPECT_FLOAT_EQ(r.compensacion1, 0.6f);
    EXPECT_FLOAT_EQ(r.compensacion2, 7);
    EXPECT_FLOAT_EQ(r.compensacion3, 0.3f);
}

TEST_F(Editor_, CancelledLoopEditRedrawsOnceAndChangesNothing)
{
    for (bool pasivo : {true, false}) {
        for (int n : {2, 3, 4}) {
            modelo().reset();
            pon(lazo(pasivo, n));
            const Lazo antes = modelo().lazos[0];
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
    modales.cuando<FormConductor>([&](FormConductor& d) { vistos.push_back(d.objectName()); d.Command2->click(); });
    modales.cuando<FormLazoActivo>([&](FormLazoActivo& d) { vistos.push_back(d.objectName()); d.Command3->click(); });
    modales.cuando<FormLazoPasivo>([&](FormLazoPasivo& d) { vistos.push_back(d.objectName()); d.Command2->click(); });
    edita(-6 + paso / 2, 12);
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
        EXPECT_TRUE(d.isVisible());
        d.Command2->click();
    });
    edita(4, 15);
    EXPECT_FLOAT_EQ(modelo().simplex.at(0).x, 4);
    const Lazo antes = modelo().lazos.at(0);
    modales.cuando<FormLazoActivo>([&](FormLazoActivo& d) {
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
