#include "entorno_intercambio.h"

#include "barra_espera.h"
#include "guardia.h"

#include "campo/campo.h"
#include "campo/lectura.h"
#include "platform/numeros.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QThread>

#include <complex>
#include <gtest/gtest.h>

namespace zk::prueba {
namespace {

namespace cm = zk::campo;

class Sugerida : public EntornoIntercambio {
protected:
    Sugerida()
    {
        modelo.inserta(simplex(-5, 15, 1, 500, 0));
        modelo.inserta(simplex(0, 17, 1, 520, -120));
        modelo.inserta(simplex(5, 15, 1, 480, 120));
    }

    // Points of a loop of n conductors with no two coordinates alike, typed into X1, Y1 ...
    static QStringList puntos(int n)
    {
        if (n == 2) return {"-12", "25", "12", "25,5"};
        if (n == 3) return {"-12", "25", "0,5", "25,5", "12", "24,5"};
        return {"-12", "25", "-4", "25,5", "4", "24,5", "12", "26"};
    }
    // A loop of n conductors at their own points, and the point at 2,5 m across and 1,5 m up:
    // its height its own, not the step of the field run.
    FormLazoActivo& activoConPunto(int n)
    {
        static const char* const cajas[] = {"Text5", "Text6", "Text7", "Text8", "Text9", "Text10", "Text11", "Text12"};
        FormLazoActivo& f = activo(n);
        const QStringList p = puntos(n);
        for (int i = 0; i < p.size(); ++i) f.caja(QLatin1String(cajas[i]))->setText(p[i]);
        f.Text1->setText(QStringLiteral("2,5"));
        f.Text4->setText(QStringLiteral("1,5"));
        return f;
    }

    // The engine's answer with all its digits.
    cm::Complejo respuesta(const char* nombre)
    {
        const QString l = QString::fromLatin1(lee(QLatin1String(nombre))).split(QStringLiteral("\r\n")).first();
        const QStringList p = l.split(QLatin1Char(';'));
        return std::polar(p.value(0).toDouble(), p.value(1).toDouble());
    }

