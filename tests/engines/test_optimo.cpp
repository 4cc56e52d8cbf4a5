// The loop optimiser: its answer keeps every constraint and lowers the corridor's largest
// field; the program leaves the same bytes for the same input and nothing but a reason on
// bad input.
#include "campo/campo.h"
#include "optimo/busqueda.h"
#include "optimo/problema.h"
#include "optimo/respuesta.h"
#include "entorno_optimo.h"
#include "guardia.h"
#include "optimo_limites.h"
#include "sucesos_carpeta.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <fstream>
#include <sstream>

namespace fs = std::filesystem;
using namespace zk;
using namespace zk::optimo;

namespace {

const char* const kConductores = "LA-180;0,1962;0,00723;\r\nHawk;0,1194;0,00881;\r\nLA-110;0,3067;0,00578;\r\n";
const char* const kPostes = "HV-630;12;1100;\r\nC-3000;18;3400;\r\n";

struct Caso {
    const char* nombre;
    int conductores;
    const char* optimizar;
    const char* postes;
    const char* circulos; // nullptr: the default distance from the phases
};

void PrintTo(const Caso& c, std::ostream* os) { *os << c.nombre; }

const Caso kCasos[] = {
    {"dos_conductores_linea_plana", 2, "f=50:\r\nConductores:\r\n-5;20;500;0;1:\r\n0;20;500;-120;1:\r\n5;20;500;120;1:\r\nObstaculos:\r\n",
     kPostes, nullptr},
    {"tres_con_restriccion_y_obstaculo", 3,
     "f=50:\r\nConductores:\r\n-4;15;400;0;1:\r\n4;15;400;-120;1:\r\n0;21;400;120;1:\r\nObstaculos:\r\nHorizontal;5:\r\n"
     "6;12;0;9:\r\n",
     kPostes, nullptr},
    {"cuatro_doble_circuito_con_obstaculos", 4,
     "f=50:\r\nConductores:\r\n-6;14;600;0;1:\r\n-6;18;600;-120;1:\r\n-6;22;600;120;1:\r\n6;14;600;0;2:\r\n"
     "6;18;600;-120;2:\r\n6;22;600;120;2:\r\nObstaculos:\r\n8;14;0;7:\r\n-16;-9;3;10:\r\n",
     kPostes, nullptr},
    {"dos_con_postes_bajos", 2, "f=60:\r\nConductores:\r\n-3;10;300;0;1:\r\n0;10;300;-120;1:\r\n3;10;300;120;1:\r\nObstaculos:\r\n",
     "P1;6;100;\r\nP2;8;200;\r\n", nullptr},
    {"tres_con_circulos", 3, "f=50:\r\nConductores:\r\n-5;12;500;0;1:\r\n0;12;500;-120;1:\r\n5;12;500;120;1:\r\nObstaculos:\r\n",
     kPostes, "-5;12;6;\r\n0;12;6;\r\n5;12;6;\r\n"},
};

Escrito escrito(const Caso& c)
{
    return {c.conductores, c.optimizar, kConductores, c.postes,
            c.circulos ? std::optional<std::string>(c.circulos) : std::nullopt};
}

// The shortest decimal that reads back as v.
std::string exacto(double v)
{
    char b[64];
    const auto r = std::to_chars(b, b + sizeof b, v);
    return std::string(b, r.ptr);
}

// The same files with every phase current written as 2^potencia times its own.
Escrito escalado(const Escrito& e, const Problema& p, int potencia)
{
    Escrito r = e;
    r.optimizar = e.optimizar.substr(0, e.optimizar.find("Conductores:")) + "Conductores:\r\n";
    for (const campo::Fase& f : p.fases)
        r.optimizar += exacto(f.p.x) + ";" + exacto(f.p.y) + ";" + exacto(std::ldexp(f.intensidad, potencia)) + ";" +
                       exacto(f.fase) + ";1:\r\n";
    r.optimizar += e.optimizar.substr(e.optimizar.find("Obstaculos:"));
    return r;
}

class Optimo : public ::testing::TestWithParam<Caso> {};

TEST_P(Optimo, KeepsEveryConstraintAndLowersTheLargestField)
{
    const Escrito e = escrito(GetParam());
    const Problema p = leido(e);
    const Solucion s = optimiza(p);
    ASSERT_EQ(s.conductores, GetParam().conductores);
    juzga(e, lineaOptimo(p, s));
    const double linea = maximoCon(p, s, false), total = maximoCon(p, s, true);
    EXPECT_NEAR(s.campoLinea, linea, 1e-9 * linea);
    EXPECT_NEAR(s.campoMaximo, total, 1e-9 * linea);
    EXPECT_LT(total, 0.6 * linea) << "line " << linea << " uT, with the loop " << total << " uT";
}

INSTANTIATE_TEST_SUITE_P(Casos, Optimo, ::testing::ValuesIn(kCasos),
                         [](const auto& info) { return std::string(info.param.nombre); });

// Every field, the loop's induced currents with it, is linear in the phase currents: a common
// scale of them changes which design is best in nothing. Scaled by a power of 2 the search makes
// the same design with the same evaluations and the same points computed (the same stretches
// left out), and its fields are the same scaled, down to currents whose fields at their own size
// are of the size of the bounds' absolute room (1e-148 A) or whose squares vanish (1e-200 A).
TEST(OptimoEscala, ACommonScaleOfThePhaseCurrentsChangesNeitherTheDesignNorItsWork)
{
    struct Caso {
        const char* nombre;
        Escrito escrito;
    };
    const Caso casos[] = {
        {"double circuit with obstacles", escrito(kCasos[2])},
        {"three with circles", escrito(kCasos[4])},
        {"widest line 100 km up", escritoDiminuto(3, "500")},
        {"widest line", escritoNulo(2, "500")},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        const Problema base = leido(c.escrito);
        const Solucion s = optimiza(base);
        juzga(c.escrito, lineaOptimo(base, s));
        for (int potencia : {-1000, -660, -491, -40, -1, 1, 10}) {
            SCOPED_TRACE(potencia);
            const Escrito e = escalado(c.escrito, base, potencia);
            const Problema p = leido(e);
            for (std::size_t k = 0; k < p.fases.size(); ++k)
                ASSERT_EQ(p.fases[k].intensidad, std::ldexp(base.fases[k].intensidad, potencia));
            const Solucion t = optimiza(p);
            juzga(e, lineaOptimo(p, t));
            EXPECT_EQ(lineaOptimo(p, t), lineaOptimo(base, s));
            EXPECT_EQ(t.evaluaciones, s.evaluaciones);
            EXPECT_EQ(t.puntos, s.puntos);
            EXPECT_EQ(t.campoLinea, std::ldexp(s.campoLinea, potencia));
            EXPECT_EQ(t.campoMaximo, std::ldexp(s.campoMaximo, potencia));
        }
    }
}

// Currents of no common scale but tiny, and a line with no current at all, whose every field is
// 0: no stretch lies below a field found of 0, yet each evaluation computes one stretch, since
// no wire then adds a bound above it.
TEST(OptimoEscala, TinyCurrentsAndNoCurrentAreSearchedAsAnyOther)
{
    const Solucion ordinaria = optimiza(leido(escritoDiminuto(3, "500")));
    for (const char* corriente : {"1e-148", "1e-146", "1e-144", "1e-310"}) {
        SCOPED_TRACE(corriente);
        const Escrito e = escritoDiminuto(3, corriente);
        const Problema p = leido(e);
        const Solucion s = optimiza(p);
        juzga(e, lineaOptimo(p, s));
        EXPECT_GE(s.evaluaciones, 1500u);
        // As many points as an ordinary current's search, give or take a tenth.
        EXPECT_LT(double(s.puntos), 1.1 * double(ordinaria.puntos)) << s.puntos << " against " << ordinaria.puntos;
        // Below the smallest normal number both are nothing a field shows.
        const double linea = maximoCon(p, s, false);
        EXPECT_NEAR(s.campoLinea, linea, 1e-9 * linea + 1e-300);
    }
    for (int n : {2, 3, 4}) {
        SCOPED_TRACE(n);
        const Escrito e = escritoNulo(n, "0");
        const Problema p = leido(e);
        const Solucion s = optimiza(p);
        juzga(e, lineaOptimo(p, s));
        EXPECT_EQ(s.campoLinea, 0.0);
        EXPECT_EQ(s.campoMaximo, 0.0);
        EXPECT_LE(s.puntos, s.evaluaciones * 256);
    }
}

TEST(OptimoRespuesta, LineOfEachKindAsTheSystemReadsIt)
{
    Problema p;
    p.candidatos = leeCandidatos("Cóndor;0,05;0,012;\r\n", "opt.txt");
    Solucion s;
    s.c = {{{-3.5, 8}, {2.25, 8.1}, {4, 9}, {6, 9.5}}};
    s.factores = {0.5, 0.25, 1};
    s.conductores = 2;
    EXPECT_EQ(lineaOptimo(p, s), "2;-3,5;8;2,25;8,1;1;0,5;:Cóndor;0,05;0,012;\r\n");
    s.conductores = 3;
    EXPECT_EQ(lineaOptimo(p, s), "3;-3,5;8;2,25;8,1;4;9;1;0,5:0,25:1:Cóndor;0,05;0,012;\r\n");
    s.conductores = 4;
    EXPECT_EQ(lineaOptimo(p, s), "4;-3,5;8;2,25;8,1;4;9;6;9,5;1;0,5:1:Cóndor;0,05;0,012;\r\n");
}

// Fields are counted, not kept: a line of millions of separators is refused with its count,
// and the separator that closes a line leaves no empty field behind.
TEST(OptimoLectura, FieldsAreCountedAsTheyStand)
{
    const std::string cabeza = "f=50:\r\nConductores:\r\n";
    struct Caso {
        std::string optimizar;
        const char* motivo; // nullptr: accepted
    };
    const Caso casos[] = {
        {cabeza + std::string(2'000'000, ';') + "\r\nObstaculos:\r\n", "line 3: 5 fields expected, found 2000000"},
        {"f=" + std::string(1'000'000, ':') + "\r\n", "line 1: 1 fields expected, found 1000000"},
        {cabeza + "1;2;3;4;1;:\r\nObstaculos:\r\n", "line 3: 5 fields expected, found 6"},
        {cabeza + "1;2;3;4:\r\nObstaculos:\r\n", "line 3: 5 fields expected, found 4"},
        // A blank field before the closing separator is a field.
        {cabeza + "1;20;3;4;1:\r\nObstaculos:\r\nHorizontal;1; :\r\n", "line 5: 2 fields expected, found 3"},
        {cabeza + "1;20;3;4;1\r\nObstaculos:\r\nHorizontal ; 1 :\r\n0;1;2;3\r\n", nullptr},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.optimizar.substr(0, 60));
        Problema p;
        try {
            leeOptimizar(c.optimizar, "optimizar.txt", p);
            EXPECT_EQ(c.motivo, nullptr);
        } catch (const campo::ErrorEntrada& e) {
            ASSERT_NE(c.motivo, nullptr) << e.what();
            EXPECT_EQ(std::string(e.what()), std::string("optimizar.txt ") + c.motivo);
        }
    }
}

