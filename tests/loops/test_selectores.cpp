/*
 * Exercises the conductor and tower catalogue pickers, from the grid they load to the windows or
 * hooks their choice goes to. The tests drive them through `v`: a script for a window is
 * registered with `modales.cuando`, the expected messages and file dialog answers are queued, and
 * only then is the window shown or a design started. Using a picker through `v` loads it, so
 * catalogue files, language and mode have to be in place before that first use. The manual road
 * takes one conductor and one tower on to the loop dialog; the automatic one gathers several of
 * each as candidates. Later tests check catalogue import and the size of window and grid, with
 * expected widths and heights worked out in twips.
 */
#include "entorno_lazos.h"
#include "nombres.h"

#include <QFile>
#include <QFileInfo>

#include <QHeaderView>
#include <QScreen>
#include <QScrollBar>

using namespace zk;
using namespace zk::prueba;

namespace {

// These are the lines a single choice hands on, closed by a colon. The candidate lists of the
// automatic road are cut differently: there LA-110 is "LA-110;0,3067;0,00578;", without the cost
// field and closed by a semicolon.
const QString kLa110 = QStringLiteral("LA-110;0,3067;0,00578; 1600 :"); // the last field keeps its blanks
const QString kLa180 = QStringLiteral("LA-180;0,1962;0,00723;2400:");
const QString kHv630 = QStringLiteral("HV-630;12;1100:");

class Selectores : public EntornoLazos {
protected:
    void SetUp() override { catalogosPorDefecto(); }

