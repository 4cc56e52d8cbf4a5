/*
 * Tests the simplex phase dialog from its load defaults to the phase and rectangle it stores, in
 * new and edit mode. Showing a new dialog is modal, so each test first registers a handler that
 * fills the boxes and presses the buttons, then opens the dialog, and checks the model after it
 * has closed. Expected messages are queued before the click that raises them. A new dialog is
 * unloaded once it is accepted or cancelled, whereas in edit mode Aceptar just hides it and leaves
 * the model alone.
 */
#include "entorno_elementos.h"

using namespace zk;
using namespace zk::prueba;

namespace {
class FormConductorPrueba : public EntornoElementos {
protected:
    // Opens the dialog for a new phase, lets `f` fill it, presses Aceptar; then Cancelar if
    // the dialog is still there.
    void nuevo(std::function<void(FormConductor&)> f)
    {
        // The handler has to be in place before muestraNuevo, which shows the dialog modally. A
        // refusal leaves the dialog open, so the handler must close it with Cancelar or the modal
        // would not end.
        modales.cuando<FormConductor>([f](FormConductor& d) {
            f(d);
            d.Command1->click();
            if (d.isVisible()) d.Command2->click();
        });
        elementos.muestraNuevo(elementos.formConductor);
    }
};

// One box is changed per case and the others keep their defaults. A null Spanish text marks the
// case as accepted, and the test then looks at neither the English text nor the icons.
struct CasoCadena {
    const char* nombre;
    const char* caja;
    const char* texto;
    const char* es; // expected message, nullptr: accepted
    const char* en;
    Icono iconoEs;
    Icono iconoEn;
};

// The first case writes 10 into Text1, which is already its default, so nothing is really changed.
// The height cases fix the limit as inclusive: 6,99 is refused and 7 passes. That refusal is also
// the one whose icon depends on the language, information in Spanish and exclamation in English.
// At -1 both height rules are broken and the underground message must win.
const CasoCadena kCadena[] = {
    {"defaults pass", "Text1", "10", nullptr, nullptr, Icono::Ninguno, Icono::Ninguno},
    {"blank current", "Text4", "", "No puede haber casillas en blanco.", "Please fill in all required fields",
     Icono::Exclamacion, Icono::Exclamacion},
    {"a single blank is not blank but not a number", "Text4", " ", "Ha introducido cantidades no válidas",
     "There are invalid numbers.", Icono::Exclamacion, Icono::Exclamacion},
    {"point before the numeric test", "Text1", "7.5", "Utilize ',' como separador decimal",
     "Please use ',' as decimal separator", Icono::Informacion, Icono::Informacion},
    {"comma accepted", "Text1", "7,5", nullptr, nullptr, Icono::Ninguno, Icono::Ninguno},
    {"not a number", "Text5", "abc", "Ha introducido cantidades no válidas", "There are invalid numbers.",
     Icono::Exclamacion, Icono::Exclamacion},
    {"negative diameter", "Text3", "-2", "El diámetro debe ser mayor que 0.", "Diameter must be positive.",
     Icono::Exclamacion, Icono::Exclamacion},
    {"zero diameter passes", "Text3", "0", nullptr, nullptr, Icono::Ninguno, Icono::Ninguno},
    {"underground before the height test", "Text2", "-1", "La fase no puede estar bajo tierra.",
     "Phase cannot be underground.", Icono::Exclamacion, Icono::Exclamacion},
    {"below 7 m", "Text2", "6,99", "La fase no cumple la restricción de distancia mínima al terreno",
     "Phase height is below minimum height to ground.", Icono::Informacion, Icono::Exclamacion},
    {"7 m passes", "Text2", "7", nullptr, nullptr, Icono::Ninguno, Icono::Ninguno},
    {"negative X passes", "Text1", "-40", nullptr, nullptr, Icono::Ninguno, Icono::Ninguno},
};
} // namespace

