// Where the windows stand in the real window system, frame and all, from the first moment
// they are on the screen and at every opening: centred on the window they are opened from (or
// on the screen), and owned by it.
#include "centros.h"
#include "sistema_real.h"

#include "model/elementos.h"
#include "profiles/formpropiedades.h"
#include "report/espere.h"
#include "platform/espera.h"
#include "platform/texto.h"
#include "ventana/ventana_perfil.h"

#include <QDialog>
#include <QFileDialog>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLineEdit>
#include <QMessageBox>
#include <QPrintDialog>
#include <QProgressDialog>
#include <QPushButton>
#include <QScreen>
#include <QTimer>

#include <functional>
#include <memory>
#include <string>

namespace zk::prueba {
namespace {

// Each window opened this many times: a window that stands off its place now and then does
// so within a few openings.
constexpr int kAperturas = 4;

class Lugares : public SistemaReal {
protected:
    void SetUp() override
    {
        SistemaReal::SetUp();
        ASSERT_NO_FATAL_FAILURE(arranca());
        // Restored and off the screen's centre, so that its centre and the screen's differ.
        escritorio().pideMaximizada(xPrincipal(), false);
        ASSERT_TRUE(esperaHasta([this] { return !maximizadaX() && !principal->isMaximized() && quieta(*principal); }));
        const QRect sitio(40, 60, 900, 600);
        principal->setGeometry(sitio);
        ASSERT_TRUE(esperaHasta([&] { return quieta(*principal) && principal->geometry() == sitio; }))
            << describe(escritorio().cliente(xPrincipal())) << ", to Qt " << describe(principal->geometry());
        ASSERT_GT(desvioDeCentros(escritorio().marco(xPrincipal()), pantalla()), 100);
    }
    static QRect pantalla() { return QRect(0, 0, kAnchoEscritorio, kAltoEscritorio); }
    // `w` stands on the X server where Qt believes, every event the server has sent so far
    // delivered: a window opened over one whose move or restore is still on its way to Qt is
    // centred where that one no longer is. The user, slower than a test, never acts sooner.
    static bool quieta(const QWidget& w)
    {
        QGuiApplication::sync();
        const QRect cliente = escritorio().cliente(w.winId());
        return !cliente.isNull() && w.geometry() == cliente;
    }

    struct Vista {
        QRect marco;          // the frame as the window manager mapped it
        QRect esperado;       // what it should be centred on at that moment
        VentanaX dueno = 0;   // WM_TRANSIENT_FOR
        int vistas = 0;
    };
    // Opens a window by `abre`; at its first look on the screen `es` takes it, its first frame is
    // noted against the owner's (or the screen's) and `cierra` closes it as the user would.
    Vista mira(const Guion::Filtro& es, bool sobrePrincipal, const std::function<void(QWidget&)>& cierra,
               const std::function<void()>& abre)
    {
        auto vista = std::make_shared<Vista>();
        auto abierta = std::make_shared<bool>(true);
        guion.laProxima(es, [this, vista, sobrePrincipal, cierra](QWidget& w) {
            ++vista->vistas;
            vista->marco = escritorio().marcoAlMapear(w.winId());
            vista->esperado = sobrePrincipal ? escritorio().marco(xPrincipal()) : pantalla();
            vista->dueno = escritorio().transitoriaDe(w.winId());
            cierra(w);
        });
        abre();
        EXPECT_TRUE(esperaHasta([&] { return vista->vistas > 0 && !ventanaModal(); })) << "never on the screen";
        return *vista;
    }
    void compruebaCentrada(const Vista& v, const char* nombre)
    {
        EXPECT_EQ(v.vistas, 1) << nombre;
        EXPECT_LE(desvioDeCentros(v.marco, v.esperado), 1)
            << nombre << ": frame " << describe(v.marco) << " on " << describe(v.esperado);
        EXPECT_EQ(v.dueno, xPrincipal()) << nombre << ": not owned by the main window";
    }
    static void rechaza(QWidget& w) { static_cast<QDialog&>(w).reject(); }

    // The report's field engine held until `suelta` exists, then run: however quick the engine
    // and however slow the machine, the report's wait stands until the test has looked at it.
    // One never let go runs after half a minute all the same, before the report would give
    // up, so that a wait never seen fails the test rather than hanging it.
    void retieneMotorDelInforme(const QString& suelta)
    {
        const QString motor = ruta(QStringLiteral("calculos/kervatnograf.exe"));
        const QString real = ruta(QStringLiteral("calculos/kervatnograf.real"));
        ASSERT_TRUE(QFile::rename(motor, real));
        QFile f(motor);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(QStringLiteral("#!/bin/sh\n"
                               "i=0\n"
                               "while [ ! -e '%1' ] && [ $i -lt 600 ]; do sleep 0.05; i=$((i + 1)); done\n"
                               "exec '%2' \"$@\"\n")
                    .arg(suelta, real)
                    .toUtf8());
        f.close();
        ASSERT_TRUE(f.setPermissions(QFile::permissions(real)));
    }
    static void crea(const QString& archivo)
    {
        QFile f(archivo);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly)) << qPrintable(archivo);
    }
};