// The real program in a program folder of its own.
class Lazopt : public ::testing::Test {
protected:
    Lazopt()
    {
        QDir(dir.path()).mkpath("calculos");
        QDir(dir.path()).mkpath("optimiza");
        const QString origen = QStringLiteral(ZK_CARPETA_PROGRAMA "/calculos/lazopt.exe");
        EXPECT_TRUE(QFile::copy(origen, carpeta() + "/calculos/lazopt.exe")) << "engine not built: lazopt.exe";
        QFile::setPermissions(carpeta() + "/calculos/lazopt.exe", QFile::permissions(origen));
        escribe("optimiza/opt1.txt", kConductores);
        escribe("optimiza/optpostes.txt", kPostes);
        escribe("optimizar.txt", kCasos[2].optimizar);
    }
    QString carpeta() const { return dir.path(); }
    void escribe(const std::string& nombre, const std::string& contenido)
    {
        std::ofstream(fs::path(carpeta().toStdString()) / nombre, std::ios::binary) << contenido;
    }
    std::string lee(const std::string& nombre) const
    {
        std::ifstream f(fs::path(carpeta().toStdString()) / nombre, std::ios::binary);
        std::stringstream s;
        s << f.rdbuf();
        return s.str();
    }
    bool existe(const std::string& nombre) const { return fs::exists(fs::path(carpeta().toStdString()) / nombre); }
    int ejecuta(const QStringList& args)
    {
        QProcess p;
        p.setWorkingDirectory(carpeta());
        p.start(carpeta() + "/calculos/lazopt.exe", args);
        EXPECT_TRUE(p.waitForFinished(zk::prueba::kGuardiaMs));
        error = p.readAllStandardError().toStdString();
        salida = p.readAllStandardOutput().toStdString();
        return p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
    }