TEST_F(FormConductorPrueba, ValidationChainInBothLanguages)
{
    // The empty language checks the fallback: whatever is not exactly "Español" gets the English
    // texts.
    for (const char* idioma : {"Español", "Inglés", ""}) {
        const bool es = QString::fromUtf8(idioma) == QStringLiteral("Español");
        for (const CasoCadena& c : kCadena) {
            SCOPED_TRACE(std::string(c.nombre) + " / " + idioma);
            estado.idioma = QString::fromUtf8(idioma);
            modelo.reset();
            // Queued before the dialog opens, because the message appears inside the click on
            // Aceptar.
            if (c.es) mensajes.espera(QString::fromUtf8(es ? c.es : c.en), Respuesta::Aceptar, es ? c.iconoEs : c.iconoEn);
            // Noted inside the handler, since by the time muestraNuevo returns the dialog has been
            // closed in either case.
            bool seguiaAbierto = false;
            modales.cuando<FormConductor>([&](FormConductor& d) {
                d.caja(QString::fromUtf8(c.caja))->setText(QString::fromUtf8(c.texto));
                d.Command1->click();
                seguiaAbierto = d.isVisible();
                if (seguiaAbierto) d.Command2->click();
            });
            elementos.muestraNuevo(elementos.formConductor);
            EXPECT_EQ(modelo.numSimplex(), c.es ? 0 : 1);
            EXPECT_EQ(seguiaAbierto, c.es != nullptr);
            // Checked within the loop so that a message that never came is charged to its own case
            // and not to a later one.
            mensajes.compruebaAgotado();
        }
    }
}

TEST_F(FormConductorPrueba, LoadStepWritesDefaultsAndCaptionsByLanguage)
{
    estado.idioma = QStringLiteral("Inglés");
    // Reaching the dialog through its handle loads it, and the captions are written at that
    // moment, so the language has to be set first.
    FormConductor& d = *elementos.formConductor;
    EXPECT_EQ(d.windowTitle(), QStringLiteral("New Simplex Phase"));
    EXPECT_EQ(d.Command1->text(), QStringLiteral("OK"));
    EXPECT_EQ(d.Command2->text(), QStringLiteral("Cancel"));
    const QStringList defectos = {d.Text1->text(), d.Text2->text(), d.Text3->text(), d.Text4->text(), d.Text5->text()};
    EXPECT_EQ(defectos, (QStringList{"10", "15", "8", "500", "0"}));
    EXPECT_TRUE(d.Option1->isChecked());
    EXPECT_EQ(d.Editando->text(), QStringLiteral("NO"));
    EXPECT_FALSE(d.Editando->isVisible());
    // A loaded dialog would keep its English captions. Unloading makes the next access load it
    // again, now in Spanish, and that access goes through the handle because d refers to the
    // earlier dialog.
    elementos.formConductor.descarga();
    estado.idioma = QStringLiteral("Español");
    EXPECT_EQ(elementos.formConductor->windowTitle(), QStringLiteral("Nueva Fase Símplex"));
}

TEST_F(FormConductorPrueba, AceptarInsertsWithIdRectangleAndRefit)
{
    // The current and the angle typed over their defaults: a box left unread would still give
    // the default's 500 and 0.
    nuevo([](FormConductor& d) {
        d.Text1->setText(QStringLiteral("28"));
        d.Text2->setText(QStringLiteral("12,5"));
        d.Text4->setText(QStringLiteral("350"));
        d.Text5->setText(QStringLiteral("-30"));
        seleccionaOpcion(d.Option2);
    });
    ASSERT_EQ(modelo.numSimplex(), 1);
    const FaseSimplex& f = modelo.simplex[0];
    EXPECT_EQ(f.id, 1);
    EXPECT_EQ(f.indice, 1);
    EXPECT_EQ(f.linea, 2);
    EXPECT_FLOAT_EQ(f.x, 28);
    EXPECT_FLOAT_EQ(f.y, 12.5f);
    EXPECT_FLOAT_EQ(f.diametro, 8);
    EXPECT_FLOAT_EQ(f.intensidad, 350);
    EXPECT_FLOAT_EQ(f.fase, -30);
    ASSERT_EQ(modelo.numRectangulos(), 1);
    const Rectangulo& r = modelo.rectangulos[0];
    EXPECT_EQ(r.tipoElemento, TipoElemento::Simplex);
    // The rectangle is 0,25 m around the centre (28, 12,5) and does not grow with the 8 m
    // diameter.
    EXPECT_FLOAT_EQ(r.xMin, 27.75f);
    EXPECT_FLOAT_EQ(r.yMin, 12.25f);
    EXPECT_FLOAT_EQ(r.xMax, 28.25f);
    EXPECT_FLOAT_EQ(r.yMax, 12.75f);
    EXPECT_EQ(r.id, 1);
    EXPECT_FALSE(elementos.formConductor.cargada());
    // The redraw refitted the window to the phase: 28 + 8/2 + 3 m margin beyond the profile's 30.
    EXPECT_GE(estado.xmaxima, 35.0f);
    EXPECT_EQ(lienzo.punto(dibujo.xCanvas(28), dibujo.yCanvas(12.5)), 0) << "the conductor is drawn black";

    // A second phase made from the defaults shows that the id and the index both advance.
    nuevo([](FormConductor&) {});
    EXPECT_EQ(modelo.simplex[1].id, 2);
    EXPECT_EQ(modelo.simplex[1].indice, 2);
}

