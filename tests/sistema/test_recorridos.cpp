// Roads that cross several pieces of the system: what one piece leaves in the design, the
// project file and the report must carry.
#include "sistema_prueba.h"

#include "juez_optimo.h"

#include "loops/candidatos.h"
#include "platform/texto.h"
#include "report/informe.h"

#include <QDir>
#include <gtest/gtest.h>

namespace zk::prueba {
namespace {

// Starts the program before each test through arranca, so the tests act on the live system, and
// its design outlasts one step only until borraTodo or a project opening replaces it.
class Recorridos : public SistemaPrueba {
protected:
    void SetUp() override { ASSERT_TRUE(arranca()); }

    Modelo& modelo() { return sistema->modelo; }

    void simplex(float x, float y, float angulo)
    {
        FaseSimplex f;
        f.x = x;
        f.y = y;
        f.diametro = 2;
        f.intensidad = 500;
        f.fase = angulo;
        f.linea = 1;
        ASSERT_TRUE(modelo().inserta(f));
    }
    void linea()
    {
        simplex(-5, 15, 0);
        simplex(0, 17, -120);
        simplex(5, 15, 120);
        sistema->dibujo.dibujaTodo();
    }
    QString proyecto() const { return ruta(QStringLiteral("diseno.zpr")); }
    // A file that cannot be read gives an empty list, so a failed save shows up as a missing line.
    QStringList lineasProyecto() const { return texto::leeLineas(proyecto()).value_or(QStringList{}); }

    // Every text cell of the workbook of the design as it stands, results aside.
    QStringList textosInforme()
    {
        QStringList avisos, r;
        const informe::Libro libro =
            Informe::componeLibro(modelo(), sistema->estado, 100, informe::Resultado{}, informe::Resultado{}, avisos);
        // Walks every cell of every sheet; get_if gives null for a cell that holds no text, which
        // is skipped.
        for (const informe::Hoja& h : libro.hojas)
            for (const auto& [pos, celda] : h.celdas())
                if (const auto* t = std::get_if<QString>(&celda.valor)) r << *t;
        return r;
    }
};

// A phase moved in its edit dialog is saved where it was moved to.
TEST_F(Recorridos, EditThenSaveWritesTheNewValues)
{
    linea();
    // Scripted before editaElementos, since the dialog runs inside that call and takes its step
    // from the queue.
    modales.cuando<FormConductor>([](FormConductor& d) {
        d.Text2->setText(QStringLiteral("21,5"));
        d.Command1->click();
    });
    // The editor takes canvas positions, so the design point (0, 17) is converted first.
    sistema->edicion.editor.editaElementos(sistema->dibujo.xCanvas(0), sistema->dibujo.yCanvas(17));
    ASSERT_FLOAT_EQ(modelo().simplex.at(1).y, 21.5f);

    ASSERT_TRUE(sistema->proyecto.grabaProyecto(proyecto()));
    const QStringList l = lineasProyecto();
    // The separators on both sides make the match a whole field, with a decimal comma. One hit
    // means the new height was written once, and no ";17;" that the old one is gone.
    EXPECT_EQ(l.filter(QStringLiteral(";21,5;")).size(), 1) << l.join(QLatin1Char('\n')).toStdString();
    EXPECT_TRUE(l.filter(QStringLiteral(";17;")).isEmpty());

    // Emptied first, so that the values checked below can only come from the file.
    principal->borraTodo();
    ASSERT_TRUE(sistema->proyecto.abre(proyecto()));
    ASSERT_EQ(modelo().numSimplex(), 3);
    EXPECT_FLOAT_EQ(modelo().simplex.at(1).y, 21.5f);
}

// The optimiser's loop is an ordinary loop: the project file and the report hold it.
TEST_F(Recorridos, TheOptimisedLoopIsSavedOpenedAndReported)
{
    const QString origen = QStringLiteral(ZK_CARPETA_PROGRAMA "/calculos/lazopt.exe");
    const QString destino = ruta(QStringLiteral("calculos/lazopt.exe"));
    ASSERT_TRUE(QFile::copy(origen, destino));
    QFile::setPermissions(destino, QFile::permissions(origen));
    // Without this the start is only recorded and no optimiser runs to write an answer.
    procesos.real = true;
    linea();
    // Entorno makes only calculos and database, so this folder must exist before the candidate
    // files are written.
    QDir(carpeta()).mkpath(QStringLiteral("optimiza"));
    const QString conductores = candidatos::relativaConductores(modelo());
    ASSERT_TRUE(texto::escribeLineas(ruta(conductores),
                                     {QStringLiteral("Hawk;0,1194;0,00881;")}));
    ASSERT_TRUE(texto::escribeLineas(ruta(candidatos::relativaPostes()), {QStringLiteral("C-3000;18;3400;")}));

    sistema->estado.manual = false;
    SelLazo& s = *sistema->lazos.selLazo;
    seleccionaOpcion(s.Option2);
    // Queued before the click, because the message is answered while Command1 is still being
    // handled.
    mensajes.espera(QStringLiteral("La funcion de optimización ha devuelto el óptimo."), Respuesta::Aceptar,
                    Icono::Informacion);
    s.Command1->click();
    mensajes.compruebaAgotado();
    ASSERT_EQ(modelo().numLazos(), 1);
    // A copy, because borraTodo and abre below replace the loops it is compared with.
    const Lazo optimo = modelo().lazos[0];
    EXPECT_EQ(optimo.id, 4);
    EXPECT_EQ(optimo.conductores(), 3);
    // An empty text means no rule is broken. With these phases and no restriction, each conductor
    // must stand between 0.3 and 18 m high and between x -35 and 35.
    EXPECT_EQ(juez::faltasEnCarpeta(carpeta().toStdString(),
                                    {"3", conductores.toStdString(), "optimiza/optpostes.txt",
                                     "optimiza/circulos.txt"}),
              "");

    EXPECT_TRUE(textosInforme().contains(QStringLiteral("Hawk")));

    ASSERT_TRUE(sistema->proyecto.grabaProyecto(proyecto()));
    principal->borraTodo();
    ASSERT_TRUE(sistema->proyecto.abre(proyecto()));
    ASSERT_EQ(modelo().numLazos(), 1);
    const Lazo& l = modelo().lazos[0];
    EXPECT_EQ(l.id, optimo.id);
    EXPECT_TRUE(l.pasivo);
    EXPECT_EQ(l.conductores(), 3);
    // These members share one type with the conductor's name, so the coordinates are compared
    // exactly, as text would be, with no tolerance.
    for (auto campo : {&Lazo::x1, &Lazo::y1, &Lazo::x2, &Lazo::y2, &Lazo::x3, &Lazo::y3, &Lazo::nombreConductor})
        EXPECT_EQ(l.*campo, optimo.*campo);
    EXPECT_EQ(l.compensacionPorFactor, optimo.compensacionPorFactor);
    EXPECT_FLOAT_EQ(l.compensacion1, optimo.compensacion1);
}

} // namespace
} // namespace zk::prueba