    // |B| (uT) at the dialog's point with the line and the loop carrying i1, i2.
    double campoEnPunto(const FormLazoActivo& f, cm::Complejo i1, cm::Complejo i2)
    {
        std::vector<cm::Hilo> hilos;
        for (const FaseCalculo& c : calculo.listaFases.fases())
            hilos.push_back({{c.x, c.y}, cm::fasor(c.intensidad, c.fase)});
        const int n = f.conductores();
        const auto i = cm::corrientesConductores(n, i1, i2);
        static const char* const cajas[] = {"Text5", "Text6", "Text7", "Text8", "Text9", "Text10", "Text11", "Text12"};
        for (int k = 0; k < n; ++k)
            hilos.push_back({{*cm::leeNumero(f.texto(QLatin1String(cajas[2 * k])).toStdString()),
                              *cm::leeNumero(f.texto(QLatin1String(cajas[2 * k + 1])).toStdString())},
                             i[k]});
        return cm::modulo(cm::campoEn(hilos, {*cm::leeNumero(f.texto(QStringLiteral("Text1")).toStdString()),
                                              *cm::leeNumero(f.texto(QStringLiteral("Text4")).toStdString())}));
    }

};

// The real engine's currents null the field at the point with 3 and 4 conductors and
// minimise it with 2; the dialog shows them as its answer files give them, "Usar I sug."
// copies them into the currents, and the loop accepted with them does what the engine said
// when the real field engine computes it.
TEST_F(Sugerida, TheEngineAnswerNullsOrMinimisesTheFieldAtThePoint)
{
    // The box texts of one answer line, read here on their own: magnitude, degrees.
    const auto cajas = [](cm::Complejo i) {
        return std::pair{num::deFloat(float(std::abs(i))), num::deFloat(float(std::arg(i) * 180 / 3.14159265358979323846))};
    };
    for (int n : {2, 3, 4}) {
        SCOPED_TRACE(n);
        FormLazoActivo& f = activoConPunto(n);
        f.Command1->click();
        ASSERT_NE(f.Text2->text(), kNA);
        const cm::Complejo i1 = respuesta("Ioptima1.txt");
        const cm::Complejo i2 = n == 2 ? cm::Complejo{} : respuesta("Ioptima2.txt");
        ASSERT_EQ(existe(QStringLiteral("Ioptima2.txt")), n != 2);
        const double b = campoEnPunto(f, i1, i2), b0 = campoEnPunto(f, 0, 0);
        if (n == 2) {
            for (cm::Complejo d : {cm::Complejo(1.01), cm::Complejo(0.99), std::polar(1.0, 0.01), std::polar(1.0, -0.01)})
                EXPECT_LT(b, campoEnPunto(f, i1 * d, i2));
        } else {
            EXPECT_LT(b, 1e-9);
        }
        const auto [modulo1, grados1] = cajas(i1);
        const auto [modulo2, grados2] = cajas(i2);
        EXPECT_EQ(f.Text2->text(), modulo1 + QStringLiteral(" |_") + grados1);
        EXPECT_EQ(f.Text19->text(), n == 2 ? kNA : modulo2 + QStringLiteral(" |_") + grados2);
        EXPECT_EQ(v.datosLazoActivo.tipo, n);

        f.Command5->click();
        EXPECT_EQ(f.Text3->text(), modulo1);
        EXPECT_EQ(f.Text13->text(), grados1);
        EXPECT_EQ(f.Text14->text(), n == 2 ? kNA : modulo2);
        EXPECT_EQ(f.Text15->text(), n == 2 ? kNA : grados2);
        const QString x = f.Text1->text(), y = f.Text4->text();
        f.Text20->setText(QStringLiteral("100"));
        f.Command2->click(); // the copied texts pass the dialog's checks
        ASSERT_EQ(modelo.numLazos(), 1);
        EXPECT_EQ(modelo.lazos[0].intensidad1Sugerida, modulo1 + QStringLiteral(" |_") + grados1);
        EXPECT_EQ(modelo.lazos[0].xPunto, 2.5f);

        // The boxes keep 7 digits of the engine's many: the field left is a millionth's order.
        const std::vector<double> campo = campoDelMotor(x, y);
        ASSERT_EQ(campo.size(), 3u);
        EXPECT_GT(campo[0], 1);
        EXPECT_NEAR(campo[2] / campo[0], b / b0, 1e-4) << "line " << campo[0] << " uT, in all " << campo[2] << " uT";
        modelo.lazos.clear();
        dibujo.dibujaTodo();
    }
}

TEST_F(Sugerida, WritesTheFourFilesAsTheEngineReadsThem)
{
    const std::pair<int, QByteArray> casos[] = {
        {2, "2;-12;25;12;25,5;\r\n"},
        {3, "3;-12;25;0,5;25,5;12;24,5;\r\n"},
        {4, "4;-12;25;-4;25,5;4;24,5;12;26;\r\n"},
    };
    for (const auto& [n, lazo] : casos) {
        SCOPED_TRACE(n);
        FormLazoActivo& f = activoConPunto(n);
        f.Command1->click();
        EXPECT_EQ(lee(QStringLiteral("punto.txt")), QByteArray("2,5;1,5\r\n"));
        EXPECT_EQ(lee(QStringLiteral("lazoAct.txt")), lazo);
        EXPECT_EQ(lee(QStringLiteral("fases.txt")), QByteArray("-5;15;500;0;\r\n0;17;520;-120;\r\n5;15;480;120;\r\n"));
        EXPECT_EQ(lee(QStringLiteral("path.txt")), (calculos(QString()) + QStringLiteral("\r\n")).toUtf8());
    }
}

// Conductors typed a millimetre apart, decimal comma, on the system's whole road: the real
// dornel.exe from the dialog's boxes, then the loop the dialog inserts, through activo.txt,
// to the real kervatnograf.exe. A new loop keeps 7 digits, so at 999999 m the millimetre is
// gone and the dialog says so; under a millimetre both engines refuse the loop.
TEST_F(Sugerida, ConductorsAMillimetreApartAreTakenOnTheWholeRoad)
{
    // The fixture puts the real kervatnograf.exe beside dornel.exe.
    const QString unPunto = QStringLiteral("conductors 1 and 2 are at the same point");
    struct {
        const char* x1;
        const char* x2;
        bool sugerida;
        const char* alInsertar; // null: inserted
        const char* activo;     // the loop's start in activo.txt; null: the engine refuses it
    } casos[] = {
        {"12", "12,001", true, nullptr, "2;12;25;12.001;25;"},
        {"9999,999", "10000", true, nullptr, "2;9999.999;25;10000;25;"},
        {"999999", "999999,001", true, "Hay conductores superpuestos.", nullptr},
        {"12", "12,0005", false, nullptr, nullptr},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.x2);
        modelo.lazos.clear();
        // The window around the loop: a new loop stands where the canvas shows it.
        const double x = *num::aDouble(QString::fromUtf8(c.x1));
        estado.xminorig = float(x - 30);
        estado.xmaxorig = float(x + 30);
        dibujo.dibujaTodo();
        FormLazoActivo& f = activo(2);
        f.Text5->setText(QString::fromUtf8(c.x1));
        f.Text7->setText(QString::fromUtf8(c.x2));
        // 1 m below the loop: close enough for a current within the model's bound.
        f.Text1->setText(QString::fromUtf8(c.x1));
        f.Text4->setText(QStringLiteral("24"));
        if (!c.sugerida) mensajes.esperaQueContenga(QStringLiteral("lazoAct.txt, line 1: ") + unPunto);
        f.Command1->click();
        mensajes.compruebaAgotado();
        EXPECT_EQ(f.Text2->text() != kNA, c.sugerida) << f.Text2->text().toStdString();
        f.Text3->setText(QStringLiteral("100"));
        f.Text13->setText(QStringLiteral("-45"));
        f.Text20->setText(QStringLiteral("100"));
        if (c.alInsertar) mensajes.espera(QString::fromUtf8(c.alInsertar), Respuesta::Aceptar, Icono::Exclamacion);
        f.Command2->click();
        mensajes.compruebaAgotado();
        if (c.alInsertar) {
            EXPECT_EQ(modelo.numLazos(), 0);
            continue;
        }
        ASSERT_EQ(modelo.numLazos(), 1);
        modelo.lazos[0].considerado = true;
        ASSERT_TRUE(calculo.preparaCampoInforme());
        const QByteArray activo = lee(QStringLiteral("activo.txt"));
        if (c.activo)
            EXPECT_TRUE(activo.startsWith(c.activo)) << activo.toStdString();
        else
            mensajes.esperaQueContenga(QStringLiteral("activo.txt, line 1: ") + unPunto);
        const auto p = calculo.iniciaMotor(QStringLiteral("kervatnograf.exe"));
        ASSERT_NE(p, nullptr);
        EXPECT_EQ(calculo.esperaResultados(p), c.activo ? FinEspera::Listo : FinEspera::Fallido);
        mensajes.compruebaAgotado();
        EXPECT_EQ(lee(QStringLiteral("campo.txt")).count("\r\n"), c.activo ? 801 : 0);
        // A bound against a broken build only, nothing is asserted about time.
        QElapsedTimer t;
        t.start();
        while (!p->terminado() && t.elapsed() < kGuardiaMs) {
            QCoreApplication::processEvents();
            QThread::msleep(10);
        }
        EXPECT_TRUE(p->correcto() == (c.activo != nullptr));
    }
}

struct CasoCajas {
    const char* nombre;
    int conductores;
    const char* caja;
    const char* texto;
    const char* mensaje;
};
void PrintTo(const CasoCajas& c, std::ostream* os) { *os << c.nombre; }

class SugeridaCajas : public Sugerida, public ::testing::WithParamInterface<CasoCajas> {};

TEST_P(SugeridaCajas, RefusedBeforeAnyFileIsWritten)
{
    const CasoCajas& c = GetParam();
    FormLazoActivo& f = activo(c.conductores);
    f.caja(QString::fromUtf8(c.caja))->setText(QString::fromUtf8(c.texto));
    v.datosLazoActivo.tipo = 0;
    mensajes.espera(QString::fromUtf8(c.mensaje), Respuesta::Aceptar, Icono::Exclamacion);
    f.Command1->click();
    EXPECT_EQ(v.datosLazoActivo.tipo, c.conductores); // recomputed all the same
    for (const char* n : {"fases.txt", "punto.txt", "lazoAct.txt", "path.txt"}) EXPECT_FALSE(existe(QLatin1String(n))) << n;
    EXPECT_TRUE(motores.inicios.empty());
    EXPECT_EQ(f.Text2->text(), kNA);
}

INSTANTIATE_TEST_SUITE_P(
    Casos, SugeridaCajas,
    ::testing::Values(CasoCajas{"x3_en_blanco", 3, "Text9", "", "Rellene todas las casillas necesarias."},
                      CasoCajas{"punto_no_numerico", 2, "Text1", "a", "Los valores de coordenadas deben ser numéricos."},
                      CasoCajas{"y2_no_numerico", 4, "Text8", "1,2,3", "Los valores de coordenadas deben ser numéricos."},
                      CasoCajas{"x4_no_numerico", 4, "Text11", "x", "Las coordenadas del lazo deben ser valores numéricos."},
                      CasoCajas{"y3_no_numerico", 3, "Text10", "?", "Las coordenadas del lazo deben ser valores numéricos."},
                      CasoCajas{"punto_fuera_del_limite", 2, "Text4", "1e7",
                                "La casilla «Y (m)» admite coordenadas entre -1000000 y 1000000 m."},
                      CasoCajas{"x4_fuera_del_limite", 4, "Text11", "-2E+06",
                                "La casilla «X4 (m)» admite coordenadas entre -1000000 y 1000000 m."}),
    [](const auto& info) { return std::string(info.param.nombre); });

TEST(CorrienteSugerida, DegreesFromRadiansWithPi)
{
    struct {
        const char* linea;
        const char* modulo;
        const char* angulo; // nullptr: refused
    } casos[] = {
        {"141.42;0.7853982", "141,42", "45"},
        {"100.0;-1.5707964", "100", "-90"},
        {" 3.5 ; 0.0 ", "3,5", "0"},
        {"141.42", nullptr, nullptr},
        {"abc;0.5", nullptr, nullptr},
        {"1.5;", nullptr, nullptr},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.linea);
        const auto r = leeCorrienteSugerida(QString::fromLatin1(c.linea));
        if (!c.angulo) {
            EXPECT_FALSE(r);
            continue;
        }
        ASSERT_TRUE(r);
        EXPECT_EQ(r->modulo, QString::fromLatin1(c.modulo));
        EXPECT_EQ(r->angulo, QString::fromLatin1(c.angulo));
    }
}

