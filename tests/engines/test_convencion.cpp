// The engines write the same bytes on a decimal-comma desktop as anywhere: the real programs
// are run under a Spanish locale generated for the test and under C, on good and bad inputs.
#include "campo/programa.h"
#include "entorno_optimo.h"
#include "guardia.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <memory>
#include <string>

namespace {

using Archivos = std::map<QString, QByteArray>;

struct Caso {
    const char* nombre;
    const char* programa; // in calculos/, started from the program folder
    QStringList argumentos;
    Archivos entrada;     // paths from the program folder
};

const Archivos kCampo = {
    {"calculos/fases.txt", "-5;10;1000;0;\r\n0;10;1000;-120;\r\n5;10;1000;120;\r\n"},
    {"calculos/pasivo.txt", "2;-12;8;12;8;0;0;0;0;0.0001;0.01;2.5;0;0;0;\r\n"},
    {"calculos/activo.txt", "3;-12;25;0;25;12;25;0;0;100;-45;105;-45;\r\n"},
    {"calculos/datos.txt", "50;1;-100;100;0.25;\r\n"},
};

// Takes the map by value, so the shared inputs stay as they are and a case differs from them in
// one file.
Archivos con(Archivos a, const QString& nombre, const QByteArray& contenido)
{
    a[nombre] = contenido;
    return a;
}

// Reads kCampo while being initialised, so it has to stay below it. Its numbers use decimal commas
// where kCampo has points, so both ways of writing them are read under both locales.
const Archivos kSugerida = {
    {"calculos/fases.txt", kCampo.at("calculos/fases.txt")},
    {"calculos/punto.txt", "2,5;1,5\r\n"},
    {"calculos/lazoAct.txt", "3;-12,5;12;0;12,25;12;12;\r\n"},
};

const Archivos kOptimo = {
    {"optimizar.txt", "f=50:\r\nConductores:\r\n-4;15;400;0;1:\r\n4;15;400;-120;1:\r\n0;21;400;120;1:\r\n"
                      "Obstaculos:\r\nHorizontal;5:\r\n6;12;0;9:\r\n"},
    {"optimiza/opt1.txt", "LA-180;0,1962;0,00723;\r\nHawk;0,1194;0,00881;\r\n"},
    {"optimiza/optpostes.txt", "HV-630;12;1100;\r\nC-3000;18;3400;\r\n"},
};
// The number of loop conductors, which the test also hands to the judge, then the two tables, with
// paths from the program folder.
const QStringList kArgsOptimo{"3", "optimiza/opt1.txt", "optimiza/optpostes.txt"};

const Caso kCasos[] = {
    {"kervatnograf", "kervatnograf.exe", {}, kCampo},
    {"kervat", "kervat.exe", {}, kCampo},
    {"dornel", "dornel.exe", {}, kSugerida},
    {"lazopt", "lazopt.exe", kArgsOptimo, kOptimo},
    // Refusals that name numbers.
    {"kervatnograf_paso_cero", "kervatnograf.exe", {}, con(kCampo, "calculos/datos.txt", "50;1;-100;100;0,0;\r\n")},
    {"kervat_intensidad", "kervat.exe", {}, con(kCampo, "calculos/fases.txt", "-5;10;1e7;0;\r\n")},
    {"dornel_sugerida_fuera", "dornel.exe", {}, con(kSugerida, "calculos/lazoAct.txt", "2;100;12;100;12,01;")},
    {"lazopt_frecuencia", "lazopt.exe", kArgsOptimo,
     con(kOptimo, "optimizar.txt", "f=2000000,5:\r\nConductores:\r\n-5;20;500;0;1:\r\nObstaculos:\r\n")},
};

// Makes the Spanish locale once for the suite, checks before each test that it works, and runs an
// engine in a fresh folder under a chosen environment. Without the check, a missing locale could
// leave both runs in C and the comparison would pass without testing anything.
class Convencion : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        locales = std::make_unique<QTemporaryDir>();
        QProcess p;
        p.start("localedef", {"-i", "es_ES", "-f", "UTF-8", locales->filePath("es_ES.UTF-8")});
        // A failure of localedef is not reported here; SetUp finds the locale missing and fails
        // the test.
        if (!p.waitForFinished(zk::prueba::kGuardiaMs)) p.kill();
    }
    // Destroying the QTemporaryDir deletes the generated locale, so it has to outlive the last run
    // that uses it.
    static void TearDownTestSuite() { locales.reset(); }

    void SetUp() override
    {
        // The suite requires the locale (the comma runs need it too): without it this fails.
        ASSERT_TRUE(QFile::exists(locales->filePath("es_ES.UTF-8/LC_NUMERIC")))
            << "localedef could not make es_ES.UTF-8";
        // The locale must take: a C program under it writes a decimal comma.
        QProcess p;
        // espanol() also supplies LOCPATH, so this tries the same environment the engines get.
        p.setProcessEnvironment(espanol());
        p.start("/usr/bin/printf", {"%.1f", "0,5"});
        p.waitForFinished(zk::prueba::kGuardiaMs);
        ASSERT_EQ(p.readAllStandardOutput(), "0,5") << "the generated locale does not take";
    }

    // Common ground of both runs: the caller's environment without the variables that could choose
    // a locale or change the engine's window setting, so the two differ by what enC and espanol
    // add.
    static QProcessEnvironment base()
    {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        // Lets Qt programs start without a display.
        env.insert("QT_QPA_PLATFORM", "offscreen");
        env.remove("ZK_ENGINE_NO_WINDOW");
        for (const char* v : {"LANGUAGE", "LC_NUMERIC", "LC_MESSAGES", "LOCPATH"}) env.remove(v);
        return env;
    }
    static QProcessEnvironment enC()
    {
        QProcessEnvironment env = base();
        env.insert("LANG", "C");
        env.insert("LC_ALL", "C");
        return env;
    }
    static QProcessEnvironment espanol()
    {
        QProcessEnvironment env = base();
        // Makes the C library look for es_ES.UTF-8 in the generated folder, so the system need not
        // have it installed.
        env.insert("LOCPATH", locales->path());
        env.insert("LANG", "es_ES.UTF-8");
        env.insert("LC_ALL", "es_ES.UTF-8");
        return env;
    }

    // Every file the run leaves in a program folder of its own, with its exit code and output.
    static Archivos ejecuta(const Caso& c, const QProcessEnvironment& env)
    {
        // Deleted on return, so whatever the run left must be read into r before then.
        QTemporaryDir dir;
        QDir(dir.path()).mkpath("calculos");
        QDir(dir.path()).mkpath("optimiza");
        const QString origen = QStringLiteral(ZK_CARPETA_PROGRAMA "/calculos/") + c.programa;
        const QString programa = dir.filePath(QStringLiteral("calculos/") + c.programa);
        EXPECT_TRUE(QFile::copy(origen, programa)) << "engine not built: " << c.programa;
        for (const auto& [nombre, contenido] : c.entrada) {
            QFile f(dir.filePath(nombre));
            if (f.open(QIODevice::WriteOnly)) f.write(contenido);
        }
        QProcess p;
        p.setProcessEnvironment(env);
        // The working folder is the parent of calculos/, where the program itself lies; the
        // argument paths count from here.
        p.setWorkingDirectory(dir.path());
        p.start(programa, c.argumentos);
        Archivos r;
        // The second wait lets the killed process end, so that its exit status and output are
        // complete when read below.
        if (!p.waitForFinished(zk::prueba::kGuardiaMs)) p.kill(), p.waitForFinished(zk::prueba::kGuardiaMs);
        // A crash or a kill after the time limit is recorded as -1.
        r["(exit)"] = QByteArray::number(p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1);
        r["(stdout)"] = p.readAllStandardOutput();
        // Qt's own notes on the session (XDG_RUNTIME_DIR and the like) are not ours.
        for (const QByteArray& l : p.readAllStandardError().split('\n'))
            if (!l.startsWith("QStandardPaths:")) r["(stderr)"] += l + '\n';
        // Removed before the folders are listed; otherwise the executable would be counted and
        // compared as a result.
        QFile::remove(programa);
        for (const QString& sub : {QString(), QStringLiteral("calculos/"), QStringLiteral("optimiza/")})
            for (const QString& n : QDir(dir.filePath(sub)).entryList(QDir::Files)) {
                QFile f(dir.filePath(sub + n));
                if (f.open(QIODevice::ReadOnly)) r[sub + n] = f.readAll();
            }
        return r;
    }

    static std::unique_ptr<QTemporaryDir> locales;
};
std::unique_ptr<QTemporaryDir> Convencion::locales;

