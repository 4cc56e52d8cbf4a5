/*
 * Starts a second system in folders where the lock file cannot be created, and checks that the
 * message gives the real cause and not another running copy.
 */
#include "sistema_prueba.h"

#include <QFile>
#include <unistd.h>

using namespace zk;
using namespace zk::prueba;

namespace {
class Instancia : public SistemaPrueba {
protected:
    // A whole system over a program folder other than the test's own.
    bool arrancaEn(const QString& carpeta)
    {
        // The new platform shares the test's fakes, so its messages arrive in mensajes; only the
        // folder differs. The system is gone when this returns.
        Plataforma p{mensajes, modales, dialogos, procesos, carpeta};
        Sistema s(p);
        return s.principal.arranca();
    }
};
} // namespace

TEST_F(Instancia, ALockThatCannotBeMadeSaysWhyInsteadOfBlamingAnotherCopy)
{
    const QString falta = ruta("no-existe");
    mensajes.espera(QStringLiteral("Zelkran no puede arrancar: no se ha podido crear el fichero ") + falta +
                        QStringLiteral("/.zelkran.lock, con el que comprueba que no haya otra instancia en marcha. "
                                       "Compruebe que la carpeta del programa existe y admite ficheros."),
                    Respuesta::Aceptar, Icono::Critico);
    EXPECT_FALSE(arrancaEn(falta));
    EXPECT_EQ(mensajes.ultimo().titulo, QStringLiteral("Aplicación."));
}

TEST_F(Instancia, AFolderWithoutWritePermissionIsNamed)
{
    if (geteuid() == 0) GTEST_SKIP() << "permissions do not bind the superuser";
    const QString carpeta = ruta("solo-lectura");
    ASSERT_TRUE(QDir().mkpath(carpeta));
    // Execute permission stays, so the folder can still be entered and only writing in it fails.
    QFile::setPermissions(carpeta, QFile::ReadOwner | QFile::ExeOwner);
    mensajes.espera(QStringLiteral("Zelkran no puede arrancar: no tiene permiso para escribir en la carpeta del programa (") +
                        carpeta + QStringLiteral("), donde trabaja y comprueba que no haya otra instancia en marcha."),
                    Respuesta::Aceptar, Icono::Critico);
    // EXPECT and not ASSERT: the test must go on to the next line, which gives the write
    // permission back.
    EXPECT_FALSE(arrancaEn(carpeta));
    QFile::setPermissions(carpeta, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}
