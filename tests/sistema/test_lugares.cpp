// Where the system's windows stand: each dialog centred on its owner or on the screen, as it
// says, at its first opening and at every later one, whatever the design drawn behind it and
// wherever the user left it.
#include "centros.h"
#include "sistema_prueba.h"

#include "model/elementos.h"
#include "platform/texto.h"

#include <QApplication>
#include <QGuiApplication>
#include <QPointer>
#include <QScreen>
#include <QWindow>
#include <gtest/gtest.h>

#include <functional>

namespace zk::prueba {
namespace {

int desvio(const QRect& a, const QRect& b) { return desvioDeCentros(a, b); }

QRect pantalla() { return QGuiApplication::primaryScreen()->availableGeometry(); }

class Lugares : public SistemaPrueba {
public:
    void SetUp() override
    {
        // Short catalogues: pickers as narrow as their grids, which the small test screen holds.
        ASSERT_TRUE(texto::escribeLineas(ruta(QStringLiteral("database/conductores.txt")),
                                         {QStringLiteral("Conductor;R;Diámetro;RMG;Sección;Peso;Coste"),
                                          QStringLiteral("Hawk;0,1194;21,8;0,00881;281,1;977;3150")}));
        ASSERT_TRUE(texto::escribeLineas(ruta(QStringLiteral("database/postes.txt")),
                                         {QStringLiteral("Tipo;Altura;Esfuerzo;Peso;Precio"),
                                          QStringLiteral("C-3000;18;3000;1050;3400")}));
        construye();
        modales.comoEnPantalla = principal;
    }

    // The main window off the screen's centre, so that its centre and the screen's differ.
    void principalDescentrada()
    {
        principal->showNormal();
        principal->setGeometry(10, 30, 640, 480);
        ASSERT_GT(desvio(principal->frameGeometry(), pantalla()), 40);
    }

    // A phase in the middle of the design: a dialog placed where it hides the least of the
    // drawing would leave the centre.
    void faseEnMedio()
    {
        FaseSimplex f;
        f.x = 0;
        f.y = 15;
        f.diametro = 8;
        f.intensidad = 500;
        f.linea = 1;
        ASSERT_TRUE(sistema->modelo.inserta(f));
        sistema->dibujo.dibujaTodo();
    }

