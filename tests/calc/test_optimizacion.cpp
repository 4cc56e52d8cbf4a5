#include "entorno_intercambio.h"

#include "barra_espera.h"
#include "guardia.h"
#include "juez_optimo.h"

#include "calc/intercambio.h"
#include "loops/candidatos.h"
#include "platform/espera.h"
#include "platform/numeros.h"
#include "platform/texto.h"

#include <QPointer>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace zk::prueba {
namespace {

const QStringList kConductores{QStringLiteral("LA-180;0,1962;0,00723;"), QStringLiteral("Hawk;0,1194;0,00881;")};
const QStringList kPostes{QStringLiteral("HV-630;12;1100;"), QStringLiteral("C-3000;18;3400;")};
const QString kHecho = QStringLiteral("La funcion de optimización ha devuelto el óptimo.");

class Optimizacion : public EntornoIntercambio {
protected:
    Optimizacion()
    {
        estado.manual = false;
        QDir(carpeta()).mkpath(QStringLiteral("optimiza"));
    }
    void linea()
    {
        modelo.inserta(simplex(-5, 15, 1, 500, 0));
        modelo.inserta(simplex(0, 17, 1, 500, -120));
        modelo.inserta(simplex(5, 15, 1, 500, 120));
        ObstaculoNormal o;
        o.x = 9;
        o.anchura = 3;
        o.altura = 4;
        o.izda = o.dcha = o.alturaProhibida = 1;
        modelo.inserta(o);
        dibujo.dibujaTodo();
    }
    void candidatos()
    {
        ASSERT_TRUE(texto::escribeLineas(ruta(candidatos::relativaConductores(modelo)), kConductores));
        ASSERT_TRUE(texto::escribeLineas(ruta(candidatos::relativaPostes()), kPostes));
    }
    // SelLazo in automatic mode with geometry `n`, accepted.
    void acepta(int n)
    {
        SelLazo& s = *v.selLazo;
        EXPECT_FALSE(s.Option4->isEnabled());
        seleccionaOpcion(n == 2 ? s.Option1 : n == 3 ? s.Option2 : s.Option3);
        s.Command1->click();
        EXPECT_FALSE(v.selLazo.cargada());
    }
    // An optimiser of the test's own that answers `linea`.
    void responde(const char* linea)
    {
        instalaMotor("lazopt.exe", QByteArray("printf '%s\\r\\n' '") + linea + "' > optimo.txt; : > lazocond.txt\n");
    }
    QString pixel(const Lazo& l) const
    {
        QStringList r;
        for (const auto& [x, y] : {std::pair{l.x1, l.y1}, {l.x2, l.y2}, {l.x3, l.y3}, {l.x4, l.y4}}) {
            if (x.isEmpty()) continue;
            const Color c = lienzo.punto(dibujo.xCanvas(*num::aFloat(x)), dibujo.yCanvas(*num::aFloat(y)));
            if (c != colores::kFondo && c != colores::kEjes) r << x + QLatin1Char(',') + y;
        }
        return r.join(QLatin1Char(' '));
    }
};

// The real optimiser: a loop of the chosen geometry that takes an id, stands where the
// canvas's placement test accepts it, and is drawn at once.
TEST_F(Optimizacion, TheRealOptimiserAddsAPlacedLoopWithItsOwnId)
{
    linea();
    for (int n : {2, 3, 4}) {
        SCOPED_TRACE(n);
        candidatos();
        const QString conductores = candidatos::relativaConductores(modelo);
        const std::int16_t id = std::int16_t(modelo.ultimoId + 1);
        mensajes.espera(kHecho, Respuesta::Aceptar, Icono::Informacion);
        acepta(n);
        mensajes.compruebaAgotado();
        ASSERT_EQ(modelo.numLazos(), 1);
        const Lazo l = modelo.lazos[0];
        EXPECT_TRUE(l.pasivo);
        EXPECT_TRUE(l.optimizado);
        EXPECT_TRUE(l.compensacionPorFactor);
        EXPECT_EQ(l.conductores(), n);
        EXPECT_EQ(l.id, id);
        EXPECT_EQ(modelo.ultimoId, id);
        EXPECT_EQ(l.indice, 1);
        EXPECT_EQ(l.nombreConductor, QStringLiteral("Hawk"));
        // The loop carries the optimiser's answer as its file gives it, read here on its own:
        // "n;x1;y1;...;factor;C1[:C2:C3]:conductor;R';GMR;", C2 with 3 conductors alone.
        QFile optimo(ruta(QStringLiteral("optimo.txt")));
        ASSERT_TRUE(optimo.open(QIODevice::ReadOnly));
        const QString respuesta = QString::fromLatin1(optimo.readAll()).split(QStringLiteral("\r\n")).first();
        const QStringList partes = respuesta.split(QLatin1Char(':'));
        ASSERT_EQ(partes.size(), n == 3 ? 4 : n == 4 ? 3 : 2) << respuesta.toStdString();
        const QStringList cabeza = partes.first().split(QLatin1Char(';'));
        ASSERT_GE(cabeza.size(), 2 * n + 3) << respuesta.toStdString();
        const auto numero = [](const QString& t) { return num::aFloat(t.trimmed(), num::Punto::Acepta).value_or(-1e9f); };
        const QString puntos[] = {l.x1, l.y1, l.x2, l.y2, l.x3, l.y3, l.x4, l.y4};
        for (int k = 0; k < 2 * n; ++k) EXPECT_EQ(numero(puntos[k]), numero(cabeza[1 + k])) << "coordinate " << k;
        std::vector<float> comp{numero(cabeza[2 * n + 2])};
        for (int k = 1; k + 1 < int(partes.size()); ++k) comp.push_back(numero(partes[k]));
        EXPECT_EQ(l.compensacion1, comp[0]);
        if (n == 3) {
            EXPECT_EQ(l.compensacion2, comp[1]);
        }
        if (n >= 3) {
            EXPECT_EQ(l.compensacion3, comp.back());
        }
        const QStringList conductor = partes.last().split(QLatin1Char(';'));
        ASSERT_GE(conductor.size(), 3);
        EXPECT_EQ(l.nombreConductor, conductor[0]);
        EXPECT_EQ(numero(l.resistencia), numero(conductor[1]));
        EXPECT_EQ(numero(l.rgm), numero(conductor[2]));
        EXPECT_EQ(motores.inicios.back().programa, calculos(QStringLiteral("lazopt.exe")));
        EXPECT_EQ(motores.inicios.back().carpeta, carpeta());
        EXPECT_EQ(motores.inicios.back().argumentos,
                  (QStringList{QString::number(n), conductores, QStringLiteral("optimiza/optpostes.txt"),
                               QStringLiteral("optimiza/circulos.txt")}));
        // Judged from the files the system wrote for it, not by the optimiser's own reading.
        std::vector<std::string> args;
        for (const QString& a : motores.inicios.back().argumentos) args.push_back(a.toStdString());
        EXPECT_EQ(juez::faltasEnCarpeta(carpeta().toStdString(), args), "");
        // Drawn already: the loop's green is under its first conductor.
        EXPECT_NE(pixel(l), QString());
        modelo.lazos.clear();
        dibujo.dibujaTodo();
        EXPECT_EQ(pixel(l), QString()) << "conductors on forbidden ground";
    }
}

// Each field of a kind its own value: a phase's x, y, current and angle, an obstacle's margins.
TEST_F(Optimizacion, ProblemFileWithDecimalCommas)
{
    modelo.inserta(simplex(2.5, 15.25, 1, 400, -120));
    FaseSimplex otra = simplex(-2.5, 16.75, 2, 350, 0);
    otra.diametro = 6;
    modelo.inserta(otra);
    RestriccionHorizontal r;
    r.y = 4.5;
    modelo.inserta(r, -10, 10);
    ObstaculoNormal o;
    o.x = -12;
    o.anchura = 2;
    o.altura = 3;
    o.izda = 0.5;
    o.dcha = 1.5;
    o.alturaProhibida = 1.25;
    modelo.inserta(o);
    ObstaculoElevado e;
    e.x = 6;
    e.anchura = 2;
    e.altura = 3;
    e.distanciaSuelo = 2;
    e.inferior = 0.5;
    e.izda = 1;
    e.dcha = 1.5;
    e.alturaProhibida = 1;
    modelo.inserta(e);
    calculo.generaFases();
    EXPECT_EQ(lineasOptimizar(modelo, calculo.listaFases, 50),
              (QStringList{"f=50:", "Conductores:", "2,5;15,25;400;-120;1:", "-2,5;16,75;350;0;2:", "Obstaculos:",
                           "Horizontal;4,5:", "-12,5;-8,5;0;4,25:", "5;9,5;2;6,5:"}));
    EXPECT_EQ(lineasCirculos(modelo), (QStringList{"2,5;15,25;8;", "-2,5;16,75;6;"}));
}

// The line check counts each line's phases; nothing is written or started when it fails.
TEST_F(Optimizacion, LineCheck)
{
    struct {
        std::vector<std::int16_t> lineas;
        bool pasa;
    } casos[] = {{{1, 1}, true}, {{1, 1, 1, 2}, false}, {{}, false}, {{2}, false}, {{1, 1, 2, 2}, true}};
    responde("2;-3;5;3;5;1;1;:LA;0,1;0,01;");
    candidatos();
    for (const auto& c : casos) {
        SCOPED_TRACE(c.lineas.size());
        modelo.reset();
        float x = -6;
        for (std::int16_t l : c.lineas) modelo.inserta(simplex(x += 3, 15, l));
        candidatos();
        QFile::remove(ruta(QStringLiteral("optimizar.txt")));
        motores.inicios.clear();
        mensajes.espera(c.pasa ? kHecho : QStringLiteral("La configuración de las líneas no es correcta."));
        acepta(2);
        mensajes.compruebaAgotado();
        EXPECT_EQ(modelo.numLazos(), c.pasa ? 1 : 0);
        EXPECT_EQ(QFile::exists(ruta(QStringLiteral("optimizar.txt"))), c.pasa);
        EXPECT_EQ(motores.inicios.size(), c.pasa ? 1u : 0u);
    }
}

// Every other end of the exchange is told and leaves the design as it was; answers and a
// marker left by an earlier run never pass for this one's.
TEST_F(Optimizacion, AnythingButALoopIsToldAndAddsNothing)
{
    struct {
        const char* nombre;
        QByteArray guion;
        const char* mensaje;
    } casos[] = {
        {"motivo_del_motor", "echo 'optimiza/opt4.txt not found' > calculos/engine-error.txt; exit 1\n",
         "Ha fallado la optimización del lazo: optimiza/opt4.txt not found"},
        {"sin_separador", "printf '2;-3;5;3;5;1;1:LA;0,1;0,01;\\r\\n' > optimo.txt; : > lazocond.txt\n", "no es válida"},
        {"tipo_5", "printf '5;-3;5;3;5;1;1;:LA;0,1;0,01;\\r\\n' > optimo.txt; : > lazocond.txt\n", "no es válida"},
        {"numero_malo", "printf '2;-3;5;3;5,5,5;1;1;:LA;0,1;0,01;\\r\\n' > optimo.txt; : > lazocond.txt\n", "no es válida"},
        {"sin_respuesta", ": > lazocond.txt\n", "La respuesta de la optimización del lazo en "},
    };
    linea();
    candidatos();
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nombre);
        instalaMotor("lazopt.exe", c.guion);
        ASSERT_TRUE(texto::escribeLineas(ruta(QStringLiteral("optimo.txt")), {QStringLiteral("2;-3;5;3;5;1;1;:LA;0,1;0,01;")}));
        ASSERT_TRUE(texto::escribeLineas(ruta(QStringLiteral("lazocond.txt")), {}));
        const std::int16_t id = modelo.ultimoId;
        mensajes.esperaQueContenga(QString::fromUtf8(c.mensaje));
        acepta(2);
        mensajes.compruebaAgotado();
        EXPECT_EQ(modelo.numLazos(), 0);
        EXPECT_EQ(modelo.ultimoId, id);
    }
}

