// The status bar as the user reads it: each lock indicator lit by its own key, the system's date
// and time, and the texts of the other panels, in either language of the start-up.
#include "guardia.h"
#include "sistema_prueba.h"

#include "app/barra_estado.h"

#include <QDateTime>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QTimer>

#include <algorithm>
#include <functional>

using namespace zk;
using namespace zk::prueba;

namespace {

class BarraDeEstado : public SistemaPrueba, public ::testing::WithParamInterface<bool> {
protected:
    void SetUp() override
    {
        SistemaPrueba::SetUp();
        ASSERT_TRUE(arranca(GetParam()));
    }
    BarraEstado& barra() { return *principal->StatusBar1; }
};

// Lets the event loop run, and nothing else, until `hecho` holds or only a hang is left.
bool esperaHasta(const std::function<bool()>& hecho)
{
    QElapsedTimer reloj;
    reloj.start();
    while (!hecho() && reloj.elapsed() < kGuardiaMs) {
        QEventLoop bucle;
        QTimer::singleShot(20, &bucle, &QEventLoop::quit);
        bucle.exec();
    }
    return hecho();
}

struct Panel {
    const char* texto; // nullptr: not this test's (the mouse position, the clock)
    const char* consejo;
};

} // namespace

// The indicators and the tool tips are the same in both languages; the axis steps are not.
TEST_P(BarraDeEstado, EveryPanelHoldsItsOwnTextAndToolTip)
{
    const bool ingles = GetParam();
    const Panel paneles[9] = {
        {"MAYÚS", "Activado si está activado Bloq Mays."},
        {"NÚM", "Activado si está activado Bloq Num"},
        {"", ""},
        {"Zoom : x1", ""},
        {nullptr, ""},
        {ingles ? "X-axis step = 5 m." : "División eje X = 5 m.", ""},
        {ingles ? "Y-axis step = 5 m." : "División eje Y = 5 m.", ""},
        {nullptr, "Fecha actual del sistema"},
        {nullptr, "Hora actual del sistema"},
    };
    for (int n = 1; n <= 9; ++n) {
        const Panel& p = paneles[n - 1];
        if (p.texto) {
            EXPECT_EQ(barra().panelTexto(n), QString::fromUtf8(p.texto)) << "panel " << n;
        }
        EXPECT_EQ(barra().panel(n)->toolTip(), QString::fromUtf8(p.consejo)) << "panel " << n;
    }
}

// Day/month/year and hours:minutes on 24 hours, each of two digits, whatever the language and
// the desktop's locale.
TEST_P(BarraDeEstado, DateAndTimePanelsShowTheClockInTheirForm)
{
    const struct {
        QDateTime instante;
        const char *fecha, *hora;
    } casos[] = {
        {{{2026, 3, 7}, {15, 4, 59}}, "07/03/2026", "15:04"},
        {{{2031, 11, 23}, {9, 5}}, "23/11/2031", "09:05"},
        {{{2027, 1, 1}, {0, 0}}, "01/01/2027", "00:00"},
    };
    for (const auto& c : casos) {
        barra().setReloj([instante = c.instante] { return instante; });
        EXPECT_EQ(barra().panelTexto(8), QString::fromLatin1(c.fecha));
        EXPECT_EQ(barra().panelTexto(9), QString::fromLatin1(c.hora));
    }
}

// Without a clock of the test's, the system's.
TEST_P(BarraDeEstado, DateAndTimePanelsFollowTheSystemClock)
{
    const QDateTime antes = QDateTime::currentDateTime();
    barra().actualiza();
    const QDateTime despues = QDateTime::currentDateTime();
    const auto leido = [](const QDateTime& t, const char* forma) { return t.toString(QString::fromLatin1(forma)); };
    const struct {
        int panel;
        const char* forma;
    } relojes[] = {{8, "dd/MM/yyyy"}, {9, "HH:mm"}};
    for (const auto& r : relojes) {
        const QString visto = barra().panelTexto(r.panel);
        EXPECT_TRUE(visto == leido(antes, r.forma) || visto == leido(despues, r.forma))
            << "panel " << r.panel << ": " << visto.toStdString() << " at " << leido(antes, r.forma).toStdString();
    }
}

// An indicator is lit only while its own key is on; a state the platform cannot tell leaves
// both greyed, whatever the reading left behind.
TEST_P(BarraDeEstado, EachLockIndicatorIsLitByItsOwnKeyOnly)
{
    const struct {
        const char* nombre;
        bool conocido, mayusculas, numerico;
        bool mayusEncendido, numEncendido;
    } casos[] = {
        {"both on", true, true, true, true, true},
        {"caps lock alone", true, true, false, true, false},
        {"num lock alone", true, false, true, false, true},
        {"both off", true, false, false, false, false},
        {"unknown", false, true, true, false, false},
    };
    for (const auto& c : casos) {
        barra().setFuenteBloqueos([c](EstadoBloqueos& e) {
            e.mayusculas = c.mayusculas;
            e.numerico = c.numerico;
            return c.conocido;
        });
        for (int lectura = 0; lectura < 2; ++lectura) {
            EXPECT_EQ(barra().panel(1)->isEnabled(), c.mayusEncendido) << c.nombre << ": MAYÚS";
            EXPECT_EQ(barra().panel(2)->isEnabled(), c.numEncendido) << c.nombre << ": NÚM";
            // The clock's next reading shows the same.
            barra().actualiza();
        }
    }
}

// The bar reads the clock and the keys again by itself, at least once a second: its timer runs at
// that pace, and a clock and keys that change while the test only lets the event loop run show on
// the panels, however slow the machine.
TEST_P(BarraDeEstado, ClockAndLockIndicatorsCatchUpByThemselvesWithinASecond)
{
    const auto relojes = barra().findChildren<QTimer*>(Qt::FindDirectChildrenOnly);
    EXPECT_TRUE(std::any_of(relojes.begin(), relojes.end(), [](const QTimer* t) {
        return t->isActive() && t->interval() > 0 && t->interval() <= 1000;
    })) << "no timer of the bar reads again at least once a second";
    QDateTime ahora{{2026, 3, 7}, {23, 59, 59}};
    bool encendidas = false;
    barra().setReloj([&] { return ahora; });
    barra().setFuenteBloqueos([&](EstadoBloqueos& e) {
        e.mayusculas = e.numerico = encendidas;
        return true;
    });
    ASSERT_EQ(barra().panelTexto(9), QStringLiteral("23:59"));
    ASSERT_FALSE(barra().panel(1)->isEnabled());
    ahora = QDateTime{{2026, 3, 8}, {0, 0}};
    encendidas = true;
    const auto alDia = [&] {
        return barra().panelTexto(8) == QStringLiteral("08/03/2026") && barra().panelTexto(9) == QStringLiteral("00:00") &&
               barra().panel(1)->isEnabled() && barra().panel(2)->isEnabled();
    };
    EXPECT_TRUE(esperaHasta(alDia)) << barra().panelTexto(8).toStdString() << " " << barra().panelTexto(9).toStdString();
    // The keys turned off show as soon.
    encendidas = false;
    EXPECT_TRUE(esperaHasta([&] { return !barra().panel(1)->isEnabled(); }));
    EXPECT_FALSE(barra().panel(2)->isEnabled());
}

INSTANTIATE_TEST_SUITE_P(Idiomas, BarraDeEstado, ::testing::Bool(),
                         [](const auto& info) { return std::string(info.param ? "Ingles" : "Espanol"); });