    // Opens a T by `abre`; returns its frame as shown, then the user drags it aside and closes it.
    // `duenoVisto` is then the window it was owned by as it stood there.
    template <class T>
    QRect abre(const std::function<void(Sistema&)>& abre)
    {
        QRect visto;
        duenoVisto = nullptr;
        modales.cuando<T>([this, &visto](T& d) {
            visto = d.frameGeometry();
            duenoVisto = d.windowHandle() ? d.windowHandle()->transientParent() : nullptr;
            d.move(d.pos() + QPoint(90, -25));
            d.reject();
        });
        abre(*sistema);
        modales.compruebaAgotado();
        return visto;
    }
    QPointer<QWindow> duenoVisto;
};

struct Caso {
    const char* nombre;
    Lugar lugar;
    std::function<QRect(Lugares&)> abre;
};

template <class T>
Caso caso(const char* nombre, Lugar lugar, std::function<void(Sistema&)> como)
{
    return {nombre, lugar, [como](Lugares& t) { return t.abre<T>(como); }};
}

std::function<void(Sistema&)> orden(Orden o)
{
    return [o](Sistema& s) { s.principal.ejecuta(o); };
}

TEST_F(Lugares, EveryDialogStandsAsItsPlaceSaysAtEveryOpening)
{
    ASSERT_TRUE(arranca());
    principalDescentrada();
    constexpr Lugar dueno = Lugar::SobreDueno, centro = Lugar::CentroPantalla;
    const Caso casos[] = {
        caso<FormConductor>("simplex phase", dueno, orden(Orden::Simplex)),
        caso<Form2condhoriz>("horizontal duplex phase", dueno, orden(Orden::DuplexHoriz)),
        caso<Form2condvert>("vertical duplex phase", dueno, orden(Orden::DuplexVert)),
        caso<Form3cond1>("triplex phase, type I", centro, orden(Orden::Triplex1)),
        caso<Form3cond2>("triplex phase, type II", centro, orden(Orden::Triplex2)),
        caso<Form4cond>("quadruplex phase", dueno, orden(Orden::Cuadruplex)),
        caso<FormObstaculoNormal>("obstacle", dueno, orden(Orden::ObstNormal)),
        caso<FormObstaculoElevado>("elevated obstacle", dueno, orden(Orden::ObstElevado)),
        caso<FormObstaculoElevadoI>("elevated obstacle on the ground", dueno, orden(Orden::ObstElevadoApoyado)),
        caso<FormLineaHorizontal>("horizontal restriction", dueno, orden(Orden::Horizontal)),
        caso<Configura>("options", dueno, orden(Orden::Configurar)),
        caso<FormPropiedades>("project properties", dueno, orden(Orden::Propiedades)),
        caso<SelConductor>("conductor picker", dueno, orden(Orden::DisenoManual)),
        caso<SelPoste>("tower picker", dueno, [](Sistema& s) { s.lazos.muestra(s.lazos.selPoste); }),
        caso<SelLazo>("loop type", centro, [](Sistema& s) { s.lazos.muestra(s.lazos.selLazo); }),
        caso<FormLazoPasivo>("passive loop", centro, [](Sistema& s) { s.lazos.abreLazoPasivo(2, {}, {}); }),
        caso<FormLazoActivo>("active loop", centro, [](Sistema& s) { s.lazos.abreLazoActivo(3, {}, {}); }),
        caso<FormCampo>("field calculation", dueno, [](Sistema& s) { s.calculo.muestraFormCampo(); }),
        caso<About>("about", centro, orden(Orden::AcercaDe)),
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        for (int vez = 1; vez <= 2; ++vez) {
            const QRect visto = c.abre(*this);
            ASSERT_TRUE(visto.isValid()) << "not shown, opening " << vez;
            const QRect zona = c.lugar == dueno ? principal->frameGeometry() : pantalla();
            EXPECT_LE(desvio(visto, zona), 1) << "opening " << vez << ": " << visto.x() << ", " << visto.y() << " " << visto.width() << "x" << visto.height();
            // Owned by the window it was opened from, wherever it stands, so that it goes
            // where that one goes (minimised with it).
            EXPECT_EQ(duenoVisto, principal->windowHandle()) << "opening " << vez;
            if (vez == 1 && sistema->modelo.numSimplex() == 0) faseEnMedio();
        }
    }
}

// The pickers a loop dialog's "Cambiar" opens stand over that dialog, wherever the user moved it,
// and are owned by it.
TEST_F(Lugares, APickerOpenedFromALoopDialogStandsOverThatDialog)
{
    ASSERT_TRUE(arranca());
    principalDescentrada();
    QRect lazo, picker;
    modales.cuando<FormLazoPasivo>([&](FormLazoPasivo& d) {
        d.move(d.pos() + QPoint(-80, -60));
        lazo = d.frameGeometry();
        picker = abre<SelConductor>([&d](Sistema&) { d.Command3->click(); });
        EXPECT_TRUE(duenoVisto);
        EXPECT_EQ(duenoVisto, d.windowHandle());
        d.reject();
    });
    sistema->lazos.abreLazoPasivo(2, {}, {});
    ASSERT_TRUE(picker.isValid());
    EXPECT_LE(desvio(picker, lazo), 1);
}

// At the start the main window is not shown yet but will be maximised: the chooser stands over
// its centre as the user will see it, and the options dialog it opens over the chooser, owned
// by it.
TEST_F(Lugares, TheChooserStandsOverTheMaximisedMainWindow)
{
    QRect login, configura;
    modales.cuando<Presentacion>([](Presentacion& p) { p.Siguiente->click(); });
    modales.cuando<Login>([&](Login& l) {
        login = l.frameGeometry();
        l.move(l.pos() + QPoint(-70, 50));
        const QRect movido = l.frameGeometry();
        configura = abre<Configura>([&l](Sistema&) { l.Command1->click(); });
        EXPECT_LE(desvio(configura, movido), 1);
        // Its owner the chooser, not the main window hidden behind it.
        EXPECT_TRUE(duenoVisto);
        EXPECT_EQ(duenoVisto, l.windowHandle());
        l.Command2->click();
    });
    ASSERT_TRUE(principal->arranca());
    EXPECT_TRUE(principal->isMaximized());
    // No window is shown yet whose frame tells how large the chooser's will be.
    EXPECT_LE(desvio(login, pantalla()), 2) << login.x() << ", " << login.y();
    EXPECT_TRUE(configura.isValid());
}

// The main window, shown maximised, restored stands wholly on the screen and centred, as large
// as the screen's free area holds it with its frame.
TEST_F(Lugares, TheRestoredMainWindowFillsTheScreensFreeAreaWithItsFrame)
{
    ASSERT_TRUE(arranca());
    ASSERT_TRUE(principal->isMaximized());
    principal->showNormal();
    for (int i = 0; i < 5; ++i) QApplication::processEvents();
    const QRect visto = principal->frameGeometry();
    EXPECT_EQ(visto, pantalla()) << visto.x() << ", " << visto.y() << " " << visto.width() << "x" << visto.height();
}

} // namespace
} // namespace zk::prueba
