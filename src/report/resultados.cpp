#include "resultados.h"

#include "platform/texto.h"

#include <QFile>

#include <cmath>

namespace zk::informe {

bool leeLinea(const QString& linea, int valores, std::array<double, 4>& salida)
{
    QStringList campos = linea.split(QLatin1Char(','));
    // The closing "," leaves one empty field; a line without it keeps every digit too.
    if (campos.size() == valores + 1 && campos.back().trimmed().isEmpty()) campos.removeLast();
    if (campos.size() != valores) return false;
    for (int i = 0; i < valores; ++i) {
        bool ok = false;
        const QString c = campos[i].trimmed();
        // Only digits, sign, "." and an exponent: toDouble alone would take "inf" and "nan".
        for (QChar ch : c)
            if (!(ch.isDigit() || ch == u'-' || ch == u'+' || ch == u'.' || ch == u'e' || ch == u'E')) return false;
        const double v = c.toDouble(&ok);
        if (!ok || !std::isfinite(v)) return false;
        salida[std::size_t(i)] = v;
    }
    return true;
}

Resultado leeResultado(const QString& ruta, int valores)
{
    Resultado r;
    if (!QFile::exists(ruta)) return r;
    const auto lineas = texto::leeLineas(ruta);
    r.existe = true;
    r.ilegible = !lineas;
    if (!lineas) return r;
    r.filas.reserve(std::size_t(lineas->size()));
    int n = 0;
    for (const QString& l : *lineas) {
        ++n;
        if (l.trimmed().isEmpty()) continue;
        std::array<double, 4> v{};
        if (leeLinea(l, valores, v)) {
            r.filas.push_back(v);
        } else if (!r.malas++) {
            r.primeraMala = n;
        }
    }
    return r;
}

} // namespace zk::informe
