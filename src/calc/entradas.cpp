/*
 * Turns the model's loops, the equivalent phases and the calculation range into the text records
 * the engines read, and writes them to disk. entradasCampo builds the records in memory without
 * touching any file, so the result can be compared with an earlier one, and escribeEntradas then
 * stores it. Each record is assembled from fields closed by a semicolon, and its decimal marks are
 * unified in one last pass.
 */
#include "entradas.h"

#include "platform/numeros.h"
#include "platform/texto.h"

#include <QDir>
#include <QFile>

namespace zk {

namespace {

QString con(const QString& campo) { return campo + QLatin1Char(';'); }
QString con(float v) { return con(num::deFloat(v)); }

// Works on a whole finished record: fields are separated by semicolons, so a comma can only be a
// decimal mark.
QString conComa(QString l) { return l.replace(QLatin1Char(','), QLatin1Char('.')); }

// Number of conductors, x1..y4 with the missing points as 0.
QString geometria(const Lazo& l)
{
    const int n = l.conductores();
    // Missing points are filled with zeros so that the record keeps nine fields: with two
    // conductors, the count, four coordinates and four zeros.
    const QString cero = QStringLiteral("0");
    QString s = con(QString::number(l.numConductores)) + con(l.x1) + con(l.y1) + con(l.x2) + con(l.y2);
    s += n >= 3 ? con(l.x3) + con(l.y3) : con(cero) + con(cero);
    s += n == 4 ? con(l.x4) + con(l.y4) : con(cero) + con(cero);
    return s;
}

bool calculable(const Lazo& l) { return l.considerado && l.conductores() != 0; }

QString resistenciaPorMetro(const QString& resistencia)
{
    // A text that is no number is passed on as it is: the engine then refuses pasivo.txt and
    // says which field, instead of a made-up value being used.
    const auto r = num::aFloat(resistencia, num::Punto::Acepta);
    // The value is divided by 1000, so 0.5 becomes 0.0005.
    return r ? num::deFloat(*r / 1000.0f) : resistencia;
}

bool borra(const QString& ruta) { return !QFile::exists(ruta) || QFile::remove(ruta); }

} // namespace

RangoCalculo rangoInforme()
{
    return {QStringLiteral("1"), QStringLiteral("-100"), QStringLiteral("100"), QStringLiteral("0,25")};
}

QString lineaPasivo(const Lazo& l)
{
    const int n = l.conductores();
    QString s = geometria(l) + con(resistenciaPorMetro(l.resistencia)) + con(l.rgm) + con(l.compensacion1);
    // Compensations that do not apply go out as 0, which keeps the factor flag in the fifteenth
    // and last field for any number of conductors.
    s += n == 3 ? con(l.compensacion2) : con(QStringLiteral("0"));
    s += n >= 3 ? con(l.compensacion3) : con(QStringLiteral("0"));
    s += con(l.compensacionPorFactor ? QStringLiteral("1") : QStringLiteral("0"));
    return conComa(s);
}

QString lineaActivo(const Lazo& l)
{
    QString s = geometria(l) + con(l.intensidad1) + con(l.fase1);
    s += l.conductores() >= 3 ? con(l.intensidad2) + con(l.fase2) : con(QStringLiteral("0")) + con(QStringLiteral("0"));
    return conComa(s);
}

QString lineaDatos(std::int16_t frecuencia, const RangoCalculo& r)
{
    // The range texts are not parsed here. With frequency 50 and the report's range the record is
    // 50;1;-100;100;0.25;
    return conComa(con(QString::number(frecuencia)) + con(r.altura) + con(r.xInicial) + con(r.xFinal) +
                   con(r.incremento));
}

EntradasCampo entradasCampo(const Modelo& modelo, const ListaFases& fases, std::int16_t frecuencia,
                            const RangoCalculo& rango)
{
    EntradasCampo e;
    for (const FaseCalculo& f : fases.fases()) e.fases << lineaFase(f);
    for (const Lazo& l : modelo.lazos) {
        // Skipped loops leave no empty line behind, so a record's position in its file need not
        // match the loop's index in the model.
        if (!calculable(l)) continue;
        if (l.pasivo) e.pasivos << lineaPasivo(l);
        else e.activos << lineaActivo(l);
    }
    e.datos = lineaDatos(frecuencia, rango);
    return e;
}

QString escribeEntradas(const QString& carpeta, const EntradasCampo& e)
{
    QDir().mkpath(carpeta);
    const auto ruta = [&carpeta](const char* nombre) { return carpeta + QLatin1Char('/') + QLatin1String(nombre); };
    const QString fases = ruta("fases.txt"), activo = ruta("activo.txt"), pasivo = ruta("pasivo.txt"),
                  datos = ruta("datos.txt");
    if (!texto::escribeLineas(fases, e.fases)) return fases;
    // An old loop file would add loops the user did not choose.
    if (!borra(activo)) return activo;
    // Both loop files are removed before either is written, so a failure further down cannot leave
    // a loop file from an earlier run beside the new phases.
    if (!borra(pasivo)) return pasivo;
    // With no loops of a kind its file stays absent rather than empty.
    if (!e.pasivos.isEmpty() && !texto::escribeLineas(pasivo, e.pasivos)) return pasivo;
    if (!e.activos.isEmpty() && !texto::escribeLineas(activo, e.activos)) return activo;
    // The first failure ends the writing, so files already written stay in place and the caller
    // must not start an engine on them.
    if (!texto::escribeLineas(datos, {e.datos})) return datos;
    return {};
}

} // namespace zk
