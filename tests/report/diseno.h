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

// Every field of a kind has its own value within its record, and every phase its own current
// and angle, so that a field exchanged or dropped on the way to a cell shows there.
inline void disenoCompleto(Modelo& m)
{
    m.inserta(RestriccionHorizontal{0, 0, 5}, -50, 50);
    FaseSimplex s;
    s.x = -10, s.y = 20, s.intensidad = 500, s.fase = 30, s.diametro = 8;
    m.inserta(s);
    s.x = 10, s.intensidad = 450, s.fase = 150, s.linea = 2;
    m.inserta(s);
    FaseDuplex dh;
    dh.x = -5, dh.y = 22, dh.separacion = 0.4f, dh.intensidad = 400, dh.fase = 240;
    m.inserta(dh);
    FaseDuplex dv = dh;
    dv.tipoElemento = TipoElemento::DuplexVert;
    dv.y = 10, dv.separacion = 0.45f, dv.intensidad = 380, dv.fase = 260, dv.linea = 2;
    m.inserta(dv);
    FaseTriplex t1;
    t1.x = 1, t1.y = 20, t1.separacion = 0.4f, t1.altura = 0.6f, t1.intensidad = 300, t1.fase = 15;
    m.inserta(t1);
    FaseTriplex t2 = t1;
    t2.tipoII = true, t2.intensidad = 320, t2.fase = 135, t2.linea = 2;
    m.inserta(t2);
    FaseCuadruplex q;
    q.x = 5, q.y = 25, q.separacion = 0.4f, q.altura = 0.6f, q.intensidad = 200, q.fase = 120;
    m.inserta(q);
    q.intensidad = 210, q.fase = 300, q.linea = 2;
    m.inserta(q);
    ObstaculoNormal n;
    n.x = 5, n.anchura = 3, n.altura = 2.5f, n.izda = 1.5f, n.dcha = 0.5f, n.alturaProhibida = 4;
    m.inserta(n);
    ObstaculoElevado e;
    e.x = 10, e.anchura = 3, e.altura = 5, e.distanciaSuelo = 2, e.inferior = 1.5f, e.alturaProhibida = 2.5f,
    e.izda = 1.25f, e.dcha = 0.75f;
    m.inserta(e);
    ObstaculoElevado a;
    a.apoyado = true, a.x = 16, a.anchura = 2, a.altura = 4, a.inferior = 1, a.alturaProhibida = 3, a.izda = 0.5f,
    a.dcha = 1.75f;
    m.inserta(a);
    // Clear of every forbidden area and of each other, so that drawing them warns of nothing;
    // no two points of a loop share a height.
    m.inserta(lazo(true, {"-12", "35", "12", "37"}));
    m.inserta(lazo(true, {"-12", "45", "0", "50", "8", "44"}));
    m.inserta(lazo(false, {"-12", "40", "-4", "41", "4", "42", "12", "43"}));
    m.inserta(lazo(false, {"-12", "53", "12", "60"}));
    m.lazos[1].considerado = true;
}

// campo.txt and fa.txt of `puntos` points from `desde` every `paso` metres, with the engine's
// layout.
inline void escribeResultados(const QString& carpeta, int puntos, double desde = -100, double paso = 0.25)
{
    QFile campo(carpeta + QStringLiteral("/campo.txt")), fa(carpeta + QStringLiteral("/fa.txt"));
    campo.open(QIODevice::WriteOnly);
    fa.open(QIODevice::WriteOnly);
    for (int i = 0; i < puntos; ++i) {
        const double x = desde + paso * i;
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