    // Ticks `marcas` rows of the picker T shown on its own, presses Aceptar, expects
    // `aviso` (or no message), and checks that the picker stayed open with its ticks.
    template <class T>
    void aceptaConMarcas(int marcas, const QString& aviso)
    {
        // The script must be registered before the window is shown at the end of this method, and
        // the message queued before the click that raises it. The ticks are checked after the
        // click, so a refusal that closed the picker or cleared its rows would fail here.
        modales.cuando<T>([&](T& w) {
            for (int i = 1; i <= marcas; ++i) pulsa(w, i);
            if (!aviso.isEmpty()) mensajes.espera(aviso, Respuesta::Aceptar, Icono::Exclamacion);
            w.Command1->click();
            EXPECT_TRUE(w.isVisible());
            for (int i = 1; i <= marcas; ++i) EXPECT_TRUE(w.marcada(i)) << i;
            // Aceptar was refused, so the picker is still open; cancelling closes it and leaves
            // the next call to start afresh.
            w.Command2->click();
        });
        if constexpr (std::is_same_v<T, SelConductor>) v.muestra(v.selConductor);
        else v.muestra(v.selPoste);
    }
};

// The default conductor catalogue has three items, and `filas()` counts the title row too, hence
// 4. Six separators make seven fields, in columns 1 to 7; column 0 stands before them and column 8
// after them, which gives 9 columns.
TEST_F(Selectores, LaRejillaMuestraElCatalogoPorDefecto)
{
    SelConductor& w = *v.selConductor;
    ASSERT_EQ(w.filas(), 4);
    EXPECT_EQ(w.columnas(), 9);
    EXPECT_EQ(w.separadores(), 6);
    EXPECT_EQ(w.texto(0, 1), QStringLiteral("Conductor"));
    EXPECT_EQ(w.texto(0, 7), QStringLiteral("Coste"));
    EXPECT_EQ(w.texto(1, 1), QStringLiteral("LA-110"));
    EXPECT_EQ(w.texto(1, 2), QStringLiteral("0,3067"));
    // The blanks around the cost survive loading, and `kLa110` expects them again when the row is
    // handed on.
    EXPECT_EQ(w.texto(1, 7), QStringLiteral(" 1600 "));
    for (int r = 1; r < w.filas(); ++r) {
        EXPECT_EQ(w.texto(r, 8), QStringLiteral("0"));
        EXPECT_FALSE(w.conMarcaPintada(r));
    }
    // Column 8 holds the tick as "0" or "1" and stays hidden; the user sees the painted mark
    // instead.
    EXPECT_TRUE(w.MSFlexGrid1->isColumnHidden(8));
    // The width rule gives 135 twips a letter to the longest text of the column, title included: 9
    // letters make 1215 twips.
    EXPECT_EQ(w.anchoColumnaTwips(1), 9 * 135); // "Conductor", wider than every name below it
    EXPECT_TRUE(w.Label1->isHidden());

    SelPoste& p = *v.selPoste;
    ASSERT_EQ(p.filas(), 3);
    // The tower catalogue has five fields, so its cost stands in column 5, not 7.
    EXPECT_EQ(p.texto(2, 5), QStringLiteral("3400"));
}

struct CasoTitulos {
    const char* idioma;
    bool manual;
    const char* conductor;
    const char* poste;
    const char* aceptar;
};

// Built on the base fixture and not on `Selectores`, so each test of this kind has to write the
// default catalogues itself.
class TitulosSelectores : public EntornoLazos, public ::testing::WithParamInterface<CasoTitulos> {};

TEST_P(TitulosSelectores, SegunIdiomaYModo)
{
    catalogosPorDefecto();
    const CasoTitulos& c = GetParam();
    // Language and mode are set before either picker is touched, because the `->` below loads the
    // window with the state it finds.
    estado.idioma = QString::fromUtf8(c.idioma);
    estado.manual = c.manual;
    EXPECT_EQ(v.selConductor->windowTitle(), QString::fromUtf8(c.conductor));
    EXPECT_EQ(v.selConductor->Command1->text(), QString::fromUtf8(c.aceptar));
    // The label belongs to the choice of several conductors, so it is hidden in manual mode and
    // shown for optimisation.
    EXPECT_EQ(v.selConductor->Label1->isHidden(), c.manual);
    EXPECT_EQ(v.selPoste->windowTitle(), QString::fromUtf8(c.poste));
    EXPECT_EQ(v.selPoste->Command1->text(), QString::fromUtf8(c.aceptar));
}

// Each language occurs twice, so the mode is added to keep the test names unique. `identificador`
// is applied to the language because GoogleTest takes only letters, digits and underscores in a
// name, and "Español" has an ñ.
INSTANTIATE_TEST_SUITE_P(
    Casos, TitulosSelectores,
    ::testing::Values(
        CasoTitulos{"Español", true, "Seleccione conductor", "Elija poste", "Aceptar"},
        CasoTitulos{"Español", false, "Seleccione conductores para optimización", "Elija postes para optimización",
                    "Aceptar"},
        CasoTitulos{"Inglés", true, "Choose one conductor", "Choose tower", "OK"},
        CasoTitulos{"Inglés", false, "Choose conductors to use for optimize", "Choose towers for optimization",
                    "OK"}),
    [](const auto& info) { return identificador(info.param.idioma) + (info.param.manual ? "_manual" : "_optimizacion"); });

// Covers both ways out of a missing default catalogue: the conductor dialog is cancelled and
// leaves an empty grid, while the tower dialog names another file, which is loaded.
TEST_F(Selectores, SinCatalogoPorDefectoAvisaYPideOtro)
{
    QFile::remove(ruta(QStringLiteral("database/conductores.txt")));
    QFile::remove(ruta(QStringLiteral("database/postes.txt")));
    QDir(carpeta()).mkpath(QStringLiteral("otros"));
    escribe(QStringLiteral("otros/mios.txt"), kPostes);

    mensajes.espera(QStringLiteral("No se ha encontrado la base de datos de conductores por defecto. Elija a "
                                   "continuacion la que desea utilizar"),
                    Respuesta::Aceptar, Icono::Informacion);
    // An empty name is what a cancelled file dialog returns. It has to be queued before the next
    // line, since loading the picker is what raises the message and then the dialog.
    dialogos.respuestas.push_back(QString());
    SelConductor& w = *v.selConductor;
    // With nothing loaded there is not even a title row, so the count is 0 and not 1.
    EXPECT_EQ(w.filas(), 0);
    // Without a catalogue Aceptar finds no tick.
    mensajes.espera(QStringLiteral("Debe seleccionar un conductor."));
    w.Command1->click();

    // The conductor picker is already loaded; the change of language is meant for the tower
    // picker, which is loaded below and gives its warning in English.
    estado.idioma = QStringLiteral("Inglés");
    mensajes.espera(QStringLiteral("Default tower database not found. Choose another database."),
                    Respuesta::Aceptar, Icono::Informacion);
    dialogos.respuestas.push_back(ruta(QStringLiteral("otros/mios.txt")));
    // The title row and the two towers copied from `kPostes`.
    EXPECT_EQ(v.selPoste->filas(), 3);
}

TEST_F(Selectores, CadenaManualRecorreConductorPosteYTipoDeLazo)
{
    // Starts from the opposite mode, so that the check after the run proves `disenoManual` sets
    // it.
    estado.manual = false;
    modales.cuando<SelConductor>([&](SelConductor& w) {
        pulsa(w, 2);
        w.Command1->click();
    });
    modales.cuando<SelPoste>([&](SelPoste& w) {
        EXPECT_FALSE(v.selConductor.cargada()); // one picker on screen at a time
        // The chosen row travels in the next window's data, as a whole catalogue line. The loop
        // dialog then receives both the conductor and the tower.
        EXPECT_EQ(v.datosSelPoste.conductor, kLa180);
        pulsa(w, 1);
        w.Command1->click();
    });
    modales.cuando<SelLazo>([&](SelLazo& w) {
        EXPECT_FALSE(v.selPoste.cargada());
        EXPECT_EQ(v.datosSelLazo.conductor, kLa180);
        EXPECT_EQ(v.datosSelLazo.poste, kHv630);
        w.Command1->click();
    });
    v.disenoManual();
    EXPECT_TRUE(estado.manual);
    // One request comes out at the end of the chain. The script touches no option in the loop
    // dialog, so kind 2 and not active are what it gives when accepted as it opens.
    ASSERT_EQ(pedidos.size(), 1u);
    EXPECT_FALSE(pedidos[0].activo);
    EXPECT_EQ(pedidos[0].tipo, 2);
    EXPECT_EQ(pedidos[0].conductor, kLa180);
    EXPECT_EQ(pedidos[0].poste, kHv630);
    EXPECT_FALSE(v.selConductor.cargada());
    EXPECT_FALSE(v.selPoste.cargada());
    EXPECT_FALSE(v.selLazo.cargada());
}

// Manual mode needs exactly one tick. None and two are tried on each picker, in Spanish and then
// in part in English, and the empty `pedidos` at the end shows that no refused choice went
// further.
TEST_F(Selectores, ManualSinMarcaOConVariasNoSigue)
{
    aceptaConMarcas<SelConductor>(0, QStringLiteral("Debe seleccionar un conductor."));
    aceptaConMarcas<SelConductor>(2, QStringLiteral("Solo puede seleccionar un conductor para cálculo manual"));
    aceptaConMarcas<SelPoste>(0, QString()); // the tower picker says nothing
    aceptaConMarcas<SelPoste>(2, QStringLiteral("Solo puede seleccionar un conductor para cálculo manual"));
    estado.idioma = QStringLiteral("Inglés");
    aceptaConMarcas<SelConductor>(0, QStringLiteral("You must select one conductor."));
    aceptaConMarcas<SelPoste>(2, QStringLiteral("Only one conductor allowed in manual solve."));
    EXPECT_TRUE(pedidos.empty());
}

TEST_F(Selectores, PulsarDosVecesDesmarcaYLaBarraEspaciadoraMarca)
{
    modales.cuando<SelConductor>([&](SelConductor& w) {
        pulsa(w, 1);
        EXPECT_TRUE(w.marcada(1));
        EXPECT_TRUE(w.conMarcaPintada(1));
        EXPECT_EQ(w.texto(1, 8), QStringLiteral("1"));
        pulsa(w, 1);
        EXPECT_FALSE(w.marcada(1));
        EXPECT_FALSE(w.conMarcaPintada(1));
        // The table widget numbers its rows from 0 without the title, while `marcada` counts the
        // title as row 0, so table row 2 is item 3. Checking that item 2 stays clear catches a
        // mix-up of the two numberings.
        w.MSFlexGrid1->setCurrentCell(2, 1); // item row 3
        QTest::keyClick(w.MSFlexGrid1, Qt::Key_Space);
        EXPECT_TRUE(w.marcada(3));
        EXPECT_FALSE(w.marcada(2));
        w.Command2->click();
    });
    v.muestra(v.selConductor);
}

// `recibido` is a list and not a single text, so that a callback given an empty string, {""},
// differs from one that was not called, {}. The two cancelled cases rest on that difference.
struct CasoEleccion {
    const char* nombre;
    bool poste;
    bool cancela;
    QStringList recibido;
};

class EleccionUnica : public EntornoLazos, public ::testing::WithParamInterface<CasoEleccion> {};

// A picker opened through `eligeConductor` or `eligePoste` answers its caller through the callback
// instead of opening the next window. Both pickers share one script, which also checks that the
// data are marked as a single choice while the window is up.
TEST_P(EleccionUnica, DevuelveSuEleccionAQuienLlamo)
{
    catalogosPorDefecto();
    const CasoEleccion& c = GetParam();
    QStringList recibido;
    // Every call is appended, so a choice delivered twice would show as well.
    const auto devuelve = [&](const QString& s) { recibido << s; };
    const auto guion = [&](SelCatalogo& w, DatosSelector& d) {
        EXPECT_TRUE(d.soloDimeConductor);
        EXPECT_EQ(d.quienLlamo, QStringLiteral("Activo"));
        pulsa(w, 1);
        (c.cancela ? w.Command2 : w.Command1)->click();
    };
    if (c.poste) {
        modales.cuando<SelPoste>([&](SelPoste& w) { guion(w, v.datosSelPoste); });
        v.eligePoste(QStringLiteral("Activo"), devuelve);
    } else {
        modales.cuando<SelConductor>([&](SelConductor& w) { guion(w, v.datosSelConductor); });
        v.eligeConductor(QStringLiteral("Activo"), devuelve);
    }
    EXPECT_EQ(recibido, c.recibido);
    // The chain stops: no other window opened, and the picker is unloaded and reset.
    EXPECT_TRUE(pedidos.empty());
    EXPECT_FALSE(v.selConductor.cargada());
    EXPECT_FALSE(v.selPoste.cargada());
    // The casts give the braced list a single element type, which the loop needs to deduce it.
    // Both sets of data are checked whichever picker ran, since a flag or callback left behind
    // would divert the next ordinary use of that picker.
    for (const DatosSelector* d : {static_cast<DatosSelector*>(&v.datosSelConductor),
                                   static_cast<DatosSelector*>(&v.datosSelPoste)}) {
        EXPECT_FALSE(d->soloDimeConductor);
        EXPECT_TRUE(d->quienLlamo.isEmpty());
        EXPECT_FALSE(bool(d->devuelve));
    }
}

// Cancelling is not alike in the two pickers: the conductor picker sends an empty string, which
// clears the caller's conductor, while the tower picker makes no call and the caller keeps what it
// had.
INSTANTIATE_TEST_SUITE_P(
    Casos, EleccionUnica,
    ::testing::Values(CasoEleccion{"conductor", false, false, {kLa110}},
                      CasoEleccion{"conductor_cancelado_vacia", false, true, {QString()}},
                      CasoEleccion{"poste", true, false, {kHv630}},
                      CasoEleccion{"poste_cancelado_no_toca", true, true, {}}),
    [](const auto& info) { return std::string(info.param.nombre); });

TEST_F(Selectores, CancelarDesdeLaBarraVaciaElConductorDelDialogoDeLazo)
{
    QStringList vaciados;
    // Started from the toolbar there is no caller's callback, so the empty conductor goes through
    // this hook. One call is expected for the button and one for Escape.
    v.ctx.ganchos.vaciaConductorLazo = [&](const QString& q) { vaciados << q; };
    modales.cuando<SelConductor>([&](SelConductor& w) { w.Command2->click(); });
    v.disenoManual();
    // Escape and the frame do what Cancelar does.
    modales.cuando<SelConductor>([&](SelConductor& w) { QTest::keyClick(&w, Qt::Key_Escape); });
    v.disenoManual();
    EXPECT_EQ(vaciados, (QStringList{QString(), QString()}));
    EXPECT_FALSE(v.selConductor.cargada());
}

// The automatic road: the candidate files, the tower picker after the conductors, then the
// geometry in SelLazo with the loop kind fixed to passive.
TEST_F(Selectores, AutomaticoEscribeLosCandidatosYSigueALaGeometria)
{
    // The conductor file is numbered one past the last id: 4 here gives opt5.txt below.
    modelo.ultimoId = 4;
    QDir(carpeta()).mkpath(QStringLiteral("optimiza"));
    // An old tower file is left in place to show that accepting a single tower deletes it and that
    // two towers then write a new one.
    escribe(QStringLiteral("optimiza/optpostes.txt"), {QStringLiteral("viejo;1;1;")});
    bool geometria = false;
    modales.cuando<SelConductor>([&](SelConductor& w) {
        EXPECT_EQ(w.windowTitle(), QStringLiteral("Seleccione conductores para optimización"));
        EXPECT_FALSE(w.Label1->isHidden());
        pulsa(w, 1);
        pulsa(w, 2);
        pulsa(w, 3);
        w.Command1->click();
    });
    modales.cuando<SelPoste>([&](SelPoste& w) {
        // The label was showing when the conductors were picked; by the time the towers are on
        // screen it has been hidden.
        EXPECT_TRUE(v.selConductor->Label1->isHidden());
        EXPECT_EQ(w.windowTitle(), QStringLiteral("Elija postes para optimización"));
        // One tower: the old file goes, no new one, the picker stays.
        pulsa(w, 1);
        w.Command1->click();
        EXPECT_FALSE(QFileInfo::exists(ruta(QStringLiteral("optimiza/optpostes.txt"))));
        EXPECT_TRUE(w.isVisible());
        // The first tick is still there after the refused click, so this one makes two towers,
        // enough for the file to be written.
        pulsa(w, 2);
        w.Command1->click();
    });
    modales.cuando<SelLazo>([&](SelLazo& s) {
        geometria = true;
        EXPECT_TRUE(s.Option5->isChecked());
        EXPECT_FALSE(s.Option4->isEnabled());
        // Cancelling the geometry ends the run without a request, but the candidate files are
        // already written and stay, as the checks below read them.
        s.Command2->click();
    });
    v.disenoAutomatico();
    EXPECT_TRUE(geometria);
    EXPECT_FALSE(v.selPoste.cargada());
    EXPECT_FALSE(v.selConductor.cargada());
    QFile c(ruta(QStringLiteral("optimiza/opt5.txt")));
    ASSERT_TRUE(c.open(QIODevice::ReadOnly));
    // Conductor lines keep the first three fields, tower lines their cost as well. Both end in CR
    // LF, and the catalogue's title row is not copied.
    EXPECT_EQ(c.readAll(), QByteArray("LA-110;0,3067;0,00578;\r\nLA-180;0,1962;0,00723;\r\nHawk;0,1194;0,00881;\r\n"));
    QFile p(ruta(QStringLiteral("optimiza/optpostes.txt")));
    ASSERT_TRUE(p.open(QIODevice::ReadOnly));
    EXPECT_EQ(p.readAll(), QByteArray("HV-630;12;1100;\r\nC-3000;18;3400;\r\n"));
    EXPECT_TRUE(pedidos.empty());
}

// Once the geometry is chosen the pickers leave the screen, so the optimiser's wait and its
// answer stand over the design rather than over them.
TEST_F(Selectores, AutomaticoQuitaLosSelectoresAntesDeOptimizar)
{
    QDir(carpeta()).mkpath(QStringLiteral("optimiza"));
    // Optionals tell a hook that never ran from one that found a window hidden: empty against
    // false.
    std::optional<bool> conductorALaVista, posteALaVista, geometriaALaVista;
    std::int16_t tipo = 0;
    v.ctx.ganchos.optimiza = [&](VentanasLazos& w) {
        // `cargada()` is asked first because reaching through an unloaded window would load it.
        conductorALaVista = w.selConductor.cargada() && w.selConductor->isVisible();
        posteALaVista = w.selPoste.cargada() && w.selPoste->isVisible();
        geometriaALaVista = w.selLazo.cargada() && w.selLazo->isVisible();
        if (w.selLazo.cargada()) tipo = w.selLazo->tipo();
        // The hook takes the optimiser's place and unloads the geometry dialog, after reading the
        // kind from it.
        w.selLazo.descarga();
    };
    modales.cuando<SelConductor>([&](SelConductor& w) {
        pulsa(w, 1);
        pulsa(w, 2);
        w.Command1->click();
    });
    modales.cuando<SelPoste>([&](SelPoste& w) {
        pulsa(w, 1);
        pulsa(w, 2);
        w.Command1->click();
    });
    modales.cuando<SelLazo>([&](SelLazo& s) {
        s.Option2->setChecked(true);
        s.Command1->click();
    });
    v.disenoAutomatico();
    // This has to stay an ASSERT: the lines below dereference the optionals, which is undefined
    // while they are empty.
    ASSERT_TRUE(conductorALaVista && posteALaVista && geometriaALaVista) << "the optimiser was not reached";
    EXPECT_FALSE(*conductorALaVista);
    EXPECT_FALSE(*posteALaVista);
    EXPECT_FALSE(*geometriaALaVista);
    EXPECT_EQ(tipo, 3) << "the geometry is still read from the hidden dialog";
    EXPECT_FALSE(v.selConductor.cargada());
    EXPECT_FALSE(v.selPoste.cargada());
}

// One conductor is handled unlike one tower: the existing file is left as it was and the chain
// goes on to the towers, where a single tower deletes the old file and holds the picker open.
TEST_F(Selectores, AutomaticoConUnConductorNoEscribeYAbreLosPostes)
{
    QDir(carpeta()).mkpath(QStringLiteral("optimiza"));
    escribe(QStringLiteral("optimiza/opt1.txt"), {QStringLiteral("anterior;1;1;")});
    modales.cuando<SelConductor>([&](SelConductor& w) {
        pulsa(w, 2);
        w.Command1->click();
    });
    modales.cuando<SelPoste>([&](SelPoste& w) { w.Command2->click(); });
    v.disenoAutomatico();
    EXPECT_EQ(texto::leeLineas(ruta(QStringLiteral("optimiza/opt1.txt"))), QStringList{QStringLiteral("anterior;1;1;")});
    EXPECT_FALSE(v.selConductor.cargada());
}

// With these hooks set, the candidate lines are handed over as lists. Rows are ticked 3 then 1 but
// arrive as 1 then 3, so the order is that of the catalogue and not of the clicks.
TEST_F(Selectores, AutomaticoEntregaLasLineasCandidatasAlGancho)
{
    std::vector<QStringList> conductores, postes;
    v.ctx.ganchos.candidatosConductores = [&](VentanasLazos& vv, const QStringList& c) {
        EXPECT_EQ(&vv, &v);
        conductores.push_back(c);
        // The hook closes the conductor picker itself, and the chain does not go on to the towers;
        // that is why the test shows the tower picker by hand further down.
        vv.selConductor.descarga();
    };
    v.ctx.ganchos.candidatosPostes = [&](VentanasLazos&, const QStringList& c) { postes.push_back(c); };
    modales.cuando<SelConductor>([&](SelConductor& w) {
        pulsa(w, 3);
        pulsa(w, 1);
        w.Command1->click();
    });
    v.disenoAutomatico();
    modales.cuando<SelPoste>([&](SelPoste& w) {
        w.Command1->click(); // no tick: the hook hears of it all the same
        pulsa(w, 1);
        pulsa(w, 2);
        w.Command1->click();
        w.Command2->click();
    });
    // The picker is shown on its own and relies on the automatic mode left by `disenoAutomatico`;
    // in manual mode the two ticks would be refused with a message.
    v.muestra(v.selPoste);
    ASSERT_EQ(conductores.size(), 1u);
    EXPECT_EQ(conductores[0], (QStringList{QStringLiteral("LA-110;0,3067;0,00578;"),
                                           QStringLiteral("Hawk;0,1194;0,00881;")}));
    // One call for each press of Aceptar: an empty list for the press without ticks, then both
    // towers.
    ASSERT_EQ(postes.size(), 2u);
    EXPECT_TRUE(postes[0].isEmpty());
    EXPECT_EQ(postes[1], (QStringList{QStringLiteral("HV-630;12;1100;"), QStringLiteral("C-3000;18;3400;")}));
}

struct CasoImportar {
    const char* nombre;
    bool poste;
    const char* elegido; // relative to the program folder; "" cancels the dialog
    const char* creado;  // the file that exists; "" none
    int filas;           // rows after the import; 0 = the grid kept
};

class Importar : public EntornoLazos, public ::testing::WithParamInterface<CasoImportar> {};

TEST_P(Importar, CargaOtroCatalogoOConservaLaRejilla)
{
    catalogosPorDefecto();
    const CasoImportar& c = GetParam();
    QDir(carpeta()).mkpath(QStringLiteral("otros"));
    // The sizes differ from the default catalogues so that a successful import shows: 5 rows
    // against 4 for conductors, 2 against 3 for towers.
    const QStringList otro = c.poste ? QStringList{kPostes[0], kPostes[1]}
                                     : QStringList{kConductores[0], kConductores[2], kConductores[3], kConductores[1],
                                                   kConductores[2]};
    if (*c.creado) escribe(QString::fromUtf8(c.creado), otro);
    const QString elegido = *c.elegido ? ruta(QString::fromUtf8(c.elegido)) : QString();
    dialogos.respuestas.push_back(elegido);

    // The cast on the first branch gives both branches the common base type; the two picker
    // classes would not convert to each other.
    SelCatalogo& w = c.poste ? static_cast<SelCatalogo&>(*v.selPoste) : *v.selConductor;
    const int antes = w.filas();
    // Table row 0 is item 1. The tick is set before the import so that its loss or survival tells
    // whether the grid was replaced.
    w.MSFlexGrid1->setCurrentCell(0, 1);
    w.cambiaMarca();
    ASSERT_TRUE(w.marcada(1));
    // A message is due only when a name was given and no file answers to it. Cancelling is silent,
    // and the message quotes the name with the .txt that was tried.
    if (*c.elegido && c.filas == 0)
        mensajes.espera(QStringLiteral("No se encuentra el catálogo ") + elegido + QStringLiteral(".txt."),
                        Respuesta::Aceptar, Icono::Critico);
    w.Command3->click();

    EXPECT_EQ(w.filas(), c.filas ? c.filas : antes);
    EXPECT_EQ(w.marcada(1), c.filas == 0); // a new catalogue comes without ticks
    EXPECT_EQ(w.windowTitle(), c.poste ? QStringLiteral("Elija poste")
                                       : QStringLiteral("Seleccione conductores para optimización"));
}

// A name is taken as it is when that file exists, so B.TXT gets no second extension. Otherwise
// .txt is added: "otros/nuevo" loads otros/nuevo.txt, while "otros/falta" finds nothing and the
// grid stays.
INSTANTIATE_TEST_SUITE_P(
    Casos, Importar,
    ::testing::Values(CasoImportar{"cancelado", false, "", "", 0},
                      CasoImportar{"conductores", false, "otros/b.txt", "otros/b.txt", 5},
                      CasoImportar{"mayusculas_que_existen_se_toman_tal_cual", false, "otros/B.TXT", "otros/B.TXT", 5},
                      CasoImportar{"sin_extension_se_completa", false, "otros/nuevo", "otros/nuevo.txt", 5},
                      CasoImportar{"inexistente_conserva_la_rejilla", false, "otros/falta", "", 0},
                      CasoImportar{"postes_sin_cambiar_el_titulo", true, "otros/p.txt", "otros/p.txt", 2}),
    [](const auto& info) { return std::string(info.param.nombre); });

TEST_F(Selectores, ImportarCuentaLasLineasOmitidas)
{
    // Two lines are to be dropped: X has the seven fields but writes a decimal with a point, and Y
    // has only three fields. The rows kept close up, so LA-180 comes right after LA-110, in row 2.
    escribe(QStringLiteral("database/mixto.txt"),
            {kConductores[0], kConductores[1], QStringLiteral("X;0.2;1;0,1;1;1;1"), QStringLiteral("Y;1;1"),
             kConductores[2]});
    SelConductor& w = *v.selConductor;
    mensajes.esperaQueContenga(QStringLiteral("Se han omitido 2 líneas del catálogo"));
    EXPECT_TRUE(w.Importa(QStringLiteral("mixto.txt")));
    EXPECT_EQ(mensajes.ultimo().icono, Icono::Exclamacion);
    ASSERT_EQ(w.filas(), 3);
    EXPECT_EQ(w.texto(2, 1), QStringLiteral("LA-180"));
}

TEST_F(Selectores, CatalogoDemasiadoAnchoSeAvisaYConservaLaRejilla)
{
    SelConductor& w = *v.selConductor;
    const int filas = w.filas();
    // A line of 1,000,000 semicolons has 1,000,001 fields, far over the limit of 64. The import
    // must fail before it touches the grid, so rows and separators are compared with those of the
    // catalogue loaded earlier.
    escribe(QStringLiteral("database/ancho.txt"), {kConductores[0], QString(1'000'000, QLatin1Char(';'))});
    mensajes.espera(QStringLiteral("La primera línea de datos del catálogo ") + ruta(QStringLiteral("database/ancho.txt")) +
                        QStringLiteral(" tiene 1000001 campos; un catálogo admite como máximo 64."),
                    Respuesta::Aceptar, Icono::Critico);
    EXPECT_FALSE(w.Importa(QStringLiteral("ancho.txt")));
    EXPECT_EQ(w.filas(), filas);
    EXPECT_EQ(w.separadores(), 6);
}

// Builds a catalogue whose columns add up to `letras` + the other fields' one letter each.
QStringList catalogoDeAncho(bool poste, int letras, int items = 1, QChar letra = QLatin1Char('N'))
{
    const int campos = poste ? 5 : 7;
    QStringList titulos(campos, QStringLiteral("T"));
    QStringList lineas{titulos.join(QLatin1Char(';'))};
    QStringList item(campos, QStringLiteral("1"));
    // Only the first field is wide. With the one letter of each other column, 45 letters make 45 +
    // 6 = 51 for a conductor and 63 make 63 + 4 = 67 for a tower.
    item[0] = QString(letras, letra);
    for (int i = 0; i < items; ++i) lineas.append(item.join(QLatin1Char(';')));
    return lineas;
}

struct CasoAncho {
    const char* nombre;
    bool poste;
    char letra;
    int letras;
    int anchoVentana; // twips by the width rule
    bool reglaManda;  // the rule's width holds the columns (narrow letters, the conductor picker's margin)
};

class AnchoSelectores : public EntornoLazos, public ::testing::WithParamInterface<CasoAncho> {};

TEST_P(AnchoSelectores, VentanaYRejillaSiguenAlCatalogo)
{
    const CasoAncho& c = GetParam();
    escribe(QStringLiteral("database/ancho.txt"), catalogoDeAncho(c.poste, c.letras, 1, QLatin1Char(c.letra)));
    catalogosPorDefecto();
    SelCatalogo& w = c.poste ? static_cast<SelCatalogo&>(*v.selPoste) : *v.selConductor;
    ASSERT_TRUE(w.Importa(QStringLiteral("ancho.txt")));
    // Never wider than the screen, whose edge would hide the buttons.
    const int pantalla = w.tamanoPantalla().width();
    // The rule's width is the least; Qt's padding of the one-letter titles takes a little more.
    const int regla = std::min(SelCatalogo::px(c.anchoVentana), pantalla);
    // When the rule decides, up to 100 pixels over it are allowed for Qt's padding. When the texts
    // need more than the rule gives, the window must be strictly wider than it.
    if (c.reglaManda) {
        EXPECT_GE(w.width(), regla);
        EXPECT_LE(w.width(), regla + 100);
    } else {
        EXPECT_GT(w.width(), regla);
    }
    EXPECT_LE(w.width(), pantalla);
    EXPECT_EQ(w.MSFlexGrid1->width(), w.width() - 111);
    EXPECT_EQ(w.Command1->x(), w.width() - 96);
    // The frame on both sides is added to columns 0 to the last field; the hidden tick column
    // after them is left out. The comparison is skipped when the window fills the screen, where
    // the columns may not fit.
    int columnas = 2 * w.MSFlexGrid1->frameWidth();
    for (int k = 0; k <= w.separadores() + 1; ++k) columnas += w.MSFlexGrid1->columnWidth(k);
    if (w.width() < pantalla) {
        EXPECT_GE(w.MSFlexGrid1->width(), columnas);
    }
}

// The rule is 135 twips a letter, plus 300, plus a margin of 2000 for conductors or 500 for
// towers. For 51 letters it is 6885 + 2300 = 9185. For 67 the letters come to 9045, past 9000, so
// the conductor picker takes 12000 instead, while the tower picker keeps 9045 and reaches 9845.
INSTANTIATE_TEST_SUITE_P(
    Casos, AnchoSelectores,
    ::testing::Values(CasoAncho{"conductor_estrecho", false, 'i', 45, 135 * 51 + 300 + 2000, true},
                      CasoAncho{"conductor_pasado_9000_toma_12000", false, 'i', 61, 12000 + 300 + 2000, true},
                      // The tower picker's rule leaves its grid 865 twips short of its columns.
                      CasoAncho{"poste_sin_tope", true, 'i', 63, 135 * 67 + 300 + 500, false},
                      // Wide letters need more than the rule gives: the grid holds them whole.
                      CasoAncho{"poste_letras_anchas", true, 'W', 40, 135 * 44 + 300 + 500, false}),
    [](const auto& info) { return std::string(info.param.nombre); });

struct CasoAlto {
    const char* nombre;
    bool poste;
    int items;
    int filasDeAlto;
};

class AltoSelectores : public EntornoLazos, public ::testing::WithParamInterface<CasoAlto> {};

TEST_P(AltoSelectores, DesdeQuinceFilasDiecisiete)
{
    const CasoAlto& c = GetParam();
    escribe(QStringLiteral("database/alto.txt"), catalogoDeAncho(c.poste, 3, c.items));
    catalogosPorDefecto();
    SelCatalogo& w = c.poste ? static_cast<SelCatalogo&>(*v.selPoste) : *v.selConductor;
    ASSERT_TRUE(w.Importa(QStringLiteral("alto.txt")));
    // Qt gives the row height in pixels; 15 twips a pixel brings it to the unit of the height
    // rule.
    const int fila = w.MSFlexGrid1->verticalHeader()->defaultSectionSize() * 15;
    EXPECT_EQ(w.height(), SelCatalogo::px(fila * c.filasDeAlto + (c.poste ? 300 : 500) + 800));
    EXPECT_EQ(w.MSFlexGrid1->height(), w.height() - 48);
}

// The title counts as a row, so 13 items are 14 rows and get a height of 14. With 14 items there
// are 15 rows and the height jumps to 17, which 16 rows get too.
INSTANTIATE_TEST_SUITE_P(Casos, AltoSelectores,
                         ::testing::Values(CasoAlto{"catorce_filas", false, 13, 14},
                                           CasoAlto{"quince_filas", false, 14, 17},
                                           CasoAlto{"dieciseis_filas", true, 15, 17},
                                           CasoAlto{"pocas_filas_poste", true, 2, 3}),
                         [](const auto& info) { return std::string(info.param.nombre); });

// ---- Every column whole, every row shown ----------------------------------------------

// Whether the shown picker's grid holds each column's title and texts whole, scrolls neither
// way, and shows every row (those the screen has room for when it has not for all).
void muestraTodo(SelCatalogo& w)
{
    QTableWidget* g = w.MSFlexGrid1;
    QHeaderView* h = g->horizontalHeader();
    int columnas = 0;
    for (int c = 0; c < g->columnCount(); ++c) {
        if (g->isColumnHidden(c)) continue;
        columnas += g->columnWidth(c);
        // Column 0 adds to the total width, but its title and texts are not checked.
        if (c == 0) continue;
        SCOPED_TRACE(g->horizontalHeaderItem(c)->text().toStdString());
        EXPECT_GE(g->columnWidth(c), h->sectionSizeHint(c));
        // `QTableView` makes `sizeHintForColumn` protected while the base class has it public,
        // hence the cast.
        EXPECT_GE(g->columnWidth(c), static_cast<QAbstractItemView*>(g)->sizeHintForColumn(c));
    }
    int filas = 0;
    for (int r = 0; r < g->rowCount(); ++r) filas += g->rowHeight(r);
    // On a screen narrower or lower than the catalogue the window takes the whole screen.
    const QSize pantalla = w.tamanoPantalla();
    EXPECT_LE(w.width(), pantalla.width());
    EXPECT_LE(w.height(), pantalla.height());
    // The grid must hold everything only while the window is smaller than the screen. Width and
    // height are judged apart, so a catalogue too long for the screen still has to show its
    // columns whole. A scroll bar maximum of 0 means there is nothing to scroll.
    if (w.width() < pantalla.width()) {
        EXPECT_GE(g->viewport()->width(), columnas);
        EXPECT_EQ(g->horizontalScrollBar()->maximum(), 0);
    }
    if (w.height() < pantalla.height()) {
        EXPECT_GE(g->viewport()->height(), filas);
        EXPECT_EQ(g->verticalScrollBar()->maximum(), 0);
    }
    // The buttons stand beside the grid.
    EXPECT_GE(w.Command1->x(), g->x() + g->width());
    EXPECT_LE(w.Command1->x() + w.Command1->width(), w.width());
}

class SelectoresEnteros : public EntornoLazos {
protected:
    void SetUp() override
    {
        // Uses the catalogues shipped with the program in place of the small test ones.
        // `QFile::copy` does not overwrite, so the default test catalogues must not be written
        // first.
        for (const char* n : {"conductores.txt", "postes.txt"})
            ASSERT_TRUE(QFile::copy(QStringLiteral(ZK_CARPETA_PROGRAMA "/database/") + QString::fromUtf8(n),
                                    ruta(QStringLiteral("database/") + QString::fromUtf8(n))));
    }
};

TEST_F(SelectoresEnteros, LosCatalogosDistribuidosSeVenEnteros)
{
    modales.cuando<SelConductor>([](SelConductor& w) {
        // Title row included, so the shipped catalogues hold ten conductors and six towers; adding
        // or removing an entry there means changing these counts.
        EXPECT_EQ(w.filas(), 11);
        muestraTodo(w);
        w.Command2->click();
    });
    v.muestra(v.selConductor);
    modales.cuando<SelPoste>([](SelPoste& w) {
        EXPECT_EQ(w.filas(), 7);
        muestraTodo(w);
        w.Command2->click();
    });
    v.muestra(v.selPoste);
}

TEST_F(SelectoresEnteros, MasFilasQueLaPantallaSeQuedanEnElla)
{
    for (int items : {20, 200}) {
        SCOPED_TRACE(items);
        // Written under the default name, so the picker loads it when shown, without an import.
        // Each round cancels the picker, and the row count checked in the next one shows that the
        // new file was read.
        escribe(QStringLiteral("database/postes.txt"), catalogoDeAncho(true, 30, items));
        modales.cuando<SelPoste>([&](SelPoste& w) {
            EXPECT_EQ(w.filas(), items + 1);
            muestraTodo(w);
            w.Command2->click();
        });
        v.muestra(v.selPoste);
    }
}

} // namespace
