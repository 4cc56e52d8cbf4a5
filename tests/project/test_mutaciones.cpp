// Files cut, doubled and garbled at random from a valid project: opening any of them ends
// with the design either read or refused, never a crash, and the program still saves it.
#include "entorno_proyecto.h"

#include <QRandomGenerator>

using namespace zk;
using namespace zk::prueba;

namespace {

// Answers every message: here only the absence of a crash is under test.
class Cualquiera : public Mensajes {
public:
    Respuesta muestra(const QString&, Botones, Icono, const QString&) override
    {
        // Counted so that the test can tell at its end that some of the files did raise a message.
        ++vistos;
        return Respuesta::Aceptar;
    }
    int vistos = 0;
};

} // namespace

TEST(Mutaciones, NoFileCrashesTheReader)
{
    // The folder and the scripted helpers are declared before the Sistema that is given them, so
    // they are destroyed after it.
    QTemporaryDir dir;
    QDir(dir.path()).mkpath(QStringLiteral("calculos"));
    Cualquiera mensajes;
    ModalesGuionados modales;
    DialogosGuionados dialogos;
    ProcesosGrabados procesos;
    Sistema s(Plataforma{mensajes, modales, dialogos, procesos, dir.path()});
    s.estado.idioma = QStringLiteral("Español");
    s.lienzo.redimensiona(400, 300);
    s.estado.xminorig = -20;
    s.estado.xmaxorig = 20;
    s.estado.yminorig = -5;
    s.estado.ymaxorig = 30;
    // One line of each element code from 1 to 7, then a loop of two conductors with its "Textos"
    // line and one of four, so that damage can fall on any of these kinds.
    const QByteArray base = "Autor, A\r\nObstaculos\r\n1;7;1;Horizontal\r\n2;15;10;8;1;1;2;500;0;conductor\r\n"
                            "3;20;10;2;2;1;3;0,4;2condvert;500;-120\r\n7;0;1;1;1;1;1;1;1;4;3conductores;1;1;True\r\n"
                            "4;1;0;0;0;0;0;0;0;1;1;4conductores;0;0\r\n5;3;3;5;3;3;1;4;Normal;3\r\n"
                            "6;1;1;1;Falso;0;1;9;1;1;7;Elevado\r\nLazos:\r\n"
                            "2;-12;12;12;12;Verdadero;Falso;0,5;Cond-A;0,12;0,005;1000;20;Poste-B;12;300;\r\n"
                            "Textos;A%3BB;0,12;0,005;1000;20;P;12;300;\r\n"
                            "4;-1;1;1;1;2;2;3;3;Falso;1;2;3;4;0;1;N/A;N/A;L;1;1;1;1;P;1;1;\r\nFIN\r\n";
    // Pieces that mean something to the reader: separators, section marks, a Boolean word, and
    // 1E+38, which still fits in a float. Random bytes alone would seldom form them.
    const QByteArray trozos[] = {";", "\r\n", ";;", "1E+38", "-0", "N/A", "Verdadero", "FIN", "Lazos:", "%", ","};
    // The seed is fixed, so every run makes the same 300 files and a failing index can be
    // repeated.
    QRandomGenerator azar(20261215);
    const QString fichero = dir.filePath(QStringLiteral("m.zpr"));
    for (int i = 0; i < 300; ++i) {
        // Each file starts again from the valid text; only its own one to four changes add up.
        QByteArray b = base;
        for (int k = 0, n = 1 + int(azar.bounded(4)); k < n; ++k) {
            const int pos = int(azar.bounded(b.size()));
            switch (azar.bounded(4)) {
            // Everything from pos on goes, the closing "FIN" included.
            case 0: b.truncate(pos); break;
            // Takes out 0 to 7 bytes; a count that runs past the end stops there.
            case 1: b.remove(pos, int(azar.bounded(8))); break;
            case 2: b.insert(pos, trozos[azar.bounded(int(std::size(trozos)))]); break;
            // Any byte value may land here, zero and bytes that are not valid UTF-8 among them.
            default: b[pos] = char(azar.bounded(256));
            }
        }
        QFile f(fichero);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(b);
        f.close();
        // The result is not checked, as both reading and refusing are good outcomes. The system
        // lives through all the rounds, so each file is opened over the design left by the one
        // before.
        s.proyecto.abre(fichero);
        ASSERT_TRUE(s.proyecto.grabaProyecto(fichero)) << i;
        // No event loop runs here, so objects handed to deleteLater would otherwise pile up from
        // round to round.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    // With no message at all, the changes would have damaged nothing and the test would prove
    // nothing.
    EXPECT_GT(mensajes.vistos, 0);
}
