// The real engine programs, run as the system runs them: copied with their input files into a
// folder of their own, since they read and write the folder they stand in.
#include "campo/campo.h"
#include "campo/escritura.h"
#include "campo/lectura.h"
#include "campo/programa.h"
#include "entorno_optimo.h"
#include "guardia.h"
#include "referencia.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <filesystem>
#include <functional>
#include <fstream>
#include <map>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

namespace fs = std::filesystem;
using namespace zk::campo;

namespace {

// A valid set of inputs that the field engines take with exit code 0; the tests write it first and
// then replace or delete one file, so that a failure can be laid to that file. pasivo.txt has 15
// fields (number of conductors, four x;y pairs, resistance, rgm, three compensations, flag) and
// activo.txt 13 (number, four pairs, two currents with their angles). datos.txt gives frequency,
// height, first X, last X and step.
const std::map<std::string, std::string> entradaBase = {
    {"fases.txt", "-5;10;1000;0;\r\n0;10;1000;-120;\r\n5;10;1000;120;\r\n"},
    {"pasivo.txt", "2;-12;8;12;8;0;0;0;0;0.0001;0.01;2.5;0;0;0;\r\n"},
    {"activo.txt", "3;-12;25;0;25;12;25;0;0;100;-45;105;-45;\r\n"},
    {"datos.txt", "50;1;-100;100;0.25;\r\n"},
};

// What is left of one run. terminado is false when the program outlasted the guard time or could
// not be started, and codigo keeps its -1 after a crash or a kill, so that neither passes for an
// exit with a reason.
struct Ejecucion {
    bool terminado = false;
    int codigo = -1;
    std::string error;
    std::string salida;
};

// Each test gets a fresh fixture, and with it a temporary program folder whose calculos/ holds its
// own copies of the four programs. Within one test the folder lives on from case to case, so a
// loop over cases must itself undo what the case before left there.
class Programas : public ::testing::Test {
protected:
    Programas()
    {
        QDir(dir.path()).mkpath("calculos");
        const QString origen = QStringLiteral(ZK_CARPETA_PROGRAMA "/calculos/");
        // A failed copy is reported with EXPECT, since the ASSERT macros return from the function
        // and cannot be used in a constructor. The test body still runs then, and fails when it
        // starts the program.
        for (const char* p : {"kervat.exe", "kervatnograf.exe", "dornel.exe", "lazopt.exe"}) {
            const QString destino = carpeta() + "/" + p;
            EXPECT_TRUE(QFile::copy(origen + p, destino)) << "engine not built: " << p;
            // Gives the copy the permissions of the original, among them the right to execute on
            // platforms that have one.
            QFile::setPermissions(destino, QFile::permissions(origen + p));
        }
    }

    QString carpeta() const { return dir.path() + "/calculos"; }
    // An empty name gives calculos/ itself, which is how the tests pass the folder to leeEntrada
    // and ejecutaCampo.
    fs::path ruta(const std::string& nombre) const { return fs::path(carpeta().toStdString()) / nombre; }

    // Binary, so that the CR LF in the text reach the file as they stand; in text mode Windows
    // would turn "\r\n" into "\r\r\n". The stream is a temporary, closed at the end of the
    // statement, so the file is complete before an engine is started.
    void escribe(const std::string& nombre, const std::string& contenido) const
    {
        std::ofstream(ruta(nombre), std::ios::binary) << contenido;
    }
    void escribe(const std::map<std::string, std::string>& archivos) const
    {
        for (const auto& [n, c] : archivos) escribe(n, c);
    }
    // Gives the bytes as they are, line ends included. No value means the file could not be
    // opened, which the callers can tell from an empty file: that one gives an empty string.
    static std::optional<std::string> leeRuta(const fs::path& r)
    {
        std::ifstream f(r, std::ios::binary);
        if (!f) return std::nullopt;
        std::stringstream s;
        s << f.rdbuf();
        return s.str();
    }
    std::optional<std::string> lee(const std::string& nombre) const { return leeRuta(ruta(nombre)); }
    bool existe(const std::string& nombre) const { return fs::exists(ruta(nombre)); }
    // A file of the program folder, beside calculos/ (the optimiser's exchange).
    void escribeEnPrograma(const std::string& nombre, const std::string& contenido) const
    {
        const fs::path r = fs::path(dir.path().toStdString()) / nombre;
        // Makes optimiza/ for a name such as "optimiza/opt1.txt"; for a name without a folder the
        // parent is already there and nothing happens.
        fs::create_directories(r.parent_path());
        std::ofstream(r, std::ios::binary) << contenido;
    }
    std::optional<std::string> leeDePrograma(const std::string& nombre) const
    {
        return leeRuta(fs::path(dir.path().toStdString()) / nombre);
    }

    // Runs from the program folder, as the system starts it, not from calculos/.
    Ejecucion ejecuta(const std::string& programa, bool sinVentana = true, const QStringList& argumentos = {}) const
    {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("QT_QPA_PLATFORM", "offscreen");
        // Without the flag the variable is taken out, not just left unset here: the environment is
        // a copy of the test's own, and a value inherited from it would turn the windowed run into
        // a windowless one.
        if (sinVentana)
            env.insert("ZK_ENGINE_NO_WINDOW", "1");
        else
            env.remove("ZK_ENGINE_NO_WINDOW");
        QProcess p;
        p.setProcessEnvironment(env);
        p.setWorkingDirectory(dir.path());
        p.start(carpeta() + "/" + QString::fromStdString(programa), argumentos);
        Ejecucion e;
        // A program that waits for a click would hang the tests, so the wait is bounded. After the
        // guard time it is killed and waited for again, so that no process still holds files in
        // the temporary folder when the folder is deleted.
        e.terminado = p.waitForFinished(zk::prueba::kGuardiaMs);
        if (!e.terminado) p.kill(), p.waitForFinished(zk::prueba::kGuardiaMs);
        // After a crash or a kill the exit code has no meaning, so it is taken from a normal exit
        // and is otherwise left at -1.
        if (p.exitStatus() == QProcess::NormalExit) e.codigo = p.exitCode();
        // Read after the end, when the output is whole. QProcess empties both pipes into its
        // buffers while it waits, so a long message cannot block the program on a full pipe.
        e.error = p.readAllStandardError().toStdString();
        e.salida = p.readAllStandardOutput().toStdString();
        return e;
    }