    QTemporaryDir dir;
    std::string error, salida;
};

TEST_F(Lazopt, SameInputSameAnswerThenTheMarker)
{
    const QStringList args{"4", "optimiza/opt1.txt", "optimiza/optpostes.txt"};
    ASSERT_EQ(ejecuta(args), 0) << error;
    ASSERT_TRUE(existe("lazocond.txt"));
    const std::string primera = lee("optimo.txt");
    juzga({4, kCasos[2].optimizar, kConductores, kPostes, std::nullopt}, primera);
    EXPECT_EQ(primera.rfind("4;", 0), 0u) << primera;
    EXPECT_EQ(primera.substr(primera.size() - 2), "\r\n");
    EXPECT_FALSE(existe("optimo.txt.tmp"));
    ASSERT_EQ(ejecuta(args), 0) << error;
    EXPECT_EQ(lee("optimo.txt"), primera);
}

// While it searches the program tells the share of its work done in optimo.avance, a share
// that only grows and stays below 1, each time replacing the file whole, and removes it before
// it writes the answer, so that nothing changes it once the answer says the search is over; the
// answer is then the library's, watched or not.
TEST_F(Lazopt, TellsHowFarItIsWhileItSearches)
{
    SucesosCarpeta sucesos(carpeta().toStdString());
    QProcess p;
    p.setWorkingDirectory(carpeta());
    p.start(carpeta() + "/calculos/lazopt.exe", {"4", "optimiza/opt1.txt", "optimiza/optpostes.txt"});
    ASSERT_TRUE(p.waitForStarted(zk::prueba::kGuardiaMs));
    std::vector<std::string> dichas;
    const auto mira = [&] {
        const std::string l = lee("optimo.avance");
        if (!l.empty() && (dichas.empty() || dichas.back() != l)) dichas.push_back(l);
    };
    while (!p.waitForFinished(20)) mira();
    ASSERT_EQ(p.exitCode(), 0) << p.readAllStandardError().toStdString();
    ASSERT_TRUE(existe("lazocond.txt"));
    // Gone before the answer came: the answer alone says the search is over.
    EXPECT_FALSE(existe("optimo.avance"));
    EXPECT_FALSE(existe("optimo.avance.tmp"));
    double antes = -1;
    for (const std::string& l : dichas) {
        SCOPED_TRACE(l);
        ASSERT_GE(l.size(), 3u);
        ASSERT_EQ(l.substr(l.size() - 2), "\r\n");
        double v = -1;
        const auto [fin, ec] = std::from_chars(l.data(), l.data() + l.size() - 2, v);
        ASSERT_EQ(ec, std::errc());
        ASSERT_EQ(fin, l.data() + l.size() - 2);
        EXPECT_LE(l.size() - 2, 5u) << "at most three decimals";
        EXPECT_GE(v, antes);
        EXPECT_LT(v, 1);
        antes = v;
    }
    // A search of a second or more, told every 200 ms.
    EXPECT_GE(dichas.size(), 3u);
    // What befell the files, in the order it did: the last change of the progress, its removal,
    // before the first of the answer.
    const std::vector<Suceso>& vistos = sucesos.todos();
    const auto esAvance = [](const Suceso& x) { return x.nombre.rfind(archivoAvance, 0) == 0; };
    const auto esRespuesta = [](const Suceso& x) {
        return x.nombre.rfind("optimo.txt", 0) == 0 || x.nombre.rfind("lazocond.txt", 0) == 0;
    };
    const auto ultimoAvance = std::find_if(vistos.rbegin(), vistos.rend(), esAvance);
    const auto primeraRespuesta = std::find_if(vistos.begin(), vistos.end(), esRespuesta);
    ASSERT_NE(ultimoAvance, vistos.rend());
    ASSERT_NE(primeraRespuesta, vistos.end());
    EXPECT_LT(vistos.rend() - ultimoAvance - 1, primeraRespuesta - vistos.begin())
        << "the progress file changed after the answer began: " << ultimoAvance->nombre;
    EXPECT_EQ(ultimoAvance->nombre, archivoAvance);
    EXPECT_EQ(ultimoAvance->mascara & IN_DELETE, IN_DELETE);
    EXPECT_GE(cuantos(vistos, archivoAvance, IN_MOVED_TO), 1u);
    EXPECT_EQ(cuantos(vistos, archivoAvance, IN_CREATE | IN_MODIFY | IN_CLOSE_WRITE | IN_MOVED_FROM), 0u)
        << "the progress file was written in place";
    EXPECT_EQ(cuantos(vistos, "optimo.txt", IN_MOVED_TO), 1u);
    const Escrito e{4, kCasos[2].optimizar, kConductores, kPostes, std::nullopt};
    const Problema problema = leido(e);
    EXPECT_EQ(lee("optimo.txt"), lineaOptimo(problema, optimiza(problema)));
}

