// Opening a file: what is refused before the design is touched, and what any reader takes.
#include "entorno_proyecto.h"

#include "project/reproduce.h"
#include "view/dibujo.h"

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

// A last fit that cannot be made (extents near the float's limit) keeps the window and the
// transform of the last restriction's fit together, so the canvas agrees with the window.
TEST_F(Apertura, TheCanvasTransformFollowsTheWindowOfTheReading)
{
    proyecto::Lectura lectura;
    lectura.entradas.push_back({1, RestriccionHorizontal{0, 0, 40}});
    FaseSimplex lejos;
    lejos.x = 3.4e38f, lejos.y = 10, lejos.diametro = 1;
    lectura.entradas.push_back({2, lejos});
    lectura.entradas.push_back({3, RestriccionHorizontal{0, 0, 45}});
    FaseSimplex otra = lejos;
    otra.x = -3.4e38f;
    lectura.entradas.push_back({4, otra});

    Insercion destino{modelo(), estado(), sistema->dibujo, sistema->plataforma.mensajes};
    proyecto::reproduce(lectura, destino);

    const Dibujo& d = sistema->dibujo;
    const double ancho = d.lienzo().anchoTwips(), alto = d.lienzo().altoTwips();
    ASSERT_GT(ancho, 0);
    const EstadoPrincipal& e = estado();
    EXPECT_NEAR(d.xCanvas(e.xminima), 0, 1);
    EXPECT_NEAR(d.xCanvas(e.xmaxima), ancho, ancho * 1e-4);
    EXPECT_NEAR(d.yCanvas(e.ymaxima), 0, alto * 1e-4);
    EXPECT_NEAR(d.yCanvas(e.yminima), alto, alto * 1e-4);
}
