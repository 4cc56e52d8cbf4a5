#pragma once
// A calculation over a fresh program folder, with engine starts recorded and answered by a
// process the test controls.
#include "calc/calculo.h"

#include "entorno.h"

#include <QFile>

#include <memory>

namespace zk::prueba {

class ProcesoFalso : public Proceso {
public:
    bool fin = false;
    bool ok = true;
    int consultas = 0;
    std::function<void(int)> alConsultar; // called with the number of the look, from 1
    bool terminado() override
    {
        ++consultas;
        if (alConsultar) alConsultar(consultas);
        return fin;
    }
    bool correcto() override { return ok; }
    // Ended as a kill ends a program: the wait that gave up on it, never a window left open.
    bool detenido = false;
    void detiene() override
    {
        detenido = fin = true;
        ok = false;
    }
};

// Records every start like ProcesosGrabados and hands back `siguiente` (null: the start fails).
class ProcesosFalsos : public ProcesosGrabados {
public:
    std::shared_ptr<ProcesoFalso> siguiente = std::make_shared<ProcesoFalso>();
    std::function<void()> alIniciar; // called as each program starts, before it runs
    std::shared_ptr<Proceso> iniciaCon(const QString& programa, const QStringList& argumentos,
                                       const QString& carpeta) override
    {
        if (alIniciar) alIniciar();
        auto r = ProcesosGrabados::iniciaCon(programa, argumentos, carpeta);
        return real ? r : siguiente;
    }
};

class EntornoCalculo : public Entorno {
protected:
    EntornoCalculo() { estado.idioma = QStringLiteral("Español"); }

    QString calculos(const QString& nombre) const { return ruta(QStringLiteral("calculos/") + nombre); }
    bool existe(const QString& nombre) const { return QFile::exists(calculos(nombre)); }
    QByteArray lee(const QString& nombre) const
    {
        QFile f(calculos(nombre));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<absent>");
    }
    void escribe(const QString& nombre, const QByteArray& contenido) const
    {
        QFile f(calculos(nombre));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(contenido);
    }

    // The dialog opened by the road "Resultados", filled and accepted by `rellena`.
    void aceptaCon(std::function<void(FormCampo&)> rellena)
    {
        modales.cuando<FormCampo>([rellena](FormCampo& f) {
            rellena(f);
            f.Command1->click();
        });
        calculo.muestraFormCampo();
    }

    ProcesosFalsos motores;
    Plataforma plat{mensajes, modales, dialogos, motores, dir.path()};
    Modelo modelo;
    EstadoPrincipal estado;
    Calculo calculo{plat, modelo, estado};
};

// Loops as the loop dialogs store them (decimal comma texts).
inline Lazo lazoPasivo(QStringList puntos, float c1 = 0, float c2 = 0, float c3 = 0, bool factor = false)
{
    Lazo l;
    l.pasivo = true;
    l.numConductores = int(puntos.size() / 2);
    QString* x[] = {&l.x1, &l.x2, &l.x3, &l.x4};
    QString* y[] = {&l.y1, &l.y2, &l.y3, &l.y4};
    for (int i = 0; i < int(puntos.size()) / 2; ++i) {
        *x[i] = puntos[2 * i];
        *y[i] = puntos[2 * i + 1];
    }
    l.compensacion1 = c1;
    l.compensacion2 = c2;
    l.compensacion3 = c3;
    l.compensacionPorFactor = factor;
    l.nombreConductor = QStringLiteral("LA-180");
    l.resistencia = QStringLiteral("0,1");
    l.rgm = QStringLiteral("0,00932");
    l.longitud = QStringLiteral("1000");
    return l;
}

inline Lazo lazoActivo(QStringList puntos, QStringList corrientes)
{
    Lazo l = lazoPasivo(std::move(puntos));
    l.pasivo = false;
    l.intensidad1 = corrientes.value(0);
    l.fase1 = corrientes.value(1);
    l.intensidad2 = corrientes.value(2);
    l.fase2 = corrientes.value(3);
    return l;
}

inline FaseSimplex simplex(float x, float y, std::int16_t linea = 1, float i = 500, float fase = 0)
{
    FaseSimplex f;
    f.x = x;
    f.y = y;
    f.linea = linea;
    f.diametro = 8;
    f.intensidad = i;
    f.fase = fase;
    return f;
}

} // namespace zk::prueba
