// The project reader alone, over a model, a state and a canvas: no system and no widget.
#include "entorno.h"
#include "project/lectura.h"
#include "project/reproduce.h"

using namespace zk;
using namespace zk::prueba;

namespace {

class Lectura : public Entorno {
protected:
    Lectura()
    {
        estado.idioma = QStringLiteral("Español");
        estado.xminorig = estado.xminima = -20;
        estado.xmaxorig = estado.xmaxima = 20;
        estado.yminorig = estado.yminima = -5;
        estado.ymaxorig = estado.ymaxima = 30;
    }
    void abre(const QStringList& lineas) { proyecto::reproduce(proyecto::lee(lineas), insercion); }
    Color en(double x, double y) const { return lienzo.punto(dibujo.xCanvas(x), dibujo.yCanvas(y)); }

    Modelo modelo;
    EstadoPrincipal estado;
    Transformacion t;
    Lienzo lienzo{640, 480};
    Dibujo dibujo{lienzo, modelo, estado, t, mensajes};
    Insercion insercion{modelo, estado, dibujo, mensajes};
};

const QString kLazoBueno = QStringLiteral("2;-30;24;-26;24;Verdadero;Falso;1,5;LA;0,2;0,007;100;1;P;12;1;");
constexpr const char* kAvisoColocacion = "El lazo que va a añadir está situado en una zona no permitida";
constexpr const char* kAvisoPintor = "Hay lazos situados en zonas no permitidas";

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
        modelo.reset();
        mensajes.espera(QString::fromUtf8(c.mensaje), Respuesta::Aceptar, Icono::Exclamacion);
        abre(c.lineas);
        EXPECT_EQ(modelo.numRectangulos(), c.elementos);
        EXPECT_EQ(modelo.numLazos(), c.lazos);
        mensajes.compruebaAgotado();
    }
}

// A value past what the field model takes skips its line, named with the others; angles have
// no bound, and a value at the bound is read.
TEST_F(Lectura, LinesPastTheModelsBoundsAreSkippedAndNamed)
{
    mensajes.espera(QStringLiteral("Se han omitido las líneas del proyecto que no se han podido leer: 2, 4, 5, 6, 7, 8, "
                                   "10, 11, 12, 13."),
                    Respuesta::Aceptar, Icono::Exclamacion);
    abre({"Obstaculos", "1;1e30;1;Horizontal", "2;15;10;8;1;1;2;-1000000;1e30;conductor",
          "2;15;2000000;8;1;1;2;500;0;conductor", "3;20;10;2;2;1;3;-5e6;2condhoriz;500;0",
          "7;0;10;1;1;1;1;1;1;4;3conductores;1E+07;1;Falso", "5;3;3;5;3;3;1;4;Normal;1000001",
          "6;1;1;1;Falso;0;1;2e6;1;1;7;Elevado", "Lazos:",
          "2;1e30;24;-26;24;Verdadero;Falso;1,5;LA;0,2;0,007;100;1;P;12;1;",
          "2;-12;25;12;25;Falso;2000000;-45;0;1;;LA;0,1;0,01;10;1;P;12;1500;",
          "2;-12;25;12;25;Falso;100;1e30;5e6;1;;LA;0,1;0,01;10;1;P;12;1500;",
          "2;-30;24;-26;24;Verdadero;Falso;1,5;LA;0,2;0,007;100;1;P;2000000;1;", kLazoBueno, "FIN"});
    ASSERT_EQ(modelo.numSimplex(), 1);
    EXPECT_FLOAT_EQ(modelo.simplex[0].intensidad, -1e6f);
    EXPECT_EQ(modelo.numRectangulos(), 1);
    EXPECT_EQ(modelo.numLazos(), 1);
    mensajes.compruebaAgotado();
}

TEST_F(Lectura, ManySkippedLinesAreCountedNotListed)
{
    QStringList l{"Obstaculos"};
    for (int i = 0; i < 25; ++i) l << "1;x;1;Horizontal";
    l << "FIN";
    mensajes.espera(QStringLiteral("Se han omitido las líneas del proyecto que no se han podido leer: 2, 3, 4, 5, 6, "
                                   "7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21 y 5 más."));
    abre(l);
}

