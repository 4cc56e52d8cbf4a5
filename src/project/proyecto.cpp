/*
 * Saves the design to a project file and opens one in its place. Saving builds all the lines in
 * memory, refuses those that abre would not take back, asks about characters the file cannot hold,
 * and only then writes. Opening checks the file, reads it into records and counts them before the
 * current design is erased, so a refusal leaves that design as it was. Both directions share the
 * same size and line limits, which have to change together.
 */
#include "proyecto.h"

#include "formato.h"
#include "reproduce.h"

#include "platform/texto.h"

#include <QDir>
#include <QFileInfo>

namespace zk {

namespace {
const QString kFiltroEs = QStringLiteral("Ficheros Zelkran (*.zpr)|*.zpr|Todos los ficheros (*.*)|*.*");
const QString kFiltroEn = QStringLiteral("Zelkran files (*.zpr)|*.zpr|All files (*.*)|*.*");
const QString kExtension = QStringLiteral("*.zpr");

// Characters the files' code page lacks, each once, in order of appearance.
QList<char32_t> fueraDelCodigo(const QStringList& lineas)
{
    // The quick scan passes over ASCII and U+00A0 to U+00FF, so only a line with something else
    // pays for the conversion. A character such as "€" (U+20AC) stops the scan and is then tested
    // by itself.
    QList<char32_t> r;
    for (const QString& l : lineas) {
        const QChar* c = l.constData();
        const QChar* fin = c + l.size();
        while (c != fin && (c->unicode() < 0x80 || (c->unicode() >= 0xA0 && c->unicode() <= 0xFF))) ++c;
        if (c == fin) continue;
        // Whole code points are taken, so a character stored as a surrogate pair is tested and
        // listed once, not as two halves.
        for (const char32_t u : l.toUcs4()) {
            const QString c = QString::fromUcs4(&u, 1);
            // A lone "?" from the conversion marks a character with no place in the code page; a
            // real "?" gives the same result and has to be excluded by name.
            if (texto::aCp1252(c) == "?" && u != U'?' && !r.contains(u)) r << u;
        }
    }
    return r;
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
    // guardarComo passes on the dialog's answer unchecked, so a cancelled dialog arrives here as
    // an empty name and ends in this notice.
    if (fichero.trimmed().isEmpty()) {
        m.aviso(QStringLiteral("El proyecto no se ha grabado."));
        return false;
    }
    const QStringList lineas = proyecto::lineas(s_.modelo, s_.estado);
    // This refusal comes before the question about lost characters, so nobody is asked to accept
    // losses in a project that would not be saved anyway.
    if (const QString motivo = noSeAbriria(lineas); !motivo.isEmpty()) {
        m.aviso(motivo, Icono::Critico);
        return false;
    }
    // No notice follows here, since the user has just answered the question.
    if (!aceptaPerdidas(lineas)) return false;
    if (texto::escribeLineas(fichero, lineas)) return true;
    m.aviso(s_.estado
                .texto(QStringLiteral("No se ha podido grabar el proyecto en %1. Si el fichero ya existía, sigue como "
                                      "estaba."),
                       QStringLiteral("The project could not be saved to %1. If the file already existed, it is "
                                      "unchanged."))
                .arg(QDir::toNativeSeparators(fichero)),
            Icono::Critico);
    return false;
}

// Gives the reason why the lines could not be opened again, or an empty text when they can. It
// applies in advance the limits that compruebaFichero and lee set on opening.
QString Proyecto::noSeAbriria(const QStringList& lineas) const
{
    const EstadoPrincipal& e = s_.estado;
    qint64 bytes = 0;
    bool cuerpo = false;
    for (qsizetype i = 0; i < lineas.size(); ++i) {
        const QString& l = lineas[i];
        // One byte for each UTF-16 unit and two for the line end: "FIN" counts as 5.
        bytes += l.size() + 2;
        // Header lines come before this mark and lee puts no bound on their length, so a long
        // description line is no reason to refuse.
        cuerpo = cuerpo || l == proyecto::kObstaculos;
        // The reader bounds element and loop lines; a "Textos" line may be longer.
        if (cuerpo && l.size() > proyecto::kLargoMaximo && !l.startsWith(proyecto::kTextos + QLatin1Char(';')))
            return e.texto(QStringLiteral("El proyecto no se ha grabado: su línea %1 tendría %2 caracteres, y al abrirlo "
                                          "no se leen líneas de más de %3. Acorte los textos del conductor y del poste."),
                           QStringLiteral("The project was not saved: its line %1 would hold %2 characters, and opening "
                                          "it reads no line over %3. Shorten the conductor and tower texts."))
                .arg(i + 1)
                .arg(l.size())
                .arg(proyecto::kLargoMaximo);
    }
    // compruebaFichero uses the same comparison, so a project of exactly the limit is both saved
    // and opened.
    if (bytes > kTamanoMaximo)
        return e.texto(QStringLiteral("El proyecto no se ha grabado: ocuparía %1 bytes, y no se abren proyectos de más de "
                                      "%2 MB."),
                       QStringLiteral("The project was not saved: it would take %1 bytes, and no project over %2 MB "
                                      "is opened."))
            .arg(bytes)
            .arg(kTamanoMaximo / (1024 * 1024));
    return {};
}

// True when nothing would be lost or the user accepts the loss; a project with no such characters
// is saved without a question.
bool Proyecto::aceptaPerdidas(const QStringList& lineas) const
{
    const QList<char32_t> fuera = fueraDelCodigo(lineas);
    if (fuera.isEmpty()) return true;
    QStringList nombres;
    // Names at most ten, so that the message stays readable: of 12 characters, ten appear and "…"
    // stands for the other two. Codes are padded to four digits, as in U+03A9.
    for (qsizetype i = 0; i < fuera.size() && i < 10; ++i)
        nombres << QStringLiteral("\"%1\" (U+%2)")
                       .arg(QString::fromUcs4(&fuera[i], 1),
                            QString::number(uint(fuera[i]), 16).toUpper().rightJustified(4, QLatin1Char('0')));
    if (fuera.size() > 10) nombres << QStringLiteral("…");
    const EstadoPrincipal& e = s_.estado;
    return s_.plataforma.mensajes.pregunta(
        e.texto(QStringLiteral("Un fichero de proyecto no puede guardar estos caracteres: %1. Se grabarán como \"?\". "
                               "¿Desea grabar el proyecto?"),
                QStringLiteral("A project file cannot keep these characters: %1. They will be saved as \"?\". "
                               "Do you want to save the project?"))
            .arg(nombres.join(QStringLiteral(", "))),
        Icono::Exclamacion);
}

void Proyecto::abreProyecto()
{
    const EstadoPrincipal& e = s_.estado;
    const QString fichero = s_.plataforma.dialogos.abrir(
        e.texto(QStringLiteral("Elija el fichero a abrir"), QStringLiteral("Choose a project to open")),
        e.enEspanol() ? kFiltroEs : kFiltroEn, kExtension);
    if (!fichero.isEmpty()) abre(fichero);
}

// Returns the reason for a refusal, or an empty text once lineas is filled; after a refusal lineas
// keeps what it held.
QString Proyecto::compruebaFichero(const QString& fichero, QStringList& lineas) const
{
    const EstadoPrincipal& e = s_.estado;
    const QString nombre = QDir::toNativeSeparators(fichero);
    const QFileInfo info(fichero);
    if (!info.exists()) return e.texto(QStringLiteral("No se encuentra el fichero %1."),
                                       QStringLiteral("The file %1 cannot be found.")).arg(nombre);
    if (!info.isFile()) return e.texto(QStringLiteral("%1 no es un fichero."), QStringLiteral("%1 is not a file.")).arg(nombre);
    // The size is checked before reading, so an oversized file is never loaded into memory.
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
    // The added sentence says that the design is unchanged, so this may be called only before
    // borraTodo.
    const auto refusa = [&](const QString& fallo) {
        s_.plataforma.mensajes.aviso(fallo + e.texto(QStringLiteral(" El diseño actual no se ha modificado."),
                                                     QStringLiteral(" The current design has not been changed.")),
                                     Icono::Critico);
        return false;
    };
    QStringList lineas;
    if (const QString fallo = compruebaFichero(fichero, lineas); !fallo.isEmpty()) return refusa(fallo);
    const proyecto::Lectura lectura = proyecto::lee(lineas);
    // The records hold their own values by now, so the file's text need not stay in memory while
    // the design is rebuilt.
    lineas.clear();
    // Ids and counts share one limit.
    if (lectura.entradas.size() > std::size_t(Modelo::kLimite))
        return refusa(e.texto(QStringLiteral("El fichero %1 tiene %2 elementos y lazos, y el diseño admite como máximo %3."),
                              QStringLiteral("The file %1 holds %2 elements and loops, and the design takes at most %3."))
                          .arg(QDir::toNativeSeparators(fichero))
                          .arg(lectura.entradas.size())
                          .arg(Modelo::kLimite));
    // From here on the old design is gone; a new check that can refuse the file belongs above this
    // line.
    principal_.borraTodo();
    Insercion destino{s_.modelo, s_.estado, s_.dibujo, s_.plataforma.mensajes};
    proyecto::reproduce(lectura, destino);
    VentanasLazos& lz = s_.lazos;
    // A loop window left loaded could still show a loop of the design just replaced, so all three
    // are dropped.
    lz.selLazo.descarga();
    lz.formLazoActivo.descarga();
    lz.formLazoPasivo.descarga();
    // True means that the design was replaced, not that every line was read: lectura may still
    // list skipped or cut lines.
    return true;
}

} // namespace zk
