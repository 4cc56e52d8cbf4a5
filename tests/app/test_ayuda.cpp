/*
 * Runs the help command with the file present or missing and the desktop able or unable to open
 * it, and checks the message and the documents handed over.
 */
#include "sistema_prueba.h"

#include <QDir>
#include <QFile>

using namespace zk;
using namespace zk::prueba;

namespace {
class Ayuda : public SistemaPrueba {};
} // namespace

// Help that does not open says so, with the file's path, whatever kept it from opening.
TEST_F(Ayuda, HelpThatCannotBeOpenedTellsTheUserWhereItIs)
{
    ASSERT_TRUE(arranca());
    const QString ayuda = ruta("zelhelp.html");
    const QString nativa = QDir::toNativeSeparators(ayuda);
    struct Caso {
        const char* que;
        bool existe, hayAplicacion, abre;
        QString mensaje; // empty: none
    };
    const Caso casos[] = {
        {"opened", true, true, true, {}},
        {"nothing on the desktop opens it", true, false, true, QStringLiteral("No se ha podido abrir la ayuda %1.").arg(nativa)},
        {"the opener fails", true, true, false, QStringLiteral("No se ha podido abrir la ayuda %1.").arg(nativa)},
        {"missing", false, true, true, QStringLiteral("No se encuentra la ayuda: ") + nativa},
    };
    // The cases share one started system, so each sets the file and the fake's switches anew and
    // empties its record.
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.que);
        QFile::remove(ayuda);
        if (c.existe) {
            QFile f(ayuda);
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
            f.write("<html></html>");
        }
        procesos.hayAplicacion = c.hayAplicacion;
        procesos.abreOk = c.abre;
        procesos.documentos.clear();
        if (!c.mensaje.isEmpty()) mensajes.espera(c.mensaje);
        principal->ejecuta(Orden::Ayuda);
        mensajes.compruebaAgotado();
        // A document counts as handed over even if opening it then fails: "the opener fails"
        // expects 1, like "opened", while the other two expect 0.
        EXPECT_EQ(procesos.documentos.size(), c.existe && c.hayAplicacion ? 1u : 0u);
    }
}
