// The protocol every element dialog shares: load step, Cancelar and its equivalents, edit
// mode, and an insertion that refuses a box that does not convert.
#include "entorno_elementos.h"

#include <QGroupBox>

using namespace zk;
using namespace zk::prueba;

namespace {

// One dialog, reached without knowing its type.
struct Ficha {
    // Both the key that `busca` compares and the object name the dialog must carry.
    const char* nombre;
    // Loads the dialog if needed, with its defaults and captions, but does not show it.
    std::function<DialogoElemento&()> carga;
    // Asks the window holder without dereferencing it, so the check itself does not load the
    // dialog.
    std::function<bool()> cargada;
    // Shows the dialog for a new element and runs the given function on it; that function has to
    // close it.
    std::function<void(std::function<void(DialogoElemento&)>)> abre;
    // Inserts from the boxes as they stand, without pressing Aceptar.
    std::function<void()> inserta;
};

class Comun : public EntornoDialogos {
protected:
    // Hides the dialog's type T behind plain functions, so one loop can run over dialogs of
    // different classes. The functions keep a reference to `v`, which must outlive the record;
    // here it belongs to the fixture's `elementos`.
    template <class T>
    Ficha ficha(const char* nombre, Ventana<T>& v, std::function<void()> inserta)
    {
        // The explicit return type matters: without it the lambda would deduce a dialog by value
        // instead of a reference to the loaded one.
        return {nombre, [&v]() -> DialogoElemento& { return *v; }, [&v] { return v.cargada(); },
                [this, &v](std::function<void(DialogoElemento&)> f) { abre(v, std::move(f)); }, std::move(inserta)};
    }
    std::vector<Ficha> nueve()
    {
        // Capturing `e` by reference binds the lambdas to the fixture's `elementos`, not to a
        // local object, so they stay valid after this method returns.
        Elementos& e = elementos;
        return {
            ficha("Form2condhoriz", e.form2condhoriz, [&e] { e.insertaDesdeDialogo(e.form2condhoriz); }),
            ficha("Form2condvert", e.form2condvert, [&e] { e.insertaDesdeDialogo(e.form2condvert); }),
            ficha("Form3cond1", e.form3cond1, [&e] { e.insertaDesdeDialogo(e.form3cond1); }),
            ficha("Form3cond2", e.form3cond2, [&e] { e.insertaDesdeDialogo(e.form3cond2); }),
            ficha("Form4cond", e.form4cond, [&e] { e.insertaDesdeDialogo(e.form4cond); }),
            ficha("FormObstaculoNormal", e.formObstaculoNormal, [&e] { e.insertaDesdeDialogo(e.formObstaculoNormal); }),
            ficha("FormObstaculoElevado", e.formObstaculoElevado, [&e] { e.insertaDesdeDialogo(e.formObstaculoElevado); }),
            ficha("FormObstaculoElevadoI", e.formObstaculoElevadoI, [&e] { e.insertaDesdeDialogo(e.formObstaculoElevadoI); }),
            ficha("FormLineaHorizontal", e.formLineaHorizontal, [&e] { e.insertaDesdeDialogo(e.formLineaHorizontal); }),
        };
    }
    // The result points into `fichas`, so the caller has to keep that vector alive while using it.
    const Ficha& busca(const std::vector<Ficha>& fichas, const char* nombre)
    {
        for (const Ficha& f : fichas)
            if (QLatin1String(f.nombre) == QLatin1String(nombre)) return f;
        // An unknown name is recorded as a failure, and the first record is returned only so that
        // the test can go on; `fichas` must not be empty.
        ADD_FAILURE() << "no dialog " << nombre;
        return fichas.front();
    }
    static QString etiqueta(const DialogoElemento& d, const char* caja)
    {
        for (const QLabel* l : d.findChildren<QLabel*>())
            if (l->buddy() && l->buddy()->objectName() == QLatin1String(caja)) return l->text();
        return QStringLiteral("<none>");
    }
};

struct Etiqueta {
    const char* caja;
    const char* es;
    const char* en;
};

struct CasoCarga {
    const char* nombre;
    const char* tituloEs;
    const char* tituloEn;
    std::vector<std::pair<const char*, const char*>> defectos; // every box, in order
    // Whether the dialog has the Option1 and Option2 buttons that choose the line.
    bool conLinea;
    // Object name of the accepting button. It can differ from the member used to reach it: in
    // Form2condhoriz the shared `Command1` is the button named "Command3".
    const char* aceptar;
    const char* cancelar;
    std::vector<Etiqueta> etiquetas; // the texts that differ where a near twin's do not
    // Group box titles that must be present in English; other titles may exist, and the Spanish
    // ones are not checked.
    std::vector<const char*> marcosEn;
};

// The boxes must be listed in the order `nombresCajas` returns them, which is not always numeric:
// FormObstaculoNormal starts at Text2 and ends with Text1. Case counts too, as Form3cond1 has
// "text5" where Form3cond2 has "Text5".
const std::vector<CasoCarga> kCarga = {
    {"Form2condhoriz", "Nueva Fase Dúplex Horizontal", "New Duplex Horizontal Phase.",
     {{"Text1", "20"}, {"Text2", "10"}, {"Text3", "0,4"}, {"Text4", "2"}, {"Text5", "2"}, {"Text6", "500"},
      {"Text8", "0"}},
     true, "Command3", "Command4",
     {{"Text3", "d (m.) :", "d (m.) :"}, {"Text6", "I fase (A, rms):", "Phase I (A, rms):"},
      {"Text8", "Fase (º):", "Phase (º):"}},
     {"Duplex Horizontal Phase", "Example", "Geometric parameters", "Electric parameters"}},
    {"Form2condvert", "Nueva Fase Dúplex Vertical", "New Vertical Duplex Phase",
     {{"Text1", "20"}, {"Text2", "10"}, {"Text3", "0,4"}, {"Text4", "2"}, {"Text5", "2"}, {"Text6", "500"},
      {"Text8", "0"}},
     true, "Command1", "Command2",
     {{"Text3", "h (m.) :", "h (m.) :"}, {"Text6", "I fase (A, rms):", "Phase I (A, rms) :"},
      {"Text8", "Fase (º) :", "Phase (º) :"}},
     {"Duplex Vertical Phase", "Example", "Geometric Parameters", "Electric Parameters"}},
    {"Form3cond1", "Nueva Fase Tríplex", "New Triplex Phase",
     {{"Text1", "20"}, {"Text2", "20"}, {"Text3", "0,4"}, {"Text4", "0,4"}, {"text5", "6"}, {"Text6", "6"},
      {"Text7", "6"}, {"Text8", "500"}, {"Text9", "0"}},
     true, "Command1", "Command2", {{"Text8", "I fase (A, rms) :", "I Phase (A, rms) :"}},
     {"Triplex Phase", "Geometric Parameters", "Electric Parameters"}},
    {"Form3cond2", "Nueva Fase Tríplex", "New Triplex Phase",
     {{"Text1", "20"}, {"Text2", "20"}, {"Text3", "0,4"}, {"Text4", "0,4"}, {"Text5", "6"}, {"Text6", "6"},
      {"Text7", "6"}, {"Text8", "500"}, {"Text9", "0"}},
     true, "Command1", "Command2", {{"Text5", "d1 (m.) :", "d1 (m.) :"}},
     {"Triplex Phase", "Geometric Parameters", "Electric Parameters"}},
    {"Form4cond", "Nueva Fase Cuádruplex", "New Cuadruplex Phase",
     {{"Text1", "20"}, {"Text2", "20"}, {"Text3", "0,4"}, {"Text4", "0,4"}, {"text5", "6"}, {"Text6", "6"},
      {"Text7", "6"}, {"Text8", "6"}, {"Text9", "500"}, {"Text13", "0"}},
     true, "Command1", "Command2",
     {{"Text8", "d4 (m.) :", "d4 (m.) :"}, {"Text9", "I fase (A, rms): ", "Phase I (A, rms): "}},
     {"Cuadruplex Phase", "Geometric Parameters", "Electric Parameters"}},
    {"FormObstaculoNormal", "Nuevo Obstáculo", "New Obstacle",
     {{"Text2", "5"}, {"Text3", "3"}, {"Text4", "3"}, {"Text5", "3"}, {"Text6", "3"}, {"Text1", "3"}},
     false, "Command1", "Command2",
     {{"Text5", "Altura (m.) :", "Forb. Height (m.) :"}, {"Text6", "Izda. (m.) :", "Left (m.) :"},
      {"Text1", "Dcha. (m.) :", "Right (m.) :"}},
     {"Example", "Location", "Forbidden Area"}},
    {"FormObstaculoElevado", "Nuevo Obstáculo Elevado", "New Obstacle",
     {{"Text1", "10"}, {"Text2", "10"}, {"Text3", "3"}, {"Text4", "3"}, {"Text5", "3"}, {"Text7", "3"},
      {"Text8", "3"}, {"Text6", "3"}},
     false, "Command1", "Command2",
     {{"Text4", "Distancia al suelo (m.) :", "To-ground Distance (m.) :"},
      {"Text7", "Izquierda (m.) :", "Left (m.) :"}, {"Text6", "Inferior (m.) :", "Bottom (m.) :"}},
     {"Example", "Obstacle Configuration"}},
    {"FormObstaculoElevadoI", "Nuevo Obstáculo Elevado", "New Obstacle",
     {{"Text1", "5"}, {"Text2", "5"}, {"Text3", "3"}, {"Text5", "3"}, {"Text7", "3"}, {"Text8", "3"}, {"Text6", "3"}},
     false, "Command1", "Command2",
     {{"Text7", "Izda (m.) :", "Left (m.) :"}, {"Text6", "Inferior (m.) :", "To-ground Distance (m.) :"}},
     {"Example", "Obstacle Configuration"}},
    {"FormLineaHorizontal", "Nueva Restricción Horizontal", "New Horizontal Constraint", {{"Text1", "5"}}, false,
     "Command1", "Command2", {{"Text1", "Y (m.) :", "Y (m.) :"}}, {"Configuration"}},
};

} // namespace