// Every line not read is named, also one whose code is damaged or of no kind, and the
// "Textos" line of a loop that was not read; lines after the first "FIN" are not read at all.
TEST_F(Lectura, LinesOfNoKindAreNamedToo)
{
    mensajes.espera(QStringLiteral("Se han omitido las líneas del proyecto que no se han podido leer: 2, 3, 4, 7, 8, 9, 10."));
    abre({"Obstaculos", "x;7;1;Horizontal", "8;1;2", " 1;7;1;Horizontal", "1;7;1;Horizontal", "Lazos:", "5;1;2;",
          "2;-30;24;x;24;Verdadero;Falso;1,5;LA;0,2;0,007;100;1;P;12;1;", "Textos;A%3BB;0,2;0,007;100;1;P;12;1;",
          "02;-30;24;-26;24;Verdadero;Falso;1,5;LA;0,2;0,007;100;1;P;12;1;", kLazoBueno, "FIN", "x;after FIN"});
    EXPECT_EQ(modelo.numRestricciones(), 1);
    EXPECT_EQ(modelo.numLazos(), 1);
}

// The record each line gives is the one its dialog's boxes would have given, numbers in the
// shortest form where the boxes wrote them so, the dialogs' defaults where the line is silent.
TEST_F(Lectura, LinesGiveTheRecordsTheirDialogsWouldHaveGiven)
{
    mensajes.espera(QString::fromUtf8(kAvisoPintor)); // the passive loop stands by the obstacle
    abre({"Obstaculos", "2;15,50;10;8;1;1;2;500;0;conductor", "6;1;1;1;Verdadero;0;1;9;1;1;7;Elevado", "Lazos:",
          "2;-12,50;25;12;26;Falso;100,0;-45;0,5;1;;LA;0,120;0,01;10;1;P;12;1500,00;",
          "4;-1;1;0,5;1,5;2;2,5;3;3,5;Verdadero;Verdadero;0,5;0,7;LA;0,120;0,01;10;1;P;12,0;1500,00;", "FIN"});
    ASSERT_EQ(modelo.numSimplex(), 1);
    EXPECT_FLOAT_EQ(modelo.simplex[0].y, 15.5f);
    EXPECT_EQ(modelo.simplex[0].linea, 1);
    ASSERT_EQ(modelo.numObstElevados(), 1);
    EXPECT_FLOAT_EQ(modelo.obstElevados[0].distanciaSuelo, 0);
    ASSERT_EQ(modelo.numLazos(), 2);
    const Lazo& a = modelo.lazos[0];
    EXPECT_EQ((QStringList{a.x1, a.y1, a.x2, a.y2}), (QStringList{"-12,5", "25", "12", "26"}));
    EXPECT_FLOAT_EQ(a.xPunto, 0.5f);
    EXPECT_FLOAT_EQ(a.yPunto, 1);
    EXPECT_EQ(a.intensidad1, QStringLiteral("100"));
    EXPECT_EQ(a.intensidad1Sugerida, QStringLiteral("N/A"));
    EXPECT_EQ(a.intensidad2Sugerida, QStringLiteral("N/A"));
    EXPECT_EQ(a.intensidad2, QString());
    EXPECT_EQ(a.resistencia, QStringLiteral("0,12"));
    EXPECT_EQ(a.costePoste, QStringLiteral("1500"));
    const Lazo& p = modelo.lazos[1];
    EXPECT_EQ(p.resistencia, QStringLiteral("0,120"));
    EXPECT_EQ(p.alturaPoste, QStringLiteral("12"));
    EXPECT_TRUE(p.compensacionPorFactor);
    EXPECT_FLOAT_EQ(p.compensacion1, 0.5f);
    EXPECT_FLOAT_EQ(p.compensacion2, 0);
    EXPECT_FLOAT_EQ(p.compensacion3, 0.7f);
    EXPECT_EQ((QStringList{p.x1, p.y1, p.x2, p.y2, p.x3, p.y3, p.x4, p.y4}),
              (QStringList{"-1", "1", "0,5", "1,5", "2", "2,5", "3", "3,5"}));
    EXPECT_TRUE(estado.manual);
    EXPECT_EQ(modelo.ultimoId, 4);
}