// The wait's bar, seen at each poll and in every value it takes: the share the optimiser tells
// in optimo.avance, busy until it first tells, full when the answer comes; busy throughout for
// an optimiser that tells nothing, whatever an earlier run left. The optimiser of the test goes
// on only once the bar has shown what it told.
TEST_F(Optimizacion, TheWaitsBarShowsTheShareTheOptimiserTells)
{
    struct {
        const char* nombre;
        QByteArray guion;
        std::vector<int> vistos;  // what the bar shows, poll by poll, repeats left out; -1 busy
        std::vector<int> valores; // every value it takes
    } casos[] = {
        {"informa",
         "avanza() { printf '%s\\r\\n' \"$1\" > optimo.avance.tmp; mv optimo.avance.tmp optimo.avance;\n"
         "  while [ ! -e \"visto$2\" ]; do sleep 0.02; done; }\n"
         "sleep 0.3; avanza 0 0; avanza 0.25 250; avanza 0.5 500; avanza 0.999 999\n",
         {-1, 0, 250, 500, 999},
         {250, 500, 999, kPasosAvance}},
        {"no_informa", "sleep 0.6\n", {-1}, {kPasosAvance}},
    };
    linea();
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nombre);
        candidatos();
        instalaMotor("lazopt.exe", c.guion + "printf '%s\\r\\n' '2;-3;5;3;5;1;1;:LA;0,1;0,01;' > optimo.txt; : > lazocond.txt\n");
        // An earlier run's progress.
        ASSERT_TRUE(texto::escribeLineas(ruta(QStringLiteral("optimo.avance")), {QStringLiteral("0.9")}));
        std::vector<int> vistos, valores;
        QPointer<QProgressBar> barra;
        v.limiteEsperaMs = kGuardiaMs;
        v.cancelaEspera = [&] {
            QProgressDialog* d = ventanaEspera();
            if (!d) {
                ADD_FAILURE() << "no wait window";
                return true;
            }
            if (!barra) {
                barra = d->findChild<QProgressBar*>();
                QObject::connect(barra, &QProgressBar::valueChanged, [&](int x) { valores.push_back(x); });
            }
            const int visto = muestraBarra(*d);
            if (vistos.empty() || vistos.back() != visto) vistos.push_back(visto);
            // Told the optimiser, which waits for it.
            if (visto >= 0) QFile(ruta(QStringLiteral("visto%1").arg(visto))).open(QIODevice::WriteOnly);
            return false;
        };
        mensajes.espera(kHecho, Respuesta::Aceptar, Icono::Informacion);
        acepta(2);
        mensajes.compruebaAgotado();
        EXPECT_EQ(modelo.numLazos(), 1);
        modelo.lazos.clear();
        EXPECT_EQ(vistos, c.vistos);
        EXPECT_EQ(valores, c.valores);
        for (const QString& f : QDir(carpeta()).entryList({QStringLiteral("visto*")})) QFile::remove(ruta(f));
    }
}

