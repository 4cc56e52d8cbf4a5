#include "formato.h"

#include "platform/numeros.h"

#include <array>
#include <utility>

namespace zk::proyecto {

namespace {

QString n(float v) { return num::deFloat(v); }
QString e(std::int16_t v) { return QString::number(v); }

// A text on a line of ";" fields must hold neither ";" nor a line end.
QString enCampo(QString t)
{
    t.replace(QLatin1Char(';'), QLatin1Char(','));
    t.replace(QLatin1Char('\r'), QLatin1Char(' '));
    t.replace(QLatin1Char('\n'), QLatin1Char(' '));
    return t;
}

// Element lines have no ";" after their last field.
QString elemento(const char* codigo, const QStringList& campos)
{
    return QString::fromLatin1(codigo) + QLatin1Char(';') + campos.join(QLatin1Char(';'));
}

void anadeElementos(QStringList& s, const Modelo& m)
{
    using enum TipoElemento;
    for (const auto& r : m.restricciones) s << elemento("1", {n(r.y), e(r.id), textoDe(Restriccion)});
    for (const auto& f : m.simplex)
        s << elemento("2", {n(f.y), n(f.x), n(f.diametro), e(f.linea), e(f.indice), e(f.id), n(f.intensidad),
                            n(f.fase), textoDe(Simplex)});
    for (const auto& f : m.duplex)
        s << elemento("3", {n(f.x), n(f.y), n(f.diametro1), n(f.diametro2), e(f.linea), e(f.id),
                            n(f.separacion), textoDe(f.tipoElemento), n(f.intensidad), n(f.fase)});
    for (const auto& f : m.triplex)
        s << elemento("7", {n(f.x), n(f.y), n(f.diametro1), n(f.diametro2), n(f.diametro3), n(f.separacion),
                            n(f.altura), e(f.linea), e(f.id), textoDe(Triplex), n(f.intensidad), n(f.fase),
                            booleano(f.tipoII)});
    for (const auto& f : m.cuadruplex)
        s << elemento("4", {n(f.x), n(f.y), n(f.diametro1), n(f.diametro2), n(f.diametro3), n(f.diametro4),
                            n(f.separacion), n(f.altura), e(f.linea), e(f.id), textoDe(Cuadruplex),
                            n(f.intensidad), n(f.fase)});
    for (const auto& o : m.obstNormales)
        s << elemento("5", {n(o.altura), n(o.alturaProhibida), n(o.x), n(o.dcha), n(o.izda), e(o.indice), e(o.id),
                            textoDe(Normal), n(o.anchura)});
    for (const auto& o : m.obstElevados)
        s << elemento("6", {n(o.altura), n(o.alturaProhibida), n(o.anchura), booleano(o.apoyado), n(o.x), n(o.dcha),
                            n(o.distanciaSuelo), n(o.inferior), n(o.izda), e(o.id), textoDe(Elevado)});
}

QStringList cola(const Lazo& l)
{
    return {l.nombreConductor, l.resistencia, l.rgm, l.longitud, l.costeConductor, l.nombrePoste, l.alturaPoste,
            l.costePoste};
}

// Loop lines end every field, the last one included, with ";".
QString conPuntoYComa(const QStringList& campos)
{
    QString s;
    for (const QString& c : campos) s += enCampo(c) + QLatin1Char(';');
    return s;
}

void anadeLazo(QStringList& s, const Lazo& l)
{
    const int c = l.numConductores == 2 || l.numConductores == 3 ? l.numConductores : 4;
    QStringList f{QString::number(c), l.x1, l.y1, l.x2, l.y2};
    if (c >= 3) f << l.x3 << l.y3;
    if (c == 4) f << l.x4 << l.y4;
    f << booleano(l.pasivo);
    if (l.pasivo) {
        f << booleano(l.compensacionPorFactor) << n(l.compensacion1);
        if (c == 3) f << n(l.compensacion2);
        if (c >= 3) f << n(l.compensacion3);
    } else {
        f << l.intensidad1 << l.fase1;
        if (c >= 3) f << l.intensidad2 << l.fase2;
        f << n(l.xPunto) << n(l.yPunto) << l.intensidad1Sugerida;
        if (c >= 3) f << l.intensidad2Sugerida;
    }
    const QStringList textos = cola(l);
    s << conPuntoYComa(f + textos);
    bool tocados = false;
    for (const QString& t : textos) tocados = tocados || enCampo(t) != t;
    if (!tocados) return;
    QString linea = kTextos + QLatin1Char(';');
    for (const QString& t : textos) linea += escapa(t) + QLatin1Char(';');
    s << linea;
}

QString cabecera(const QString& clave, const QString& valor)
{
    return clave + QStringLiteral(", ") + valor;
}

// Author and date are one-line boxes; a line break from anywhere else would end the header
// line early and could even forge an element line.
QString enUnaLinea(QString t)
{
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
    const QStringList partes = d.split(QLatin1Char('\n'));
    s << cabecera(kDescripcion, partes.front());
    for (qsizetype i = 1; i < partes.size(); ++i) s << cabecera(kDescripcionSigue, partes[i]);
    s << kObstaculos;
    anadeElementos(s, m);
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
        const int alto = texto[i] == QLatin1Char('%') && i + 2 < texto.size() ? hex(texto[i + 1]) : -1;
        const int bajo = alto >= 0 ? hex(texto[i + 2]) : -1;
        if (bajo >= 0) {
            r += QChar(char16_t(alto * 16 + bajo));
            i += 2;
        } else {
            r += texto[i];
        }
    }
    return r;
}

namespace {
constexpr std::array<std::pair<TipoElemento, const char*>, 8> kTextosTipo = {{
    {TipoElemento::Restriccion, "Horizontal"},
    {TipoElemento::Simplex, "conductor"},
    {TipoElemento::DuplexHoriz, "2condhoriz"},
    {TipoElemento::DuplexVert, "2condvert"},
    {TipoElemento::Triplex, "3conductores"},
    {TipoElemento::Cuadruplex, "4conductores"},
    {TipoElemento::Normal, "Normal"},
    {TipoElemento::Elevado, "Elevado"},
}};
} // namespace

QString textoDe(TipoElemento tipo)
{
    for (const auto& [t, texto] : kTextosTipo)
        if (t == tipo) return QString::fromLatin1(texto);
    return {};
}

std::optional<TipoElemento> tipoDe(const QString& texto)
{
    for (const auto& [t, palabra] : kTextosTipo)
        if (texto == QLatin1String(palabra)) return t;
    return std::nullopt;
}

QString booleano(bool valor) { return num::deBooleano(valor); }

std::optional<bool> leeBooleano(const QString& palabra)
{
    if (palabra == QLatin1String("Verdadero") || palabra == QLatin1String("True")) return true;
    if (palabra == QLatin1String("Falso") || palabra == QLatin1String("False")) return false;
    return std::nullopt;
}

} // namespace zk::proyecto