TEST_F(Convencion, SameBytesUnderADecimalCommaLocale)
{
    for (const Caso& caso : kCasos) {
        SCOPED_TRACE(caso.nombre);
        const Archivos c = ejecuta(caso, enC()), es = ejecuta(caso, espanol());
        // The 3 are the exit code, stdout and stderr entries. For kCampo's 4 inputs that makes 7,
        // so an eighth entry is needed: a file the engine wrote.
        ASSERT_GT(c.size(), caso.entrada.size() + 3) << "the run left no result";
        for (const auto& [nombre, contenido] : c) {
            SCOPED_TRACE(nombre.toStdString());
            ASSERT_TRUE(es.count(nombre));
            EXPECT_EQ(es.at(nombre).toStdString(), contenido.toStdString());
        }
        // The loop goes over the C run's names; equal sizes show that the Spanish run left no
        // extra file.
        EXPECT_EQ(es.size(), c.size());
        // The optimiser's answer, judged from the files it read.
        if (c.count("optimo.txt")) {
            const auto texto = [&](const char* nombre) { return caso.entrada.at(nombre).toStdString(); };
            // Judging the C answer is enough, as the loop above compares the Spanish one with it
            // byte by byte. The last value is empty because these inputs have no circles file.
            zk::optimo::juzga({caso.argumentos[0].toInt(), texto("optimizar.txt"), texto("optimiza/opt1.txt"),
                               texto("optimiza/optpostes.txt"), std::nullopt},
                              c.at("optimo.txt").toStdString());
        }
    }
}

