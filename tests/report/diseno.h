#pragma once
// A design with every element kind on both lines, passive and active loops of every size,
// one loop chosen for the calculation; and field results as the engine writes them.
#include "model/modelo.h"

#include <QFile>
#include <QString>

#include <cmath>

namespace zk::prueba {

inline Lazo lazo(bool pasivo, QStringList puntos)
{
    Lazo l;
    l.pasivo = pasivo;
    l.numConductores = int(puntos.size() / 2);
    QString* c[] = {&l.x1, &l.y1, &l.x2, &l.y2, &l.x3, &l.y3, &l.x4, &l.y4};
    for (int i = 0; i < int(puntos.size()); ++i) *c[i] = puntos[i];
    l.nombreConductor = QStringLiteral("LA-180");
    l.resistencia = QStringLiteral("0,1962");
    l.rgm = QStringLiteral("0,00677");
    l.longitud = QStringLiteral("1000");
    l.costeConductor = QStringLiteral("10");
    l.nombrePoste = QStringLiteral("HV-14");
    l.alturaPoste = QStringLiteral("14");
    l.costePoste = QStringLiteral("500");
    if (!pasivo) {
        l.intensidad1 = QStringLiteral("100");
        l.fase1 = QStringLiteral("-45");
        if (puntos.size() > 4) {
            l.intensidad2 = QStringLiteral("105");
            l.fase2 = QStringLiteral("-40");
        }
    }
    return l;
}

inline void disenoCompleto(Modelo& m)
{
    m.inserta(RestriccionHorizontal{0, 0, 5}, -50, 50);
    FaseSimplex s;
    s.x = -10, s.y = 20, s.intensidad = 500, s.fase = 0, s.diametro = 8;
    m.inserta(s);
    s.x = 10, s.fase = 120, s.linea = 2;
    m.inserta(s);
    FaseDuplex dh;
    dh.x = -5, dh.y = 22, dh.separacion = 0.4f, dh.intensidad = 400, dh.fase = 240;
    m.inserta(dh);
    FaseDuplex dv = dh;
    dv.tipoElemento = TipoElemento::DuplexVert;
    dv.y = 10, dv.linea = 2;
    m.inserta(dv);
    FaseTriplex t1;
    t1.x = 0, t1.y = 20, t1.separacion = 0.4f, t1.altura = 0.4f, t1.intensidad = 300, t1.fase = 0;
    m.inserta(t1);
    FaseTriplex t2 = t1;
    t2.tipoII = true, t2.linea = 2;
    m.inserta(t2);
    FaseCuadruplex q;
    q.x = 5, q.y = 25, q.separacion = 0.4f, q.altura = 0.6f, q.intensidad = 200, q.fase = 120;
    m.inserta(q);
    q.linea = 2;
    m.inserta(q);
    ObstaculoNormal n;
    n.x = 5, n.anchura = 3, n.altura = 3, n.izda = 2, n.dcha = 1, n.alturaProhibida = 4;
    m.inserta(n);
    ObstaculoElevado e;
    e.x = 10, e.anchura = 3, e.altura = 10, e.distanciaSuelo = 3, e.inferior = 2, e.alturaProhibida = 3, e.izda = 1,
    e.dcha = 1;
    m.inserta(e);
    e.apoyado = true, e.distanciaSuelo = 0;
    m.inserta(e);
    // Clear of every forbidden area and of each other, so that drawing them warns of nothing.
    m.inserta(lazo(true, {"-12", "35", "12", "35"}));
    m.inserta(lazo(true, {"-12", "45", "0", "45", "12", "45"}));
    m.inserta(lazo(false, {"-12", "40", "-4", "40", "4", "40", "12", "40"}));
    m.inserta(lazo(false, {"-12", "50", "12", "50"}));
    m.lazos[1].considerado = true;
}

// campo.txt and fa.txt of `puntos` points from -100 m every 0.25 m, with the engine's layout.
inline void escribeResultados(const QString& carpeta, int puntos)
{
    QFile campo(carpeta + QStringLiteral("/campo.txt")), fa(carpeta + QStringLiteral("/fa.txt"));
    campo.open(QIODevice::WriteOnly);
    fa.open(QIODevice::WriteOnly);
    for (int i = 0; i < puntos; ++i) {
        const double x = -100 + 0.25 * i;
        const double b = 20 / (1 + x * x / 400), lazo = b * 0.4;
        campo.write(QStringLiteral("%1,%2,%3,%4,\r\n")
                        .arg(x, 0, 'f', 6)
                        .arg(b, 0, 'f', 6)
                        .arg(lazo, 0, 'f', 6)
                        .arg(b - lazo, 0, 'f', 6)
                        .toLatin1());
        fa.write(QStringLiteral("%1,%2,\r\n")
                     .arg(x, 0, 'f', 6)
                     .arg(0.31 + 0.71 * std::exp(-x * x / 900), 0, 'f', 6)
                     .toLatin1());
    }
}

} // namespace zk::prueba
