// The passive and the active loop tables; a loop chosen for the calculation is marked red in
// column A and the last one listed is the loop whose costs follow.
#include "tablas.h"

namespace zk::informe {

namespace {

// Writes the loops of one kind in model order. f refers to c.filaLazos, so the caller finds it on
// the last row written, or on the header row when no loop is of this kind.
void tabla(Contexto& c, bool pasivos)
{
    Hoja& h = *c.hoja;
    int& f = c.filaLazos;
    titulo(h, f, 2, pasivos ? c.t({"LAZOS PASIVOS", "PASSIVE LOOPS"}) : c.t({"LAZOS ACTIVOS", "ACTIVE LOOPS"}));
    ++f;
    QStringList cab{c.t({"Tipo", "Type"})};
    for (int i = 1; i <= 4; ++i) cab << QStringLiteral("X%1 (m)").arg(i) << QStringLiteral("Y%1 (m)").arg(i);
    cab << QStringLiteral("Conductor") << QStringLiteral("R' (ohm/km)") << QStringLiteral("rgm (m)");
    cabeceras(h, f, 2, cab);
    h.centra({f, 1, f, 16});

    const auto& lazos = c.modelo.lazos;
    for (std::size_t i = 0; i < lazos.size(); ++i) {
        const Lazo& l = lazos[i];
        if (l.pasivo != pasivos) continue;
        ++f;
        if (l.considerado) {
            // The number is the 1-based place in c.modelo.lazos, not in this table. The active
            // table runs second, so a chosen active loop replaces a passive one even when it comes
            // earlier in the model.
            c.lazoCostes = int(i + 1);
            h.rojo(f, 1);
        }
        // A count other than 2 or 3 is labelled double and gets all four points.
        const bool dos = l.numConductores == 2, tres = l.numConductores == 3;
        QString tipo = c.t({"Doble", "Double"});
        if (dos) tipo = QStringLiteral("Simple");
        if (tres)
            tipo = pasivos ? c.t({"Doble cond. común", "Double, common cond."})
                           : c.t({"Doble cond. común", "Double common cond."});
        h.texto(f, 2, tipo);
        const QString puntos[] = {l.x1, l.y1, l.x2, l.y2};
        for (int k = 0; k < 4; ++k) numeroOTexto(h, f, 3 + k, puntos[k]);
        h.texto(f, 11, l.nombreConductor);
        numeroONa(h, f, 12, numeroDe(l.resistencia));
        numeroONa(h, f, 13, numeroDe(l.rgm));
        if (dos) {
            for (int k = 7; k <= 10; ++k) h.texto(f, k, kNA);
        } else if (tres) {
            // The common third conductor fills columns 7 and 8; there is no fourth, so 9 and 10
            // read N/A.
            if (pasivos) {
                numeroONa(h, f, 7, numeroTecleado(l.x3));
                numeroONa(h, f, 8, numeroTecleado(l.y3));
            } else {
                numeroOTexto(h, f, 7, l.x3);
                numeroOTexto(h, f, 8, l.y3);
            }
            h.texto(f, 9, kNA);
            h.texto(f, 10, kNA);
        } else {
            const QString resto[] = {l.x3, l.y3, l.x4, l.y4};
            for (int k = 0; k < 4; ++k) numeroOTexto(h, f, 7 + k, resto[k]);
        }
    }
}

} // namespace

void escribeLazosPasivos(Contexto& c)
{
    // escribeObstaculos must have run, since it leaves filaObstaculos on its last row. Zero in
    // lazoCostes stands for no loop chosen.
    c.filaLazos = c.filaObstaculos + 3;
    c.lazoCostes = 0;
    tabla(c, true);
}

void escribeLazosActivos(Contexto& c)
{
    // Counts from the last passive row: with the passive title on row 20, its header on 21 and two
    // loops on 22 and 23, the active title lands on 26.
    c.filaLazos += 3;
    tabla(c, false);
}

} // namespace zk::informe
