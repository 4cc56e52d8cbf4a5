#include "reproduce.h"

#include "fields/campos_lazo.h"
#include "loops/insercion_lazos.h"
#include "view/ajuste.h"

#include <QGuiApplication>

namespace zk::proyecto {

namespace {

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

void informaOmitidas(const Lectura& lectura, const EstadoPrincipal& e, Mensajes& mensajes)
{
    QStringList partes;
    if (!lectura.omitidas.isEmpty())
        partes << e.texto(QStringLiteral("Se han omitido las líneas del proyecto que no se han podido leer: %1."),
                          QStringLiteral("Lines of the project that could not be read were skipped: %1."))
                      .arg(listaLineas(lectura.omitidas, e));
    if (!lectura.recortadas.isEmpty())
        partes << e.texto(QStringLiteral("Los textos de más de %1 caracteres, que las casillas del lazo no admiten, se "
                                         "han recortado en las líneas: %2."),
                          QStringLiteral("Texts over %1 characters, which the loop boxes do not take, were cut on the "
                                         "lines: %2."))
                      .arg(campos::kLargoCaja)
                      .arg(listaLineas(lectura.recortadas, e));
    if (lectura.sinFin)
        partes << e.texto(QStringLiteral("El fichero termina sin la línea \"FIN\": puede estar incompleto."),
                          QStringLiteral("The file ends without the line \"FIN\": it may be incomplete."));
    if (!partes.isEmpty()) mensajes.aviso(partes.join(QLatin1Char(' ')));
}

// The window each insertion's redraw would have left, without drawing: only what a
// restriction needs, and each element visited once.
class VentanaComoDibujada {
public:
    explicit VentanaComoDibujada(Insercion& c) : c_(c) {}
    void dibujado() { dibujado_ = true; }
    void ponEnEstado()
    {
        if (!dibujado_) return; // nothing drawn since the design was cleared
        const Lienzo& l = c_.dibujo.lienzo();
        const auto e = encuadre(ajuste_.ajusta(c_.modelo, c_.estado), l.anchoTwips(), l.altoTwips());
        if (!e) return; // that redraw would have kept the window before it
        // With its transform, as that redraw left it: a last redraw that cannot fit keeps both.
        c_.dibujo.encuadra(*e);
    }

private:
    Insercion& c_;
    AjusteVentana ajuste_;
    bool dibujado_ = false;
};

} // namespace

void reproduce(const Lectura& lectura, Insercion& c)
{
    c.estado.autor = lectura.autor;
    c.estado.fecha = lectura.fecha;
    c.estado.descripcion = lectura.descripcion;
    {
        Dibujo::Pausa pausa(c.dibujo);
        // A long file takes a while, and nothing else shows that work is going on.
        if (qGuiApp) QGuiApplication::setOverrideCursor(Qt::WaitCursor);
        VentanaComoDibujada ventana(c);
        bool activos = false;
        for (const Entrada& en : lectura.entradas) {
            const bool anadido = std::visit(
                [&](const auto& r) {
                    using R = std::decay_t<decltype(r)>;
                    if constexpr (std::is_same_v<R, Lazo>) {
                        // The loop dialogs' load step chooses manual design.
                        c.estado.manual = true;
                        activos = activos || !r.pasivo;
                        return insertaLazo(c, r);
                    } else {
                        if constexpr (std::is_same_v<R, RestriccionHorizontal>) ventana.ponEnEstado();
                        return inserta(c, r);
                    }
                },
                en.registro);
            if (anadido) ventana.dibujado();
        }
        if (activos) c.dibujo.avisaColocacionAlDibujar();
        if (qGuiApp) QGuiApplication::restoreOverrideCursor();
    }
    informaOmitidas(lectura, c.estado, c.mensajes);
}

} // namespace zk::proyecto