TEST_F(FormConductorPrueba, CancelarEscapeAndTheFrameAddNothingAndMarkTheEditCancelled)
{
    struct Caso {
        const char* nombre;
        std::function<void(FormConductor&)> cierra;
    };
    // The last case first has Aceptar refused and then cancels, so a refused attempt must leave no
    // trace either.
    const Caso casos[] = {
        {"Cancelar", [](FormConductor& d) { d.Command2->click(); }},
        {"Escape", [](FormConductor& d) { escape(d); }},
        {"frame", [](FormConductor& d) { d.close(); }},
        {"Cancelar after a refusal",
         [this](FormConductor& d) {
             mensajes.espera(QStringLiteral("La fase no puede estar bajo tierra."));
             d.Text2->setText(QStringLiteral("-3"));
             d.Command1->click();
             d.Command2->click();
         }},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        // Cleared for every case, otherwise the flag set by the first way of closing would satisfy
        // the check for the rest.
        modelo.edicionCancelada = false;
        modales.cuando<FormConductor>(c.cierra);
        elementos.muestraNuevo(elementos.formConductor);
        EXPECT_EQ(modelo.numSimplex(), 0);
        // Cancelling must not use up an id.
        EXPECT_EQ(modelo.ultimoId, 0);
        EXPECT_TRUE(modelo.edicionCancelada);
        EXPECT_FALSE(elementos.formConductor.cargada());
    }
}

TEST_F(FormConductorPrueba, EditModeOnlyHidesTheDialog)
{
    FormConductor& d = *elementos.formConductor;
    // "SI" in this hidden box is what switches Aceptar from inserting to hiding; the load step
    // writes "NO".
    d.Editando->setText(QStringLiteral("SI"));
    d.Text1->setText(QStringLiteral("3"));
    d.show();
    d.Command1->click();
    EXPECT_FALSE(d.isVisible());
    EXPECT_TRUE(elementos.formConductor.cargada());
    EXPECT_EQ(modelo.numSimplex(), 0);
}

TEST_F(FormConductorPrueba, BoxesThatDoNotConvertChangeNothing)
{
    // As a damaged project file would fill the hidden dialog, without Aceptar.
    FormConductor& d = *elementos.formConductor;
    d.Text4->setText(QStringLiteral("mucho"));
    mensajes.esperaQueContenga(QStringLiteral("Text4"));
    // This call skips the validation chain, so the conversion itself has to catch "mucho". It
    // reports the box by name with a critical icon, stores neither phase nor rectangle, uses no id
    // and still unloads the dialog.
    elementos.insertaDesdeDialogo(elementos.formConductor);
    EXPECT_EQ(mensajes.ultimo().icono, Icono::Critico);
    EXPECT_EQ(modelo.numSimplex(), 0);
    EXPECT_EQ(modelo.numRectangulos(), 0);
    EXPECT_EQ(modelo.ultimoId, 0);
    EXPECT_FALSE(elementos.formConductor.cargada());
}

TEST_F(FormConductorPrueba, AFullModelRefusesWithAMessageAndKeepsEverything)
{
    // Moving the last id to the limit is enough to make the model count as full, with no need to
    // insert thousands of phases.
    modelo.ultimoId = Modelo::kLimite;
    mensajes.esperaQueContenga(QStringLiteral("32767"));
    nuevo([](FormConductor&) {});
    EXPECT_EQ(modelo.numSimplex(), 0);
    EXPECT_EQ(modelo.ultimoId, Modelo::kLimite);
}