    // Deletes the folder with its contents when the fixture goes, so no result of one test can be
    // read by the next.
    QTemporaryDir dir;
};

// The report's reading of a result line: "," -> ";", the values between separators, the last
// one ending one character before the end of the line.
std::vector<double> leeComoInforme(const std::string& linea, int valores)
{
    // At most valores - 1 separators are noted, so the comma that ends the line is not one of
    // them. In "-100,0.5,0.1,0.4," with 4 values they are at 4, 8 and 12.
    std::vector<std::size_t> sep;
    for (std::size_t i = 0; i < linea.size() && static_cast<int>(sep.size()) < valores - 1; ++i)
        if (linea[i] == ',') sep.push_back(i);
    std::vector<double> r;
    std::size_t desde = 0;
    for (std::size_t s : sep) {
        r.push_back(std::stod(linea.substr(desde, s - desde)));
        desde = s + 1;
    }
    // Drops the last character unseen, as the report does: in the example above it takes 3
    // characters from 13 on, "0.4". A line without its closing comma would lose a digit here, and
    // an empty one makes stod throw, so callers check the form or the number of lines first.
    r.push_back(std::stod(linea.substr(desde, linea.size() - desde - 1)));
    return r;
}

// Splits strictly at CR LF. A text that does not end in one gives a marked last line, so "a\r\nb"
// becomes "a" and "NO CR LF: b" and fails the comparison that follows. A lone LF stays inside its
// line, and an empty text gives no lines, which is how a missing result file shows as a size of 0.
std::vector<std::string> lineasCrLf(const std::string& texto)
{
    std::vector<std::string> r;
    std::size_t desde = 0;
    while (desde < texto.size()) {
        const std::size_t fin = texto.find("\r\n", desde);
        if (fin == std::string::npos) {
            r.push_back("NO CR LF: " + texto.substr(desde));
            break;
        }
        r.push_back(texto.substr(desde, fin - desde));
        desde = fin + 2;
    }
    return r;
}

namespace ref = zk::referencia;

// A number as the engine files carry it, with "." or "," as the mark.
std::string texto(double v, char marca = '.')
{
    // Without a precision, to_chars writes the fewest decimals that read back as the same double,
    // and the fixed form rules out an exponent: 1e-4 becomes "0.0001". The 64 characters are ample
    // for the metres, amperes and degrees used here, but 1e70 would need 71 digits and not fit.
    char b[64];
    std::string s(b, std::to_chars(b, b + sizeof b, v, std::chars_format::fixed).ptr);
    std::replace(s.begin(), s.end(), '.', marca);
    return s;
}

// The corridor the engines are judged on against the independent computation: no two phases
// share an x, a y, a current or an angle, so that a field read into the wrong place shows.
struct FaseRef {
    double x, y, intensidad, grados;
};
const std::vector<FaseRef> kCorredor = {{-5.5, 10.2, 950, 5}, {0.3, 11.4, 1010, -118}, {5.2, 9.7, 980, 121}};

std::string fasesTxt()
{
    std::string s;
    for (const FaseRef& f : kCorredor)
        s += texto(f.x) + ";" + texto(f.y) + ";" + texto(f.intensidad) + ";" + texto(f.grados) + ";\r\n";
    return s;
}

// The same corridor for the independent computation, with each current and angle joined into a
// phasor. Both this and fasesTxt read kCorredor, so a change there reaches the engine's input and
// the expected field together.
std::vector<ref::Hilo> hilosCorredor()
{
    std::vector<ref::Hilo> h;
    for (const FaseRef& f : kCorredor) h.push_back({{f.x, f.y}, ref::fasor(f.intensidad, f.grados)});
    return h;
}

// The loop's conductors as pasivo.txt, activo.txt and lazoAct.txt give them: their number,
// then x and y of each (the points a loop lacks as "0", as the system writes them).
std::string puntosTxt(const std::vector<ref::P>& c, bool conHuecos, char marca = '.')
{
    // With conHuecos there are four pairs whatever the loop has: two conductors give
    // "2;x1;y1;x2;y2;0;0;0;0;", and the fields after the points keep their place. lazoAct.txt has
    // no such fields and stops at the last conductor.
    std::string s = std::to_string(c.size()) + ";";
    for (std::size_t k = 0; k < (conHuecos ? 4 : c.size()); ++k)
        s += k < c.size() ? texto(c[k].x, marca) + ";" + texto(c[k].y, marca) + ";" : std::string("0;0;");
    return s;
}

// An active loop by its two currents, with their angles in degrees. A loop of two conductors has
// one current, so its i2 and grados2 are 0.
struct ActivoRef {
    std::vector<ref::P> c;
    double i1, grados1, i2, grados2;
};

std::vector<ref::Hilo> hilos(const ActivoRef& a)
{
    // The loop is given by its currents, but the field comes from wires: conductores turns the two
    // currents into one for each conductor, in the order of the points, and i[k] belongs to c[k].
    const auto i = ref::conductores(int(a.c.size()), ref::fasor(a.i1, a.grados1), ref::fasor(a.i2, a.grados2));
    std::vector<ref::Hilo> h;
    for (std::size_t k = 0; k < a.c.size(); ++k) h.push_back({a.c[k], i[k]});
    return h;
}

} // namespace

TEST_F(Programas, FieldEnginesWriteTheProfileInTheFormTheReportReads)
{
    struct Caso {
        const char* programa;
        bool sinVentana;
    };
    // kervat under an offscreen platform must not wait for a window nobody sees.
    const std::vector<Caso> casos = {{"kervatnograf.exe", true}, {"kervat.exe", true}, {"kervat.exe", false}};
    // Four numbers for campo.txt and two for fa.txt, each followed by a comma. An exponent, a
    // "nan" or a decimal comma does not match, and the second number of fa.txt may not be negative
    // either.
    const QRegularExpression campo(R"(^-?\d+(\.\d+)?(,-?\d+(\.\d+)?){3},$)");
    const QRegularExpression fa(R"(^-?\d+(\.\d+)?,\d+(\.\d+)?,$)");
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::string(c.programa) + (c.sinVentana ? " without window" : " offscreen"));
        escribe(entradaBase);
        // Left over from a run that failed, as it were: a run that succeeds has to remove it, or
        // the system would go on showing an old error.
        escribe("engine-error.txt", "stale\r\n");
        const Ejecucion e = ejecuta(c.programa, c.sinVentana);
        ASSERT_TRUE(e.terminado);
        ASSERT_EQ(e.codigo, 0) << e.error;
        EXPECT_FALSE(existe("engine-error.txt"));
        EXPECT_FALSE(existe("campo.txt.tmp") || existe("fa.txt.tmp"));

        // The expected values come from the engine's own library, reading the same files, so this
        // test judges how the program writes and not the physics; the independent computation
        // further down does that. The range of 200 m by 0.25 m gives 800 steps and 801 points.
        const auto esperado = perfil(leeEntrada(ruta("")));
        ASSERT_EQ(esperado.size(), 801u);
        const auto lc = lineasCrLf(lee("campo.txt").value_or(""));
        const auto lf = lineasCrLf(lee("fa.txt").value_or(""));
        ASSERT_EQ(lc.size(), esperado.size());
        ASSERT_EQ(lf.size(), esperado.size());
        for (std::size_t i = 0; i < esperado.size(); ++i) {
            ASSERT_TRUE(campo.match(QString::fromStdString(lc[i])).hasMatch()) << lc[i];
            ASSERT_TRUE(fa.match(QString::fromStdString(lf[i])).hasMatch()) << lf[i];
            const auto v = leeComoInforme(lc[i], 4);
            const auto w = leeComoInforme(lf[i], 2);
            const PuntoPerfil& p = esperado[i];
            EXPECT_NEAR(v[0], p.x, 1e-6);
            EXPECT_NEAR(v[1], p.bLinea, 1e-6);
            EXPECT_NEAR(v[2], p.bLazos, 1e-6);
            EXPECT_NEAR(v[3], p.bTotal, 1e-6);
            EXPECT_NEAR(w[0], p.x, 1e-6);
            EXPECT_NEAR(w[1], p.fa, 1e-6);
        }
        // Both ends of the range belong to the profile, and a whole number is written without
        // decimals.
        EXPECT_EQ(lc.front().substr(0, 5), "-100,");
        EXPECT_EQ(lc.back().substr(0, 4), "100,");
    }
}

