/*
 * Reads, checks, applies and writes the settings kept in profile files, and keeps the index of
 * their names. A reading runs through importa: rutaPerfil forms the path, recorre splits the
 * lines, pruebaValor judges each number and aplica stores it in the shared EstadoPrincipal. Only
 * after the last line read are the two axes judged, since their bounds depend on each other, and a
 * bad pair is put back from a copy taken at the start. One call to informa then tells the outcome.
 * For writing, a function builds the list of lines and escribe saves it.
 */
#include "perfiles.h"

#include "limites_ajustes.h"
#include "platform/numeros.h"
#include "platform/texto.h"

#include <QDir>
#include <QFileInfo>

#include <algorithm>
#include <map>
#include <vector>

namespace zk::perfiles {

namespace {
// A profile is a dozen short lines; anything far larger is not one, and reading it whole
// could exhaust memory.
constexpr qint64 kTamanoMaximo = 1 << 20;

const QString kValoresNoValidos = QStringLiteral("El fichero de configuracion contiene valores no válidos");
const QString kFormato = QStringLiteral("Formato de fichero incorrecto");

// Ties the spelling of a key to its Clave. The spelling must be lower case, because recorre lowers
// the key before the search: "incrGridH" in a file matches "incrgridh" here.
struct Entrada {
    const char* leida;
    Clave clave;
};
constexpr Entrada kClaves[] = {
    {"xmax", Clave::xmax},           {"xmin", Clave::xmin},
    {"ymax", Clave::ymax},           {"ymin", Clave::ymin},
    {"gridh", Clave::gridh},         {"gridv", Clave::gridv},
    {"incrgridh", Clave::incrgridh}, {"incrgridv", Clave::incrgridv},
    {"alturaminima", Clave::alturaminima},
    {"incrx", Clave::incrx},         {"incry", Clave::incry},
};

// Joins key and value as recorre splits them, so "xmax" and "30" give "xmax,30".
QString linea(const char* clave, const QString& valor) { return QLatin1String(clave) + QLatin1Char(',') + valor; }
QString numero(float v) { return num::deFloat(v); }

// At most this many lines named in one message, each by at most so many characters; the rest
// are counted. A hand-made file may hold thousands of lines.
constexpr int kLineasEnMensaje = 20;
constexpr qsizetype kLargoLinea = 80;

// The bounds of one axis, judged together once the whole profile is read: its lines come in
// any order.
struct Eje {
    // aplica sets the design and the profile field of a bound together, so putting a window back
    // takes all four fields below.
    Clave minimo, maximo;
    float EstadoPrincipal::*disenoMinimo;
    float EstadoPrincipal::*perfilMinimo;
    float EstadoPrincipal::*disenoMaximo;
    float EstadoPrincipal::*perfilMaximo;
};
constexpr Eje kEjes[] = {
    {Clave::xmin, Clave::xmax, &EstadoPrincipal::xminima, &EstadoPrincipal::xminorig, &EstadoPrincipal::xmaxima,
     &EstadoPrincipal::xmaxorig},
    {Clave::ymin, Clave::ymax, &EstadoPrincipal::yminima, &EstadoPrincipal::yminorig, &EstadoPrincipal::ymaxima,
     &EstadoPrincipal::ymaxorig},
};

// A line of 100 characters becomes its first 80 and an ellipsis, or the first 79 when the 80th is
// the first half of a surrogate pair.
QString cortaLinea(const QString& l)
{
    if (l.size() <= kLargoLinea) return l;
    qsizetype n = kLargoLinea;
    if (l.at(n - 1).isHighSurrogate()) --n; // never half a character
    return l.left(n) + QChar(0x2026);
}

// Builds a heading, one line for each refusal up to the limit, and a count of the rest: 25
// refusals give 20 named lines and "And 5 more lines."
QString listaRechazos(const QString& fichero, const QList<Rechazo>& rechazos, const EstadoPrincipal& e)
{
    QStringList t{e.texto(QStringLiteral("Los valores de estas líneas del perfil %1 no se han aplicado y se conservan "
                                         "los que había:"),
                          QStringLiteral("The values of these lines of the profile %1 were not applied and the "
                                         "previous ones stay:"))
                      .arg(QDir::toNativeSeparators(fichero))};
    for (qsizetype i = 0; i < rechazos.size() && i < kLineasEnMensaje; ++i) {
        const Rechazo& r = rechazos[i];
        // One arg call for the three texts: the profile's line is free text, and a "%3" in it must
        // not be taken for a place to fill.
        t << e.texto(QStringLiteral("Línea %1 (%2): %3"), QStringLiteral("Line %1 (%2): %3"))
                 .arg(QString::number(r.linea.numero), cortaLinea(r.linea.texto), r.razon);
    }
    if (rechazos.size() > kLineasEnMensaje)
        t << e.texto(QStringLiteral("Y %1 líneas más."), QStringLiteral("And %1 more lines."))
                 .arg(rechazos.size() - kLineasEnMensaje);
    return t.join(QLatin1Char('\n'));
}
} // namespace

std::optional<Clave> clave(const QString& claveMinusculas)
{
    for (const Entrada& e : kClaves)
        if (claveMinusculas == QLatin1String(e.leida)) return e.clave;
    return std::nullopt;
}

QString carpetaBase(const EstadoPrincipal& estado, const QString& carpetaPrograma)
{
    QString base = estado.LocalPath.isEmpty() ? carpetaPrograma : estado.LocalPath;
    // The other functions join names to the base with no separator of their own: "/opt/zk" has to
    // become "/opt/zk/" before "index.usr" is added.
    if (!base.endsWith(QLatin1Char('/'))) base += QLatin1Char('/');
    return base;
}

QString carpetaDialogos(const QString& base)
{
    const QDir programa(base);
    return programa.mkpath(kCarpeta) ? programa.filePath(kCarpeta) : programa.path();
}

// Stricter than rutaPerfil, which lets an absolute path through. Two dots are refused anywhere in
// the name, so "a..b" fails too.
bool esNombreDePerfil(const QString& nombre)
{
    const QString t = nombre.trimmed();
    return !t.isEmpty() && !t.contains(QLatin1Char('/')) && !t.contains(QLatin1Char('\\')) &&
           !t.contains(QStringLiteral(".."));
}

// With the base "/opt/zk/", "casa" gives "/opt/zk/perfiles/casa.usr" and "../casa" gives nothing.
// An absolute path skips the test for separators and dots and only gets the extension.
std::optional<QString> rutaPerfil(const QString& fichero, const QString& base)
{
    QString ruta = fichero.trimmed();
    if (!QDir::isAbsolutePath(ruta)) {
        if (ruta.contains(QLatin1Char('/')) || ruta.contains(QLatin1Char('\\')) ||
            ruta.contains(QStringLiteral("..")))
            return std::nullopt;
        ruta = base + kCarpeta + QLatin1Char('/') + ruta;
    }
    // The comparison minds letter case, so "CASA.USR" becomes "CASA.USR.usr".
    if (!ruta.endsWith(QStringLiteral(".usr"))) ruta += QStringLiteral(".usr");
    return ruta;
}

QString conExtensionUsr(const QString& nombre)
{
    QString r = nombre.trimmed();
    if (!r.endsWith(QStringLiteral(".usr"))) r += QStringLiteral(".usr");
    return r;
}

bool esPasoDeGrid(float paso)
{
    // The negated test also turns away a NaN before it is rounded.
    if (!(paso > 0)) return false;
    // The rounded value is what counts: 0.5 rounds to 0 and is refused, 0.6 gives 1 and passes,
    // 32767.4 passes and 32767.5 rounds to 32768 and is refused.
    const double r = num::redondea(paso);
    return r >= 1 && r <= 32767;
}

// Nothing is undone when the reading stops: lines already handed to the callback keep their
// effect, and the caller has to deal with them.
Resultado recorre(const QString& ruta, const std::function<bool(Clave, const QString&, const LineaPerfil&)>& aplica)
{
    const QFileInfo info(ruta);
    // Devices and folders are no profiles; /dev/zero would never end.
    if (!info.isFile()) return Resultado::NoExiste;
    // The size is tested before the file is read, so an oversized one never gets into memory.
    if (info.size() > kTamanoMaximo) return Resultado::Formato;
    const auto lineas = texto::leeLineas(ruta);
    if (!lineas) return Resultado::NoExiste;
    // The header must match exactly, letter case and blanks included.
    if (lineas->isEmpty() || lineas->front() != kCabecera) return Resultado::Formato;
    for (qsizetype i = 1; i < lineas->size(); ++i) {
        const QString& l = (*lineas)[i];
        // Only the first comma divides the line, so the value may hold others. An empty line has
        // none and ends the reading.
        const qsizetype coma = l.indexOf(QLatin1Char(','));
        if (coma < 0) return Resultado::Valores;
        const auto c = clave(l.left(coma).toLower());
        // The key is not trimmed, so " xmax" is unknown. The index starts at 0 and line numbers at
        // 1, hence i + 1: the line after the header is number 2.
        if (!c || !aplica(*c, l.mid(coma + 1), LineaPerfil{int(i + 1), l})) return Resultado::Valores;
    }
    return Resultado::Completo;
}

bool aplica(Clave c, const QString& valor, EstadoPrincipal& e)
{
    if (c == Clave::gridh || c == Clave::gridv) {
        // The value is converted before anything is stored, here and for the numbers below, which
        // is what leaves the state untouched on a false return.
        const auto b = num::aBooleano(valor);
        if (!b) return false;
        (c == Clave::gridh ? e.GridHorizontal : e.GridVertical) = *b;
        return true;
    }
    const auto v = num::aFloat(valor);
    if (!v) return false;
    switch (c) {
    case Clave::xmax: e.xmaxima = e.xmaxorig = *v; break;
    case Clave::xmin: e.xminima = e.xminorig = *v; break;
    case Clave::ymax: e.ymaxima = e.ymaxorig = *v; break;
    case Clave::ymin: e.yminima = e.yminorig = *v; break;
    case Clave::incrgridh: e.incrementoGridH = *v; break;
    case Clave::incrgridv: e.incrementoGridV = *v; break;
    case Clave::alturaminima: e.distanciaMinimaAlSuelo = *v; break;
    // A step of 0 or less is replaced, not refused: "incrx,0" stores 5 and still counts as
    // applied.
    case Clave::incrx: e.incrementox = *v > 0 ? *v : 5; break;
    case Clave::incry: e.incrementoy = *v > 0 ? *v : 5; break;
    // Both flags returned above; they are listed so that the switch names each key.
    case Clave::gridh:
    case Clave::gridv: break;
    }
    return true;
}

void informa(Resultado r, const QString& fichero, const EstadoPrincipal& e, Mensajes& m,
             const QList<Rechazo>& rechazos)
{
    switch (r) {
    case Resultado::Completo: return;
    case Resultado::Rechazados: m.aviso(listaRechazos(fichero, rechazos, e), Icono::Exclamacion); return;
    case Resultado::NombreNoValido: {
        const QString nombre = fichero.trimmed();
        // A blank name leaves nothing to quote, so the message ends in a full stop instead of a
        // colon and the name.
        m.aviso(e.texto(QStringLiteral("Nombre de perfil no válido"), QStringLiteral("Invalid profile name")) +
                    (nombre.isEmpty() ? QStringLiteral(".") : QStringLiteral(": ") + nombre),
                Icono::Exclamacion);
        return;
    }
    case Resultado::NoExiste:
        m.aviso(e.texto(QStringLiteral("No se puede abrir el fichero de perfil "),
                        QStringLiteral("Cannot open the profile file ")) +
                    QDir::toNativeSeparators(fichero) + QLatin1Char('.'),
                Icono::Critico);
        return;
    case Resultado::Formato: m.aviso(kFormato, Icono::Critico); return;
    case Resultado::Valores:
        // One message for the whole profile: the lines refused before reading stopped follow.
        m.aviso(rechazos.isEmpty() ? kValoresNoValidos
                                   : kValoresNoValidos + QStringLiteral("\n\n") + listaRechazos(fichero, rechazos, e),
                Icono::Critico);
        return;
    }
}

Resultado importa(const QString& fichero, const QString& base, EstadoPrincipal& estado, Mensajes& mensajes,
                  const std::function<void(Clave, const QString&)>& mostrado, QStringList* yaAvisados)
{
    const auto ruta = rutaPerfil(fichero, base);
    if (!ruta) {
        informa(Resultado::NombreNoValido, fichero, estado, mensajes);
        return Resultado::NombreNoValido;
    }
    const bool espanol = estado.enEspanol();
    // A full copy taken before the first line is applied; a refused window is put back from it.
    const EstadoPrincipal antes = estado;
    QList<Rechazo> rechazos;
    std::map<Clave, LineaPerfil> aplicadas; // the last line that set each key
    // Texts for the callback are gathered here and passed on only after the axes are judged, as a
    // window's lines may still be withdrawn.
    std::vector<std::pair<Clave, QString>> mostrados;
    const Resultado leido =
        recorre(texto::resuelveMayusculas(*ruta), [&](Clave c, const QString& valor, const LineaPerfil& linea) {
            // A value that does not convert stops the reading in aplica, as it always did.
            const bool numerica = c != Clave::gridh && c != Clave::gridv;
            // Only text that is a number is judged here. Anything else goes on to aplica, whose
            // false ends the reading, whereas a refused number only costs its own line.
            if (numerica && num::esNumero(valor))
                if (const auto f = pruebaValor(c, valor)) {
                    rechazos << Rechazo{linea, razonFallo(*f, c, espanol)};
                    // True although nothing was stored: it tells recorre to go on with the next
                    // line.
                    return true;
                }
            if (!aplica(c, valor, estado)) return false;
            // A repeated key overwrites its earlier entry, so a window refusal names the line
            // whose value was in force at the end.
            aplicadas[c] = linea;
            // For these two the stored value is shown, not the text read, because aplica may have
            // changed it: "incrx,0" has to show 5.
            if (c == Clave::incrx) mostrados.emplace_back(c, numero(estado.incrementox));
            else if (c == Clave::incry) mostrados.emplace_back(c, numero(estado.incrementoy));
            else mostrados.emplace_back(c, valor);
            return true;
        });
    // Runs even when the reading stopped early, since the lines before the stop are already in the
    // state.
    for (const Eje& eje : kEjes) {
        // Read from the state, so a bound that the profile does not set is the one held before. A
        // file with only "xmax,-50" is compared with the old xmin, say -30, and refused.
        const float minimo = estado.*eje.perfilMinimo, maximo = estado.*eje.perfilMaximo;
        const auto lineaMinimo = aplicadas.find(eje.minimo), lineaMaximo = aplicadas.find(eje.maximo);
        // An axis that no applied line touched is left alone, even if the bounds held for it are
        // not in order.
        if ((lineaMinimo == aplicadas.end() && lineaMaximo == aplicadas.end()) || rangoLogico(minimo, maximo))
            continue;
        const QString razon = razonVentana(eje.minimo, minimo, eje.maximo, maximo, espanol);
        // Each applied line of the pair is reported, as either of them may be the wrong one; a
        // bound the file did not set has no line to name.
        for (const auto& l : {lineaMinimo, lineaMaximo})
            if (l != aplicadas.end()) rechazos << Rechazo{l->second, razon};
        // Back to the values from before the file, not to an earlier line of it: after "xmax,40"
        // and "xmax,-50" the old xmax returns, not 40.
        for (auto campo : {eje.disenoMinimo, eje.perfilMinimo, eje.disenoMaximo, eje.perfilMaximo})
            estado.*campo = antes.*campo;
        // Without this the callback would show bounds that the state no longer holds.
        std::erase_if(mostrados, [&](const auto& m) { return m.first == eje.minimo || m.first == eje.maximo; });
    }
    // Window refusals were added after the others, so the list is put back into file order for the
    // message.
    std::stable_sort(rechazos.begin(), rechazos.end(),
                     [](const Rechazo& a, const Rechazo& b) { return a.linea.numero < b.linea.numero; });
    if (mostrado)
        for (const auto& [c, texto] : mostrados) mostrado(c, texto);
    // Refusals change the result only when the file was read to its end; a reading that stopped
    // early keeps its own result, and informa adds the refusals to that message.
    const Resultado r = leido == Resultado::Completo && !rechazos.isEmpty() ? Resultado::Rechazados : leido;
    if (r == Resultado::Rechazados) {
        // Named as it stands on disk: "default.usr" reads Default.usr.
        const QString leida = texto::resuelveMayusculas(*ruta);
        if (yaAvisados) {
            // The whole message is the key for having been told, so another file, another line or
            // another reason is told anew.
            const QString aviso = listaRechazos(leida, rechazos, estado);
            if (yaAvisados->contains(aviso)) return r;
            yaAvisados->append(aviso);
        }
        informa(r, leida, estado, mensajes, rechazos);
        return r;
    }
    informa(r, *ruta, estado, mensajes, rechazos);
    return r;
}

void aplicaDefault(EstadoPrincipal& estado)
{
    // The header is skipped. clave is dereferenced without a test, so each key written in
    // lineasDefault has to be in kClaves.
    for (const QString& l : lineasDefault().mid(1))
        aplica(*clave(l.section(QLatin1Char(','), 0, 0).toLower()), l.section(QLatin1Char(','), 1), estado);
}

QStringList lineasDefault()
{
    // These values must pass pruebaValor and rangoLogico, for they are what remains when a
    // profile's own line is refused: 30 is above -30, 40 above -10, and the distance and steps are
    // above 0.
    return {kCabecera,
            QStringLiteral("xmax,30"),
            QStringLiteral("xmin,-30"),
            QStringLiteral("ymax,40"),
            QStringLiteral("ymin,-10"),
            QStringLiteral("GridH,0"),
            QStringLiteral("GridV,0"),
            QStringLiteral("incrGridH,5"),
            QStringLiteral("incrGridV,5"),
            QStringLiteral("alturaminima,7"),
            QStringLiteral("incrx,5"),
            QStringLiteral("incry,5")};
}

// Both writers save the profile window: the design window is the fit of the last redraw
// (widened to the canvas, divided by the zoom), and saving it would make every save-and-load
// drift the window further.
QStringList lineasGuardar(const EstadoPrincipal& e)
{
    return {kCabecera,
            linea("xmin", numero(e.xminorig)),
            linea("xmax", numero(e.xmaxorig)),
            linea("ymin", numero(e.yminorig)),
            linea("ymax", numero(e.ymaxorig)),
            linea("GridH", num::deBooleano(e.GridHorizontal)),
            linea("GridV", num::deBooleano(e.GridVertical)),
            linea("incrGridH", numero(e.incrementoGridH)),
            linea("incrGridV", numero(e.incrementoGridV)),
            linea("alturaminima", numero(e.distanciaMinimaAlSuelo)),
            linea("incrx", numero(e.incrementox)),
            linea("incry", numero(e.incrementoy))};
}

QStringList lineasGrabaPerfil(const EstadoPrincipal& e)
{
    // Holds no grid steps, unlike lineasGuardar, so importing such a profile leaves the steps in
    // the state as they were.
    return {kCabecera,
            linea("xmin", numero(e.xminorig)),
            linea("xmax", numero(e.xmaxorig)),
            linea("ymin", numero(e.yminorig)),
            linea("ymax", numero(e.ymaxorig)),
            linea("GridH", num::deBooleano(e.GridHorizontal)),
            linea("GridV", num::deBooleano(e.GridVertical)),
            linea("alturaminima", numero(e.distanciaMinimaAlSuelo)),
            linea("incrx", numero(e.incrementox)),
            linea("incry", numero(e.incrementoy))};
}

bool escribe(const QString& ruta, const QStringList& lineas, const EstadoPrincipal& e, Mensajes& m)
{
    if (texto::escribeLineas(ruta, lineas)) return true;
    m.aviso(e.texto(QStringLiteral("No se ha podido grabar el fichero "), QStringLiteral("Could not write the file ")) +
                QDir::toNativeSeparators(ruta) + QLatin1Char('.'),
            Icono::Critico);
    return false;
}

QStringList leeIndice(const QString& base)
{
    const QString ruta = base + kIndice;
    const QFileInfo info(ruta);
    // A missing, oversized or unreadable index gives an empty list with no message.
    if (!info.isFile() || info.size() > kTamanoMaximo) return {};
    QStringList nombres = texto::leeLineas(ruta).value_or(QStringList{});
    for (QString& n : nombres) n = n.trimmed();
    return nombres;
}

// "perfiles/casa.v2.usr" gives "casa". A name that starts with a dot gives an empty text, which
// actualizaIndice leaves out of the index.
QString nombreDesnudo(const QString& ruta)
{
    QString r = ruta;
    // "\" too: a name typed with the other system's separators must not leave perfiles/.
    const qsizetype corte = std::max(r.lastIndexOf(QLatin1Char('/')), r.lastIndexOf(QLatin1Char('\\')));
    if (corte >= 0) r = r.mid(corte + 1);
    const qsizetype punto = r.indexOf(QLatin1Char('.'));
    if (punto >= 0) r = r.left(punto);
    // The index is read trimmed; an untrimmed name would never match and be added again.
    return r.trimmed();
}

bool actualizaIndice(const QString& base, const QString& nombrePerfil)
{
    const QString nombre = nombreDesnudo(nombrePerfil);
    if (nombre.isEmpty()) return true; // nothing the chooser could offer
    const QString ruta = base + kIndice;
    if (!QFileInfo(ruta).isFile()) {
        QStringList lineas{QStringLiteral("Default")};
        // Default is already the first line, so saving that profile does not list it twice.
        if (nombre != lineas.front()) lineas << nombre;
        return texto::escribeLineas(ruta, lineas);
    }
    const auto lineas = texto::leeLineas(ruta);
    if (!lineas) return false;
    // The comparison minds letter case: "Casa" and "casa" become two entries.
    for (const QString& l : *lineas)
        if (l.trimmed() == nombre) return true;
    // Adds to the file instead of rewriting it, so the lines already there keep their order and
    // blanks.
    return texto::anadeLinea(ruta, nombre);
}

// The X text takes the step of the vertical grid and the Y text that of the horizontal one,
// because vertical lines follow one another along X.
std::pair<QString, QString> textosPanelesEjes(const EstadoPrincipal& e)
{
    const QString m = QStringLiteral(" m.");
    return {e.texto(QStringLiteral("División eje X = "), QStringLiteral("X-axis step = ")) +
                numero(e.incrementoGridV) + m,
            e.texto(QStringLiteral("División eje Y = "), QStringLiteral("Y-axis step = ")) +
                numero(e.incrementoGridH) + m};
}

} // namespace zk::perfiles
