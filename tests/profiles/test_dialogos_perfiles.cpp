// The profiles' file dialogs start in perfiles/, where the chooser looks for a profile by
// its name: a bare name saved there is one it can open at the next start.
#include "comun.h"

using namespace zk;
using namespace zk::prueba;

namespace {

class DialogosDePerfiles : public PruebaPerfiles {
protected:
    DialogosDePerfiles() { conDefault(); }
};

TEST_F(DialogosDePerfiles, EveryProfileDialogStartsInTheProfileFolder)
{
    struct Caso {
        const char* nombre;
        std::function<void()> abre; // opens the dialog, which is cancelled
    };
    const Caso casos[] = {
        {"options dialog's Guardar",
         [&] {
             v.configura->Command4->click();
             v.configura.descarga();
         }},
        {"Cargar perfil...", [&] { cargarPerfil(v); }},
        {"Grabar perfil...", [&] { grabaPerfil(v); }},
        {"chooser's Importar",
         [&] {
             modales.cuando<Login>([](Login& l) {
                 l.Command4->click();
                 l.reject();
             });
             muestraLogin(v);
         }},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        // Deleted while the program runs: the dialog makes it again, as the chooser's start does.
        QDir(ruta(QStringLiteral("perfiles"))).removeRecursively();
        dialogos.carpetas.clear();
        dialogos.respuestas = {QString()};
        c.abre();
        EXPECT_TRUE(dialogos.respuestas.empty());
        EXPECT_EQ(dialogos.carpetas, std::vector<QString>{ruta(QStringLiteral("perfiles"))});
        EXPECT_TRUE(QFileInfo(ruta(QStringLiteral("perfiles"))).isDir());
    }
}

TEST_F(DialogosDePerfiles, WhereTheProfileFolderCannotBeTheyStartInTheProgramFolder)
{
    escribe(QStringLiteral("perfiles"), "a file where the folder should be");
    dialogos.respuestas = {QString(), QString()};
    cargarPerfil(v);
    grabaPerfil(v);
    EXPECT_EQ(dialogos.carpetas, (std::vector<QString>{carpeta(), carpeta()}));
    EXPECT_EQ(lee(QStringLiteral("perfiles")), QByteArray("a file where the folder should be"));
}

// The road of the report: Nuevo, Guardar with the name typed as it stands, and the next start
// opens it by that name.
TEST_F(DialogosDePerfiles, AProfileSavedByItsBareNameFromTheChooserIsOfferedAndReadAtTheNextStart)
{
    modales.cuando<Login>([&](Login& l) {
        modales.cuando<Configura>([&](Configura& c) {
            c.Text8->setText(QStringLiteral("50"));
            dialogos.respuestas = {QStringLiteral("obra")};
            mensajes.espera(QStringLiteral("Se ha grabado el perfil correctamente"), Respuesta::Aceptar,
                            Icono::Informacion);
            c.Command4->click();
        });
        l.Command1->click();
        l.reject();
    });
    muestraLogin(v);
    mensajes.compruebaAgotado();
    EXPECT_TRUE(lee(QStringLiteral("perfiles/obra.usr")).contains("\r\nxmax,50\r\n"));
    EXPECT_FALSE(existe(QStringLiteral("obra.usr"))) << "not beside the program";
    EXPECT_EQ(lee(QStringLiteral("index.usr")), QByteArray("Default\r\nobra\r\n"));

    EstadoPrincipal siguiente;
    siguiente.LocalPath = estado.LocalPath;
    siguiente.idioma = estado.idioma;
    VentanasPerfiles otra{ContextoPerfiles{plataforma, siguiente, {}}};
    modales.cuando<Login>([&](Login& l) {
        ASSERT_EQ(l.Combo1->findText(QStringLiteral("obra")), 1);
        EXPECT_EQ(siguiente.xmaxima, 30) << "the default first";
        l.Combo1->setCurrentIndex(1);
        l.Command2->click();
    });
    muestraLogin(otra);
    EXPECT_EQ(siguiente.xmaxima, 50);
    EXPECT_EQ(siguiente.xmaxorig, 50);
}

} // namespace