// Each restriction's band spans the window that a redraw after every element before it
// would have fitted, whatever the order of the kinds in the file.
TEST_F(Lectura, EveryRestrictionSpansTheWindowARedrawAfterEachElementWouldHaveLeft)
{
    QStringList l{"Obstaculos"};
    for (int i = 0; i < 40; ++i) {
        l << QStringLiteral("1;%1;1;Horizontal").arg(i % 9);
        if (i % 3 == 0) l << QStringLiteral("2;15;%1;8;1;1;2;500;0;conductor").arg(10 * i);
        if (i % 7 == 0) l << QStringLiteral("5;3;3;%1;5;3;3;1;Normal;3").arg(-5 * i);
        if (i % 11 == 0) l << QStringLiteral("6;1;1;1;Falso;%1;1;9;1;1;7;Elevado").arg(20 - 3 * i);
    }
    l << "FIN";
    const proyecto::Lectura lectura = proyecto::lee(l);
    // The replay as it was: each insertion redraws at once.
    for (const proyecto::Entrada& e : lectura.entradas)
        std::visit(
            [&](const auto& r) {
                if constexpr (!std::is_same_v<std::decay_t<decltype(r)>, Lazo>) inserta(insercion, r);
            },
            e.registro);
    const std::vector<Rectangulo> esperados = modelo.rectangulos;
    modelo.reset();
    estado.xminima = estado.xminorig;
    estado.xmaxima = estado.xmaxorig;
    proyecto::reproduce(lectura, insercion);
    ASSERT_EQ(modelo.rectangulos.size(), esperados.size());
    for (std::size_t i = 0; i < esperados.size(); ++i) {
        EXPECT_EQ(modelo.rectangulos[i].xMin, esperados[i].xMin) << i;
        EXPECT_EQ(modelo.rectangulos[i].xMax, esperados[i].xMax) << i;
    }
}

// Many loops on forbidden ground: one redraw at the end; the active loops' placement warning
// once for the file, then the painter's, once.
TEST_F(Lectura, LoopsOnForbiddenGroundWarnOnceAndStay)
{
    struct Caso {
        const char* nombre;
        bool pasivos, activos;
        std::vector<const char*> avisos;
    };
    const Caso casos[] = {
        {"passive and active", true, true, {kAvisoColocacion, kAvisoPintor}},
        {"passive only", true, false, {kAvisoPintor}},
        {"active only", false, true, {kAvisoColocacion, kAvisoPintor}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        modelo.reset();
        QStringList l{"Obstaculos", "1;30;1;Horizontal", "2;15;10;8;1;1;2;500;0;conductor", "Lazos:"};
        for (int i = 0; i < 4; ++i) {
            if (c.pasivos) l << QStringLiteral("2;%1;10;%2;10;Verdadero;Falso;1,5;LA;0,2;0,007;100;1;P;12;1;").arg(i).arg(i + 1);
            if (c.activos) l << QStringLiteral("2;%1;12;%2;12;Falso;100;-45;0;1;;LA;0,2;0,007;100;1;P;12;1;").arg(i).arg(i + 1);
        }
        l << "FIN";
        for (const char* a : c.avisos) mensajes.espera(QString::fromUtf8(a));
        abre(l);
        mensajes.compruebaAgotado();
        EXPECT_EQ(modelo.numLazos(), c.pasivos && c.activos ? 8 : 4);
        // The canvas was drawn with everything in it.
        EXPECT_EQ(en(-1, 20), colores::kProhibido);
        EXPECT_EQ(en(3, c.activos ? 12 : 10), c.activos ? colores::kLazoActivo : colores::kLazoPasivo);
    }
    // Active loops on free ground: no word.
    modelo.reset();
    abre({"Obstaculos", "Lazos:", "2;-12;25;12;25;Falso;100;-45;0;1;;LA;0,1;0,01;10;1;P;12;1;", "FIN"});
    EXPECT_EQ(modelo.numLazos(), 1);
}