struct CasoMalo {
    const char* nombre;
    const char* optimizar; // nullptr: the fixture's
    QStringList args;
    const char* motivo;    // part of the reason
    std::string circulos{}; // optimiza/circulos.txt, when not empty
};
void PrintTo(const CasoMalo& c, std::ostream* os) { *os << c.nombre; }

class LazoptMalo : public Lazopt, public ::testing::WithParamInterface<CasoMalo> {};

TEST_P(LazoptMalo, WritesNeitherAnswerAndGivesItsReason)
{
    const CasoMalo& c = GetParam();
    if (c.optimizar) escribe("optimizar.txt", c.optimizar);
    if (!c.circulos.empty()) escribe("optimiza/circulos.txt", c.circulos);
    // Left by an earlier run: they must not pass for this one's.
    escribe("optimo.txt", "2;0;1;1;1;1;1;:x;1;1;\r\n");
    escribe("lazocond.txt", "");
    escribe("optimo.avance", "0.9\r\n");
    EXPECT_EQ(ejecuta(c.args), 1);
    EXPECT_FALSE(existe("optimo.txt"));
    EXPECT_FALSE(existe("lazocond.txt"));
    EXPECT_FALSE(existe("optimo.avance"));
    EXPECT_NE(error.find(c.motivo), std::string::npos) << error;
    EXPECT_EQ(lee("calculos/engine-error.txt"), error.substr(0, error.size() - 1) + "\r\n");
}

