#include "entorno_proyecto.h"

#include <QDir>

using namespace zk;
using namespace zk::prueba;

namespace {

class Lectura : public EntornoProyecto {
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

const QString kLazoBueno = QStringLiteral("2;-30;24;-26;24;Verdadero;Falso;1,5;LA;0,2;0,007;100;1;P;12;1;");

} // namespace

// Each family of bad line is skipped and named in one message; the good lines around it
// are read, and nothing is refused by an insertion on the way.
TEST_F(Lectura, MalformedLinesAreSkippedAndNamedOnce)
{
    struct Caso {
        const char* nombre;
        QStringList lineas;
        const char* mensaje;
        int elementos;
        int lazos;
    };
    const QString enorme = QStringLiteral("1;") + QString(40000, QLatin1Char('7')) + QStringLiteral(";1;Horizontal");
    const std::vector<Caso> casos = {
        {"an element line without ;, a blank one included",
         {"Obstaculos", "1;7;1;Horizontal", "", "sin campos", "1;8;2;Horizontal", "FIN"},
         "Se han omitido las líneas del proyecto que no se han podido leer: 3, 4.", 2, 0},
        {"too few or too many fields",
         {"Obstaculos", "1;7;1", "2;15;10;8;1;1;2;500;0;conductor;extra", "5;3;3;5;3;3;1;4;Normal;3", "Lazos:",
          "2;-30;24;-26;24;Verdadero;Falso;1,5;LA;0,2;0,007;100;1;P;12;", kLazoBueno + "x;", "FIN"},
         "Se han omitido las líneas del proyecto que no se han podido leer: 2, 3, 6, 7.", 1, 0},
        {"a number that does not convert or is not finite",
         {"Obstaculos", "1;7.5;1;Horizontal", "1;;1;Horizontal", "1;1E+39;1;Horizontal", "1;abc;1;Horizontal",
          "2;15;10;8;1;1;2;500;NaN;conductor", "1;2;1;Horizontal", "Lazos:",
          "2;-30;24;x;24;Verdadero;Falso;1,5;LA;0,2;0,007;100;1;P;12;1;",
          "2;-30;24;-26;24;Verdadero;Falso;1,5;LA;0;0,007;100;1;P;12;1;", kLazoBueno, "FIN"},
         "Se han omitido las líneas del proyecto que no se han podido leer: 2, 3, 4, 5, 6, 9, 10.", 1, 1},
        {"a huge line", {"Obstaculos", enorme, "1;2;1;Horizontal", "FIN"},
         "Se han omitido las líneas del proyecto que no se han podido leer: 2.", 1, 0},
        {"a Boolean word other than the four",
         {"Obstaculos", "7;0;1;1;1;1;1;1;1;4;3conductores;1;1;verdadero", "6;1;1;1;Si;0;1;9;1;1;7;Elevado",
          "Lazos:", "2;-30;24;-26;24;Verdadero;falso;1,5;LA;0,2;0,007;100;1;P;12;1;",
          "3;-30;24;-26;24;-22;24;Verdadero;1;1;1;1;LA;0,2;0,007;100;1;P;12;1;",
          "2;-30;24;-26;24;Pasivo;Falso;1,5;LA;0,2;0,007;100;1;P;12;1;", kLazoBueno, "FIN"},
         "Se han omitido las líneas del proyecto que no se han podido leer: 2, 3, 5, 6, 7.", 0, 1},
        {"the end of the file before FIN, in the elements",
         {"Obstaculos", "1;7;1;Horizontal", "1;8;1;Hori"},
         "El fichero termina sin la línea \"FIN\": puede estar incompleto.", 2, 0},
        {"the end of the file before FIN, in the loops, with a cut last line",
         {"Obstaculos", "Lazos:", kLazoBueno, "2;-30;24;-26;24;Verdadero;Fal"},
         "Se han omitido las líneas del proyecto que no se han podido leer: 4. El fichero termina sin la línea "
         "\"FIN\": puede estar incompleto.",
         0, 1},
        {"a header line without a comma",
         {"Autor, Ana", "sin coma", "", "Obstaculos", "FIN"},
         "Se han omitido las líneas del proyecto que no se han podido leer: 2, 3.", 0, 0},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        escribe("malo.zpr", fichero(c.lineas));
        mensajes.espera(QString::fromUtf8(c.mensaje), Respuesta::Aceptar, Icono::Exclamacion);
        ASSERT_TRUE(abre("malo.zpr"));
        EXPECT_EQ(modelo().numRectangulos(), c.elementos);
        EXPECT_EQ(modelo().numLazos(), c.lazos);
        mensajes.compruebaAgotado();
    }
}

TEST_F(Lectura, ManySkippedLinesAreCountedNotListed)
{
    QStringList l{"Obstaculos"};
    for (int i = 0; i < 25; ++i) l << "1;x;1;Horizontal";
    l << "FIN";
    escribe("muchas.zpr", fichero(l));
    mensajes.espera(QStringLiteral("Se han omitido las líneas del proyecto que no se han podido leer: 2, 3, 4, 5, 6, "
                                   "7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21 y 5 más."));
    ASSERT_TRUE(abre("muchas.zpr"));
}

TEST_F(Lectura, AFileThatIsNoProjectIsRefusedBeforeTheDesignIsTouched)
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

TEST_F(Lectura, ReadersAcceptLineFeedsAndAUtf8Mark)
{
    escribe("lf.zpr", "\xEF\xBB\xBF" "Autor, Jos\xC3\xA9\nObstaculos\n1;7;1;Horizontal\nFIN\n");
    ASSERT_TRUE(abre("lf.zpr"));
    EXPECT_EQ(estado().autor, QStringLiteral("José"));
    EXPECT_EQ(modelo().numRestricciones(), 1);
}

// Many loops on forbidden ground: one redraw at the end and one warning, not one per loop.
TEST_F(Lectura, LoopsOnForbiddenGroundWarnOnceAndStay)
{
    QStringList l{"Obstaculos", "1;30;1;Horizontal", "2;15;10;8;1;1;2;500;0;conductor", "Lazos:"};
    for (int i = 0; i < 4; ++i) {
        l << QStringLiteral("2;%1;10;%2;10;Verdadero;Falso;1,5;LA;0,2;0,007;100;1;P;12;1;").arg(i).arg(i + 1);
        l << QStringLiteral("2;%1;12;%2;12;Falso;100;-45;0;1;;LA;0,2;0,007;100;1;P;12;1;").arg(i).arg(i + 1);
    }
    l << "FIN";
    escribe("prohibido.zpr", fichero(l));
    mensajes.espera(QStringLiteral("Hay lazos situados en zonas no permitidas"));
    ASSERT_TRUE(abre("prohibido.zpr"));
    EXPECT_EQ(modelo().numLazos(), 8);
    // The canvas was drawn with everything in it.
    const Dibujo& d = sistema->dibujo;
    EXPECT_EQ(sistema->lienzo.punto(d.xCanvas(-1), d.yCanvas(20)), colores::kProhibido);
    EXPECT_EQ(sistema->lienzo.punto(d.xCanvas(3), d.yCanvas(12)), colores::kLazoActivo);
}
