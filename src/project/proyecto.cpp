#include "proyecto.h"

#include "formato.h"

#include "platform/texto.h"

#include <QDir>
#include <QFileInfo>

namespace zk {

namespace {
const QString kFiltroEs = QStringLiteral("Ficheros Zelkran (*.zpr)|*.zpr|Todos los ficheros (*.*)|*.*");
const QString kFiltroEn = QStringLiteral("Zelkran files (*.zpr)|*.zpr|All files (*.*)|*.*");
const QString kExtension = QStringLiteral("*.zpr");

// At most this many line numbers in one message; the rest are counted.
constexpr int kNumerosEnMensaje = 20;

QString listaLineas(const QList<int>& lineas, const EstadoPrincipal& e)
{
    QStringList t;
    for (qsizetype i = 0; i < lineas.size() && i < kNumerosEnMensaje; ++i) t << QString::number(lineas[i]);
    QString s = t.join(QStringLiteral(", "));
    if (lineas.size() > kNumerosEnMensaje)
        s += e.texto(QStringLiteral(" y %1 más"), QStringLiteral(" and %1 more")).arg(lineas.size() - kNumerosEnMensaje);
    return s;
}
} // namespace

void Proyecto::guardar()
{
    if (s_.estado.ficheroActual.isEmpty()) guardarComo();
    else grabaProyecto(s_.estado.ficheroActual);
}

void Proyecto::guardarComo()
{
    // Spanish in both languages, as the system has always shown it.
    grabaProyecto(s_.plataforma.dialogos.guardar(QStringLiteral("Elija el fichero a guardar"), kFiltroEs, kExtension));
}

bool Proyecto::grabaProyecto(const QString& fichero)
{
    Mensajes& m = s_.plataforma.mensajes;
    if (fichero.trimmed().isEmpty()) {
        m.aviso(QStringLiteral("El proyecto no se ha grabado."));
        return false;
    }
    if (texto::escribeLineas(fichero, proyecto::lineas(s_.modelo, s_.estado))) return true;
    m.aviso(s_.estado
                .texto(QStringLiteral("No se ha podido grabar el proyecto en %1. Si el fichero ya existía, sigue como "
                                      "estaba."),
                       QStringLiteral("The project could not be saved to %1. If the file already existed, it is "
                                      "unchanged."))
                .arg(QDir::toNativeSeparators(fichero)),
            Icono::Critico);
    return false;
}

void Proyecto::abreProyecto()
{
    const EstadoPrincipal& e = s_.estado;
    const QString fichero = s_.plataforma.dialogos.abrir(
        e.texto(QStringLiteral("Elija el fichero a abrir"), QStringLiteral("Choose a project to open")),
        e.enEspanol() ? kFiltroEs : kFiltroEn, kExtension);
    if (!fichero.isEmpty()) abre(fichero);
}

QString Proyecto::compruebaFichero(const QString& fichero, QStringList& lineas) const
{
    const EstadoPrincipal& e = s_.estado;
    const QString nombre = QDir::toNativeSeparators(fichero);
    const QFileInfo info(fichero);
    if (!info.exists()) return e.texto(QStringLiteral("No se encuentra el fichero %1."),
                                       QStringLiteral("The file %1 cannot be found.")).arg(nombre);
    if (!info.isFile()) return e.texto(QStringLiteral("%1 no es un fichero."), QStringLiteral("%1 is not a file.")).arg(nombre);
    if (info.size() > kTamanoMaximo)
        return e.texto(QStringLiteral("El fichero %1 es demasiado grande para ser un proyecto (más de %2 MB)."),
                       QStringLiteral("The file %1 is too large to be a project (over %2 MB)."))
            .arg(nombre)
            .arg(kTamanoMaximo / (1024 * 1024));
    auto leidas = texto::leeLineas(fichero);
    if (!leidas) return e.texto(QStringLiteral("No se puede leer el fichero %1."),
                                QStringLiteral("The file %1 cannot be read.")).arg(nombre);
    if (!proyecto::esProyecto(*leidas))
        return e.texto(QStringLiteral("El fichero %1 no es un proyecto de Zelkran: le falta la línea \"Obstaculos\"."),
                       QStringLiteral("The file %1 is not a Zelkran project: it has no line \"Obstaculos\"."))
            .arg(nombre);
    lineas = std::move(*leidas);
    return {};
}

bool Proyecto::abre(const QString& fichero)
{
    const EstadoPrincipal& e = s_.estado;
    QStringList lineas;
    if (const QString fallo = compruebaFichero(fichero, lineas); !fallo.isEmpty()) {
        s_.plataforma.mensajes.aviso(fallo + e.texto(QStringLiteral(" El diseño actual no se ha modificado."),
                                                     QStringLiteral(" The current design has not been changed.")),
                                     Icono::Critico);
        return false;
    }
    const proyecto::Lectura lectura = proyecto::lee(lineas);
    principal_.borraTodo();
    s_.estado.autor = lectura.autor;
    s_.estado.fecha = lectura.fecha;
    s_.estado.descripcion = lectura.descripcion;
    const QList<int> sinSitio = reproduce(lectura);
    informaOmitidas(lectura, sinSitio);
    return true;
}

void Proyecto::informaOmitidas(const proyecto::Lectura& lectura, const QList<int>& sinSitio)
{
    const EstadoPrincipal& e = s_.estado;
    QStringList partes;
    if (!lectura.omitidas.isEmpty())
        partes << e.texto(QStringLiteral("Se han omitido las líneas del proyecto que no se han podido leer: %1."),
                          QStringLiteral("Lines of the project that could not be read were skipped: %1."))
                      .arg(listaLineas(lectura.omitidas, e));
    if (lectura.sinFin)
        partes << e.texto(QStringLiteral("El fichero termina sin la línea \"FIN\": puede estar incompleto."),
                          QStringLiteral("The file ends without the line \"FIN\": it may be incomplete."));
    if (!sinSitio.isEmpty())
        partes << e.texto(QStringLiteral("El diseño admite como máximo %1 elementos y lazos: no se han cargado las "
                                         "líneas %2."),
                          QStringLiteral("The design takes at most %1 elements and loops: lines %2 were not loaded."))
                      .arg(Modelo::kLimite)
                      .arg(listaLineas(sinSitio, e));
    if (!partes.isEmpty()) s_.plataforma.mensajes.aviso(partes.join(QLatin1Char(' ')));
}

} // namespace zk