const QStringList kArgs{"2", "optimiza/opt1.txt", "optimiza/optpostes.txt"};
const QStringList kArgsCirculos{"2", "optimiza/opt1.txt", "optimiza/optpostes.txt", "optimiza/circulos.txt"};

// 3999 circles 2e13 m across whose edges pass 1 to 400 m below the ground, and one that forbids
// half the corridor: the search would spend its whole budget checking them.
std::string circulosGigantes()
{
    std::string r;
    for (int k = 0; k < 3999; ++k) r += std::to_string(k % 40 - 20) + ";-" + std::to_string(10'000'000'000'001LL + k % 400) + ";2e13;\r\n";
    return r + "-1000;0;2000;\r\n";
}

const char* const kLinea = "f=50:\r\nConductores:\r\n-5;20;500;0;1:\r\n5;20;500;120;1:\r\nObstaculos:\r\n";

INSTANTIATE_TEST_SUITE_P(
    Casos, LazoptMalo,
    ::testing::Values(
        CasoMalo{"tipo_5", nullptr, {"5", "optimiza/opt1.txt", "optimiza/optpostes.txt"}, "2, 3 or 4"},
        CasoMalo{"sin_argumentos", nullptr, {}, "usage"},
        CasoMalo{"sin_candidatos", nullptr, {"2", "optimiza/opt9.txt", "optimiza/optpostes.txt"}, "opt9.txt not found"},
        CasoMalo{"numero_malo", "f=50:\r\nConductores:\r\n-5;2x0;500;0;1:\r\nObstaculos:\r\n", kArgs, "line 3"},
        CasoMalo{"sin_fases", "f=50:\r\nConductores:\r\nObstaculos:\r\n", kArgs, "no phases"},
        CasoMalo{"sin_obstaculos", "f=50:\r\nConductores:\r\n-5;20;500;0;1:\r\n", kArgs, "Obstaculos"},
        CasoMalo{"restriccion_sobre_los_postes", "f=50:\r\nConductores:\r\n-5;20;500;0;1:\r\n5;20;500;120;1:\r\n"
                 "Obstaculos:\r\nHorizontal;25:\r\n", kArgs, "no place for the loop"},
        // The field engine's own bounds, with its reasons.
        CasoMalo{"intensidad_fuera_del_modelo", "f=50:\r\nConductores:\r\n-5;20;500;0;1:\r\n5;20;1e7;120;1:\r\nObstaculos:\r\n",
                 kArgs, "optimizar.txt line 4: the current 10000000 A is beyond the 1000000 A the field model takes"},
        CasoMalo{"frecuencia_fuera_del_modelo", "f=2000000:\r\nConductores:\r\n-5;20;500;0;1:\r\nObstaculos:\r\n", kArgs,
                 "optimizar.txt line 1: the frequency 2000000 Hz is beyond the 1000000 Hz the field model takes"},
        CasoMalo{"frecuencia_cero", "f=0:\r\nConductores:\r\n-5;20;500;0;1:\r\nObstaculos:\r\n", kArgs,
                 "optimizar.txt line 1: the frequency must be above 0 Hz, not 0"},
        CasoMalo{"corredor_fuera_del_modelo", "f=50:\r\nConductores:\r\n-5;20;500;0;1:\r\n-999990;20;500;0;1:\r\nObstaculos:\r\n",
                 kArgs, "optimizar.txt line 4: the calculation line 30 m beyond this phase (-1000020 m) lies beyond the "
                        "1000000 m from the origin that the field model covers"},
        // The forbidden areas, held to the same bounds: edges and centres within 1,000,000 m of
        // the origin, sides and diameters up to 1,000,000 m.
        CasoMalo{"restriccion_fuera_del_modelo",
                 "f=50:\r\nConductores:\r\n-5;20;500;0;1:\r\nObstaculos:\r\nHorizontal;1:\r\nHorizontal;-1000000,5:\r\n", kArgs,
                 "optimizar.txt line 6: the restriction's height (-1000000.5 m) lies beyond the 1000000 m from the origin "
                 "that the field model covers"},
        CasoMalo{"rectangulo_fuera_del_modelo", "f=50:\r\nConductores:\r\n-5;20;500;0;1:\r\nObstaculos:\r\n6;12;0;9:\r\n"
                 "0;1;2;1e7:\r\n", kArgs,
                 "optimizar.txt line 6: the top edge (10000000 m) lies beyond the 1000000 m from the origin that the field "
                 "model covers"},
        CasoMalo{"rectangulo_ancho", "f=50:\r\nConductores:\r\n-5;20;500;0;1:\r\nObstaculos:\r\n600000;-400000,25;0;1:\r\n",
                 kArgs, "optimizar.txt line 5: the rectangle's width (1000000.2 m) is beyond the 1000000 m the field model takes"},
        CasoMalo{"rectangulo_alto", "f=50:\r\nConductores:\r\n-5;20;500;0;1:\r\nObstaculos:\r\n0;1;-999999;2:\r\n", kArgs,
                 "optimizar.txt line 5: the rectangle's height (1000001 m) is beyond the 1000000 m the field model takes"},
        CasoMalo{"circulos_de_2e13_m", kLinea, kArgsCirculos,
                 "circulos.txt line 1: the diameter (20000000000000 m) is beyond the 1000000 m the field model takes",
                 circulosGigantes()},
        CasoMalo{"circulo_con_el_centro_fuera", kLinea, kArgsCirculos,
                 "circulos.txt line 2: the centre's y (-2000000 m) lies beyond the 1000000 m from the origin that the field "
                 "model covers",
                 "-5;20;1;\r\n0;-2000000;1;\r\n"},
        CasoMalo{"circulo_con_el_borde_fuera", kLinea, kArgsCirculos,
                 "circulos.txt line 1: the circle's right edge (1000000.5 m) lies beyond the 1000000 m from the origin that "
                 "the field model covers",
                 "999999,5;20;2;\r\n"}),
    [](const auto& info) { return std::string(info.param.nombre); });

