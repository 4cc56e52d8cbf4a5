// The field engine with its results window: the three B curves and the FA curve, in the
// language given by "--idioma=en" (English) or Spanish without it.
//
// It shows a window only where someone can see it. ZK_ENGINE_NO_WINDOW=1 (any value but
// empty or "0") makes it behave as kervatnograf; so do an offscreen or minimal Qt platform
// and a session without a display. In those cases an input error is reported only on stderr
// and in engine-error.txt, never in a message box that nobody could close.
#include "campo/programa.h"
#include "ventana/ventana_perfil.h"

#include <QApplication>
#include <QMessageBox>
#include <QWidget>

#include <memory>

namespace {

bool ventanaPedida()
{
    const QByteArray v = qgetenv("ZK_ENGINE_NO_WINDOW");
    return v.isEmpty() || v == "0";
}

// Qt aborts when its platform cannot start; offscreen as the last choice turns a missing or
// unreachable display into "no window" instead.
bool preparaPlataforma()
{
    QByteArray p = qgetenv("QT_QPA_PLATFORM");
    if (p.isEmpty()) {
        const bool x = !qgetenv("DISPLAY").isEmpty();
        const bool wayland = !qgetenv("WAYLAND_DISPLAY").isEmpty();
        if (!x && !wayland) return false;
        if (wayland && (qgetenv("XDG_SESSION_TYPE") == "wayland" || !x))
            p = x ? "wayland;xcb" : "wayland";
        else
            p = "xcb";
    }
    if (!p.contains("offscreen")) p += ";offscreen";
    qputenv("QT_QPA_PLATFORM", p);
    return true;
}

bool plataformaVisible()
{
    const QString p = QGuiApplication::platformName();
    return p != QLatin1String("offscreen") && p != QLatin1String("minimal");
}

} // namespace

int main(int argc, char** argv)
{
    zk::campo::numerosEnC();
    const auto idioma = zk::campo::idiomaDeArgumentos(argc, argv);
    const auto r = zk::campo::ejecutaCampo(zk::campo::carpetaPropia(argv[0]));
    if (!ventanaPedida() || !preparaPlataforma()) return r.codigo;
    QApplication app(argc, argv);
    zk::campo::numerosEnC();
    if (!plataformaVisible()) return r.codigo;
    if (r.codigo != zk::campo::correcto) {
        QMessageBox::critical(nullptr, QStringLiteral("kervat"), QString::fromStdString(r.error));
        return r.codigo;
    }
    std::unique_ptr<QWidget> w(zk::campo::ventanaPerfil(r.perfil, idioma));
    zk::campo::muestraMinimizada(*w);
    app.exec();
    return r.codigo;
}