// Every way the engine can fail to answer is told; the dialog keeps "N/A" and stale results
// never pass for this run's.
TEST_F(Sugerida, AFailedRunIsToldAndChangesNothing)
{
    struct {
        const char* nombre;
        QByteArray guion;
        int limiteMs;
        bool cancela;
        const char* mensaje;
    } casos[] = {
        {"falla_con_motivo", "echo 'phase 2: bad' > calculos/engine-error.txt; exit 1\n", kGuardiaMs, false,
         "Ha fallado el cálculo de la intensidad sugerida: phase 2: bad"},
        {"termina_sin_nada", "exit 0\n", kGuardiaMs, false,
         "Ha fallado el cálculo de la intensidad sugerida: el programa ha terminado sin dar resultados"},
        {"no_contesta", "exec sleep 20\n", 300, false, "El cálculo de la intensidad sugerida no ha dado resultados en 0,3 segundos."},
        {"cancelado", "exec sleep 20\n", kGuardiaMs, true, "Se ha cancelado el cálculo de la intensidad sugerida."},
        {"respuesta_mala", "printf '12;x\\r\\n' > calculos/Ioptima1.tmp && mv calculos/Ioptima1.tmp calculos/Ioptima1.txt\n",
         kGuardiaMs, false, "La respuesta del cálculo de la intensidad sugerida en "},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nombre);
        instalaMotor("dornel.exe", c.guion);
        escribe(QStringLiteral("Ioptima1.txt"), "9.0;1.0\r\n");
        v.limiteEsperaMs = c.limiteMs;
        // The engine cannot say how far it is: the bar is busy, however much of the time passes.
        std::vector<int> barras;
        v.cancelaEspera = [&] {
            if (const QProgressDialog* d = ventanaEspera()) barras.push_back(muestraBarra(*d));
            return c.cancela;
        };
        FormLazoActivo& f = activo(2);
        mensajes.esperaQueContenga(QString::fromUtf8(c.mensaje));
        f.Command1->click();
        mensajes.compruebaAgotado();
        // The wait that runs out polls through its whole time.
        if (c.limiteMs < kGuardiaMs) EXPECT_GE(barras.size(), 2u);
        EXPECT_EQ(barras, std::vector<int>(barras.size(), -1));
        EXPECT_EQ(f.Text2->text(), kNA);
        EXPECT_TRUE(v.datosLazoActivo.moduloSugerido1.isEmpty());
    }
}