// A search that does not reach its end by itself leaves none of its progress behind, neither
// the file nor the one it was writing under the temporary name: the optimiser of the test
// keeps both there for as long as it runs, with the shell's own writes alone, so that no
// program of its own outlives it.
TEST_F(Optimizacion, ASearchGivenUpOrFallenLeavesNoProgress)
{
    const QByteArray informa = "printf '0.477\\r\\n' > optimo.avance; printf '0.5\\r\\n' > optimo.avance.tmp\n";
    struct {
        const char* nombre;
        QByteArray guion;
        int limiteMs;
        bool cancela;
        const char* mensaje;
    } casos[] = {
        {"cancelada", "while :; do " + informa + "done\n", kGuardiaMs, true, "Se ha cancelado la optimización del lazo."},
        {"agotada", "while :; do " + informa + "done\n", 1500, false, "La optimización del lazo no ha dado resultados en 1,5 segundos."},
        {"caida", informa + "kill -9 $$\n", kGuardiaMs, false, "Ha fallado la optimización del lazo"},
    };
    linea();
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nombre);
        candidatos();
        instalaMotor("lazopt.exe", c.guion);
        v.limiteEsperaMs = c.limiteMs;
        // Given up once the search has told how far it is.
        v.cancelaEspera = [&] { return c.cancela && QFile::exists(ruta(QStringLiteral("optimo.avance"))); };
        mensajes.esperaQueContenga(QString::fromUtf8(c.mensaje));
        acepta(2);
        mensajes.compruebaAgotado();
        EXPECT_EQ(modelo.numLazos(), 0);
        EXPECT_FALSE(QFile::exists(ruta(QStringLiteral("optimo.avance"))));
        EXPECT_FALSE(QFile::exists(ruta(QStringLiteral("optimo.avance.tmp"))));
    }
}

