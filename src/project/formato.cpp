/*
 * Turns the design and its header data into the text lines of a project, in the order lee expects
 * them: header, elements, loops if there are any, end mark. The field tables decide what each
 * element or loop line holds. A loop line gets a companion line of escaped texts only when its
 * plain form had to alter one of its last eight fields; escapa writes those texts and desescapa
 * restores them on reading.
 */
#include "formato.h"

#include "fields/campos_elemento.h"
#include "fields/campos_lazo.h"

namespace zk::proyecto {

namespace {

// Element lines have no ";" after their last field.
template <class R>
void anadeElementos(QStringList& s, const std::vector<R>& registros)
{
    const QString codigo = QString::fromLatin1(campos::tablaElemento<R>().codigo) + QLatin1Char(';');
    for (const R& r : registros) s << codigo + campos::camposDe(r).join(QLatin1Char(';'));
}

// The eight conductor and tower fields end every loop line.
constexpr int kCola = 8;

// Loop lines end every field, the last one included, with ";".
void anadeLazo(QStringList& s, const Lazo& l)
{
    // Field 0 must be a count that formaLazo accepts, so a loop with 1 or 6 conductors is written
    // in the layout for 4.
    const int c = l.numConductores == 2 || l.numConductores == 3 ? l.numConductores : 4;
    QStringList f{QString::number(c)};
    for (const campos::CampoLazo& k : campos::tablaLazo(l.pasivo)) {
        // lee counts fields with this same test, so both sides must skip the same ones or the
        // positions shift.
        if (!k.enFichero(c)) continue;
        if (k.clase == campos::Clase::Tipo) f << campos::booleano(l.pasivo);
        else if (k.clase == campos::Clase::Modo) f << campos::booleano(l.compensacionPorFactor);
        else f << campos::textoCampo(k, l);
    }
    QString linea;
    bool tocados = false;
    for (qsizetype i = 0; i < f.size(); ++i) {
        const QString t = campos::enCampo(f[i]);
        // With 30 fields, only a change at indexes 22 to 29 asks for the companion line.
        tocados = tocados || (i >= f.size() - kCola && t != f[i]);
        linea += t + QLatin1Char(';');
    }
    s << linea;
    if (!tocados) return;
    // Key, eight texts and the closing ";" split into 10 parts, the number ponTextos insists on.
    QString textos = kTextos + QLatin1Char(';');
    for (qsizetype i = f.size() - kCola; i < f.size(); ++i) textos += escapa(f[i]) + QLatin1Char(';');
    s << textos;
}

QString cabecera(const QString& clave, const QString& valor)
{
    return clave + QStringLiteral(", ") + valor;
}

// Author and date are one-line boxes; a line break from anywhere else would end the header
// line early and could even forge an element line.
QString enUnaLinea(QString t)
{
    // The pair goes first, or one Windows line end would become two blanks.
    t.replace(QStringLiteral("\r\n"), QStringLiteral(" "));
    t.replace(QLatin1Char('\r'), QLatin1Char(' '));
    t.replace(QLatin1Char('\n'), QLatin1Char(' '));
    return t;
}

} // namespace

QStringList lineas(const Modelo& m, const EstadoPrincipal& estado)
{
    QStringList s;
    s << cabecera(kAutor, enUnaLinea(estado.autor)) << cabecera(kFecha, enUnaLinea(estado.fecha));
    QString d = estado.descripcion;
    d.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    d.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    // Splitting an empty text still gives one part, so front() exists and an empty description
    // keeps its line.
    const QStringList partes = d.split(QLatin1Char('\n'));
    s << cabecera(kDescripcion, partes.front());
    for (qsizetype i = 1; i < partes.size(); ++i) s << cabecera(kDescripcionSigue, partes[i]);
    s << kObstaculos;
    anadeElementos(s, m.restricciones);
    anadeElementos(s, m.simplex);
    anadeElementos(s, m.duplex);
    anadeElementos(s, m.triplex);
    anadeElementos(s, m.cuadruplex);
    anadeElementos(s, m.obstNormales);
    anadeElementos(s, m.obstElevados);
    if (!m.lazos.empty()) {
        s << kLazos;
        for (const Lazo& l : m.lazos) anadeLazo(s, l);
    }
    s << kFin;
    return s;
}

QString escapa(const QString& texto)
{
    QString r;
    r.reserve(texto.size());
    for (const QChar c : texto) {
        switch (c.unicode()) {
        // Escaping the sign itself keeps a typed "%3B" apart from an escaped ";": it is written as
        // "%253B".
        case '%': r += QStringLiteral("%25"); break;
        case ';': r += QStringLiteral("%3B"); break;
        case '\r': r += QStringLiteral("%0D"); break;
        case '\n': r += QStringLiteral("%0A"); break;
        default: r += c;
        }
    }
    return r;
}

QString desescapa(const QString& texto)
{
    const auto hex = [](QChar c) {
        const char16_t u = c.unicode();
        return u >= '0' && u <= '9' ? u - '0' : u >= 'A' && u <= 'F' ? u - 'A' + 10 : u >= 'a' && u <= 'f' ? u - 'a' + 10 : -1;
    };
    QString r;
    r.reserve(texto.size());
    for (qsizetype i = 0; i < texto.size(); ++i) {
        // A "%" without two hex digits after it stays as written; "%3B" gives 3 * 16 + 11 = 59,
        // the ";".
        const int alto = texto[i] == QLatin1Char('%') && i + 2 < texto.size() ? hex(texto[i + 1]) : -1;
        const int bajo = alto >= 0 ? hex(texto[i + 2]) : -1;
        if (bajo >= 0) {
            r += QChar(char16_t(alto * 16 + bajo));
            // The decoded character is not scanned again, so "%253B" ends as "%3B" and not as ";".
            i += 2;
        } else {
            r += texto[i];
        }
    }
    return r;
}

} // namespace zk::proyecto