// The program on the widest line 100 km up with currents of 1e-146 A, and with 2^-480 times
// 500 A (1.6e-142 A): the answer of their scale, the library's, and fields too small for four decimals.
TEST_F(Lazopt, TinyCurrentsGiveTheDesignOfTheirScale)
{
    for (const char* corriente : {"1e-146", "1.6016664761464807e-142"}) {
        for (int n : {2, 3, 4}) {
            SCOPED_TRACE(std::string(corriente) + ", " + std::to_string(n) + " conductors");
            const Escrito e = escritoDiminuto(n, corriente);
            escribe("optimiza/opt1.txt", e.candidatos);
            escribe("optimiza/optpostes.txt", e.postes);
            escribe("optimizar.txt", e.optimizar);
            ASSERT_EQ(ejecuta({QString::number(n), "optimiza/opt1.txt", "optimiza/optpostes.txt"}), 0) << error;
            EXPECT_EQ(salida, "largest field: line 0 uT, with the loop 0 uT\n");
            EXPECT_TRUE(existe("lazocond.txt"));
            juzga(e, lee("optimo.txt"));
            const Problema p = leido(e);
            EXPECT_EQ(lee("optimo.txt"), lineaOptimo(p, optimiza(p)));
            if (std::string(corriente) != "1e-146") {
                const Problema ordinario = leido(escritoDiminuto(n, "500"));
                EXPECT_EQ(lee("optimo.txt"), lineaOptimo(ordinario, optimiza(ordinario)));
            }
        }
    }
}