TEST_F(Optimizacion, WithoutCandidateFilesNothingStarts)
{
    linea();
    for (bool conductores : {false, true}) {
        SCOPED_TRACE(conductores);
        candidatos();
        QFile::remove(ruta(conductores ? candidatos::relativaConductores(modelo) : candidatos::relativaPostes()));
        mensajes.esperaQueContenga(QStringLiteral("No hay candidatos para la optimización"));
        acepta(2);
        mensajes.compruebaAgotado();
        EXPECT_TRUE(motores.inicios.empty());
        EXPECT_EQ(modelo.numLazos(), 0);
    }
}

// What the wait reads of the optimiser's progress file: a share from 0 to 1 on its first line;
// anything else, or no file, says nothing.
TEST(LeeAvance, AShareOnTheFirstLineOrNothing)
{
    QTemporaryDir dir;
    const QString ruta = dir.filePath(QStringLiteral("optimo.avance"));
    EXPECT_EQ(leeAvance(ruta), std::nullopt);
    const struct {
        QByteArray contenido;
        std::optional<double> avance;
    } casos[] = {
        {"0.437\r\n", 0.437}, {"0\r\n", 0.0},   {"1", 1.0},          {" 0,5 \n0.9\r\n", 0.5},
        {"", std::nullopt},    {"\r\n", std::nullopt}, {"1.5\r\n", std::nullopt}, {"-0.1\r\n", std::nullopt},
        {"nan\r\n", std::nullopt}, {"0.4x\r\n", std::nullopt}, {QByteArray(100, '0') + "1", std::nullopt},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.contenido.toStdString());
        QFile f(ruta);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(c.contenido);
        f.close();
        EXPECT_EQ(leeAvance(ruta), c.avance);
    }
}