TEST_F(Programas, StreamedResultsAreThoseOfTheWholeProfile)
{
    // More points than one stretch, ending inside a block of the kernel.
    auto entrada = entradaBase;
    // 200 m by 0.0199 m is 10050.25 steps, so there are 10051 points and the last one lies at
    // 99.995, short of the end asked for.
    entrada["datos.txt"] = "50;1;-100;100;0.0199;\r\n";
    escribe(entrada);
    const auto esperado = perfil(leeEntrada(ruta("")));
    ASSERT_EQ(esperado.size(), 10051u);
    // The whole profile goes to files with names of their own, so that the streamed run, which
    // writes campo.txt and fa.txt, leaves them alone and the two can be compared byte by byte.
    escribeCampo(ruta("campo esperado.txt"), esperado);
    escribeFa(ruta("fa esperado.txt"), esperado);
    for (GuardaPerfil guarda : {GuardaPerfil::si, GuardaPerfil::no}) {
        SCOPED_TRACE(guarda == GuardaPerfil::si ? "kept" : "not kept");
        const ResultadoCampo r = ejecutaCampo(ruta(""), guarda);
        ASSERT_EQ(r.codigo, correcto) << r.error;
        EXPECT_EQ(lee("campo.txt"), lee("campo esperado.txt"));
        EXPECT_EQ(lee("fa.txt"), lee("fa esperado.txt"));
        // The files have to be the same either way; guarda decides only whether the points also
        // come back in memory. When they are not kept the loop below has nothing to go through.
        ASSERT_EQ(r.perfil.size(), guarda == GuardaPerfil::si ? esperado.size() : 0u);
        // Compared with == and no tolerance: cutting the range into stretches must not change a
        // single bit of a point.
        for (std::size_t i = 0; i < r.perfil.size(); ++i)
            ASSERT_TRUE(r.perfil[i].x == esperado[i].x && r.perfil[i].bTotal == esperado[i].bTotal &&
                        r.perfil[i].fa == esperado[i].fa)
                << i;
    }
}

TEST_F(Programas, CommaDecimalsGiveTheSameResults)
{
    escribe(entradaBase);
    ASSERT_EQ(ejecuta("kervatnograf.exe").codigo, 0);
    // Read before the second run, which writes over the same file.
    const auto conPunto = lee("campo.txt");
    auto coma = entradaBase;
    coma["pasivo.txt"] = "2;-12;8;12;8;0;0;0;0;0,0001;0,01;2,5;0;0;0;\r\n";
    coma["datos.txt"] = "50;1;-100;100;0,25;\r\n";
    escribe(coma);
    ASSERT_EQ(ejecuta("kervatnograf.exe").codigo, 0);
    EXPECT_EQ(lee("campo.txt"), conPunto);
}