TEST_F(Lugares, TheSplashStandsAtTheScreensCentreFromItsFirstFrame)
{
    ASSERT_FALSE(marcoPresentacion.isNull()) << "the splash was never seen";
    EXPECT_LE(desvioDeCentros(marcoPresentacion, pantalla()), 1) << describe(marcoPresentacion);
}

TEST_F(Lugares, EveryKindOfWindowStandsCentredOnItsOwnerFromItsFirstFrame)
{
    struct Caso {
        const char* nombre;
        Guion::Filtro es;
        std::function<void(QWidget&)> cierra;
        std::function<void()> abre;
    };
    const QString aviso = QStringLiteral("El diámetro debe ser mayor que 0.");
    const QString pregunta = QStringLiteral("El proyecto no se ha grabado. ¿Desea grabarlo?");
    const auto orden = [this](Orden o) { return [this, o] { principal->ejecuta(o); }; };
    const Caso casos[] = {
        {"message box", cajaCon(aviso), acepta, [&] { mensajes.aviso(aviso); }},
        {"question box", cajaCon(pregunta), acepta, [&] { mensajes.pregunta(pregunta); }},
        {"dialog of boxes", es<FormPropiedades>(), rechaza, orden(Orden::Propiedades)},
        {"open dialog", es<QFileDialog>(), rechaza, orden(Orden::AbreProyecto)},
        {"printer dialog", es<QPrintDialog>(), rechaza, orden(Orden::Imprimir)},
    };
    for (const Caso& c : casos)
        for (int vez = 0; vez < kAperturas; ++vez) {
            SCOPED_TRACE(std::string(c.nombre) + ", opening " + std::to_string(vez + 1));
            compruebaCentrada(mira(c.es, true, c.cierra, c.abre), c.nombre);
        }
}

// Qt's own question before Save As overwrites a file stands centred on the file dialog.
TEST_F(Lugares, TheQuestionBeforeOverwritingStandsCentredOnTheFileDialog)
{
    const QString existente = ruta(QStringLiteral("existente.zpr"));
    ASSERT_TRUE(texto::escribeLineas(existente, {QStringLiteral("FIN")}));
    guion.cuando(cajaCon(QStringLiteral("El proyecto no se ha grabado.")), acepta);
    for (int vez = 0; vez < kAperturas; ++vez) {
        SCOPED_TRACE(vez + 1);
        auto vista = std::make_shared<Vista>();
        guion.laProxima(es<QFileDialog>(), [this, existente, vista](QWidget& w) {
            auto& d = static_cast<QFileDialog&>(w);
            const VentanaX dialogo = d.winId();
            // The question, answered No, leaves the file dialog open; it is cancelled then.
            guion.laProxima(es<QMessageBox>(), [vista, dialogo, &d](QWidget& caja) {
                ++vista->vistas;
                vista->marco = escritorio().marcoAlMapear(caja.winId());
                vista->esperado = escritorio().marco(dialogo);
                vista->dueno = escritorio().transitoriaDe(caja.winId());
                auto& c = static_cast<QMessageBox&>(caja);
                c.button(QMessageBox::No) ? c.button(QMessageBox::No)->click() : c.reject();
                QTimer::singleShot(0, &d, [&d] { d.reject(); });
            });
            // Typed, as the user does, in the folder the dialog opens in, once it stands still.
            ASSERT_TRUE(esperaHasta([&d] { return quieta(d); }))
                << "the file dialog stands at " << zk::prueba::describe(dialogo) << ", to Qt " << describe(d.geometry());
            auto* nombre = d.findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
            ASSERT_TRUE(nombre);
            nombre->setText(QFileInfo(existente).fileName());
            QMetaObject::invokeMethod(&d, "accept");
        });
        principal->ejecuta(Orden::GuardarComo);
        ASSERT_TRUE(esperaHasta([&] { return vista->vistas > 0 && !ventanaModal(); })) << "no question";
        EXPECT_LE(desvioDeCentros(vista->marco, vista->esperado), 1)
            << "frame " << describe(vista->marco) << " on " << describe(vista->esperado);
        EXPECT_NE(vista->dueno, VentanaX(0)) << "owned by no window";
    }
}