TEST_F(Comun, LoadStepWritesNamesDefaultsAndCaptionsByLanguage)
{
    const auto fichas = nueve();
    for (const CasoCarga& c : kCarga) {
        for (const char* idioma : {"Español", "Inglés"}) {
            SCOPED_TRACE(std::string(c.nombre) + " / " + idioma);
            const bool es = QString::fromUtf8(idioma) == QStringLiteral("Español");
            // The language has to be set before `carga`, because the captions are written when the
            // dialog loads.
            estado.idioma = QString::fromUtf8(idioma);
            const Ficha& f = busca(fichas, c.nombre);
            DialogoElemento& d = f.carga();
            EXPECT_EQ(d.objectName(), QLatin1String(c.nombre));
            EXPECT_EQ(d.windowTitle(), QString::fromUtf8(es ? c.tituloEs : c.tituloEn));
            QStringList nombres, defectos, esperados;
            for (const auto& [caja, defecto] : c.defectos) {
                nombres << QString::fromUtf8(caja);
                esperados << QString::fromUtf8(defecto);
                defectos << d.texto(QString::fromUtf8(caja));
            }
            // Comparing whole lists catches a missing, extra or reordered box, which looking up
            // each one by name would not.
            EXPECT_EQ(d.nombresCajas(), nombres);
            EXPECT_EQ(defectos, esperados);
            // Obstacles and the horizontal constraint have no line choice, and there the pointer
            // is null.
            EXPECT_EQ(d.Option1 != nullptr, c.conLinea);
            if (c.conLinea) {
                // A new phase starts on the first line.
                EXPECT_TRUE(d.Option1->isChecked());
                EXPECT_FALSE(d.Option2->isChecked());
            }
            EXPECT_EQ(d.Command1->objectName(), QLatin1String(c.aceptar));
            EXPECT_EQ(d.Command2->objectName(), QLatin1String(c.cancelar));
            EXPECT_EQ(d.Command1->text(), es ? QStringLiteral("Aceptar") : QStringLiteral("OK"));
            EXPECT_EQ(d.Command2->text(), es ? QStringLiteral("Cancelar") : QStringLiteral("Cancel"));
            // "NO" marks a dialog for a new element; EditModeOnlyHidesTheDialog sets "SI" to get
            // the other behaviour of Aceptar.
            EXPECT_EQ(d.Editando->text(), QStringLiteral("NO"));
            for (const Etiqueta& e : c.etiquetas)
                EXPECT_EQ(etiqueta(d, e.caja), QString::fromUtf8(es ? e.es : e.en)) << e.caja;
            if (!es) {
                QStringList marcos;
                for (const QGroupBox* g : d.findChildren<QGroupBox*>()) marcos << g->title();
                for (const char* m : c.marcosEn) EXPECT_TRUE(marcos.contains(QString::fromUtf8(m))) << m;
            }
            // Unloading makes the next language start from a fresh load; a dialog left loaded
            // would keep its old captions.
            d.descarga();
            EXPECT_FALSE(f.cargada());
        }
    }
}

