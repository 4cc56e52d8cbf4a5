#include "informe.h"

#include "anchos.h"
#include "hoja_campo.h"
#include "tablas.h"
#include "texto_xml.h"
#include "xlsx.h"

#include "platform/espera.h"
#include "platform/modales.h"
#include "platform/trabajo.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>

#include <new>

namespace zk {

using namespace informe;

namespace {
// A long profile takes seconds to read and write: the pointer says the program is at work.
struct CursorEspera {
    CursorEspera() { QGuiApplication::setOverrideCursor(Qt::WaitCursor); }
    ~CursorEspera() { QGuiApplication::restoreOverrideCursor(); }
    CursorEspera(const CursorEspera&) = delete;
    CursorEspera& operator=(const CursorEspera&) = delete;
};
} // namespace

Informe::Informe(Plataforma& p, Modelo& m, EstadoPrincipal& e, Calculo& c)
    : plataforma(p), modelo(m), estado(e), calculo(c)
{
    espere.setFabrica([] { return new Espere; });
}

Libro Informe::componeLibro(const Modelo& modelo, const EstadoPrincipal& estado, float distanciaPostes,
                            const Resultado& campo, const Resultado& fa, QStringList& avisos)
{
    Libro libro;
    Contexto c{modelo, estado.enEspanol(), distanciaPostes};
    c.hoja = &libro.anade(QStringLiteral("Hoja1"));
    escribeGeneral(c, estado);
    escribeLineas(c);
    escribeObstaculos(c);
    escribeLazosPasivos(c);
    escribeLazosActivos(c);
    if (c.lazoCostes > 0) escribeCostes(c);
    RangoFa rangoFa;
    escribeHojaCampo(libro, c.espanol, campo, fa, rangoFa, avisos);
    for (Hoja& h : libro.hojas) ajustaAnchos(h);
    for (const Hoja& h : libro.hojas)
        for (const auto& [fila, col, porEscapes] : h.cortadas)
            avisos << (porEscapes
                           ? c.t({"El texto de la celda %1 de la hoja %2 lleva caracteres que el fichero guarda como "
                                  "escapes de siete, y con ellos pasa de los %3 que admite una celda: sólo se ha "
                                  "escrito su principio.",
                                  "The text of cell %1 of sheet %2 holds characters the file keeps as escapes of "
                                  "seven, and with them it is longer than the %3 a cell takes: only its beginning "
                                  "was written."})
                           : c.t({"El texto de la celda %1 de la hoja %2 pasa de los %3 caracteres que caben en una "
                                  "celda: sólo se ha escrito su principio.",
                                  "The text of cell %1 of sheet %2 is longer than the %3 characters a cell holds: "
                                  "only its beginning was written."}))
                          .arg(letras(col) + QString::number(fila), h.nombre)
                          .arg(kLargoCelda);
    return libro;
}

void Informe::muestraEspere()
{
    if (espere.cargada() && espere->isVisible()) return;
    // At the screen's centre, and owned by the main window the report was asked from: the
    // window manager keeps it over that window and minimises it with it.
    colocaParaMostrar(*espere, ventanaPrincipal());
    muestraPintada(*espere);
}

FinEspera Informe::espera(const std::shared_ptr<Proceso>& p)
{
    muestraEspere();
    espere->cancelado = false;
    OpcionesEspera o;
    o.limiteMs = limiteEsperaMs;
    o.cancelado = [this] { return !espere.cargada() || espere->cancelado; };
    return calculo.esperaResultados(p, o);
}

bool Informe::resultadosAlDia()
{
    const auto& u = calculo.ultimoCalculo();
    // After a new project the report computes its own range again.
    const RangoCalculo rango = u && estado.resuelto ? u->rango : rangoInforme();
    // Only an engine still computing is waited for: one that has written its results may
    // keep its window open for as long as the user likes.
    const bool enCurso = calculo.motorCalculando();
    const bool hayCampo = QFile::exists(calculo.rutaCalculos(QStringLiteral("campo.txt")));
    // The results describe this design only when its engine input is the one they came from.
    const bool alDia = u && u->rango == rango && u->entradas == calculo.entradasActuales(rango);
    if (alDia && hayCampo) return true;
    if (alDia && enCurso) return espera(u->proceso) == FinEspera::Listo;
    // An engine still at work on another input would write its results over the new ones.
    // A wait the user cancelled, or that ran out, has been told and ends the report.
    if (enCurso) {
        const FinEspera fin = espera(u->proceso);
        if (fin == FinEspera::Cancelado || fin == FinEspera::Agotado) return false;
    }
    muestraEspere();
    const auto p = calculo.calculaInforme(rango);
    return p && espera(p) == FinEspera::Listo;
}

QString Informe::carpetaInformes()
{
    const QString carpeta = plataforma.ruta(QStringLiteral("informes"));
    if (QDir().mkpath(carpeta)) return carpeta;
    quitaEspere();
    plataforma.mensajes.aviso(estado
                                  .texto(QStringLiteral("No se puede crear la carpeta de informes %1."),
                                         QStringLiteral("The reports folder %1 cannot be created."))
                                  .arg(carpeta),
                              Icono::Critico);
    return {};
}

QString Informe::motivo(const FalloEscritura& f) const
{
    using T = FalloEscritura::Tipo;
    switch (f.tipo) {
    case T::Ninguno:
    case T::Cancelado: return {};
    case T::Permiso:
        return estado.texto(QStringLiteral("no hay permiso para crear ficheros en esa carpeta."),
                            QStringLiteral("there is no permission to create files in that folder."));
    case T::SoloLectura:
        return estado.texto(QStringLiteral("la carpeta está en un disco que sólo admite lectura."),
                            QStringLiteral("the folder is on a disk that is read-only."));
    case T::SinEspacio:
        return estado.texto(QStringLiteral("no queda espacio en el disco."), QStringLiteral("the disk is full."));
    case T::SinMemoria:
        return estado.texto(QStringLiteral("no hay memoria suficiente."), QStringLiteral("there is not enough memory."));
    case T::Fichero:
        return estado.texto(QStringLiteral("no se ha podido crear o escribir el fichero."),
                            QStringLiteral("the file could not be created or written."));
    case T::Interno: break;
    }
    // The library's words say which part of the workbook it refused.
    const QString m = estado.texto(QStringLiteral("la biblioteca que escribe el libro lo ha rechazado"),
                                   QStringLiteral("the library that writes the workbook refused it"));
    return f.detalle.isEmpty() ? m + QLatin1Char('.') : m + QStringLiteral(" (") + f.detalle + QStringLiteral(").");
}

QString Informe::guarda(const QString& carpeta, const QString& base, const QString& temporal,
                        const FalloEscritura& fallo)
{
    // What a writer stopped half-way may have left.
    if (!fallo.ok()) QFile::remove(temporal);
    if (fallo.tipo == FalloEscritura::Tipo::Cancelado) return {};
    if (fallo.ok()) {
        // A rename never replaces an existing file: an earlier report stays as it was.
        for (int n = 1; n < 1000; ++n) {
            const QString ruta = carpeta + QLatin1Char('/') + base +
                                 (n == 1 ? QString() : QStringLiteral("_%1").arg(n)) + QStringLiteral(".xlsx");
            if (!QFile::exists(ruta) && QFile::rename(temporal, ruta)) return ruta;
        }
        QFile::remove(temporal);
    }
    quitaEspere();
    plataforma.mensajes.aviso(
        fallo.ok() ? estado
                         .texto(QStringLiteral("No se puede escribir el informe en %1."),
                                QStringLiteral("The report cannot be written to %1."))
                         .arg(carpeta)
                   : estado
                         .texto(QStringLiteral("No se puede escribir el informe en %1: %2"),
                                QStringLiteral("The report cannot be written to %1: %2"))
                         .arg(carpeta, motivo(fallo)),
        Icono::Critico);
    return {};
}

void Informe::quitaEspere()
{
    if (!espere.cargada()) return;
    quitaDePantalla(*espere);
    espere.descarga();
}

void Informe::creaInforme()
{
    // One wait window from the first wait to the workbook on disk, taken down before any box
    // that follows.
    struct Descarga {
        Informe& i;
        ~Descarga() { i.quitaEspere(); }
    } descarga{*this};
    // No report of missing or stale results: every failed or cancelled wait has been told.
    if (!resultadosAlDia()) return;
    const QString carpeta = carpetaInformes();
    if (carpeta.isEmpty()) return;
    const QString base = estado.texto(QStringLiteral("Informe"), QStringLiteral("Report")) + QLatin1Char('_') +
                         ahora().toString(QStringLiteral("yyyyMMdd_HHmmss"));
    const QString temporal = carpeta + QStringLiteral("/.") + base + QStringLiteral(".tmp");
    muestraEspere();
    espere->cancelado = false;

    // Read, composed and written off the GUI thread, from copies: a long profile takes seconds,
    // and the windows stay painted meanwhile.
    QStringList avisos;
    FalloEscritura fallo;
    {
        const CursorEspera c;
        trabajaAparte(
            [&, m = modelo, e = estado, postes = calculo.datosCampo.distanciaPostes,
             rutaCampo = calculo.rutaCalculos(QStringLiteral("campo.txt")),
             rutaFa = calculo.rutaCalculos(QStringLiteral("fa.txt"))](const std::atomic<bool>& parar) {
                // A profile too long for the memory left ends the report with a message, not
                // the program with the design.
                try {
                    Libro libro;
                    {
                        const Resultado campo = leeResultado(rutaCampo, 4);
                        const Resultado fa = leeResultado(rutaFa, 2);
                        libro = componeLibro(m, e, postes, campo, fa, avisos);
                    }
                    fallo = parar ? FalloEscritura{FalloEscritura::Tipo::Cancelado, {}}
                                  : escritor(libro, temporal, &parar);
                } catch (const std::bad_alloc&) {
                    fallo = {FalloEscritura::Tipo::SinMemoria, {}};
                }
            },
            [this] { return !espere.cargada() || espere->cancelado; }, espere.siCargada());
    }
    const QString ruta = guarda(carpeta, base, temporal, fallo);
    if (ruta.isEmpty()) return;
    ultimo_ = ruta;
    quitaEspere();
    if (!avisos.isEmpty()) plataforma.mensajes.aviso(avisos.join(QLatin1Char('\n')));
    if (!plataforma.procesos.hayAplicacionPara(ruta) || !plataforma.procesos.abreDocumento(ruta))
        plataforma.mensajes.aviso(estado
                                      .texto(QStringLiteral("Se ha escrito el informe %1, pero no se ha podido abrir."),
                                             QStringLiteral("The report %1 has been written but could not be opened."))
                                      .arg(QDir::toNativeSeparators(ruta)),
                                  Icono::Informacion);
}

} // namespace zk