// The wait of the optimisation, centred on the window it was started from from its first
// frame; its own Cancel button, pressed as the user does, ends the wait and the program.
TEST_F(Lugares, TheOptimisationsWaitStandsCentredAndItsCancelButtonEndsIt)
{
    for (int vez = 0; vez < kAperturas; ++vez) {
        SCOPED_TRACE(vez + 1);
        PeticionEspera p;
        // A program that gives no results: the wait stands until its Cancel ends it, the time
        // limit only bounds a wait that ignores it.
        p.proceso = procesos.iniciaCon(QStringLiteral("/bin/sleep"), {QStringLiteral("600")}, dir.path());
        ASSERT_TRUE(p.proceso);
        p.listo = [] { return false; };
        p.titulo = QStringLiteral("Zelkran");
        p.texto = QStringLiteral("Optimizando el lazo...");
        p.textoCancelar = QStringLiteral("Cancelar");
        p.limiteMs = 3 * kLimiteMs;
        FinEsperaMotor fin;
        const Vista v = mira(
            es<QProgressDialog>(), true,
            [](QWidget& w) {
                for (QPushButton* b : w.findChildren<QPushButton*>())
                    if (b->text() == QStringLiteral("Cancelar")) b->click();
            },
            [&] { fin = esperaMotor(p); });
        compruebaCentrada(v, "optimisation's wait");
        ASSERT_EQ(fin.tipo, FinEsperaMotor::Tipo::Cancelado) << "the wait did not end by its Cancel";
        EXPECT_TRUE(esperaHasta([&] { return p.proceso->terminado(); })) << "the program goes on";
    }
}

// The report's wait stands at the screen's centre, owned by the main window.
TEST_F(Lugares, TheReportsWaitStandsAtTheScreensCentreOwnedByTheMainWindow)
{
    FaseSimplex f;
    f.x = 0;
    f.y = 15;
    f.diametro = 1;
    f.intensidad = 1000;
    f.linea = 1;
    ASSERT_TRUE(sistema->modelo.inserta(f));
    sistema->dibujo.dibujaTodo();
    const QString suelta = ruta(QStringLiteral("motor_suelto"));
    ASSERT_NO_FATAL_FAILURE(retieneMotorDelInforme(suelta));
    for (int vez = 0; vez < 2; ++vez) {
        SCOPED_TRACE(vez + 1);
        // Another design each time, so that the report computes its own field again.
        sistema->modelo.simplex[0].intensidad = float(1000 + 100 * vez);
        ASSERT_TRUE(!QFile::exists(suelta) || QFile::remove(suelta));
        const int antes = int(procesos.abiertos.size());
        const Vista v = mira(
            es<Espere>(), false, [&](QWidget&) { crea(suelta); }, [this] { principal->ejecuta(Orden::GenInforme); });
        compruebaCentrada(v, "report's wait");
        EXPECT_EQ(int(procesos.abiertos.size()), antes + 1) << "no report";
    }
}

// The field engine's results window comes up minimised, asking for attention, so that the
// window it was started from stays in front.
TEST_F(Lugares, TheResultsWindowComesMinimisedAskingForAttention)
{
    const std::vector<campo::PuntoPerfil> perfil = {{-1, 2, 1, 1.5, 0.75}, {0, 3, 1, 2, 0.667}, {1, 2, 1, 1.5, 0.75}};
    const std::unique_ptr<QWidget> w(campo::ventanaPerfil(perfil, campo::Idioma::espanol));
    campo::muestraMinimizada(*w);
    const VentanaX x = w->winId();
    ASSERT_TRUE(esperaHasta([&] { return escritorio().iconica(x); })) << "not minimised";
    EXPECT_TRUE(esperaHasta([&] { return escritorio().estados(x).contains(QStringLiteral("_NET_WM_STATE_DEMANDS_ATTENTION")); }))
        << "asks for no attention: " << qPrintable(escritorio().estados(x).join(QLatin1Char(' ')));
    EXPECT_FALSE(escritorio().mapeada(x));
}

// The engine's results window, restored from its icon, stands centred on the screen with its
// whole frame on it (openbox draws the restore from the icon, so its first frame is the icon's).
TEST_F(Lugares, TheResultsWindowRestoredStandsCentredWithItsWholeFrameOnTheScreen)
{
    const VentanaX x = restauraResultados();
    ASSERT_NE(x, 0u);
    cierraResultados(x);
}

} // namespace
} // namespace zk::prueba
