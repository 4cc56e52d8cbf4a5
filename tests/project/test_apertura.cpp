// Opening a file: what is refused before the design is touched, and what any reader takes.
#include "entorno_proyecto.h"

#include <QDir>

using namespace zk;
using namespace zk::prueba;

namespace {

class Apertura : public EntornoProyecto {
protected:
    // A design in memory that a refused file must leave as it is.
    void disenoPrevio()
    {
        estado().autor = QStringLiteral("Ana");
        FaseSimplex f;
        f.x = 3;
        f.y = 12;
        modelo().inserta(f);
        previo = volcado(modelo(), estado());
    }
    QStringList previo;
};

} // namespace

TEST_F(Apertura, AFileThatIsNoProjectIsRefusedBeforeTheDesignIsTouched)
{
    disenoPrevio();
    escribe("sin_obstaculos.zpr", fichero({"Autor, Ana", "1;7;1;Horizontal", "FIN"}));
    escribe("grande.zpr", {});
    {
        QFile f(ruta("grande.zpr"));
        ASSERT_TRUE(f.open(QIODevice::ReadWrite));
        ASSERT_TRUE(f.resize(Proyecto::kTamanoMaximo + 1));
    }
    struct Caso {
        const char* fichero;
        const char* mensaje;
    };
    const Caso casos[] = {
        {"no_existe.zpr", "No se encuentra el fichero %1."},
        {"calculos", "%1 no es un fichero."},
        {"grande.zpr", "El fichero %1 es demasiado grande para ser un proyecto (más de 16 MB)."},
        {"sin_obstaculos.zpr", "El fichero %1 no es un proyecto de Zelkran: le falta la línea \"Obstaculos\"."},
    };
    for (const Caso& c : casos) {
        const QString r = ruta(QString::fromUtf8(c.fichero));
        const QByteArray antes = bytes(QString::fromUtf8(c.fichero));
        mensajes.espera(QString::fromUtf8(c.mensaje).arg(QDir::toNativeSeparators(r)) +
                            QStringLiteral(" El diseño actual no se ha modificado."),
                        Respuesta::Aceptar, Icono::Critico);
        EXPECT_FALSE(proyecto().abre(r)) << c.fichero;
        EXPECT_EQ(volcado(modelo(), estado()), previo) << c.fichero;
        EXPECT_EQ(bytes(QString::fromUtf8(c.fichero)), antes) << c.fichero;
    }
    principal->ponEnIngles();
    const QString r = ruta(QStringLiteral("no_existe.zpr"));
    mensajes.espera(QStringLiteral("The file %1 cannot be found. The current design has not been changed.")
                        .arg(QDir::toNativeSeparators(r)));
    EXPECT_FALSE(proyecto().abre(r));
}

TEST_F(Apertura, ReadersAcceptLineFeedsAndAUtf8Mark)
{
    escribe("lf.zpr", "\xEF\xBB\xBF" "Autor, Jos\xC3\xA9\nObstaculos\n1;7;1;Horizontal\nFIN\n");
    ASSERT_TRUE(abre("lf.zpr"));
    EXPECT_EQ(estado().autor, QStringLiteral("José"));
    EXPECT_EQ(modelo().numRestricciones(), 1);
}

// A file of more elements and loops than the design takes is refused whole, before the design
// in memory is cleared.
TEST_F(Apertura, AFileLargerThanTheModelIsRefusedBeforeAnythingIsReset)
{
    disenoPrevio();
    QStringList l{"Obstaculos"};
    for (int i = 0; i <= Modelo::kLimite; ++i) l << "1;7;1;Horizontal";
    l << "FIN";
    escribe("enorme.zpr", fichero(l));
    mensajes.espera(QStringLiteral("El fichero %1 tiene 32768 elementos y lazos, y el diseño admite como máximo 32767. El "
                                   "diseño actual no se ha modificado.")
                        .arg(QDir::toNativeSeparators(ruta("enorme.zpr"))),
                    Respuesta::Aceptar, Icono::Critico);
    EXPECT_FALSE(abre("enorme.zpr"));
    EXPECT_EQ(volcado(modelo(), estado()), previo);
}
