/*
 * Reads conductor and tower catalogues, sorts out the lines that cannot be used and carries a
 * chosen row to the dialogs as a single text. lee checks the file and passes its lines to analiza,
 * which fills a Lectura with the items, the failure and a count for each reason to leave a line
 * out. mensaje turns that Lectura into words for the user. The cadena functions join the columns
 * of a row into a text, and the parte functions take it apart again, so both sides must keep the
 * same field order and end marks.
 */
#include "catalogo.h"

#include "platform/numeros.h"
#include "platform/texto.h"

#include <QDir>
#include <QFileInfo>

#include <algorithm>
#include <limits>

namespace zk::catalogo {

namespace {

// n counts from 1, as the constants in `campo` do. A column the row lacks gives an empty text, so
// the joined texts keep their number of separators even for a short row.
QString campoDe(const QStringList& fila, int n) { return n >= 1 && n <= fila.size() ? fila[n - 1] : QString(); }

struct Numerico {
    int campo;
    bool cero; // 0 allowed
};

// The columns analiza checks, counted from 1. Each must be no higher than camposMinimos for the
// same kind, because analiza indexes the split line with them unchecked.
std::vector<Numerico> numericos(Tipo tipo)
{
    if (tipo == Tipo::Conductores)
        return {{campo::kResistencia, false}, {campo::kRgm, false}, {campo::kCoste, true}};
    return {{campo::kAltura, false}, {campo::kPrecio, true}};
}

enum class Valor { Bueno, Punto, Malo };

Valor compruebaNumero(const QString& texto, bool ceroVale)
{
    // The comma reading comes first and settles the matter when it succeeds: "0" is good as a cost
    // but bad as a resistance, and a negative number is bad for both. The range is not looked at
    // for a text that reads as a number only with a point.
    if (const auto v = num::aFloat(texto)) return (*v > 0 || (ceroVale && *v == 0)) ? Valor::Bueno : Valor::Malo;
    // Read with "." the same text would be a number: a file written with the other decimal
    // mark, which must not be taken for what the comma reading would make of it.
    if (texto.contains(QLatin1Char('.')) && num::aFloat(texto, num::Punto::Acepta)) return Valor::Punto;
    return Valor::Malo;
}

// The first `n` fields of a line, without splitting the rest of it.
QStringList primerosCampos(const QString& linea, int n)
{
    QStringList r;
    qsizetype desde = 0;
    while (int(r.size()) < n) {
        const qsizetype p = linea.indexOf(QLatin1Char(';'), desde);
        // A length of -1 takes the rest of the line when there is no further ";". So "a;b;c" with
        // n = 2 gives "a" and "b", and "a" with n = 3 gives a list of one, which the caller fills
        // up.
        r.append(linea.mid(desde, p < 0 ? -1 : p - desde));
        if (p < 0) break;
        desde = p + 1;
    }
    return r;
}

QString lineas(int n, bool espanol)
{
    if (espanol) return QString::number(n) + (n == 1 ? QStringLiteral(" línea") : QStringLiteral(" líneas"));
    return QString::number(n) + (n == 1 ? QStringLiteral(" line") : QStringLiteral(" lines"));
}

// One line of text for each reason whose count is not zero. The counts add up to omitidas()
// because analiza puts a line under a single reason.
QString detalleOmitidas(const Lectura& l, const QString& ruta, Tipo tipo, bool es)
{
    QString t;
    const int n = l.omitidas();
    if (es) {
        t = QStringLiteral("Se ") + (n == 1 ? QStringLiteral("ha omitido ") : QStringLiteral("han omitido ")) +
            lineas(n, true) + QStringLiteral(" del catálogo ") + ruta + QLatin1Char(':');
        if (l.conCamposMal)
            t += QStringLiteral("\n- %1 con un número de campos distinto de los %2 de la primera línea de datos.")
                     .arg(l.conCamposMal)
                     .arg(l.catalogo.separadores + 1);
        if (l.conPunto)
            t += QStringLiteral("\n- %1 con números escritos con punto decimal: utilice ',' como separador decimal.")
                     .arg(l.conPunto);
        if (l.conValorMal)
            t += QStringLiteral("\n- %1 con valores no válidos: ").arg(l.conValorMal) +
                 (tipo == Tipo::Conductores
                      ? QStringLiteral("la resistencia y el radio medio geométrico deben ser números mayores "
                                       "que 0 y el coste un número no negativo.")
                      : QStringLiteral("la altura debe ser un número mayor que 0 y el precio un número no "
                                       "negativo."));
        if (l.sinLeer)
            t += QStringLiteral("\n- %1 más allá del límite de %2 elementos.").arg(l.sinLeer).arg(kMaxElementos);
    } else {
        t = lineas(n, false) + QStringLiteral(" of the catalogue ") + ruta +
            (n == 1 ? QStringLiteral(" was left out:") : QStringLiteral(" were left out:"));
        if (l.conCamposMal)
            t += QStringLiteral("\n- %1 with a number of fields other than the %2 of the first data line.")
                     .arg(l.conCamposMal)
                     .arg(l.catalogo.separadores + 1);
        if (l.conPunto)
            t += QStringLiteral("\n- %1 with numbers written with a decimal point: please use ',' as decimal "
                                "point.")
                     .arg(l.conPunto);
        if (l.conValorMal)
            t += QStringLiteral("\n- %1 with invalid values: ").arg(l.conValorMal) +
                 (tipo == Tipo::Conductores
                      ? QStringLiteral("resistance and geometric mean radius must be numbers above 0 and the "
                                       "cost a number not below 0.")
                      : QStringLiteral("the height must be a number above 0 and the price a number not below 0."));
        if (l.sinLeer)
            t += QStringLiteral("\n- %1 beyond the limit of %2 items.").arg(l.sinLeer).arg(kMaxElementos);
    }
    return t;
}

} // namespace

// Field 7 for conductors and field 5 for towers. If the system comes to read a higher field, this
// has to rise with it.
int camposMinimos(Tipo tipo) { return tipo == Tipo::Conductores ? campo::kCoste : campo::kPrecio; }

Lectura analiza(const QStringList& lineasFichero, Tipo tipo)
{
    Lectura r;
    // The first empty line ends the catalogue, the title line included.
    if (lineasFichero.size() < 2 || lineasFichero[0].isEmpty() || lineasFichero[1].isEmpty()) {
        r.fallo = Fallo::SinElementos;
        return r;
    }
    const qsizetype separadores = lineasFichero[1].count(QLatin1Char(';'));
    // Set before the checks below because mensaje quotes it when they fail. The cap keeps a line
    // with a huge number of ";" from overflowing the int.
    r.camposPrimerItem = int(std::min<qsizetype>(separadores + 1, std::numeric_limits<int>::max()));
    // Compared in the wide type; only after this test is the count known to fit the int that
    // follows.
    if (separadores + 1 > kMaxCampos) {
        r.fallo = Fallo::DemasiadosCampos;
        return r;
    }
    const int s = int(separadores);
    r.catalogo.separadores = s;
    // From here on every accepted line has at least camposMinimos fields, which is what makes the
    // indexing of `partes` further down valid.
    if (s + 1 < camposMinimos(tipo)) {
        r.fallo = Fallo::PocosCampos;
        return r;
    }

    // The title line need not match the data: missing titles become empty and surplus ones are
    // never split off, so the list ends with exactly s + 1 texts.
    QStringList titulos = primerosCampos(lineasFichero[0], s + 1);
    for (QString& t : titulos) t = t.trimmed();
    while (titulos.size() < s + 1) titulos.append(QString());
    while (titulos.size() > s + 1) titulos.removeLast();
    r.catalogo.titulos = titulos;

    const auto comprobar = numericos(tipo);
    // Starts at 1 because the line that fixed the separator count is also the first item and has
    // to pass the same checks.
    for (qsizetype i = 1; i < lineasFichero.size(); ++i) {
        const QString& linea = lineasFichero[i];
        if (linea.isEmpty()) break;
        // The limit is on items kept, not on lines read, so lines left out earlier do not use it
        // up. Once it is reached, the remaining lines up to the first empty one are counted
        // without being examined.
        if (int(r.catalogo.items.size()) >= kMaxElementos) {
            ++r.sinLeer;
            continue;
        }
        // Counted before it is split: a line of a million ";" costs no more than its length.
        if (linea.count(QLatin1Char(';')) != s) {
            ++r.conCamposMal;
            continue;
        }
        // Empty fields are kept by the split, so s separators give exactly s + 1 parts.
        QStringList partes = linea.split(QLatin1Char(';'));
        // The last field keeps its blanks: it travels to the loop dialogs as written.
        for (int k = 0; k < s; ++k) partes[k] = partes[k].trimmed();
        bool punto = false, malo = false;
        for (const Numerico& n : comprobar) {
            const Valor v = compruebaNumero(partes[n.campo - 1], n.cero);
            punto = punto || v == Valor::Punto;
            malo = malo || v == Valor::Malo;
        }
        // The decimal point wins over a bad value, so each line is counted once. A conductor with
        // resistance "0.5" and cost "-1" goes under conPunto alone, and the user is told about the
        // decimal mark first.
        if (punto) ++r.conPunto;
        else if (malo) ++r.conValorMal;
        else r.catalogo.items.push_back(std::move(partes));
    }
    // The counts stay in the result, so that mensaje can explain why nothing was left.
    if (r.catalogo.items.empty()) r.fallo = Fallo::SinElementos;
    return r;
}

Lectura lee(const QString& ruta, Tipo tipo)
{
    Lectura r;
    const QFileInfo info(ruta);
    if (ruta.isEmpty() || !info.exists()) {
        r.fallo = Fallo::NoExiste;
        return r;
    }
    // The size is tested before the file is loaded, so an oversized one never gets into memory.
    if (info.isDir() || info.size() > kMaxBytes) {
        r.fallo = Fallo::NoSeLee;
        return r;
    }
    const auto lineasFichero = texto::leeLineas(ruta);
    if (!lineasFichero) {
        r.fallo = Fallo::NoSeLee;
        return r;
    }
    return analiza(*lineasFichero, tipo);
}

QString mensaje(const Lectura& l, const QString& ruta, Tipo tipo, bool es)
{
    const QString clase = es ? (tipo == Tipo::Conductores ? QStringLiteral("un catálogo de conductores")
                                                          : QStringLiteral("un catálogo de postes"))
                             : (tipo == Tipo::Conductores ? QStringLiteral("a conductor catalogue")
                                                          : QStringLiteral("a tower catalogue"));
    // The cases for a failed reading return their own text; Ninguno falls out of the switch to the
    // warning about lines left out.
    switch (l.fallo) {
    case Fallo::NoExiste:
        return es ? QStringLiteral("No se encuentra el catálogo ") + ruta + QLatin1Char('.')
                  : QStringLiteral("The catalogue ") + ruta + QStringLiteral(" does not exist.");
    case Fallo::NoSeLee:
        return es ? QStringLiteral("No se puede leer el catálogo ") + ruta + QLatin1Char('.')
                  : QStringLiteral("The catalogue ") + ruta + QStringLiteral(" cannot be read.");
    case Fallo::PocosCampos:
        return es ? QStringLiteral("La primera línea de datos del catálogo %1 tiene %2 campos; %3 necesita al "
                                   "menos %4.")
                        .arg(ruta)
                        .arg(l.camposPrimerItem)
                        .arg(clase)
                        .arg(camposMinimos(tipo))
                  : QStringLiteral("The first data line of the catalogue %1 has %2 fields; %3 needs at least %4.")
                        .arg(ruta)
                        .arg(l.camposPrimerItem)
                        .arg(clase)
                        .arg(camposMinimos(tipo));
    case Fallo::DemasiadosCampos:
        return es ? QStringLiteral("La primera línea de datos del catálogo %1 tiene %2 campos; un catálogo admite "
                                   "como máximo %3.")
                        .arg(ruta)
                        .arg(l.camposPrimerItem)
                        .arg(kMaxCampos)
                  : QStringLiteral("The first data line of the catalogue %1 has %2 fields; a catalogue may have at "
                                   "most %3.")
                        .arg(ruta)
                        .arg(l.camposPrimerItem)
                        .arg(kMaxCampos);
    case Fallo::SinElementos: {
        QString t = es ? QStringLiteral("El catálogo ") + ruta + QStringLiteral(" no contiene ningún elemento utilizable.")
                       : QStringLiteral("The catalogue ") + ruta + QStringLiteral(" holds no usable item.");
        // A catalogue with no item lines at all gets just the first sentence; when lines were
        // rejected, the reasons follow it.
        if (l.omitidas() > 0) t += QLatin1Char('\n') + detalleOmitidas(l, ruta, tipo, es);
        return t;
    }
    case Fallo::Ninguno:
        break;
    }
    return l.omitidas() > 0 ? detalleOmitidas(l, ruta, tipo, es) : QString();
}

QString ruta(const QString& nombre, const QString& carpetaPrograma)
{
    if (nombre.isEmpty()) return {};
    QString r = nombre;
    // The colon test catches "C:\x.txt" on systems where Qt does not see a drive as an absolute
    // path. A relative name that has a folder, such as "sub/x.txt", still goes under database/.
    if (!QDir::isAbsolutePath(nombre) && !nombre.contains(QLatin1Char(':')))
        r = carpetaPrograma + QStringLiteral("/database/") + nombre;
    return texto::resuelveMayusculas(r);
}

// The closing ":" is where parteCadena ends the last field. The name, resistance, rgm and cost
// must stay in this order, since parteConductor assigns them by position.
QString cadenaConductor(const QStringList& fila)
{
    return campoDe(fila, campo::kNombre) + QLatin1Char(';') + campoDe(fila, campo::kResistencia) +
           QLatin1Char(';') + campoDe(fila, campo::kRgm) + QLatin1Char(';') + campoDe(fila, campo::kCoste) +
           QLatin1Char(':');
}

QString cadenaPoste(const QStringList& fila)
{
    return campoDe(fila, campo::kNombre) + QLatin1Char(';') + campoDe(fila, campo::kAltura) + QLatin1Char(';') +
           campoDe(fila, campo::kPrecio) + QLatin1Char(':');
}

QString lineaCandidato(const QStringList& fila, Tipo tipo)
{
    // Columns 1 and 2 serve both kinds, as kResistencia and kAltura are both 2; the third is 4 for
    // conductors and 5 for towers.
    const int tercero = tipo == Tipo::Conductores ? campo::kRgm : campo::kPrecio;
    return campoDe(fila, campo::kNombre) + QLatin1Char(';') + campoDe(fila, 2) + QLatin1Char(';') +
           campoDe(fila, tercero) + QLatin1Char(';');
}

// The result has exactly `campos` texts, whatever the input. "A;B:" split into 4 gives "A", then
// "B" because no further ";" is found, then two empty texts.
QStringList parteCadena(const QString& cadena, int campos)
{
    QStringList r;
    qsizetype pos = 0;
    for (int i = 0; i < campos; ++i) {
        // Strictly greater: a position equal to the size means the text ended in a separator, and
        // the empty field after it is still to be read.
        if (pos > cadena.size()) {
            r.append(QString());
            continue;
        }
        if (i < campos - 1) {
            const qsizetype j = cadena.indexOf(QLatin1Char(';'), pos);
            if (j >= 0) {
                r.append(cadena.mid(pos, j - pos).trimmed());
                pos = j + 1;
                continue;
            }
        }
        // The last field, or the rest of a text that lacks its separators.
        const qsizetype k = cadena.indexOf(QLatin1Char(':'), pos);
        r.append((k < 0 ? cadena.mid(pos) : cadena.mid(pos, k - pos)).trimmed());
        // One past the end marks the text as used up, so each later round adds an empty field.
        pos = cadena.size() + 1;
    }
    return r;
}

DatosConductor parteConductor(const QString& cadena)
{
    // The indexing below needs no size check because parteCadena returns as many fields as it is
    // asked for. An empty text gives four empty ones.
    const QStringList p = parteCadena(cadena, 4);
    return {p[0], p[1], p[2], p[3]};
}

DatosPoste partePoste(const QString& cadena)
{
    // Three fields, in the order in which cadenaPoste writes them: type, height, price.
    const QStringList p = parteCadena(cadena, 3);
    return {p[0], p[1], p[2]};
}

} // namespace zk::catalogo