TEST_F(Programas, BadInputGivesReasonNonZeroExitAndNoResultFile)
{
    // What is done to the file of a case: its contents replaced, the file deleted, or a folder put
    // in its place, which exists but cannot be read as a file.
    enum Cambio { Contenido, Borra, Carpeta };
    struct Caso {
        const char* nombre;
        const char* archivo;
        Cambio cambio;
        std::string contenido;
        const char* motivo;
    };
    // motivo is a part of the message that has to appear. "field missing" finds 4 fields because a
    // final ";" ends a field and opens no other. "too many points" asks for 200 / 0.0001, some two
    // million. "one point too many" stops a billionth short of X = 1000000, which would be point
    // 1000001, and is refused all the same: an end that close counts as reached. "singular" has no
    // resistance and a factor of 1, which leaves the loop no impedance.
    const std::vector<Caso> casos = {
        {"datos missing", "datos.txt", Borra, "", "datos.txt is missing from"},
        {"fases missing", "fases.txt", Borra, "", "fases.txt is missing from"},
        {"fases a folder", "fases.txt", Carpeta, "", "fases.txt is a folder"},
        {"datos empty", "datos.txt", Contenido, "", "datos.txt holds no line"},
        {"field missing", "datos.txt", Contenido, "50;1;-100;100;\r\n", "datos.txt, line 1: 5 fields expected, found 4"},
        {"not a number", "fases.txt", Contenido, "-5;10;1000;0;\r\n0;1O;1000;-120;\r\n", "fases.txt, line 2, field 2 (y): \"1O\" is not a number"},
        {"step zero", "datos.txt", Contenido, "50;1;-100;100;0;\r\n", "the X step must be above 0"},
        {"step negative", "datos.txt", Contenido, "50;1;-100;100;-0.25;\r\n", "the X step must be above 0"},
        {"too many points", "datos.txt", Contenido, "50;1;-100;100;0.0001;\r\n", "more than 1000000 points"},
        {"last below first", "datos.txt", Contenido, "50;1;100;-100;0.25;\r\n", "is below the first X"},
        {"frequency zero", "datos.txt", Contenido, "0;1;-100;100;0.25;\r\n", "the frequency must be above 0 Hz"},
        {"rgm zero", "pasivo.txt", Contenido, "2;-12;8;12;8;0;0;0;0;0.0001;0;0;0;0;0;\r\n", "pasivo.txt, line 1: the rgm must be above 0"},
        {"rgm negative", "pasivo.txt", Contenido, "2;-12;8;12;8;0;0;0;0;0.0001;-0.01;0;0;0;0;\r\n", "the rgm must be above 0"},
        {"coincident passive", "pasivo.txt", Contenido, "2;-12;8;-12;8;0;0;0;0;0.0001;0.01;0;0;0;0;\r\n", "conductors 1 and 2 are at the same point"},
        {"coincident active", "activo.txt", Contenido, "3;-12;25;0;25;0;25;0;0;100;-45;105;-45;\r\n", "activo.txt, line 1: conductors 2 and 3 are at the same point"},
        {"under a millimetre apart", "activo.txt", Contenido, "3;-12;25;0;25;0,000999;25;0;0;100;-45;105;-45;\r\n", "activo.txt, line 1: conductors 2 and 3 are at the same point"},
        {"five conductors", "pasivo.txt", Contenido, "5;-12;8;12;8;0;0;0;0;0.0001;0.01;0;0;0;0;\r\n", "2, 3 or 4 expected"},
        {"factor above 1", "pasivo.txt", Contenido, "2;-12;8;12;8;0;0;0;0;0.0001;0.01;1.2;0;0;1;\r\n", "between 0 and 1"},
        {"flag 2", "pasivo.txt", Contenido, "2;-12;8;12;8;0;0;0;0;0.0001;0.01;0;0;0;2;\r\n", "0 or 1 expected"},
        {"singular", "pasivo.txt", Contenido, "2;-12;8;12;8;0;0;0;0;0;0.01;1;0;0;1;\r\n", "singular"},
        {"current beyond the model", "fases.txt", Contenido, "-5;10;1e300;0;\r\n", "fases.txt, line 1: the current 1e+300 A is beyond the 1000000 A"},
        {"active current beyond the model", "activo.txt", Contenido, "2;-12;25;12;25;0;0;0;0;1e300;0;0;0;\r\n", "activo.txt, line 1: the current 1e+300 A"},
        {"frequency beyond the model", "datos.txt", Contenido, "1e308;1;-100;100;0.25;\r\n", "the frequency 1e+308 Hz is beyond"},
        {"one point too many", "datos.txt", Contenido, "50;1;0;999999.999999999;1;\r\n", "more than 1000000 points"},
        {"a line of a million ;", "fases.txt", Contenido, std::string(1'000'000, ';'), "fases.txt, line 1: 4 fields expected, found 1000000"},
    };
    for (const char* programa : {"kervatnograf.exe", "kervat.exe"}) {
        for (const Caso& c : casos) {
            SCOPED_TRACE(std::string(programa) + ": " + c.nombre);
            // remove_all and not remove, and before the writing: the case before may have left a
            // folder under the name of an input file, and a file cannot be written over it.
            for (const auto& [n, contenido] : entradaBase) fs::remove_all(ruta(n));
            escribe(entradaBase);
            escribe("campo.txt", "stale");
            escribe("fa.txt", "stale");
            if (c.cambio == Borra) fs::remove(ruta(c.archivo));
            if (c.cambio == Carpeta) fs::remove(ruta(c.archivo)), fs::create_directory(ruta(c.archivo));
            if (c.cambio == Contenido) escribe(c.archivo, c.contenido);

            // Run without the variable that suppresses windows, since this is how an error could
            // leave the program waiting at a box; it has to end by itself with code 1.
            const Ejecucion e = ejecuta(programa, false);
            ASSERT_TRUE(e.terminado);
            EXPECT_EQ(e.codigo, 1);
            EXPECT_NE(e.error.find(c.motivo), std::string::npos) << e.error;
            const auto informe = lee("engine-error.txt");
            ASSERT_TRUE(informe.has_value());
            const auto lineas = lineasCrLf(*informe);
            // The report is one line with its CR LF, and the same line is in the error output, so
            // whoever reads either gets the same reason.
            ASSERT_EQ(lineas.size(), 1u);
            EXPECT_NE(e.error.find(lineas[0]), std::string::npos);
            EXPECT_NE(lineas[0].find(c.motivo), std::string::npos) << lineas[0];
            // The "stale" files written above must be gone too: an old result beside a failed run
            // would be read as the result of the new input.
            for (const char* r : {"campo.txt", "fa.txt", "campo.txt.tmp", "fa.txt.tmp"}) EXPECT_FALSE(existe(r)) << r;
        }
    }
}

// The currents the engine promises, worked out here from the field of each mesh at the point: the
// least-squares current for 2 conductors, the two that null the field for 3 and 4. No two
// coordinates alike, so that a coordinate read into another's place moves the answer.
TEST_F(Programas, DornelWritesTheSuggestedCurrents)
{
    struct Caso {
        std::vector<ref::P> c;
        ref::P punto;
    };
    const std::vector<Caso> casos = {
        {{{-12.5, 12.2}, {11.5, 13.1}}, {2.5, 1.5}},
        {{{-12.3, 12.4}, {0.6, 13.2}, {12.1, 11.7}}, {-1.5, 2.25}},
        {{{-12.8, 12.3}, {-3.9, 13.4}, {4.2, 11.6}, {12.6, 12.9}}, {-3.25, 1.75}},
    };
    // The modulus carries no sign and both numbers have a decimal point, although the input came
    // with commas.
    const QRegularExpression forma(R"(^\d+\.\d+;-?\d+\.\d+$)");
    for (const Caso& c : casos) {
        // With the decimal comma, as the system writes what the user typed.
        const std::string lazo = puntosTxt(c.c, false, ',');
        SCOPED_TRACE(lazo);
        const int n = int(c.c.size());
        escribe("fases.txt", fasesTxt());
        escribe("lazoAct.txt", lazo + "\r\n");
        escribe("punto.txt", texto(c.punto.x, ',') + ";" + texto(c.punto.y, ',') + "\r\n");
        // The later tests run dornel without this file and expect it to succeed as well, so it
        // must not depend on it.
        escribe("path.txt", dir.path().toStdString() + "\\calculos\\\r\n");
        escribe("Ioptima2.txt", "stale");
        const Ejecucion e = ejecuta("dornel.exe");
        ASSERT_TRUE(e.terminado);
        ASSERT_EQ(e.codigo, 0) << e.error;
        // A loop of two conductors has one current, so the second file, stale from before, has to
        // be deleted and not just left unwritten. In the other cases it is written anew, which the
        // reading below confirms.
        EXPECT_EQ(existe("Ioptima2.txt"), n > 2);

        const auto b0 = ref::vector(hilosCorredor(), c.punto);
        // The field of a unit current in each mesh, real as the current is.
        std::array<std::array<double, 2>, 2> g{};
        // The field is linear in the currents, so 1 A in one mesh and none in the other gives the
        // field per ampere of that mesh, as x and y components.
        for (int m = 0; m < 2; ++m) {
            const auto i = ref::conductores(n, m == 0 ? 1.0 : 0.0, m == 1 ? 1.0 : 0.0);
            std::vector<ref::Hilo> h;
            for (int k = 0; k < n; ++k) h.push_back({c.c[k], i[k]});
            const auto b = ref::vector(h, c.punto);
            g[m] = {b[0].real(), b[1].real()};
        }
        // One current cannot cancel two components, so for 2 conductors it is the one that makes
        // |b0 + g I| least, I = -(g.b0)/(g.g). With g = (2, 1) and b0 = (4, -3) that is -5/5 = -1,
        // which leaves (2, -4), at right angles to g. With 3 or 4 conductors there are two
        // unknowns for two equations: rows are components and columns meshes.
        std::vector<ref::C> esperado;
        if (n == 2)
            esperado = {-(g[0][0] * b0[0] + g[0][1] * b0[1]) / (g[0][0] * g[0][0] + g[0][1] * g[0][1])};
        else
            esperado = ref::resuelve({{g[0][0], g[1][0]}, {g[0][1], g[1][1]}}, {-b0[0], -b0[1]});
        for (int k = 0; k < int(esperado.size()); ++k) {
            const auto l = lineasCrLf(lee(k == 0 ? "Ioptima1.txt" : "Ioptima2.txt").value_or(""));
            ASSERT_EQ(l.size(), 1u);
            ASSERT_TRUE(forma.match(QString::fromStdString(l[0])).hasMatch()) << l[0];
            const std::size_t p = l[0].find(';');
            // std::polar takes radians, so the file's angle is in radians, unlike the degrees of
            // fases.txt. Comparing complex numbers and not the texts makes angles a full turn
            // apart equal.
            const ref::C i = std::polar(std::stod(l[0].substr(0, p)), std::stod(l[0].substr(p + 1)));
            EXPECT_LT(std::abs(i - esperado[k]), 1e-9 * std::abs(esperado[k])) << "I" << k + 1 << " " << l[0];
        }
    }
}