TEST(LeeOptimo, EachKindAndItsFields)
{
    // No two coordinates of an answer alike, so that each shows in its own place.
    const auto puntos = [](const Lazo& l) { return QStringList{l.x1, l.y1, l.x2, l.y2, l.x3, l.y3, l.x4, l.y4}; };
    const auto l2 = leeOptimo(QStringLiteral(" 2 ; -3,5 ; 5 ; 3 ; 5,25 ; 1 ; 0,75 ; :Hawk ; 0,1194 ; 0,00881 ;"));
    ASSERT_TRUE(l2);
    EXPECT_EQ(l2->numConductores, 2);
    EXPECT_EQ(puntos(*l2), (QStringList{"-3,5", "5", "3", "5,25", "", "", "", ""}));
    EXPECT_TRUE(l2->compensacionPorFactor);
    EXPECT_EQ(l2->compensacion1, 0.75f);
    EXPECT_EQ(l2->nombreConductor, QStringLiteral("Hawk"));
    EXPECT_EQ(l2->resistencia, QStringLiteral("0,1194"));
    EXPECT_EQ(l2->rgm, QStringLiteral("0,00881"));
    EXPECT_TRUE(l2->optimizado);
    EXPECT_EQ(l2->id, 0);
    EXPECT_TRUE(l2->nombrePoste.isEmpty());

    // Text between C1's ";" and the ":" is skipped.
    const auto otro = leeOptimo(QStringLiteral("2;-3,5;5;3;5,25;1;0,75;cualquier cosa:Hawk;0,1194;0,00881;"));
    ASSERT_TRUE(otro);
    EXPECT_EQ(otro->nombreConductor, l2->nombreConductor);
    EXPECT_EQ(otro->compensacion1, l2->compensacion1);

    const auto l3 = leeOptimo(QStringLiteral("3;0,5;5;1,5;5,25;2,5;4,75;Falso;10:20:30:LA;0,2;0,007;"));
    ASSERT_TRUE(l3);
    EXPECT_FALSE(l3->compensacionPorFactor);
    EXPECT_EQ(l3->compensacion1, 10.0f);
    EXPECT_EQ(l3->compensacion2, 20.0f);
    EXPECT_EQ(l3->compensacion3, 30.0f);
    EXPECT_EQ(puntos(*l3), (QStringList{"0,5", "5", "1,5", "5,25", "2,5", "4,75", "", ""}));
    EXPECT_EQ(l3->resistencia, QStringLiteral("0,2"));
    EXPECT_EQ(l3->rgm, QStringLiteral("0,007"));

    const auto l4 = leeOptimo(QStringLiteral("4;-1,5;5,5;-0,5;6;0,5;6,5;1,5;7;1;0,5:0,25:LA;0,2;0,007;"));
    ASSERT_TRUE(l4);
    EXPECT_EQ(l4->compensacion1, 0.5f);
    EXPECT_EQ(l4->compensacion2, 0.0f);
    EXPECT_EQ(l4->compensacion3, 0.25f);
    EXPECT_EQ(puntos(*l4), (QStringList{"-1,5", "5,5", "-0,5", "6", "0,5", "6,5", "1,5", "7"}));

    for (const char* malo : {"", "2", "6;0;5;1;5;1;1;:LA;0,2;0,007;", "2;0;5;1;5;quizá;1;:LA;0,2;0,007;",
                             "4;0;5;1;5;2;5;3;5;1;0,5;0,25:LA;0,2;0,007;", "2;0;5;1;5;1;1;:LA;0;0,007;",
                             "3;0;5;1;5;2;5;1;1:2:3;LA;0,2;0,007;"}) {
        SCOPED_TRACE(malo);
        EXPECT_FALSE(leeOptimo(QString::fromUtf8(malo)));
    }
}

} // namespace
} // namespace zk::prueba
