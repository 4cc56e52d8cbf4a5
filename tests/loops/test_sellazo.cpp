/*
 * Drives the loop-type dialog SelLazo through its widgets and checks what loading, accepting and
 * cancelling it do to the model, the canvas and the requests that follow. Accepting tests go
 * through muestraSelLazo, which registers a script and then shows the dialog; the script has run
 * by the time it returns, so later expectations see its outcome. The requests to open a loop
 * dialog are read from pedidos, while tests needing another outcome swap a hook in v.ctx.ganchos
 * first. State such as language, mode and expected messages has to be set before the step that
 * reads it.
 */
#include "entorno_lazos.h"

using namespace zk;
using namespace zk::prueba;

namespace {

// The same y goes to both ends, so the loop is a horizontal line from -10 to 10. Coordinates are
// text, as the loop stores them.
Lazo lazoPasivo(const QString& y = QStringLiteral("10"))
{
    Lazo l;
    l.pasivo = true;
    l.numConductores = 2;
    l.x1 = QStringLiteral("-10");
    l.y1 = y;
    l.x2 = QStringLiteral("10");
    l.y2 = y;
    return l;
}

class TipoDeLazo : public EntornoLazos {
protected:
    // Two loops in the model, drawn; false when the canvas does not show them (no painter).
    bool conDosLazosDibujados()
    {
        modelo.inserta(lazoPasivo());
        modelo.inserta(lazoPasivo(QStringLiteral("20")));
        dibujo.dibujaTodo();
        return pixelDelLazo() == colores::kLazoPasivo;
    }
    // Samples the left end of the default lazoPasivo, (-10, 10); if that helper's coordinates
    // change, this point has to follow.
    Color pixelDelLazo() const { return lienzo.punto(dibujo.xCanvas(-10), dibujo.yCanvas(10)); }