TEST_F(Programas, DornelBadInputGivesReasonAndNoResult)
{
    struct Caso {
        const char* nombre;
        const char* archivo;
        const char* contenido;  // null: the file is deleted
        const char* motivo;
    };
    // "coordinate missing" needs 1 + 2 x 3 = 7 fields for its three conductors. "five conductors"
    // is short of fields too, but the number of conductors is judged first, so the message names
    // that. The lines without CR LF at their end are read like the others.
    const std::vector<Caso> casos = {
        {"point missing", "punto.txt", nullptr, "punto.txt is missing from"},
        {"loop missing", "lazoAct.txt", nullptr, "lazoAct.txt is missing from"},
        {"phases missing", "fases.txt", nullptr, "fases.txt is missing from"},
        {"point not a number", "punto.txt", "2,5;uno", "punto.txt, line 1, field 2 (Y): \"uno\" is not a number"},
        {"coordinate missing", "lazoAct.txt", "3;-12;12;0;12;12;", "lazoAct.txt, line 1: 7 fields expected, found 6"},
        {"five conductors", "lazoAct.txt", "5;-12;12;12;12;", "2, 3 or 4 expected"},
        {"coincident", "lazoAct.txt", "2;-12;12;-12;12;", "conductors 1 and 2 are at the same point"},
        {"under a millimetre apart", "lazoAct.txt", "2;12;12;12,000999;12;", "lazoAct.txt, line 1: conductors 1 and 2 are at the same point"},
        {"current beyond the model", "fases.txt", "0;10;1e308;0;\r\n", "fases.txt, line 1: the current 1e+308 A is beyond"},
        {"loop out of reach", "lazoAct.txt", "2;0;1e308;1e308;0;", "the loop has no field at the point"},
        // A narrow loop far from the point needs megaamperes, which the field engine refuses.
        {"suggestion beyond the model", "lazoAct.txt", "2;100;12;100;12,01;",
         "the suggested current I1 ("},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        escribe(entradaBase);
        // A sound loop of three conductors and a sound point, so that without the fault of the
        // case both Ioptima files would be written; the two stale ones show that a failed run
        // deletes both.
        escribe("lazoAct.txt", "3;-12;12;0;12;12;12;\r\n");
        escribe("punto.txt", "0;1\r\n");
        escribe("Ioptima1.txt", "stale");
        escribe("Ioptima2.txt", "stale");
        if (c.contenido)
            escribe(c.archivo, c.contenido);
        else
            fs::remove(ruta(c.archivo));
        const Ejecucion e = ejecuta("dornel.exe");
        ASSERT_TRUE(e.terminado);
        EXPECT_EQ(e.codigo, 1);
        EXPECT_NE(e.error.find(c.motivo), std::string::npos) << e.error;
        EXPECT_NE(lee("engine-error.txt").value_or("").find(c.motivo), std::string::npos);
        EXPECT_FALSE(existe("Ioptima1.txt"));
        EXPECT_FALSE(existe("Ioptima2.txt"));
    }
}

// A gap typed as 1 mm is taken wherever the loop stands within the system's bounds, although
// its decimals reach the engines as doubles a hair off 1 mm; anything closer is one point.
TEST_F(Programas, ConductorsAMillimetreApartAreTakenCloserOnesAreOnePoint)
{
    // The coordinates are kept as text, so that they reach the files with the very decimals a user
    // would type and are rounded to doubles by the engine alone.
    struct Caso {
        const char* nombre;
        const char* x1;
        const char* y1;
        const char* x2;
        const char* y2;
        bool tomado;
    };
    // Near 1000000 doubles stand about 1.2e-10 apart, so 999999,001 less 999999 can miss 0.001 by
    // about half of that. The check needs a margin above this error and below 1e-7, since 0,9999
    // mm must still be refused. The slanting pair is 0.0006 by 0.0008 m, 1 mm by Pythagoras,
    // though neither coordinate alone differs by that much.
    const std::vector<Caso> casos = {
        {"12 and 12,001", "12", "12", "12,001", "12", true},
        {"one above the other", "-12", "12", "-12", "12,001", true},
        {"at 1000 m", "1000", "12", "1000,001", "12", true},
        {"at 999999 m", "999999", "12", "999999,001", "12", true},
        {"on the bound", "-1000000", "12", "-999999,999", "12", true},
        {"high on the bound", "12", "999999,999", "12", "1000000", true},
        {"slanting, 0,6 by 0,8 mm", "999999,9994", "12,0002", "1000000", "12,001", true},
        {"0,999 mm", "12", "12", "12,000999", "12", false},
        {"0,9999 mm at 999999 m", "999999", "12", "999999,0009999", "12", false},
        {"0,5 mm", "1000", "12", "1000,0005", "12", false},
        {"the same point", "999999,001", "12", "999999,001", "12", false},
    };
    // Hides the texto above within this test. It writes a decimal point, while the x of punto.txt
    // keeps the comma typed in the table, so that file may carry both marks in one line.
    const auto texto = [](double v) {
        char b[64];
        return std::string(b, std::to_chars(b, b + sizeof b, v).ptr);
    };
    const std::string motivo = "line 1: conductors 1 and 2 are at the same point";
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        const std::string puntos = std::string(c.x1) + ";" + c.y1 + ";" + c.x2 + ";" + c.y2 + ";";
        struct Corrida {
            const char* programa;
            const char* archivo;
            std::string linea;
        };
        // The same pair goes through the three files that hold loops, as all have to draw the line
        // at the same distance. The passive loop gets an rgm of 0.1 mm, a tenth of the gap; the
        // 0.01 m of entradaBase would be ten times the gap.
        const Corrida corridas[] = {
            {"dornel.exe", "lazoAct.txt", "2;" + puntos},
            {"kervatnograf.exe", "activo.txt", "2;" + puntos + "0;0;0;0;100;-45;0;0;"},
            {"kervatnograf.exe", "pasivo.txt", "2;" + puntos + "0;0;0;0;0.0001;0.0001;0;0;0;0;"},
        };
        for (const Corrida& r : corridas) {
            SCOPED_TRACE(r.archivo);
            escribe(entradaBase);
            escribe(r.archivo, r.linea + "\r\n");
            // 1 m below the loop: close enough for a current within the model's bound.
            escribe("punto.txt", std::string(c.x1) + ";" + texto(*leeNumero(c.y1) - 1) + "\r\n");
            const Ejecucion e = ejecuta(r.programa);
            ASSERT_TRUE(e.terminado);
            if (c.tomado) {
                EXPECT_EQ(e.codigo, 0) << e.error;
                // One side is made a std::string because == between two const char* would compare
                // addresses and not names.
                EXPECT_TRUE(existe(r.programa == std::string("dornel.exe") ? "Ioptima1.txt" : "campo.txt"));
            } else {
                EXPECT_EQ(e.codigo, 1);
                EXPECT_NE(e.error.find(std::string(r.archivo) + ", " + motivo), std::string::npos) << e.error;
            }
        }
    }
}

