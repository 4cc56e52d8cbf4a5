#pragma once
// The loop road over a calculation, with the real engines dornel.exe and lazopt.exe copied
// into the test's program folder and the exchanges hooked in as the system hooks them.
#include "comun.h"

#include "calc/optimizacion.h"
#include "calc/sugerida.h"
#include "loops/ventanas_lazos.h"

#include <QDir>

namespace zk::prueba {

class EntornoIntercambio : public EntornoCalculo {
protected:
    EntornoIntercambio()
    {
        motores.real = true;
        estado.manual = true;
        estado.xminorig = -30;
        estado.xmaxorig = 30;
        estado.yminorig = -10;
        estado.ymaxorig = 30;
        for (const char* p : {"dornel.exe", "lazopt.exe", "kervatnograf.exe"}) {
            const QString origen = QStringLiteral(ZK_CARPETA_PROGRAMA "/calculos/") + QLatin1String(p);
            EXPECT_TRUE(QFile::copy(origen, calculos(QLatin1String(p)))) << "engine not built: " << p;
            QFile::setPermissions(calculos(QLatin1String(p)), QFile::permissions(origen));
        }
        v.ctx.ganchos.intensidadSugerida = [this](VentanasLazos& vv, FormLazoActivo& f) {
            calculaIntensidadSugerida(calculo, vv, f);
        };
        v.ctx.ganchos.optimiza = [this](VentanasLazos& vv) { optimizaLazo(calculo, vv); };
        dibujo.dibujaTodo();
    }

    // An engine of the test's own: a shell script in calculos/.
    void instalaMotor(const char* nombre, const QByteArray& guion)
    {
        QFile::remove(calculos(QLatin1String(nombre)));
        escribe(QLatin1String(nombre), "#!/bin/sh\n" + guion);
        QFile::setPermissions(calculos(QLatin1String(nombre)),
                              QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    }

    // SelLazo's geometry (loaded hidden, as the loop dialogs read it).
    void geometria(int n)
    {
        SelLazo& s = *v.selLazo;
        seleccionaOpcion(n == 2 ? s.Option1 : n == 3 ? s.Option2 : s.Option3);
    }

    // The active loop dialog loaded as SelLazo's Aceptar leaves it.
    FormLazoActivo& activo(int n)
    {
        geometria(n);
        v.datosLazoActivo.tipo = std::int16_t(n);
        v.datosLazoActivo.conductor = QStringLiteral("LA-180;0,1962;0,00723;2400:");
        if (v.formLazoActivo.cargada()) v.formLazoActivo.descarga();
        FormLazoActivo& f = *v.formLazoActivo;
        v.selLazo.descarga();
        return f;
    }

    QString programa(const QString& relativa) const { return ruta(relativa); }

    // What the real field engine gives for the model as it stands, every loop considered, at
    // one point: B of the line, of the loops and in all (uT). Empty when it gave nothing.
    std::vector<double> campoDelMotor(const QString& x, const QString& altura)
    {
        for (Lazo& l : modelo.lazos) l.considerado = true;
        if (!calculo.preparaCampo({altura, x, x, QStringLiteral("1")})) return {};
        if (calculo.esperaResultados(calculo.iniciaMotor(QStringLiteral("kervatnograf.exe"))) != FinEspera::Listo) return {};
        const QStringList v = QString::fromLatin1(lee(QStringLiteral("campo.txt"))).split(QLatin1Char(','));
        if (v.size() < 4) return {};
        return {v[1].toDouble(), v[2].toDouble(), v[3].toDouble()};
    }

    Transformacion transformacion;
    Lienzo lienzo{600, 400};
    Dibujo dibujo{lienzo, modelo, estado, transformacion, mensajes};
    VentanasLazos v{ContextoLazos{plat, modelo, estado, dibujo, {}}};
};

} // namespace zk::prueba