TEST_F(Comun, TypedDialogsExposeTheirOwnButtonNames)
{
    Form2condhoriz& d = *elementos.form2condhoriz;
    EXPECT_EQ(d.Command3->objectName(), QStringLiteral("Command3"));
    EXPECT_EQ(d.Command4->objectName(), QStringLiteral("Command4"));
    // No child carries the name "Command1", although the shared class has a member called that.
    EXPECT_EQ(d.findChild<QPushButton*>(QStringLiteral("Command1")), nullptr);
    mensajes.espera(QStringLiteral("Atención. No puede dejar en blanco ninguna casilla"));
    // An empty box makes the accepting button warn and leave the dialog open, so the cancelling
    // button is still needed to close it.
    d.Text1->clear();
    d.Command3->click();
    d.Command4->click();
    EXPECT_FALSE(elementos.form2condhoriz.cargada());
    // `caja` returns null for a name the dialog lacks. Form3cond1 does have a "text5", so the
    // lookup respects case.
    EXPECT_EQ(elementos.formObstaculoElevadoI->caja(QStringLiteral("Text4")), nullptr);
    EXPECT_EQ(elementos.form3cond1->caja(QStringLiteral("Text5")), nullptr);
}

TEST_F(Comun, CancelarEscapeAndTheFrameAddNothingAndMarkTheEditCancelled)
{
    struct Cierre {
        const char* nombre;
        std::function<void(DialogoElemento&)> cierra;
    };
    const Cierre cierres[] = {
        {"Cancelar", [](DialogoElemento& d) { d.Command2->click(); }},
        {"Escape", [](DialogoElemento& d) { escape(d); }},
        {"frame", [](DialogoElemento& d) { d.close(); }},
    };
    for (const Ficha& f : nueve()) {
        for (const Cierre& c : cierres) {
            SCOPED_TRACE(std::string(f.nombre) + " / " + c.nombre);
            // Closing a dialog sets this flag, so without the reset a later case would pass on the
            // value left by the one before.
            modelo.edicionCancelada = false;
            f.abre(c.cierra);
            EXPECT_TRUE(modelo.edicionCancelada);
            EXPECT_FALSE(f.cargada());
            EXPECT_EQ(modelo.numRectangulos(), 0);
            // A cancelled dialog must not use up an id either.
            EXPECT_EQ(modelo.ultimoId, 0);
        }
    }
}