// A suggestion the field calculation would refuse is refused with its reason, whether the
// engine gives it (ours refuses it itself) or another engine does; one at the bound is taken.
TEST_F(Sugerida, ASuggestionBeyondTheFieldModelIsRefusedWithItsReason)
{
    {
        SCOPED_TRACE("the real engine, a narrow loop far from the point");
        FormLazoActivo& f = activo(2);
        f.Text5->setText(QStringLiteral("100"));
        f.Text6->setText(QStringLiteral("12"));
        f.Text7->setText(QStringLiteral("100"));
        f.Text8->setText(QStringLiteral("12,01"));
        mensajes.esperaQueContenga(QStringLiteral("is beyond the 1000000 A the field model takes"));
        f.Command1->click();
        mensajes.compruebaAgotado();
        EXPECT_EQ(f.Text2->text(), kNA);
        EXPECT_TRUE(v.datosLazoActivo.moduloSugerido1.isEmpty());
    }
    // Named as the engines name a value past a bound, with the decimal comma.
    const std::string trescientasCifras = "1" + std::string(299, '0') + "1.5;0.5";
    struct {
        std::string respuesta;
        const char* mensaje; // nullptr: taken
    } casos[] = {
        {"1188371.0;0.5", "La intensidad sugerida I1 (1188371 A) supera los 1000000 A que admite el cálculo del campo"},
        {"1188371.31275;0.5", "La intensidad sugerida I1 (1188371 A) supera"},
        // Judged before the float's rounding, which shows both as "1000000".
        {"1000000.4;0.5", "La intensidad sugerida I1 (1000000,4 A) supera los 1000000 A"},
        {"-1000000.0005;0.5", "La intensidad sugerida I1 (-1000000,0005 A) supera los 1000000 A"},
        {"1e7;0.5", "La intensidad sugerida I1 (10000000 A) supera los 1000000 A"},
        {"1e39;0.5", "La intensidad sugerida I1 (1E+39 A) supera los 1000000 A"},
        {"1.5E39;0.5", "La intensidad sugerida I1 (1,5E+39 A) supera los 1000000 A"},
        {trescientasCifras, "La intensidad sugerida I1 (1E+300 A) supera los 1000000 A"},
        {"1000000.0;0.5", nullptr},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.respuesta.substr(0, 40));
        v.datosLazoActivo = DatosLazoActivo{};
        // Renamed into place, as the engine does: the system reads the answer once it is there.
        instalaMotor("dornel.exe", QByteArray("printf '%s\\r\\n' '") + c.respuesta.c_str() +
                                       "' > calculos/Ioptima1.tmp && mv calculos/Ioptima1.tmp calculos/Ioptima1.txt\n");
        FormLazoActivo& f = activo(2);
        if (c.mensaje) mensajes.esperaQueContenga(QString::fromUtf8(c.mensaje));
        f.Command1->click();
        mensajes.compruebaAgotado();
        EXPECT_EQ(f.Text2->text(), c.mensaje ? kNA : QStringLiteral("1000000 |_28,64789"));
    }
}