// The guard itself, in this process: after it the C library writes "." whatever the locale.
TEST_F(Convencion, TheGuardPutsTheCLibrarysNumbersBackInC)
{
    // Copied into a string because later setlocale calls may overwrite the text behind the
    // returned pointer.
    const std::string antes = std::setlocale(LC_ALL, nullptr);
    const QByteArray rutaAntes = qgetenv("LOCPATH"), ruta = locales->path().toLocal8Bit();
    ::setenv("LOCPATH", ruta.constData(), 1);
    // Kept in a variable and asserted after the restoring below: an ASSERT here would return at
    // once and leave LOCPATH changed for the rest of the process.
    const bool espanola = std::setlocale(LC_ALL, "es_ES.UTF-8") != nullptr;
    char texto[16];
    std::snprintf(texto, sizeof texto, "%.1f", 0.5);
    const std::string conLocale = texto;
    zk::campo::numerosEnC();
    std::snprintf(texto, sizeof texto, "%.1f", 0.5);
    const std::string trasGuarda = texto;
    std::setlocale(LC_ALL, antes.c_str());
    // A null array means the variable was not set, which differs from set but empty, so it is
    // removed again instead of being set to nothing.
    if (rutaAntes.isNull()) ::unsetenv("LOCPATH");
    else ::setenv("LOCPATH", rutaAntes.constData(), 1);
    ASSERT_TRUE(espanola);
    EXPECT_EQ(conLocale, "0,5");
    EXPECT_EQ(trasGuarda, "0.5");
}

} // namespace
