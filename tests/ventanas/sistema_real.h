#pragma once
// The whole system as the program builds it, on the real platform and the real desktop: its
// message boxes, modal windows and waits run their own event loops, which the script answers.
// Only opening a document is held back: no spreadsheet starts on the test's desktop.
#include "centros.h"
#include "escritorio.h"

#include "app/presentacion.h"
#include "calc/form_campo.h"
#include "model/elementos.h"
#include "platform/mensajes_qt.h"
#include "profiles/login.h"
#include "platform/traduccion.h"
#include "sistema/sistema.h"

#include <QDir>
#include <QApplication>
#include <QFile>
#include <QMessageBox>
#include <QScreen>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <memory>

namespace zk::prueba {

class ProcesosSinEscritorio : public ProcesosQt {
public:
    bool abreDocumento(const QString& ruta) override
    {
        abiertos << ruta;
        return true;
    }
    bool hayAplicacionPara(const QString&) override { return true; }
    QStringList abiertos;
};

class SistemaReal : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        const QString origen = QStringLiteral(ZK_CARPETA_PROGRAMA);
        for (const char* sub : {"calculos", "database"}) {
            QDir(dir.path()).mkpath(QString::fromLatin1(sub));
            const QDir d(origen + QLatin1Char('/') + QLatin1String(sub));
            for (const QString& f : d.entryList(QDir::Files)) {
                const QString destino = ruta(QLatin1String(sub) + QLatin1Char('/') + f);
                ASSERT_TRUE(QFile::copy(d.filePath(f), destino)) << qPrintable(f);
                QFile::setPermissions(destino, QFile::permissions(d.filePath(f)));
            }
        }
        ASSERT_TRUE(QFile::exists(ruta(QStringLiteral("calculos/kervatnograf.exe")))) << "engines not built";
        dialogos.setCarpeta(dir.path());
        dialogos.setTraduccion(&traduccion);
        modales.traduccion = &traduccion;
        sistema = std::make_unique<Sistema>(Plataforma{mensajes, modales, dialogos, procesos, dir.path()});
        estado = &sistema->estado;
        principal = &sistema->principal;
        mensajes.setPadre(principal);
        dialogos.setPadre(principal);
        modales.setPadre(principal);
    }
    void TearDown() override
    {
        principal = nullptr;
        estado = nullptr;
        sistema.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    QString ruta(const QString& relativa) const { return dir.path() + QLatin1Char('/') + relativa; }

    // The start-up as the user goes through it: the splash and the profile chooser answered,
    // the main window maximised on the screen.
    void arranca()
    {
        guion.cuando(es<Presentacion>(), [this](QWidget& w) {
            marcoPresentacion = escritorio().marcoAlMapear(w.winId());
            static_cast<Presentacion&>(w).Siguiente->click();
        });
        guion.cuando(es<Login>(), [](QWidget& w) { static_cast<Login&>(w).Command2->click(); });
        ASSERT_TRUE(principal->arranca());
        ASSERT_TRUE(esperaHasta([this] { return maximizadaX() && !ventanaModal(); })) << "the main window never stood maximised";
    }

    // The field engine run for real on the road of "Resultados", as the user takes it with a
    // line of three phases: the warning that there are no loops accepted, the field dialog as it
    // comes given the towers' spacing and accepted. Its results window once the window manager keeps it as an icon, 0 if it never does.
    VentanaX calculaResultados()
    {
        for (const float x : {-5.0f, 0.0f, 5.0f}) {
            FaseSimplex f;
            f.x = x;
            f.y = 15;
            f.diametro = 1;
            f.intensidad = 1000;
            f.fase = 120 * x / 5;
            if (!sistema->modelo.inserta(f)) return 0;
        }
        sistema->dibujo.dibujaTodo();
        guion.laProxima(cajaCon(QStringLiteral("No hay lazos definidos. El campo obtenido será sólo el dedibo a la línea.")),
                        acepta);
        guion.laProxima(es<FormCampo>(), [](QWidget& w) {
            auto& f = static_cast<FormCampo&>(w);
            f.Text5->setText(QStringLiteral("300"));
            f.Command1->click();
        });
        // This program's engines open no window of their own; this one is started with its window.
        qunsetenv("ZK_ENGINE_NO_WINDOW");
        principal->ejecuta(Orden::Resultados);
        qputenv("ZK_ENGINE_NO_WINDOW", "1");
        std::optional<VentanaX> x;
        esperaHasta([&] {
            x = escritorio().conTitulo(QStringLiteral("Perfil de campo"));
            return x && escritorio().iconica(*x);
        });
        return x && escritorio().iconica(*x) ? *x : 0;
    }
    // The results window restored from its icon as the user does, once it stands centred on the
    // screen's free area with its whole frame, title bar and all; 0 if it never comes up.
    VentanaX restauraResultados()
    {
        const VentanaX x = calculaResultados();
        if (!x) {
            ADD_FAILURE() << "no results window came up as an icon";
            return 0;
        }
        const QRect libre = principal->screen()->availableGeometry();
        // Placed before the user could restore it, by the frame its window manager gives it.
        EXPECT_TRUE(esperaHasta([&] { return desvioDeCentros(escritorio().marcoDelIcono(x), libre) <= 1; }))
            << "as an icon its frame stands at " << describe(escritorio().marcoDelIcono(x)) << " on " << describe(libre);
        escritorio().desiconiza(x);
        EXPECT_TRUE(esperaHasta([&] {
            const QRect marco = escritorio().marco(x);
            return libre.contains(marco) && desvioDeCentros(marco, libre) <= 1 && escritorio().cliente(x).top() - marco.top() > 2;
        })) << "restored: " << describe(x) << " on " << describe(libre);
        return x;
    }
    // Closed by its frame, as the user does.
    static void cierraResultados(VentanaX x)
    {
        escritorio().pideCierre(x);
        EXPECT_TRUE(esperaHasta([&] { return !escritorio().conTitulo(QStringLiteral("Perfil de campo")); }))
            << "the results window does not close by its frame";
    }

    VentanaX xPrincipal() const { return principal->winId(); }
    bool maximizadaX() const
    {
        return enPantallaX(*principal) &&
               escritorio().estados(xPrincipal()).contains(QStringLiteral("_NET_WM_STATE_MAXIMIZED_VERT"));
    }
    static bool ventanaModal()
    {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->isVisible() && w->isModal()) return true;
        return false;
    }

    template <class T>
    static Guion::Filtro es()
    {
        return [](QWidget& w) { return dynamic_cast<T*>(&w) != nullptr; };
    }
    static Guion::Filtro cajaCon(const QString& texto)
    {
        return [texto](QWidget& w) {
            const auto* c = qobject_cast<QMessageBox*>(&w);
            return c && c->text() == texto;
        };
    }
    // Accepts a box as the user does, with its only button.
    static void acepta(QWidget& caja)
    {
        auto* c = qobject_cast<QMessageBox*>(&caja);
        ASSERT_TRUE(c && !c->buttons().isEmpty());
        c->buttons().first()->click();
    }

    QTemporaryDir dir;
    EstadoPrincipal* estado = nullptr;
    MensajesQt mensajes{[this] { return estado ? estado->enEspanol() : true; }};
    TraduccionQt traduccion{[this] { return estado ? estado->enEspanol() : true; }};
    ModalesQt modales;
    DialogosComunesQt dialogos;
    ProcesosSinEscritorio procesos;
    std::unique_ptr<Sistema> sistema;
    Principal* principal = nullptr;
    Guion guion;
    QRect marcoPresentacion; // the splash's frame as the window manager mapped it
};

} // namespace zk::prueba
