// The bounded wait for a program's results, with a process the test controls.
#include "platform/espera.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace zk;

namespace {

class ProcesoGuionado : public Proceso {
public:
    int consultas = 0;
    int terminaEn = -1; // the look at which it ends; -1 never
    bool detenido = false;
    std::function<void(int)> alConsultar;
    bool terminado() override
    {
        ++consultas;
        if (alConsultar) alConsultar(consultas);
        return terminaEn >= 0 && consultas >= terminaEn;
    }
    bool correcto() override { return true; }
    void detiene() override { detenido = true; }
};

TEST(Espera, EachWayItEnds)
{
    using T = FinEsperaMotor::Tipo;
    QTemporaryDir dir;
    const QString motivo = dir.filePath(QStringLiteral("engine-error.txt"));
    struct {
        const char* nombre;
        int terminaEn;    // -1 never
        int listoEn;      // the look at which the results are there; -1 never
        bool conMotivo;
        bool cancela;
        int limiteMs;
        T fin;
        bool detenido;
    } casos[] = {
        {"resultados", -1, 3, false, false, 60000, T::Listo, false},
        {"resultados_al_terminar", 2, 2, false, false, 60000, T::Listo, false},
        {"termina_sin_resultados", 2, -1, true, false, 60000, T::Fallido, false},
        {"cancelado", -1, -1, false, true, 60000, T::Cancelado, true},
        {"agotado", -1, -1, false, false, 250, T::Agotado, true},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nombre);
        QFile::remove(motivo);
        if (c.conMotivo) {
            QFile f(motivo);
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
            f.write("\r\nfases.txt line 2: bad\r\n");
        }
        auto p = std::make_shared<ProcesoGuionado>();
        p->terminaEn = c.terminaEn;
        PeticionEspera w;
        w.proceso = p;
        w.listo = [&] { return c.listoEn >= 0 && p->consultas >= c.listoEn; };
        w.limiteMs = c.limiteMs;
        w.archivoMotivo = motivo;
        if (c.cancela) w.cancelado = [] { return true; };
        const FinEsperaMotor r = esperaMotor(w);
        EXPECT_EQ(r.tipo, c.fin);
        EXPECT_EQ(p->detenido, c.detenido);
        EXPECT_EQ(r.motivo, c.conMotivo ? QStringLiteral("fases.txt line 2: bad") : QString());
    }
    PeticionEspera sinProceso;
    sinProceso.listo = [] { return true; };
    EXPECT_EQ(esperaMotor(sinProceso).tipo, T::Fallido);
}

} // namespace
