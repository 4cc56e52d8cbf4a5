#include "principal.h"

#include "iconos.h"
#include "lineas.h"

#include "platform/numeros.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDir>
#include <QFile>
#include <QMenuBar>
#include <QPainter>
#include <QPrinter>
#include <QResizeEvent>
#include <QScreen>

namespace zk {

Principal::Principal(Nucleo& nucleo) : s_(nucleo)
{
    setObjectName(QStringLiteral("Principal"));
    setWindowTitle(QStringLiteral("Zelkran"));
    setWindowIcon(iconoBoton(24));
    creaMenus();
    creaBarraHerramientas();

    auto* central = new QWidget(this);
    central->setObjectName(QStringLiteral("central"));
    setCentralWidget(central);
    Frame1 = new QFrame(central);
    Frame1->setObjectName(QStringLiteral("Frame1"));
    Frame1->setFrameShape(QFrame::StyledPanel);
    Picturedef = new PictureBox(s_.lienzo, Frame1);
    Picturedef->setObjectName(QStringLiteral("Picturedef"));
    central->installEventFilter(this);
    Picturedef->alRedimensionar = [this] {
        const AvisosDibujo::CambioDeGeometria cambio(s_.dibujo.avisos());
        s_.dibujo.dibujaTodo();
    };
    s_.lienzo.alCambiar = [this] { Picturedef->update(); };
    // A click is where the pointer is: the popup's commands and the double click work on that
    // point, even when no move reached the canvas since a dialog or a menu closed over it.
    connect(Picturedef, &PictureBox::ratonPulsado, this, [this](double x, double y, Qt::MouseButton b) {
        if (b != Qt::RightButton) return;
        ratonMovido(x, y);
        menuContextual(x, y);
    });
    connect(Picturedef, &PictureBox::ratonMovido, this,
            [this](double x, double y, Qt::MouseButtons) { ratonMovido(x, y); });
    connect(Picturedef, &PictureBox::dobleClic, this, [this](double x, double y) {
        ratonMovido(x, y);
        ejecuta(Orden::Modificar);
    });
    connect(Picturedef, &PictureBox::teclaPulsada, this, [this](int tecla) {
        if (tecla == Qt::Key_Delete && teclaSuprimir) {
            teclaSuprimir();
            Picturedef->update();
        }
    });

    StatusBar1 = new BarraEstado(this);
    StatusBar1->setObjectName(QStringLiteral("StatusBar1"));
    setStatusBar(StatusBar1);
    resize(1024, 768);
}

Principal::~Principal() { s_.lienzo.alCambiar = nullptr; }

bool Principal::eventFilter(QObject* o, QEvent* e)
{
    if (o == centralWidget() && e->type() == QEvent::Resize) disponCanvas();
    return QMainWindow::eventFilter(o, e);
}

// The frame fills the client area with a small margin and the canvas fills the frame; the
// canvas's own resize redraws.
void Principal::disponCanvas()
{
    const QSize c = centralWidget()->size();
    constexpr int kMargen = 8;
    Frame1->setGeometry(kMargen, kMargen / 2, std::max(0, c.width() - 2 * kMargen),
                        std::max(0, c.height() - kMargen - kMargen / 2));
    Picturedef->setGeometry(kMargen, kMargen, std::max(0, Frame1->width() - 2 * kMargen),
                            std::max(0, Frame1->height() - 2 * kMargen));
}

// The language is not chosen yet: the start-up messages are Spanish, as the refusal of a
// second copy always was.
bool Principal::tomaInstancia()
{
    const QString titulo = QStringLiteral("Aplicación.");
    const QString carpeta = QDir::toNativeSeparators(s_.instancia.carpeta());
    switch (s_.instancia.adquiere()) {
    case InstanciaUnica::Resultado::Tomado: return true;
    case InstanciaUnica::Resultado::OtraInstancia:
        s_.plataforma.mensajes.aviso(QStringLiteral("No puede ejecutar dos instancias de Zelkran a la vez."),
                                     Icono::Informacion, titulo);
        return false;
    case InstanciaUnica::Resultado::SinPermiso:
        s_.plataforma.mensajes.aviso(
            QStringLiteral("Zelkran no puede arrancar: no tiene permiso para escribir en la carpeta del programa (%1), "
                           "donde trabaja y comprueba que no haya otra instancia en marcha.")
                .arg(carpeta),
            Icono::Critico, titulo);
        return false;
    case InstanciaUnica::Resultado::Fallo: break;
    }
    s_.plataforma.mensajes.aviso(
        QStringLiteral("Zelkran no puede arrancar: no se ha podido crear el fichero %1, con el que comprueba que no "
                       "haya otra instancia en marcha. Compruebe que la carpeta del programa existe y admite ficheros.")
            .arg(QDir::toNativeSeparators(s_.instancia.fichero())),
        Icono::Critico, titulo);
    return false;
}

bool Principal::arranca()
{
    auto& e = s_.estado;
    if (!tomaInstancia()) return false;
    s_.ficheroAyuda = s_.plataforma.ruta(QStringLiteral("zelhelp.html"));
    e.resuelto = false;
    s_.calculo.olvidaResultados();
    e.autor.clear();
    e.fecha.clear();
    e.descripcion.clear();
    e.ficheroActual.clear();
    e.frecuencia = 50;
    e.zoom = 1;
    StatusBar1->setPanel(4, QStringLiteral("Zoom : x") + num::deFloat(e.zoom));
    setWindowState(Qt::WindowMaximized);
    QDir::setCurrent(s_.plataforma.carpetaPrograma);
    e.LocalPath = s_.plataforma.carpetaPrograma;
    if (!e.LocalPath.endsWith(QLatin1Char('/'))) e.LocalPath += QLatin1Char('/');

    s_.datosPresentacion.salir = false;
    s_.plataforma.modales.muestra(*s_.presentacion);
    s_.presentacion.descarga();
    if (s_.datosPresentacion.salir) return false;

    muestraLogin(s_.perfiles);
    if (!e.enEspanol()) ponEnIngles();

    accion(QStringLiteral("Calcular"))->setEnabled(false);
    s_.dibujo.pintaFondoYSuelo();
    muestraMaximizada(*this);
    s_.dibujo.dibujaTodo();
    StatusBar1->setPanel(6, e.texto(QStringLiteral("División eje X = "), QStringLiteral("X-axis step = ")) +
                                num::deFloat(e.incrementoGridV) + QStringLiteral(" m."));
    StatusBar1->setPanel(7, e.texto(QStringLiteral("División eje Y = "), QStringLiteral("Y-axis step = ")) +
                                num::deFloat(e.incrementoGridH) + QStringLiteral(" m."));
    return true;
}

void Principal::borraTodo()
{
    auto& e = s_.estado;
    s_.calculo.olvidaResultados();
    e.resuelto = false;
    e.autor.clear();
    e.fecha.clear();
    e.descripcion.clear();
    e.ficheroActual.clear();
    s_.modelo.reset();
    accion(QStringLiteral("Calcular"))->setEnabled(false);
    s_.dibujo.pintaFondoYSuelo();
    s_.dibujo.dibujaEjes();
}

void Principal::nuevoProyecto()
{
    const auto& e = s_.estado;
    if (s_.plataforma.mensajes.pregunta(e.texto(QStringLiteral("Atención, se perderá el espacio de trabajo actual. ¿Continuar?"),
                                                QStringLiteral("Current Workspace will be lost. Continue?"))))
        borraTodo();
}

bool Principal::confirmaSalida()
{
    const auto& e = s_.estado;
    return s_.plataforma.mensajes.pregunta(e.texto(QStringLiteral("¿Está seguro de que desea salir?"),
                                                   QStringLiteral("Are you sure you want to exit?")),
                                           Icono::Ninguno);
}

void Principal::salir()
{
    if (!confirmaSalida()) return;
    saliendo_ = true;
    close();
}

// Closing through the frame asks the exit question too: the design would otherwise be lost
// without a word.
void Principal::closeEvent(QCloseEvent* ev)
{
    if (saliendo_) {
        ev->accept();
        return;
    }
    if (confirmaSalida()) ev->accept();
    else ev->ignore();
}

QString Principal::textoZoom(float zoom)
{
    const QString t = num::deFloat(zoom);
    const int coma = t.indexOf(QLatin1Char(','));
    if (coma < 0) return QStringLiteral("Zoom: x") + t;
    return QStringLiteral("Zoom: x") + t.left(coma) + QLatin1Char('.') + t.mid(coma + 1, 1);
}

void Principal::zoomMas()
{
    auto& e = s_.estado;
    e.zoom = e.zoom * 1.5f;
    if (e.zoom > 10) boton(5)->setEnabled(false);
    if (e.zoom > 0.01f) boton(6)->setEnabled(true);
    StatusBar1->setPanel(4, textoZoom(e.zoom));
    s_.dibujo.dibujaTodo();
}

void Principal::zoomMenos()
{
    auto& e = s_.estado;
    e.zoom = e.zoom / 1.5f;
    if (e.zoom < 0.15f) boton(6)->setEnabled(false);
    if (e.zoom < 10) boton(5)->setEnabled(true);
    StatusBar1->setPanel(4, textoZoom(e.zoom));
    s_.dibujo.dibujaTodo();
}

void Principal::ayuda()
{
    const auto& e = s_.estado;
    const QString ruta = QDir::toNativeSeparators(s_.ficheroAyuda);
    if (!QFile::exists(s_.ficheroAyuda)) {
        s_.plataforma.mensajes.aviso(
            e.texto(QStringLiteral("No se encuentra la ayuda: "), QStringLiteral("The help file cannot be found: ")) + ruta);
        return;
    }
    // The desktop's opener reports success even where nothing opens the page.
    auto& procesos = s_.plataforma.procesos;
    if (!procesos.hayAplicacionPara(s_.ficheroAyuda) || !procesos.abreDocumento(s_.ficheroAyuda))
        s_.plataforma.mensajes.aviso(e.texto(QStringLiteral("No se ha podido abrir la ayuda %1."),
                                             QStringLiteral("The help file %1 could not be opened."))
                                         .arg(ruta),
                                     Icono::Informacion);
}

void Principal::imprime()
{
    QPrinter impresora(QPrinter::HighResolution);
    impresora.setDocName(QStringLiteral("Zelkran"));
    // The window is printed whether the set-up is confirmed or not; after a cancel, a
    // printer that cannot print is no news to the user.
    const bool elegida = s_.plataforma.dialogos.configuraImpresora(impresora);
    impresora.setPageOrientation(QPageLayout::Landscape);
    const QPixmap imagen = grab();
    QPainter p;
    if (!p.begin(&impresora)) {
        if (elegida)
            s_.plataforma.mensajes.aviso(s_.estado.texto(QStringLiteral("No se ha podido imprimir."),
                                                         QStringLiteral("The window could not be printed.")));
        return;
    }
    const QRect area = p.viewport();
    QSize tam = imagen.size();
    tam.scale(area.size(), Qt::KeepAspectRatio);
    p.setViewport(area.x(), area.y(), tam.width(), tam.height());
    p.setWindow(imagen.rect());
    p.drawPixmap(0, 0, imagen);
}

void Principal::calcula(Orden desde)
{
    auto& e = s_.estado;
    const ComprobacionLineas c = compruebaLineas(s_.modelo);
    const QString sinLineas = e.texto(QStringLiteral("No hay lineas correctamente definidas."),
                                      QStringLiteral("There must be at least one line."));
    if (desde == Orden::InformeConCalculo) e.hasCancelado = false;
    if (!c.aceptables()) {
        // With loops but bad lines the calculation commands say why too, rather than
        // silently doing nothing.
        s_.plataforma.mensajes.aviso(sinLineas);
        return;
    }
    if (!c.hayLazos)
        s_.plataforma.mensajes.aviso(e.texto(
            QStringLiteral("No hay lazos definidos. El campo obtenido será sólo el dedibo a la línea."),
            QStringLiteral("There are no loops defined. The calculated field will be generated only by the line.")));
    const auto campo = destinos.find(Orden::Resultados);
    if (campo == destinos.end() || !campo->second) {
        sinDestino(Orden::Resultados);
        return;
    }
    campo->second();
    if (desde == Orden::InformeConCalculo && !e.hasCancelado) ejecuta(Orden::GenInforme);
}

void Principal::sinDestino(Orden)
{
    s_.plataforma.mensajes.aviso(s_.estado.texto(QStringLiteral("Esta orden todavía no está disponible."),
                                                 QStringLiteral("This command is not available yet.")),
                                 Icono::Informacion);
}

void Principal::ratonMovido(double x, double y)
{
    s_.estado.XRaton = float(x);
    s_.estado.YRaton = float(y);
    StatusBar1->setPanel(5, textoPosicion(x, y));
}

QString Principal::textoPosicion(double x, double y) const
{
    const auto& e = s_.estado;
    const double W = s_.lienzo.anchoTwips(), H = s_.lienzo.altoTwips();
    if (!(W > 0 && H > 0)) return QString();
    const float xm = float((e.xmaxima - e.xminima) * x / W + e.xminima);
    const float ym = float((s_.transformacion.fraccionSuelo * H - y) * (e.ymaxima - e.yminima) / H);
    const auto corta = [](float v) { return num::deFloat(float(num::corta(v, 2))); };
    return QStringLiteral("X: ") + corta(xm) + QStringLiteral("  Y: ") + corta(ym);
}

// Edit and delete are offered over anything but the background and a forbidden area, the
// options over those two only.
void Principal::menuContextual(double x, double y)
{
    const Color c = s_.lienzo.punto(x, y);
    const bool libre = c == colores::kFondo || c == colores::kProhibido;
    for (const char* n : {"Modificar", "ModifyItem", "borrar", "DeleteItem"}) accion(QString::fromUtf8(n))->setEnabled(!libre);
    for (const char* n : {"Properties", "ConfigureMe"}) accion(QString::fromUtf8(n))->setEnabled(libre);
    QMenu* m = menu(s_.estado.enEspanol() ? QStringLiteral("Edicion") : QStringLiteral("Edit"));
    if (m) m->popup(QCursor::pos());
}

void Principal::pulsaBoton(int numero)
{
    const Orden o = ordenDeBoton(numero);
    if (o != Orden::Ninguna) ejecuta(o);
}

void Principal::ejecuta(Orden orden)
{
    ejecutaOrden(orden);
    // Whatever the command drew, show it (dialogs closing only expose their own area).
    Picturedef->update();
}

void Principal::ejecutaOrden(Orden orden)
{
    switch (orden) {
    case Orden::Ninguna: return;
    case Orden::NuevoProyecto: nuevoProyecto(); return;
    case Orden::Cerrar: salir(); return;
    case Orden::AcercaDe:
        s_.plataforma.modales.muestra(*s_.about);
        s_.about.descarga();
        return;
    case Orden::ZoomMas: zoomMas(); return;
    case Orden::ZoomMenos: zoomMenos(); return;
    case Orden::Ayuda: ayuda(); return;
    case Orden::Imprimir: imprime(); return;
    case Orden::Calcular:
    case Orden::Resultados:
    case Orden::InformeConCalculo: calcula(orden); return;
    case Orden::Guardar:
        // Nothing ever stores a file name, so Save always asks where.
        if (s_.estado.ficheroActual.isEmpty()) {
            ejecuta(Orden::GuardarComo);
            return;
        }
        break;
    case Orden::DisenoManual: s_.estado.manual = true; break;
    case Orden::DisenoAutomatico: s_.estado.manual = false; break;
    default: break;
    }
    const auto d = destinos.find(orden);
    if (d != destinos.end() && d->second) d->second();
    else sinDestino(orden);
}

} // namespace zk