// "Usar I sug." copies only a suggestion of this loop: one computed in this opening, or the
// stored one the editor shows; never what an earlier dialog left in the lasting members.
TEST_F(Sugerida, UsarCopiesOnlyThisLoopsSuggestion)
{
    FormLazoActivo& antes = activo(3);
    antes.Command1->click();
    ASSERT_FALSE(v.datosLazoActivo.moduloSugerido1.isEmpty());
    v.formLazoActivo.descarga();

    FormLazoActivo& f = activo(3);
    mensajes.espera(QStringLiteral("Obtenga primero la(s) intendidad(es) sugeridas"));
    f.Command5->click();
    EXPECT_EQ(f.Text3->text(), QStringLiteral("100"));
    // A box filled by someone else (the project reader) is not this opening's suggestion.
    f.Text2->setText(QStringLiteral("5 |_6"));
    mensajes.espera(QStringLiteral("Obtenga primero la(s) intendidad(es) sugeridas"));
    f.Command5->click();
    EXPECT_EQ(f.Text3->text(), QStringLiteral("100"));

    // Editing a stored loop: its own suggestion, as the boxes show it.
    f.Editando->setText(QStringLiteral("SI"));
    f.Text2->setText(QStringLiteral("120,5 |_-30"));
    f.Text19->setText(QStringLiteral("80 |_15,5"));
    f.Command5->click();
    EXPECT_EQ(f.Text3->text(), QStringLiteral("120,5"));
    EXPECT_EQ(f.Text13->text(), QStringLiteral("-30"));
    EXPECT_EQ(f.Text14->text(), QStringLiteral("80"));
    EXPECT_EQ(f.Text15->text(), QStringLiteral("15,5"));
}

} // namespace
} // namespace zk::prueba
