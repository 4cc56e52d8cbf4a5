/*
 * Gives each profile test its own program folder, application state and set of windows, and
 * records what the windows ask of the main window. A test writes profiles with escribe(), sets
 * estado, works the windows through v, then checks estado, llamadas, the panel texts and the files
 * read with lee(). The windows act on this same estado, so a change made in it before a form loads
 * shows in its boxes.
 */
#pragma once
// A fresh program folder with the profile windows composed over it, and the main window's
// side recorded.
#include "entorno.h"
#include "profiles/perfiles.h"
#include "profiles/ventanas_perfiles.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <vector>

namespace zk::prueba {

inline const QByteArray kDefaultUsr = "Zelkran 2.0\r\nxmax,30\r\nxmin,-30\r\nymax,40\r\nymin,-10\r\nGridH,0\r\n"
                                      "GridV,0\r\nincrGridH,5\r\nincrGridV,5\r\nalturaminima,7\r\nincrx,5\r\nincry,5\r\n";

class PruebaPerfiles : public Entorno {
protected:
    PruebaPerfiles()
    {
        estado.LocalPath = carpeta() + QLatin1Char('/');
        estado.idioma = QStringLiteral("Español");
    }

    // The main window's side of the options dialog, as calls it received.
    AccionesPrincipal acciones()
    {
        // The calls append to one list, so a test can check their order as well as their number.
        // The two panel texts are kept apart from it and never appear in llamadas.
        return {[this] { llamadas.push_back("ingles"); }, [this] { llamadas.push_back("espanol"); },
                [this] { llamadas.push_back("redibuja"); },
                [this](const QString& p6, const QString& p7) {
                    panel6 = p6;
                    panel7 = p7;
                }};
    }

    void escribe(const QString& relativa, const QByteArray& bytes)
    {
        // The parent folder is created first, since opening a file for writing does not create it.
        QDir(carpeta()).mkpath(QFileInfo(ruta(relativa)).path());
        QFile f(ruta(relativa));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }
    QByteArray lee(const QString& relativa) const
    {
        QFile f(ruta(relativa));
        // The marker keeps a file that can't be opened distinct from an empty one.
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<no existe>");
    }
    bool existe(const QString& relativa) const { return QFileInfo::exists(ruta(relativa)); }

    // The state a start with an intact Default.usr leaves.
    void conDefault()
    {
        estado.xmaxima = estado.xmaxorig = 30;
        estado.xminima = estado.xminorig = -30;
        estado.ymaxima = estado.ymaxorig = 40;
        estado.yminima = estado.yminorig = -10;
        estado.GridHorizontal = estado.GridVertical = false;
        estado.incrementoGridH = estado.incrementoGridV = 5;
        estado.distanciaMinimaAlSuelo = 7;
        estado.incrementox = estado.incrementoy = 5;
    }

    EstadoPrincipal estado;
    std::vector<std::string> llamadas;
    QString panel6, panel7;
    // Declared after the state and the recorders, so they exist before the windows are built and
    // are destroyed after them.
    VentanasPerfiles v{ContextoPerfiles{plataforma, estado, acciones()}};
};

} // namespace zk::prueba