// A value past a bound is named in plain decimals where they fit, and never with hundreds of
// digits: the system quotes the message in a box.
TEST_F(Programas, BoundMessagesNameTheValueShortAndPlain)
{
    struct Caso {
        const char* programa;
        const char* archivo;
        const char* contenido;
        std::string motivo;
    };
    const char* const model = " the field model takes";
    // Both field engines get the same three inputs, since they owe the same words. The last X is
    // typed as 1e7 and has to come back as 10000000.
    std::vector<Caso> casos;
    for (const char* programa : {"kervatnograf.exe", "kervat.exe"}) {
        casos.push_back({programa, "fases.txt", "0;10;10000000;0;\r\n",
                         std::string("fases.txt, line 1: the current 10000000 A is beyond the 1000000 A") + model});
        casos.push_back({programa, "activo.txt", "2;-12;25;12;25;0;0;0;0;-1000000,0005;0;0;0;\r\n",
                         std::string("activo.txt, line 1: the current -1000000.0005 A is beyond the 1000000 A") + model});
        casos.push_back({programa, "datos.txt", "50;1;-100;1e7;0.25;\r\n",
                         "datos.txt, line 1: the last X (10000000 m) lies beyond the 1000000 m from the origin that "
                         "the field model covers"});
    }
    // A loop 1e70 m away whose conductors are 2 mm apart needs some 1e145 A at the point.
    const char* const lejano = "2;1e70;12;1e70;12.002;";
    // The amperes of the expected message are worked out by the engine's own library from the same
    // texts, as this test is about how the number is written. The check that follows makes sure
    // that it is truly huge, or the short form would not be put to the test.
    const Sugerencia s = corrientesSugeridas(leeFases(entradaBase.at("fases.txt")), {0, 1},
                                             leeLazoActivo(lejano));
    ASSERT_GT(std::abs(s.i[0]), 1e140);
    // Plain decimals would take over 140 digits. The scientific form has at most 17 significant
    // digits, a point and an exponent such as e+145, some 23 characters, so 32 are enough.
    char corto[32];
    const auto fin = std::to_chars(corto, corto + sizeof corto, std::abs(s.i[0]), std::chars_format::scientific).ptr;
    casos.push_back({"dornel.exe", "lazoAct.txt", lejano,
                     "the suggested current I1 (" + std::string(corto, fin) + " A) is beyond the 1000000 A" + model +
                         ": the loop is too far from the point, or too narrow, to cancel the line's field there"});
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::string(c.programa) + ": " + c.contenido);
        escribe(entradaBase);
        escribe("punto.txt", "0;1\r\n");
        escribe("lazoAct.txt", "2;-12;12;12;12;\r\n");
        escribe(c.archivo, c.contenido);
        const Ejecucion e = ejecuta(c.programa);
        ASSERT_TRUE(e.terminado);
        EXPECT_EQ(e.codigo, 1);
        // Equality and not a search, so nothing may be added before or after the message. The
        // error output ends in LF and the file in CR LF.
        EXPECT_EQ(e.error, c.motivo + "\n");
        EXPECT_EQ(lee("engine-error.txt"), c.motivo + "\r\n");
    }
}

TEST_F(Programas, FarWiresAndHugeAnglesGiveTheResultOfWhatTheyAre)
{
    struct Caso {
        const char* nombre;
        const char* fases;
        std::function<void(Entrada&)> equivale;  // the input whose results they must give
    };
    // 6e307 m squared is beyond a double, so an infinity must not spread from that phase to the
    // others; so far away it adds nothing, and the profile is that of the line without it. An
    // angle of 1e308 degrees stands for its remainder by 360, which fmod gives exactly.
    const std::vector<Caso> casos = {
        // It used to erase the line's field everywhere.
        {"far phase", "-5;10;1000;0;\r\n0;10;1000;-120;\r\n5;10;1000;120;\r\n0;6e307;1000;0;\r\n",
         [](Entrada& e) { e.fases.pop_back(); }},
        {"huge angle", "-5;10;1000;1e308;\r\n0;10;1000;-120;\r\n5;10;1000;120;\r\n",
         [](Entrada& e) { e.fases[0].fase = std::fmod(1e308, 360.0); }},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        escribe(entradaBase);
        escribe("fases.txt", c.fases);
        const Ejecucion r = ejecuta("kervatnograf.exe");
        ASSERT_EQ(r.codigo, 0) << r.error;
        const auto campo = lineasCrLf(lee("campo.txt").value_or(""));
        const auto fa = lineasCrLf(lee("fa.txt").value_or(""));
        // Read from the files the engine has just used and then changed by equivale, so expected
        // and written profiles differ in that one phase and in nothing else.
        Entrada e = leeEntrada(ruta(""));
        c.equivale(e);
        const auto esperado = perfil(e);
        ASSERT_EQ(campo.size(), esperado.size());
        ASSERT_EQ(fa.size(), esperado.size());
        for (std::size_t i = 0; i < esperado.size(); ++i) {
            const auto v = leeComoInforme(campo[i], 4);
            // The expected values come from the same library as the program and could be wrong
            // along with it. Three phases of 1000 A leave well over 0.1 along this range, so a
            // line field that has vanished fails here in any case.
            EXPECT_GT(v[1], 0.1) << campo[i];
            EXPECT_NEAR(v[1], esperado[i].bLinea, 1e-6);
            EXPECT_NEAR(v[3], esperado[i].bTotal, 1e-6);
            EXPECT_NEAR(leeComoInforme(fa[i], 2)[1], esperado[i].fa, 1e-6);
        }
    }
}