    // Shows SelLazo as the tower picker does, after the chosen conductor and tower.
    void muestraSelLazo(std::function<void(SelLazo&)> guion)
    {
        v.datosSelLazo.conductor = QStringLiteral("LA-180;0,1962;0,00723;2400:");
        v.datosSelLazo.poste = QStringLiteral("HV-630;12;1100:");
        // The script is registered before the form is shown, because muestra returns only after it
        // has run.
        modales.cuando<SelLazo>(std::move(guion));
        v.muestra(v.selLazo);
        // Every script must leave the form closed and unloaded, by accepting, cancelling or a hook
        // that unloads it.
        EXPECT_FALSE(v.selLazo.cargada());
    }
};

TEST_F(TipoDeLazo, ValoresYTitulosAlCargar)
{
    SelLazo& w = *v.selLazo;
    EXPECT_EQ(w.windowTitle(), QStringLiteral("Tipo de lazo"));
    EXPECT_EQ(w.Frame3->title(), QStringLiteral("Geometría"));
    EXPECT_TRUE(w.Option5->isChecked());
    EXPECT_TRUE(w.Option1->isChecked());
    EXPECT_TRUE(w.Option6->isChecked());
    EXPECT_TRUE(w.Option4->isEnabled());
    // Captions are chosen as the form loads, so it is unloaded before the language changes; the
    // next dereference loads it again.
    v.selLazo.descarga();

    estado.idioma = QStringLiteral("Inglés");
    SelLazo& e = *v.selLazo;
    EXPECT_EQ(e.windowTitle(), QStringLiteral("Loop type"));
    EXPECT_EQ(e.Frame1->title(), QStringLiteral("Type"));
    EXPECT_EQ(e.Frame2->title(), QStringLiteral("Frequency."));
    EXPECT_EQ(e.Option4->text(), QStringLiteral("Activo")); // the options and buttons stay Spanish
    EXPECT_EQ(e.Command2->text(), QStringLiteral("Cancelar"));
}

TEST_F(TipoDeLazo, EnAutomaticoSoloPasivo)
{
    estado.manual = false;
    SelLazo& w = *v.selLazo;
    EXPECT_TRUE(w.Option5->isChecked());
    EXPECT_FALSE(w.Option4->isEnabled());
}

TEST_F(TipoDeLazo, LaGeometriaSeLeeCargandoloOcultoSiHaceFalta)
{
    // Nothing has loaded the form yet: geometria() does so without showing it and reads the
    // default Option1, which stands for 2.
    EXPECT_EQ(v.geometria(), 2);
    EXPECT_TRUE(v.selLazo.cargada());
    EXPECT_FALSE(v.selLazo->isVisible());
    seleccionaOpcion(v.selLazo->Option3);
    EXPECT_EQ(v.geometria(), 4);
    // Unloading discards the choice of Option3, so the next read is back at 2 instead of 4.
    v.selLazo.descarga();
    EXPECT_EQ(v.geometria(), 2);
}

// The first choices are clicked and the last two fields are expected in the request. The type is
// the option number plus one: geometria 2 clicks Option2 and expects tipo 3.
struct CasoAceptar {
    const char* nombre;
    bool activo;
    int geometria; // 1, 2, 3: Option1 .. Option3
    bool activoPedido;
    int tipo;
};

// WithParamInterface adds only the parameter; TestWithParam would bring in a second
// ::testing::Test base beside the fixture's own.
class AceptarTipoDeLazo : public TipoDeLazo, public ::testing::WithParamInterface<CasoAceptar> {};

TEST_P(AceptarTipoDeLazo, AbreElDialogoDeLazoConTipoConductorYPoste)
{
    const CasoAceptar& c = GetParam();
    muestraSelLazo([&](SelLazo& w) {
        // Passive is already checked on loading, so only the active case needs a click.
        if (c.activo) seleccionaOpcion(w.Option4);
        seleccionaOpcion(c.geometria == 1 ? w.Option1 : c.geometria == 2 ? w.Option2 : w.Option3);
        seleccionaOpcion(w.Option7); // 60 Hz is shown only
        w.Command1->click();
    });
    ASSERT_EQ(pedidos.size(), 1u);
    EXPECT_EQ(pedidos[0].activo, c.activoPedido);
    EXPECT_EQ(pedidos[0].tipo, c.tipo);
    EXPECT_EQ(pedidos[0].conductor, QStringLiteral("LA-180;0,1962;0,00723;2400:"));
    EXPECT_EQ(pedidos[0].poste, QStringLiteral("HV-630;12;1100:"));
    EXPECT_EQ(estado.frecuencia, 50);
}

INSTANTIATE_TEST_SUITE_P(Casos, AceptarTipoDeLazo,
                         ::testing::Values(CasoAceptar{"pasivo_2", false, 1, false, 2},
                                           CasoAceptar{"pasivo_3", false, 2, false, 3},
                                           CasoAceptar{"activo_4", true, 3, true, 4}),
                         [](const auto& info) { return std::string(info.param.nombre); });

TEST_F(TipoDeLazo, ElDialogoDeLazoLeeLaGeometriaConSelLazoCargado)
{
    std::int16_t leida = 0;
    // The hook reads the geometry while the form is still loaded. Were it unloaded first,
    // geometria() would load a fresh one and give the default 2 instead of 3.
    v.ctx.ganchos.abreLazoPasivo = [&](std::int16_t, const QString&, const QString&) {
        EXPECT_TRUE(v.selLazo.cargada());
        leida = v.geometria();
    };
    muestraSelLazo([&](SelLazo& w) {
        seleccionaOpcion(w.Option2);
        w.Command1->click();
    });
    EXPECT_EQ(leida, 3);
}

TEST_F(TipoDeLazo, ContestarSiVaciaLosLazosYRedibuja)
{
    // Without a drawn loop the later check that the pixel has changed would prove nothing, so the
    // test stops here.
    ASSERT_TRUE(conDosLazosDibujados()) << "the loop painter drew no loop";
    const auto ultimoId = modelo.ultimoId;
    muestraSelLazo([&](SelLazo& w) {
        mensajes.espera(QStringLiteral("Existen lazos en el proyecto. ¿Desea borrarlos?"), Respuesta::Si,
                        Icono::Pregunta);
        w.Command1->click();
    });
    EXPECT_TRUE(modelo.lazos.empty());
    // Emptying the loops leaves the id counter where it was.
    EXPECT_EQ(modelo.ultimoId, ultimoId);
    EXPECT_NE(pixelDelLazo(), colores::kLazoPasivo); // the canvas no longer shows them
    EXPECT_EQ(pedidos.size(), 1u);
}

TEST_F(TipoDeLazo, ContestarNoDejaLosLazos)
{
    conDosLazosDibujados();
    // The colour is compared with itself before and after, so this test holds whether or not the
    // loop was painted.
    const Color antes = pixelDelLazo();
    estado.idioma = QStringLiteral("Inglés");
    muestraSelLazo([&](SelLazo& w) {
        mensajes.espera(QStringLiteral("There are loops already. Do you want to delete them?"), Respuesta::No,
                        Icono::Pregunta);
        w.Command1->click();
    });
    EXPECT_EQ(modelo.numLazos(), 2);
    EXPECT_EQ(pixelDelLazo(), antes);
    EXPECT_EQ(mensajes.ultimo().botones, Botones::SiNoPorDefectoNo);
    // Answering No keeps the loops but still goes on to the loop dialog.
    EXPECT_EQ(pedidos.size(), 1u);
}

TEST_F(TipoDeLazo, SinDialogoDeLazoAvisaYNoTocaNada)
{
    modelo.inserta(lazoPasivo());
    // Only the active hook is emptied, so the script must pick Option4 to reach it. The notice is
    // the only message expected, not the question about deleting loops.
    v.ctx.ganchos.abreLazoActivo = nullptr;
    muestraSelLazo([&](SelLazo& w) {
        seleccionaOpcion(w.Option4);
        mensajes.espera(QStringLiteral("El diálogo de lazos todavía no está disponible."), Respuesta::Aceptar,
                        Icono::Informacion);
        w.Command1->click();
        EXPECT_TRUE(w.isVisible());
        // The notice leaves the form open, so the script has to close it.
        w.Command2->click();
    });
    EXPECT_EQ(modelo.numLazos(), 1);
    EXPECT_TRUE(pedidos.empty());
}

TEST_F(TipoDeLazo, EnAutomaticoAceptarVaAlOptimizador)
{
    estado.manual = false;
    muestraSelLazo([&](SelLazo& w) {
        mensajes.espera(QStringLiteral("El diseño automático de lazos todavía no está disponible."),
                        Respuesta::Aceptar, Icono::Informacion);
        w.Command1->click();
        w.Command2->click();
    });
    int optimizaciones = 0;
    // With a hook present no notice is expected, and the hook itself unloads the form.
    v.ctx.ganchos.optimiza = [&](VentanasLazos& vv) {
        ++optimizaciones;
        vv.selLazo.descarga();
    };
    muestraSelLazo([&](SelLazo& w) { w.Command1->click(); });
    EXPECT_EQ(optimizaciones, 1);
    EXPECT_TRUE(pedidos.empty());
}

TEST_F(TipoDeLazo, CancelarSoloCierra)
{
    // A loop is present so that a cancel that deleted anything would show, both by button and by
    // Escape.
    modelo.inserta(lazoPasivo());
    muestraSelLazo([&](SelLazo& w) { w.Command2->click(); });
    muestraSelLazo([&](SelLazo& w) { QTest::keyClick(&w, Qt::Key_Escape); });
    EXPECT_EQ(modelo.numLazos(), 1);
    EXPECT_TRUE(pedidos.empty());
}

} // namespace
