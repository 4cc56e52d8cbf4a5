// The design's one limit of 32767 elements and loops together, through opening a file and
// through the insertions that follow it.
#include "entorno_proyecto.h"

#include "loops/insercion_lazos.h"

#include <QDir>

using namespace zk;
using namespace zk::prueba;

namespace {

// The %1 takes the kind refused, "elementos" or "lazos". The figure is spelled out, so a change to
// Modelo::kLimite must change this text too.
const QString kLleno = QStringLiteral("El diseño no admite más %1: se ha alcanzado el máximo de 32767.");

class LimiteDiseno : public EntornoProyecto {
protected:
    // A file of `elementos` restrictions and `lazos` passive loops, away from where the insertions
    // below put theirs.
    void escribeDiseno(const QString& nombre, int elementos, int lazos)
    {
        // The reader takes the elements first, then the loops after "Lazos:", and "FIN" marks the
        // file as complete. The repeated lines are identical on purpose: each still counts towards
        // the limit.
        QStringList l{QStringLiteral("Obstaculos")};
        for (int i = 0; i < elementos; ++i) l << QStringLiteral("1;7;1;Horizontal");
        l << QStringLiteral("Lazos:");
        for (int i = 0; i < lazos; ++i) l << QStringLiteral("2;-20;30;-16;30;Verdadero;Falso;1,5;LA;0,2;0,007;100;1;P;12;1;");
        l << QStringLiteral("FIN");
        escribe(nombre, fichero(l));
    }
    // Built anew for each insertion over the system's own model and state, so it works on the
    // design that the last abre left.
    Insercion insercion() { return {modelo(), estado(), sistema->dibujo, sistema->plataforma.mensajes}; }
    bool insertaSimplex()
    {
        Insercion c = insercion();
        FaseSimplex f;
        f.x = 3;
        f.y = 12;
        return inserta(c, f);
    }
    bool insertaLazo()
    {
        Insercion c = insercion();
        // The zk:: is needed: inside the class the plain name finds this member, which takes no
        // arguments and hides the free function.
        return zk::insertaLazo(c, lazoPasivo(2, false));
    }
    // One more of each is refused with its message, and the design stays as it is.
    void compruebaLleno()
    {
        // Taken before both attempts, so the one comparison at the end shows that neither refusal
        // left a trace.
        const QStringList antes = volcado(modelo(), estado());
        mensajes.espera(kLleno.arg(QStringLiteral("elementos")), Respuesta::Aceptar, Icono::Critico);
        EXPECT_FALSE(insertaSimplex());
        mensajes.espera(kLleno.arg(QStringLiteral("lazos")), Respuesta::Aceptar, Icono::Critico);
        EXPECT_FALSE(insertaLazo());
        EXPECT_EQ(volcado(modelo(), estado()), antes);
    }
};

} // namespace

TEST_F(LimiteDiseno, AFileOfExactlyTheLimitOpensWholeAndTakesNoMore)
{
    // 32767 elements alone, then 32766 and one loop. The second would still have room if loops
    // were left out of the count.
    const struct {
        int elementos, lazos;
    } casos[] = {{Modelo::kLimite, 0}, {Modelo::kLimite - 1, 1}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.lazos);
        escribeDiseno(QStringLiteral("limite.zpr"), c.elementos, c.lazos);
        ASSERT_TRUE(abre(QStringLiteral("limite.zpr")));
        EXPECT_EQ(modelo().numRestricciones(), c.elementos);
        EXPECT_EQ(modelo().numRectangulos(), c.elementos);
        EXPECT_EQ(modelo().numLazos(), c.lazos);
        // Elements and loops draw their numbers from one sequence, so the last one equals their
        // sum: 32766 + 1 = 32767.
        EXPECT_EQ(modelo().ultimoId, Modelo::kLimite);
        compruebaLleno();
    }
}

TEST_F(LimiteDiseno, OneBelowTheLimitTheNextInsertionIsTakenAndTheOneAfterRefused)
{
    for (const bool lazo : {false, true}) {
        SCOPED_TRACE(lazo);
        // 32765 restrictions and one loop make 32766, which leaves room for a single insertion of
        // either kind.
        escribeDiseno(QStringLiteral("casi.zpr"), Modelo::kLimite - 2, 1);
        ASSERT_TRUE(abre(QStringLiteral("casi.zpr")));
        ASSERT_EQ(modelo().ultimoId, Modelo::kLimite - 1);
        EXPECT_TRUE(lazo ? insertaLazo() : insertaSimplex());
        EXPECT_EQ(modelo().ultimoId, Modelo::kLimite);
        // A phase adds a rectangle of its own and a loop adds none: 32765 + 1 after the phase,
        // 32765 + 0 after the loop.
        EXPECT_EQ(modelo().numRectangulos(), modelo().numRestricciones() + modelo().numSimplex());
        compruebaLleno();
    }
}

// Loops count with the elements: one past the limit is refused whole, the design kept.
TEST_F(LimiteDiseno, OnePastTheLimitWithLoopsIsRefusedBeforeAnythingIsReset)
{
    // The design must hold something beforehand, or a reset ahead of the refusal would not show in
    // the comparison.
    ASSERT_TRUE(insertaSimplex());
    const QStringList previo = volcado(modelo(), estado());
    // 32766 restrictions and two loops: 32768, the total that the message names.
    escribeDiseno(QStringLiteral("pasado.zpr"), Modelo::kLimite - 1, 2);
    mensajes.espera(QStringLiteral("El fichero %1 tiene 32768 elementos y lazos, y el diseño admite como máximo 32767. El "
                                   "diseño actual no se ha modificado.")
                        .arg(QDir::toNativeSeparators(ruta(QStringLiteral("pasado.zpr")))),
                    Respuesta::Aceptar, Icono::Critico);
    EXPECT_FALSE(abre(QStringLiteral("pasado.zpr")));
    EXPECT_EQ(volcado(modelo(), estado()), previo);
}