// Every loop file through the real field engine, for each number of conductors and both kinds
// of compensation, against the profile worked out here on its own. Every field of a kind has
// its own value (no two coordinates, currents, angles or compensations alike), so that a field
// read into another's place, or dropped, changes the field.
TEST_F(Programas, FieldEngineGivesTheIndependentlyComputedProfileForEveryLoop)
{
    // The loops share a resistance and an rgm, different from each other, and differ in their
    // points, compensations and in whether these are reactances or factors.
    const auto pasivo = [](std::vector<ref::P> c, std::array<double, 3> comp, bool factor) {
        return ref::Pasivo{std::move(c), 1e-4, 0.0085, comp, factor};
    };
    const std::vector<ref::P> dos = {{-12.5, 7.5}, {11.5, 8.25}};
    const std::vector<ref::P> tres = {{-12.5, 7.5}, {0.5, 6.25}, {12.75, 8.1}};
    const std::vector<ref::P> cuatro = {{-13.2, 7.6}, {-4.1, 6.9}, {3.7, 8.3}, {12.6, 7.2}};
    // The fields a loop lacks hold "0", as the system writes them.
    const ActivoRef activo2{{{-11.5, 6.4}, {12.5, 7.3}}, 120, -35, 0, 0};
    const ActivoRef activo3{{{-12.3, 6.6}, {0.4, 7.8}, {11.7, 5.9}}, 120, -35, 85, 50};
    const ActivoRef activo4{{{-12.8, 6.2}, {-3.6, 7.7}, {4.4, 5.8}, {13.1, 6.9}}, 120, -35, 85, 50};
    struct Caso {
        const char* nombre;
        std::vector<ref::Pasivo> pasivos;
        std::vector<ActivoRef> activos;
    };
    // The place of a compensation depends on the loop: a loop of 2 has the first, a loop of 3 all
    // three, and a loop of 4 the first and the third, with the middle one at 0.
    const std::vector<Caso> casos = {
        {"the line alone", {}, {}},
        {"passive 2, reactance", {pasivo(dos, {0.45, 0, 0}, false)}, {}},
        {"passive 2, factor", {pasivo(dos, {0.55, 0, 0}, true)}, {}},
        {"passive 3, reactances", {pasivo(tres, {0.3, 0.55, 0.2}, false)}, {}},
        {"passive 3, factors", {pasivo(tres, {0.35, 0.6, 0.8}, true)}, {}},
        {"passive 4, reactances", {pasivo(cuatro, {0.6, 0, 0.35}, false)}, {}},
        {"passive 4, factors", {pasivo(cuatro, {0.7, 0, 0.25}, true)}, {}},
        {"active 2", {}, {activo2}},
        {"active 3", {}, {activo3}},
        {"active 4", {}, {activo4}},
        // Solved together, the active loop's currents inducing too.
        {"passive 2 and 4 beside active 3",
         {pasivo(dos, {0.45, 0, 0}, false), pasivo(cuatro, {0.7, 0, 0.25}, true)}, {activo3}},
    };
    // Frequency, height, first and last X, step: each its own value.
    const double frecuencia = 60, altura = 1.5, primero = -27.5, paso = 0.75;
    // From -27.5 to 31 there are 58.5 m, 78 steps of 0.75 and so 79 points. The numbers are
    // repeated as text in datos.txt below and have to be changed together.
    const std::size_t puntos = 79;  // up to X = 31
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        // Takes away the loops of the case before. A kind of loop that a case lacks gets no file,
        // and the engine must take that as no loops, whereas fases.txt and datos.txt have to be
        // there.
        for (const char* n : {"pasivo.txt", "activo.txt"}) fs::remove(ruta(n));
        escribe("fases.txt", fasesTxt());
        escribe("datos.txt", "60;1.5;-27.5;31;0.75;\r\n");
        std::string pasivoTxt, activoTxt;
        for (const ref::Pasivo& l : c.pasivos)
            pasivoTxt += puntosTxt(l.c, true) + texto(l.r) + ";" + texto(l.rgm) + ";" + texto(l.comp[0]) + ";" +
                         texto(l.comp[1]) + ";" + texto(l.comp[2]) + ";" + (l.factor ? "1;" : "0;") + "\r\n";
        for (const ActivoRef& a : c.activos)
            activoTxt += puntosTxt(a.c, true) + texto(a.i1) + ";" + texto(a.grados1) + ";" + texto(a.i2) + ";" +
                         texto(a.grados2) + ";\r\n";
        if (!pasivoTxt.empty()) escribe("pasivo.txt", pasivoTxt);
        if (!activoTxt.empty()) escribe("activo.txt", activoTxt);
        const Ejecucion e = ejecuta("kervatnograf.exe");
        ASSERT_TRUE(e.terminado);
        ASSERT_EQ(e.codigo, 0) << e.error;

        // The order matters here. The known currents, phases and active loops, are gathered in
        // fuentes first; inducidos then solves the passive loops from them, all in one call so
        // that they act on one another; and the induced currents join lazos last, since they are
        // results and not sources.
        const std::vector<ref::Hilo> linea = hilosCorredor();
        std::vector<ref::Hilo> lazos;
        for (const ActivoRef& a : c.activos)
            for (const ref::Hilo& h : hilos(a)) lazos.push_back(h);
        std::vector<ref::Hilo> fuentes = linea;
        fuentes.insert(fuentes.end(), lazos.begin(), lazos.end());
        for (const ref::Hilo& h : ref::inducidos(c.pasivos, fuentes, frecuencia)) lazos.push_back(h);

        const auto lc = lineasCrLf(lee("campo.txt").value_or(""));
        const auto lf = lineasCrLf(lee("fa.txt").value_or(""));
        ASSERT_EQ(lc.size(), puntos);
        ASSERT_EQ(lf.size(), puntos);
        double mayorEfecto = 0;
        for (std::size_t i = 0; i < puntos; ++i) {
            const double x = primero + double(i) * paso;
            const ref::Valores r = ref::valores(linea, lazos, {x, altura});
            const auto v = leeComoInforme(lc[i], 4);
            const auto w = leeComoInforme(lf[i], 2);
            // Six decimals written.
            EXPECT_NEAR(v[0], x, 1e-6) << lc[i];
            // Rounding to six decimals accounts for 0.5e-6; the rest leaves room for two
            // computations that do not share their arithmetic.
            EXPECT_NEAR(v[1], r.linea, 1.5e-6) << "X = " << x;
            EXPECT_NEAR(v[2], r.lazos, 1.5e-6) << "X = " << x;
            EXPECT_NEAR(v[3], r.total, 1.5e-6) << "X = " << x;
            EXPECT_NEAR(w[0], x, 1e-6) << lf[i];
            EXPECT_NEAR(w[1], r.fa, 1.5e-6) << "X = " << x;
            // Kept to show that the case puts the loops to the test: if their effect were lost
            // among the digits, an engine that ignored them would pass as well.
            mayorEfecto = std::max(mayorEfecto, std::abs(r.total - r.linea));
        }
        // The loops change the field by far more than the digits written.
        if (!lazos.empty()) {
            EXPECT_GT(mayorEfecto, 0.1);
        }
    }
}