// Every count the search checks its draws against is bounded, so that every input accepted
// answers within the system's wait; one past each bound is refused naming it.
TEST_F(Lazopt, CountsPastTheirBoundsAreRefused)
{
    const auto repetida = [](const std::string& linea, std::size_t veces) {
        std::string r;
        for (std::size_t i = 0; i < veces; ++i) r += linea;
        return r;
    };
    const std::string cabeza = "f=50:\r\nConductores:\r\n-5;20;500;0;1:\r\n5;20;500;120;1:\r\nObstaculos:\r\n";
    struct Caso {
        const char* nombre;
        std::string optimizar, circulos, postes;
        const char* motivo;
    };
    const std::vector<Caso> casos = {
        {"circulos", cabeza, repetida("-5;20;1;\r\n", maxCirculos + 1), kPostes,
         "circulos.txt line 4001: more than 4000 forbidden circles (1000 phases of 4 sub-conductors)"},
        {"restricciones", cabeza + repetida("Horizontal;1:\r\n", maxRestricciones + 1), "", kPostes,
         "optimizar.txt line 32773: more than 32767 horizontal restrictions"},
        {"rectangulos", cabeza + repetida("20;21;0;1:\r\n", maxRectangulos + 1), "", kPostes,
         "optimizar.txt line 1006: more than 1000 forbidden rectangles"},
        {"poste_fuera_del_modelo", cabeza, "", "P;2000000;1;\r\n",
         "optpostes.txt line 1: the tower height (2000000 m) lies beyond the 1000000 m"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        escribe("optimizar.txt", c.optimizar);
        escribe("optimiza/circulos.txt", c.circulos);
        escribe("optimiza/optpostes.txt", c.postes);
        EXPECT_EQ(ejecuta({"2", "optimiza/opt1.txt", "optimiza/optpostes.txt", "optimiza/circulos.txt"}), 1);
        EXPECT_FALSE(existe("optimo.txt"));
        EXPECT_NE(error.find(c.motivo), std::string::npos) << error;
    }
    // At the bounds the search runs.
    // The areas' sizes too: a rectangle and a circle 1,000,000 m across, edges at the bounds.
    const Escrito enLosLimites{2,
                               cabeza + repetida("Horizontal;1:\r\n", maxRestricciones) +
                                   repetida("20;21;0;1:\r\n", maxRectangulos - 1) + "-1000000;0;-999999,5;0,5:\r\n",
                               kConductores, kPostes,
                               repetida("-5;20;1;\r\n", maxCirculos - 1) + "500000;500000;1000000;\r\n"};
    escribe("optimizar.txt", enLosLimites.optimizar);
    escribe("optimiza/circulos.txt", *enLosLimites.circulos);
    escribe("optimiza/optpostes.txt", kPostes);
    EXPECT_EQ(ejecuta({"2", "optimiza/opt1.txt", "optimiza/optpostes.txt", "optimiza/circulos.txt"}), 0) << error;
    juzga(enLosLimites, lee("optimo.txt"));
}

} // namespace
