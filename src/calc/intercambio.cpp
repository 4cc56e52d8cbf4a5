/*
 * Runs a program that answers through files and reduces the ways it can end to a bool plus a
 * message. A caller writes the input with escribe(), clears old answers with borra(), then calls
 * ejecuta(), which starts the process and waits; avisaRespuesta() serves for an answer the caller
 * then cannot read. The messages are given here, so a caller that gets false can simply return.
 * cancelado and archivoAvance are copied when ejecuta() sets up its wait and must be set before
 * it.
 */
#include "intercambio.h"

#include "platform/numeros.h"
#include "platform/texto.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace zk {

namespace {
// The engine names are stored as they read in mid-sentence; this makes "the loop optimisation" fit
// to open one.
QString mayuscula(QString s)
{
    if (!s.isEmpty()) s[0] = s[0].toUpper();
    return s;
}
} // namespace

std::optional<double> leeAvance(const QString& ruta)
{
    QFile f(ruta);
    // A line of a few characters: a longer file is not one.
    if (!f.open(QIODevice::ReadOnly) || f.size() > 64) return std::nullopt;
    // Trimming also removes the CR of a CR LF ending, so "0,35" followed by CR LF still reads as
    // 0.35.
    const QString linea = QString::fromLatin1(f.readAll()).section(QLatin1Char('\n'), 0, 0).trimmed();
    const std::optional<double> v = num::aDouble(linea, num::Punto::Acepta);
    // Stated as what must hold, so a NaN is refused along with values outside 0 to 1.
    if (!v || !(*v >= 0 && *v <= 1)) return std::nullopt;
    return v;
}

Intercambio::Intercambio(Plataforma& p, const EstadoPrincipal& e, NombreMotor n, int limiteMs)
    : plataforma_(p), estado_(e), nombre_(std::move(n)), limiteMs_(limiteMs)
{
}

void Intercambio::critico(const QString& es, const QString& en)
{
    plataforma_.mensajes.aviso(estado_.texto(es, en), Icono::Critico);
}

// Stops at the first file that will not go; those earlier in the list are already deleted by then.
bool Intercambio::borra(const QStringList& rutas)
{
    for (const QString& r : rutas)
        for (const QString& f : {r, r + QStringLiteral(".tmp")})
            if (QFileInfo::exists(f) && !QFile::remove(f)) {
                critico(QStringLiteral("No se puede borrar el archivo anterior %1.").arg(f),
                        QStringLiteral("The previous file %1 cannot be deleted.").arg(f));
                return false;
            }
    return true;
}

bool Intercambio::escribe(const QString& ruta, const QStringList& lineas)
{
    // The result is not tested: a folder that could not be made shows up as a failed write below.
    QDir().mkpath(QFileInfo(ruta).absolutePath());
    if (!borra({ruta})) return false;
    if (texto::escribeLineas(ruta, lineas)) return true;
    critico(QStringLiteral("No se puede escribir el archivo %1.").arg(ruta),
                QStringLiteral("The file %1 cannot be written.").arg(ruta));
    return false;
}

// Callers delete the old answers first, since `listo` looks at files and one left over would end
// the wait at once.
bool Intercambio::ejecuta(const QString& programa, const QStringList& argumentos, const QString& carpeta,
                          std::function<bool()> listo, const QString& motivo)
{
    PeticionEspera p;
    p.proceso = plataforma_.procesos.iniciaCon(programa, argumentos, carpeta);
    if (!p.proceso) {
        critico(QStringLiteral("No se puede ejecutar el programa %1.").arg(programa),
                QStringLiteral("The program %1 cannot be run.").arg(programa));
        return false;
    }
    p.listo = std::move(listo);
    p.titulo = QStringLiteral("Zelkran");
    p.texto = estado_.texto(nombre_.esperaEs, nombre_.esperaEn);
    p.textoCancelar = estado_.texto(QStringLiteral("Cancelar"), QStringLiteral("Cancel"));
    p.limiteMs = limiteMs_;
    p.cancelado = cancelado;
    p.archivoMotivo = motivo;
    // Captures a copy of the path, so the poll does not depend on the member. With no path,
    // p.avance stays unset.
    if (!archivoAvance.isEmpty()) p.avance = [r = archivoAvance] { return leeAvance(r); };
    const FinEsperaMotor fin = esperaMotor(p);
    using T = FinEsperaMotor::Tipo;
    // An engine stopped, or fallen before its end, leaves its progress behind. Only once it
    // has ended: no late write of it can follow, and no later run has written its own yet.
    if (fin.tipo != T::Listo && !archivoAvance.isEmpty() && p.proceso->terminado())
        for (const QString& f : {archivoAvance, archivoAvance + QStringLiteral(".tmp")}) QFile::remove(f);
    switch (fin.tipo) {
    case T::Listo:
        return true;
    case T::Fallido: {
        // The engine's own reason is preferred; the general sentence stands in when it gave none.
        const QString porque = fin.motivo.isEmpty()
                                   ? estado_.texto(QStringLiteral("el programa ha terminado sin dar resultados"),
                                                   QStringLiteral("the program ended without results"))
                                   : fin.motivo;
        critico(QStringLiteral("Ha fallado %1: %2").arg(nombre_.es, porque),
                QStringLiteral("%1 failed: %2").arg(mayuscula(nombre_.en), porque));
        return false;
    }
    case T::Cancelado:
        plataforma_.mensajes.aviso(estado_.texto(QStringLiteral("Se ha cancelado %1.").arg(nombre_.es),
                                                 QStringLiteral("%1 was cancelled.").arg(mayuscula(nombre_.en))));
        return false;
    case T::Agotado:
        // Seconds with up to three significant digits: 1500 ms reads "1,5" in Spanish and "1.5" in
        // English.
        critico(QStringLiteral("%1 no ha dado resultados en %2 segundos.")
                    .arg(mayuscula(nombre_.es),
                         QString::number(limiteMs_ / 1000.0, 'g', 3).replace(QLatin1Char('.'), QLatin1Char(','))),
                QStringLiteral("%1 gave no results within %2 seconds.")
                    .arg(mayuscula(nombre_.en), QString::number(limiteMs_ / 1000.0, 'g', 3)));
        return false;
    }
    return false;
}

void Intercambio::avisaRespuesta(const QString& ruta, const QString& linea)
{
    // Limits the quotation to 80 characters, so that a long wrong line does not flood the message.
    const QString citada = linea.left(80);
    // "de" before "el" is written "del".
    const QString de = nombre_.es.startsWith(QLatin1String("el ")) ? QStringLiteral("del ") + nombre_.es.mid(3)
                                                                  : QStringLiteral("de ") + nombre_.es;
    // Passing the three texts in one arg() call fills the places in a single pass, so a "%1"
    // inside the quoted line is not taken for a place.
    critico(QStringLiteral("La respuesta %1 en %2 no es válida (\"%3\"). No se ha cambiado nada.")
                .arg(de, ruta, citada),
            QStringLiteral("The answer of %1 in %2 is not valid (\"%3\"). Nothing was changed.")
                .arg(nombre_.en, ruta, citada));
}

} // namespace zk