// The loop the optimiser answers, worked out here with its conductor and its factors where
// each sits (C1 of 2; C1, C2, C3 of 3; C1 and C3 of 4), gives the largest fields it prints,
// over the corridor it searches: 1 m up, the phases' X span and 30 m beyond, every 0.5 m.
TEST_F(Programas, TheOptimisersLargestFieldIsThatOfTheLoopItAnswers)
{
    const double frecuencia = 60;
    // The optimiser's own text form, with decimal commas and ":" at the end of a record. Frequency
    // and phases are those used for the expected field, so both sides work on the same corridor.
    std::string optimizar = "f=60:\r\nConductores:\r\n";
    for (const FaseRef& f : kCorredor)
        optimizar += texto(f.x, ',') + ";" + texto(f.y, ',') + ";" + texto(f.intensidad, ',') + ";" + texto(f.grados, ',') +
                     ";1:\r\n";
    optimizar += "Obstaculos:\r\nHorizontal;4,5:\r\n8,5;12,5;0;6,5:\r\n";
    const std::vector<ref::Hilo> linea = hilosCorredor();
    double xMin = kCorredor[0].x, xMax = xMin;
    for (const FaseRef& f : kCorredor) xMin = std::min(xMin, f.x), xMax = std::max(xMax, f.x);
    const QRegularExpression impreso(R"(^largest field: line (\d+\.\d+) uT, with the loop (\d+\.\d+) uT\n$)");
    for (int n : {2, 3, 4}) {
        SCOPED_TRACE(n);
        // The three texts are held once, written to the files the program reads and handed to
        // juzga with the answer, so the answer is judged on the very problem that was set.
        const zk::optimo::Escrito problema{n, optimizar, "LA-180;0,1962;0,00723;\r\nHawk;0,1194;0,00881;\r\n",
                                           "HV-630;12;1100;\r\nC-3000;18;3400;\r\n", std::nullopt};
        escribeEnPrograma("optimizar.txt", problema.optimizar);
        escribeEnPrograma("optimiza/opt1.txt", problema.candidatos);
        escribeEnPrograma("optimiza/optpostes.txt", problema.postes);
        // The paths are relative and hold because ejecuta starts the program in the program
        // folder, not in calculos/.
        const Ejecucion e = ejecuta("lazopt.exe", true, {QString::number(n), "optimiza/opt1.txt", "optimiza/optpostes.txt"});
        ASSERT_TRUE(e.terminado);
        ASSERT_EQ(e.codigo, 0) << e.error;
        const auto m = impreso.match(QString::fromStdString(e.salida));
        ASSERT_TRUE(m.hasMatch()) << e.salida;

        // "n;x1;y1;...;1;C1[:C2:C3]:name;R';GMR;", its fields cut at ";" and ":" alike.
        const auto respuesta = lineasCrLf(leeDePrograma("optimo.txt").value_or(""));
        ASSERT_EQ(respuesta.size(), 1u);
        SCOPED_TRACE(respuesta[0]);
        zk::optimo::juzga(problema, respuesta[0]);
        std::vector<std::string> campos;
        // Cutting at both marks puts the factors, parted by ":", in line with the other fields.
        // The empty piece after the last ";" is skipped and would otherwise count as one field
        // more.
        for (const QString& t : QString::fromStdString(respuesta[0]).split(QRegularExpression("[;:]"), Qt::SkipEmptyParts))
            campos.push_back(t.toStdString());
        const std::size_t factores = n == 2 ? 1 : n == 3 ? 3 : 2;
        // The number, 2n coordinates, the "1", the factors, then name, R' and GMR. For n = 4 that
        // makes 2 + 8 + 2 + 3 = 15: coordinates at 1 to 8, the "1" at 9, factors at 10 and 11, the
        // name at 12. This check has to precede the indexing below.
        ASSERT_EQ(campos.size(), 2 + 2 * std::size_t(n) + factores + 3);
        ASSERT_EQ(campos[0], std::to_string(n));
        ASSERT_EQ(campos[2 * n + 1], "1");
        const auto numero = [&](std::size_t i) { return QString::fromStdString(campos[i]).replace(',', '.').toDouble(); };
        ref::Pasivo lazo;
        for (int k = 0; k < n; ++k) lazo.c.push_back({numero(1 + 2 * k), numero(2 + 2 * k)});
        const std::size_t f0 = 2 * n + 2;
        // The answer lists just the factors that exist, while Pasivo has a place for three, so the
        // second factor of a loop of 4 belongs in the third place.
        if (n == 2) lazo.comp = {numero(f0), 0, 0};
        if (n == 3) lazo.comp = {numero(f0), numero(f0 + 1), numero(f0 + 2)};
        if (n == 4) lazo.comp = {numero(f0), 0, numero(f0 + 1)};
        lazo.factor = true;
        const std::size_t conductor = f0 + factores;
        EXPECT_TRUE(campos[conductor] == "LA-180" || campos[conductor] == "Hawk");
        // R' is per kilometre in the list of conductors and per metre in the computation: 0,1962
        // becomes 0.0001962. The GMR is in metres already.
        lazo.r = numero(conductor + 1) / 1000;
        lazo.rgm = numero(conductor + 2);

        const std::vector<ref::Hilo> lazos = ref::inducidos({lazo}, linea, frecuencia);
        double mayorLinea = 0, mayorTotal = 0;
        // With phases from -5.5 to 5.2 the search goes from -35.5 to 35.2, and the last point on
        // the 0.5 m grid is 35. The 1e-9 keeps the end point when the span is a whole number of
        // steps and the sum comes out a hair above it.
        for (double x = xMin - 30; x <= xMax + 30 + 1e-9; x += 0.5) {
            const ref::Valores v = ref::valores(linea, lazos, {x, 1});
            // The two maxima are taken apart and may lie at different X, as the program prints the
            // largest of each field and not the two at one point.
            mayorLinea = std::max(mayorLinea, v.linea);
            mayorTotal = std::max(mayorTotal, v.total);
        }
        // Four decimals printed.
        EXPECT_NEAR(m.captured(1).toDouble(), mayorLinea, 1e-4);
        EXPECT_NEAR(m.captured(2).toDouble(), mayorTotal, 1e-4);
        // Beyond agreeing on the numbers, the loop has to be worth building: it must bring the
        // largest field below half of the line's own.
        EXPECT_LT(mayorTotal, 0.5 * mayorLinea);
    }
}
