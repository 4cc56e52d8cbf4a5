/*
 * Has an outside engine design a passive loop and inserts its answer into the model.
 * optimizaLazo() drives it: it checks the lines and candidate files, regenerates the phases,
 * writes the problem with lineasOptimizar() and lineasCirculos(), runs the engine through
 * Intercambio, and parses the answer with leeOptimo(). Old answers must be deleted before the
 * engine starts, because the wait ends as soon as a marker file exists. The design is not touched
 * until insertaLazo(), after the whole answer has been accepted.
 */
#include "optimizacion.h"

#include "intercambio.h"

#include "loops/candidatos.h"
#include "loops/insercion_lazos.h"
#include "model/geometria.h"
#include "platform/numeros.h"
#include "platform/texto.h"

#include <QFileInfo>

namespace zk {

namespace {

template <class F>
bool deLinea1(const F& f)
{
    return f.linea == 1;
}

QString f(float v) { return num::deFloat(v); }

// Cuts a line field by field, each ended by the separator its place asks for.
class Cursor {
public:
    // Reading starts at i_, which moves past each separator found: on "2;0,5;" two calls with ";"
    // give "2" and then "0,5". A missing separator gives nothing and leaves the position alone.
    explicit Cursor(QString linea) : l_(std::move(linea)) {}
    std::optional<QString> hasta(QChar sep, bool ultimo = false)
    {
        const int p = l_.indexOf(sep, i_);
        if (p < 0) {
            // The closing ";" of the last field may be missing.
            if (!ultimo || i_ > l_.size()) return std::nullopt;
            const QString r = l_.mid(i_).trimmed();
            // One past the end marks the text as used up, so another call gives nothing even with
            // `ultimo` set.
            i_ = int(l_.size()) + 1;
            return r;
        }
        const QString r = l_.mid(i_, p - i_).trimmed();
        i_ = p + 1;
        return r;
    }

private:
    QString l_;
    int i_ = 0;
};

} // namespace

bool lineasCorrectas(const Modelo& m)
{
    int l1 = 0, l2 = 0;
    const auto cuenta = [&](const auto& fases) {
        for (const auto& fa : fases) (deLinea1(fa) ? l1 : l2)++;
    };
    cuenta(m.simplex);
    cuenta(m.duplex);
    cuenta(m.triplex);
    cuenta(m.cuadruplex);
    return l1 + l2 > 0 && l1 != 1 && l2 != 1;
}

// `fases` must be up to date; optimizaLazo() calls generaFases() before coming here.
QStringList lineasOptimizar(const Modelo& m, const ListaFases& fases, std::int16_t frecuencia)
{
    QStringList r{QStringLiteral("f=%1:").arg(frecuencia), QStringLiteral("Conductores:")};
    for (const FaseCalculo& c : fases.fases())
        r << QStringLiteral("%1;%2;%3;%4;%5:").arg(f(c.x), f(c.y), f(c.intensidad), f(c.fase)).arg(c.linea);
    r << QStringLiteral("Obstaculos:");
    for (const auto& h : m.restricciones) r << QStringLiteral("Horizontal;%1:").arg(f(h.y));
    // The forbidden margins widen the obstacle: x = 10, izda = 2, anchura = 5 and dcha = 3 give 8
    // to 18. It stands on the ground, from 0 to altura + alturaProhibida.
    for (const auto& o : m.obstNormales)
        r << QStringLiteral("%1;%2;0;%3:").arg(f(o.x - o.izda), f(o.x + o.anchura + o.dcha), f(o.altura + o.alturaProhibida));
    // Same width as above, but the box starts at distanciaSuelo: 6 from the ground, with inferior
    // 1, altura 3 and alturaProhibida 2, spans 6 to 12.
    for (const auto& o : m.obstElevados)
        r << QStringLiteral("%1;%2;%3;%4:")
                 .arg(f(o.x - o.izda), f(o.x + o.anchura + o.dcha), f(o.distanciaSuelo),
                      f(o.distanciaSuelo + o.inferior + o.altura + o.alturaProhibida));
    return r;
}

QStringList lineasCirculos(const Modelo& m)
{
    QStringList r;
    const auto anade = [&](const Subconductores& subs) {
        // A negative diameter is written as 0, so the engine never receives a circle of negative
        // size.
        for (const Subconductor& s : subs) r << QStringLiteral("%1;%2;%3;").arg(f(s.x), f(s.y), f(std::max(s.diametro, 0.0f)));
    };
    for (const auto& x : m.simplex) anade(subconductores(x));
    for (const auto& x : m.duplex) anade(subconductores(x));
    for (const auto& x : m.triplex) anade(subconductores(x));
    for (const auto& x : m.cuadruplex) anade(subconductores(x));
    return r;
}

// Reads strictly from left to right: kind, coordinates, flag, compensations, name, resistance and
// rgm. The first field that fails discards the loop, so a half-filled one is never returned.
std::optional<Lazo> leeOptimo(const QString& linea)
{
    Cursor c(linea);
    const QChar pc(QLatin1Char(';')), dp(QLatin1Char(':'));
    const auto tipo = c.hasta(pc);
    // Comparing the exact texts also keeps n between 2 and 4, which the four-element arrays below
    // depend on.
    if (!tipo || (*tipo != QLatin1String("2") && *tipo != QLatin1String("3") && *tipo != QLatin1String("4")))
        return std::nullopt;
    const int n = tipo->toInt();
    Lazo l;
    l.pasivo = true;
    l.optimizado = true;
    l.numConductores = n;
    QString* xs[] = {&l.x1, &l.x2, &l.x3, &l.x4};
    QString* ys[] = {&l.y1, &l.y2, &l.y3, &l.y4};
    for (int i = 0; i < n; ++i) {
        // Both declarators advance the same cursor, x first; swapping them would swap the
        // coordinates.
        const auto x = c.hasta(pc), y = c.hasta(pc);
        if (!x || !y || !num::esNumero(*x) || !num::esNumero(*y)) return std::nullopt;
        *xs[i] = *x;
        *ys[i] = *y;
    }
    const auto b = c.hasta(pc);
    const auto porFactor = b ? num::aBooleano(*b) : std::nullopt;
    if (!porFactor) return std::nullopt;
    l.compensacionPorFactor = *porFactor;
    // Reads one compensation up to `sep` into `destino`, which keeps its value when the field is
    // missing or not a number.
    const auto comp = [&](QChar sep, float& destino) {
        const auto t = c.hasta(sep);
        const auto v = t ? num::aFloat(*t) : std::nullopt;
        if (v) destino = *v;
        return v.has_value();
    };
    // The layout depends on the kind. Two conductors have one value ended by ";" and then a field
    // up to ":" that is read and dropped; three have three values ended by ":"; four have two,
    // kept as compensations 1 and 3.
    if (n == 2) {
        if (!comp(pc, l.compensacion1) || !c.hasta(dp)) return std::nullopt;
    } else if (n == 3) {
        if (!comp(dp, l.compensacion1) || !comp(dp, l.compensacion2) || !comp(dp, l.compensacion3)) return std::nullopt;
    } else if (!comp(dp, l.compensacion1) || !comp(dp, l.compensacion3)) {
        return std::nullopt;
    }
    const auto nombre = c.hasta(pc), r = c.hasta(pc), rgm = c.hasta(pc, true);
    if (!nombre || !r || !rgm) return std::nullopt;
    // The field engine divides by both.
    for (const QString* t : {&*r, &*rgm}) {
        // The number is just for the check, which refuses zero, negatives and NaN; the loop keeps
        // the text as received.
        const auto v = num::aFloat(*t, num::Punto::Acepta);
        if (!v || !(*v > 0)) return std::nullopt;
    }
    l.nombreConductor = *nombre;
    l.resistencia = *r;
    l.rgm = *rgm;
    return l;
}

void optimizaLazo(Calculo& calculo, VentanasLazos& v)
{
    ContextoLazos& c = v.ctx;
    Plataforma& p = c.plataforma;
    const std::int16_t n = v.selLazo->tipo();
    // Its destructor unloads SelLazo on each return below, the early ones included. The loop type
    // is copied into n beforehand and does not depend on the window.
    struct Cierra {
        VentanasLazos& v;
        ~Cierra() { v.selLazo.descarga(); }
    } cierra{v};

    if (!lineasCorrectas(c.modelo)) {
        p.mensajes.aviso(c.estado.texto(QStringLiteral("La configuración de las líneas no es correcta."),
                                        QStringLiteral("Please correct lines configuration.")));
        return;
    }
    // The pickers write a candidate file only for two ticks or more.
    for (const QString& relativa : {candidatos::relativaConductores(c.modelo), candidatos::relativaPostes()})
        if (!QFileInfo::exists(p.ruta(relativa))) {
            p.mensajes.aviso(c.estado.texto(QStringLiteral("No hay candidatos para la optimización en %1: marque al menos "
                                                           "dos conductores y dos postes."),
                                            QStringLiteral("There are no candidates for the optimisation in %1: tick at "
                                                           "least two conductors and two towers."))
                                 .arg(p.ruta(relativa)));
            return;
        }
    Intercambio x(p, c.estado, {QStringLiteral("la optimización del lazo"), QStringLiteral("the loop optimisation"),
                   QStringLiteral("Optimizando el lazo…"), QStringLiteral("Optimising the loop…")},
                  v.limiteEsperaMs);
    x.cancelado = v.cancelaEspera;
    // Refreshes calculo.listaFases, which lineasOptimizar() is about to write out.
    calculo.generaFases();
    const QString optimo = p.ruta(QStringLiteral("optimo.txt")), marca = p.ruta(QStringLiteral("lazocond.txt"));
    x.archivoAvance = p.ruta(QStringLiteral("optimo.avance"));
    // Kept relative because it is also an argument of the engine, which is started in the program
    // folder; p.ruta() gives the path used for writing it.
    const QString circulos = QStringLiteral("optimiza/circulos.txt");
    if (!x.escribe(p.ruta(QStringLiteral("optimizar.txt")), lineasOptimizar(c.modelo, calculo.listaFases, c.estado.frecuencia)))
        return;
    if (!x.escribe(p.ruta(circulos), lineasCirculos(c.modelo))) return;
    // A marker or an answer left by an earlier run would end this wait at once, its progress
    // start the bar where that run left it.
    const QString motivo = calculo.rutaCalculos(QStringLiteral("engine-error.txt"));
    if (!x.borra({optimo, marca, motivo, x.archivoAvance})) return;
    const QStringList argumentos{QString::number(n), candidatos::relativaConductores(c.modelo),
                                 candidatos::relativaPostes(), circulos};
    // Waits for the marker and not for optimo.txt, which could otherwise be read before it is
    // complete.
    if (!x.ejecuta(calculo.rutaCalculos(QStringLiteral("lazopt.exe")), argumentos, p.carpetaPrograma,
                   [marca] { return QFileInfo::exists(marca); }, motivo))
        return;

    const auto lineas = texto::leeLineas(optimo);
    // A missing or empty answer file becomes an empty line, which leeOptimo() refuses like a
    // malformed one.
    const QString primera = lineas && !lineas->isEmpty() ? lineas->first() : QString();
    auto lazo = leeOptimo(primera);
    if (!lazo) return x.avisaRespuesta(optimo, primera);
    Insercion ins{c.modelo, c.estado, c.dibujo, p.mensajes};
    // The only step that can change the design; when it returns false, the success message is
    // skipped.
    if (!insertaLazo(ins, std::move(*lazo))) return;
    p.mensajes.aviso(QStringLiteral("La funcion de optimización ha devuelto el óptimo."), Icono::Informacion);
}

} // namespace zk