TEST_F(Comun, EditModeOnlyHidesTheDialog)
{
    for (const Ficha& f : nueve()) {
        SCOPED_TRACE(f.nombre);
        DialogoElemento& d = f.carga();
        // Switches Aceptar from inserting a new element to merely hiding the dialog.
        d.Editando->setText(QStringLiteral("SI"));
        d.show();
        d.Command1->click();
        EXPECT_FALSE(d.isVisible());
        // The dialog stays loaded so that its boxes can still be read after Aceptar. That is the
        // difference from a new element, where closing also unloads it.
        EXPECT_TRUE(f.cargada());
        EXPECT_EQ(modelo.numRectangulos(), 0);
        // Nothing else unloads a dialog in edit mode, so the test does it.
        d.descarga();
    }
}

TEST_F(Comun, AnInsertionRefusesABoxThatDoesNotConvertAndChangesNothing)
{
    // As a damaged project file would fill the hidden dialog, without Aceptar.
    struct Caso {
        const char* dialogo;
        const char* caja;
        const char* texto;
    };
    // Each text fails to convert for its own reason: "0.4" and "7.5" use a point where the decimal
    // sign is a comma, "1,2,3" has two commas, "1e99" exceeds the range of a float, and others are
    // words or empty.
    const Caso casos[] = {
        {"Form2condhoriz", "Text8", "cero"},   {"Form2condvert", "Text3", "0.4"},
        {"Form3cond1", "text5", ""},           {"Form3cond2", "Text5", "seis"},
        {"Form4cond", "Text13", "1,2,3"},      {"FormObstaculoNormal", "Text1", "7.5"},
        {"FormObstaculoElevado", "Text4", "x"}, {"FormObstaculoElevadoI", "Text6", "1e99"},
        {"FormLineaHorizontal", "Text1", ""},
    };
    const auto fichas = nueve();
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.dialogo);
        const Ficha& f = busca(fichas, c.dialogo);
        // Loading fills every box with a valid default, so the one overwritten here is the only
        // reason for a refusal.
        f.carga().caja(QString::fromUtf8(c.caja))->setText(QString::fromUtf8(c.texto));
        // The message has to name the refused box; the rest of its wording is left open.
        mensajes.esperaQueContenga(QString::fromUtf8(c.caja));
        f.inserta();
        // A refused insertion reports a critical error, unlike the exclamation that validation
        // cases expect by default when Aceptar is pressed.
        EXPECT_EQ(mensajes.ultimo().icono, Icono::Critico);
        EXPECT_EQ(modelo.numRectangulos(), 0);
        EXPECT_EQ(modelo.ultimoId, 0);
        // The dialog is unloaded even when the insertion is refused, so the bad text cannot reach
        // the next element.
        EXPECT_FALSE(f.cargada());
    }
}

TEST_F(Comun, AProjectReaderFillsTheHiddenDialogAndInserts)
{
    // The elevated obstacle on the ground has no Text4: its ground distance is 0 whatever.
    FormObstaculoElevadoI& d = *elementos.formObstaculoElevadoI;
    // Only two boxes are changed; the others keep the defaults from loading. Decimals are typed
    // with a comma, so "-4,5" is read as -4.5.
    d.Text1->setText(QStringLiteral("-4,5"));
    d.Text6->setText(QStringLiteral("2"));
    elementos.insertaDesdeDialogo(elementos.formObstaculoElevadoI);
    ASSERT_EQ(modelo.numObstElevados(), 1);
    EXPECT_FLOAT_EQ(modelo.obstElevados[0].x, -4.5f);
    EXPECT_FLOAT_EQ(modelo.obstElevados[0].distanciaSuelo, 0);
    // The lower edge follows the 2 typed into Text6 rather than its default of 3.
    EXPECT_FLOAT_EQ(modelo.rectangulos[0].yMin, 2);
    EXPECT_FALSE(elementos.formObstaculoElevadoI.cargada());
    // The whole insertion ran without showing a modal dialog.
    EXPECT_EQ(modales.mostradas(), 0);
}
