/*
 * Drives the project commands (save, save as, new, open and properties) through the main window's
 * buttons, menu actions and ejecuta, and checks the design and the texts they leave. Nobody
 * answers the dialogs, so a test must script the file path, the message reply or the form's
 * handler before it triggers the command that asks. Where a design must survive or come back,
 * volcado is taken before and after and the two are compared.
 */
#include "entorno_proyecto.h"

using namespace zk;
using namespace zk::prueba;

namespace {

class Ordenes : public EntornoProyecto {
protected:
    // Puts a phase straight into the model, without an Insercion, just so that there is a design
    // to lose or keep.
    void fase()
    {
        FaseSimplex f;
        f.x = 3;
        f.y = 12;
        f.diametro = 1;
        modelo().inserta(f);
    }
};

const QString kNoGrabado = QStringLiteral("El proyecto no se ha grabado.");

} // namespace

TEST_F(Ordenes, SaveAsNewProjectAndOpenRestoreTheDesign)
{
    fase();
    estado().autor = QStringLiteral("Ana");
    // Taken after the author is set, so the comparison covers the project's texts as well as its
    // elements.
    const QStringList antes = volcado(modelo(), estado());
    dialogos.respuestas = {ruta("p.zpr")};
    principal->ejecuta(Orden::GuardarComo);
    EXPECT_EQ(dialogos.titulos.back(), QStringLiteral("Elija el fichero a guardar"));
    mensajes.espera(QStringLiteral("Atención, se perderá el espacio de trabajo actual. ¿Continuar?"), Respuesta::Si);
    principal->ejecuta(Orden::NuevoProyecto);
    // The design must be gone at this point, or the final comparison would pass without the file
    // being read.
    ASSERT_TRUE(modelo().vacio());
    dialogos.respuestas = {ruta("p.zpr")};
    principal->pulsaBoton(2);
    EXPECT_EQ(dialogos.titulos.back(), QStringLiteral("Elija el fichero a abrir"));
    EXPECT_EQ(volcado(modelo(), estado()), antes);
    // Where they always started, not where the profiles are.
    EXPECT_EQ(dialogos.carpetas, (std::vector<QString>{carpeta(), carpeta()}));
}

TEST_F(Ordenes, SaveAlwaysAsksAndACancelSaysNothingWasSaved)
{
    // Button 3 and the menu item: Save goes through Save As, as no file name is ever kept.
    dialogos.respuestas = {QString()};
    // An empty path is how the scripted dialog gives a cancel.
    mensajes.espera(kNoGrabado, Respuesta::Aceptar, Icono::Exclamacion);
    principal->pulsaBoton(3);
    dialogos.respuestas = {ruta("g.zpr")};
    principal->accion(QStringLiteral("Guardar"))->trigger();
    EXPECT_TRUE(QFile::exists(ruta("g.zpr")));
    // The name stays empty even after a save that worked, which is why the next one asks again.
    EXPECT_TRUE(estado().ficheroActual.isEmpty());
    principal->ponEnIngles();
    dialogos.respuestas = {QString()};
    mensajes.espera(kNoGrabado); // Spanish in both languages
    // Once the window is in English its actions are looked up by their English names.
    principal->accion(QStringLiteral("SaveProjectAs"))->trigger();
    EXPECT_EQ(dialogos.titulos.back(), QStringLiteral("Elija el fichero a guardar"));
}

TEST_F(Ordenes, ACancelledOpenChangesNothingInEitherLanguage)
{
    fase();
    estado().autor = QStringLiteral("Ana");
    const QStringList antes = volcado(modelo(), estado());
    dialogos.respuestas = {QString()};
    principal->accion(QStringLiteral("Abreproyecto"))->trigger();
    principal->ponEnIngles();
    dialogos.respuestas = {QString()};
    principal->accion(QStringLiteral("OpenProject"))->trigger();
    // Unlike the title of the save dialog, this one does change with the language.
    EXPECT_EQ(dialogos.titulos.back(), QStringLiteral("Choose a project to open"));
    EXPECT_EQ(volcado(modelo(), estado()), antes);
}

TEST_F(Ordenes, PropertiesDialogShowsEditsAndKeepsLineBreaks)
{
    estado().fecha = QStringLiteral("3 de mayo");
    // The handler plays the user while the form is open, so it has to be in place before the
    // action is triggered.
    modales.cuando<FormPropiedades>([](FormPropiedades& f) {
        EXPECT_EQ(f.windowTitle(), QStringLiteral("Propiedades del proyecto"));
        EXPECT_TRUE(f.Text1->text().isEmpty());
        EXPECT_EQ(f.Text2->text(), QStringLiteral("3 de mayo"));
        // 3 + 300 = 303 characters, to show further down that a long author is stored uncut.
        f.Text1->setText(QStringLiteral("Ana") + QString(300, QLatin1Char('a')));
        // One box emptied while others hold text is stored as empty, unlike the case of all three
        // below.
        f.Text2->clear();
        f.Text3->setPlainText(QStringLiteral("Vano 3\ncon cruce"));
        f.Command1->click();
    });
    principal->accion(QStringLiteral("Propiedades"))->trigger();
    EXPECT_EQ(estado().autor.size(), 303);
    EXPECT_TRUE(estado().fecha.isEmpty());
    EXPECT_EQ(estado().descripcion, QStringLiteral("Vano 3\ncon cruce"));

    // All three emptied stores nothing; Cancelar and the frame change nothing either.
    modales.cuando<FormPropiedades>([](FormPropiedades& f) {
        // Text2 needs no clearing: the date was stored empty in the round before.
        f.Text1->clear();
        f.Text3->clear();
        f.Command1->click();
    });
    principal->ejecuta(Orden::Propiedades);
    modales.cuando<FormPropiedades>([](FormPropiedades& f) {
        f.Text1->setText(QStringLiteral("otro"));
        f.Command2->click();
    });
    principal->ejecuta(Orden::Propiedades);
    modales.cuando<FormPropiedades>([](FormPropiedades& f) {
        f.Text1->setText(QStringLiteral("otro"));
        // Stands for closing the window by its frame, with no button pressed.
        f.reject();
    });
    principal->ejecuta(Orden::Propiedades);
    // Checked once after the three rounds: the values of the first accepted edit are still there.
    EXPECT_EQ(estado().autor.size(), 303);
    EXPECT_EQ(estado().descripcion, QStringLiteral("Vano 3\ncon cruce"));
    // The form does not stay loaded once it is closed, so the next opening fills it from the state
    // again.
    EXPECT_FALSE(sistema->perfiles.formPropiedades.cargada());
}
