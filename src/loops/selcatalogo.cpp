/*
 * Shows a catalogue of conductors or towers as a grid of rows to tick and passes on the ticked
 * ones. Importa reads a file, resets the grid, places the titles and the items with Coloca, and
 * then fits columns and window to them. Column 0 shows the tick, the fields follow, and a hidden
 * last column holds "0" or "1", which is what aceptar() goes by. Row numbers in the query methods
 * count the title as row 0, so row r is the table's row r - 1. Sizes are reckoned partly in twips
 * and partly in pixels, with px() between them.
 */
#include "selcatalogo.h"

#include "loops/ventanas_lazos.h"
#include "platform/numeros.h"

#include <QEvent>
#include <QFileInfo>
#include <QGuiApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QPainter>
#include <QPixmap>
#include <QScreen>
#include <QScrollBar>
#include <QStyle>

#include <algorithm>
#include <cmath>

namespace zk {

namespace {

constexpr int kAnchoTick = 300;     // twips of the tick column
constexpr int kTwipsPorLetra = 135; // 45 x the grid's font width of 3
constexpr int kAnchoBoton = 1215;
constexpr int kAltoBoton = 375;
constexpr int kMargen = 120;
// The window beyond its grid, as the resize layout leaves it.
constexpr int kMargenAncho = 1665;
constexpr int kMargenAlto = 720;
constexpr int kMarcoVentana = 8; // pixels of a window manager's border, the title bar four times that

// Each call makes a new icon with a cache key of its own. The dialog therefore draws the two icons
// once and reuses them, as conMarcaPintada() tells them apart by that key.
QIcon casilla(bool marcada)
{
    QPixmap p(16, 16);
    p.fill(Qt::transparent);
    QPainter g(&p);
    g.setPen(QPen(QColor(40, 40, 40), 1));
    g.setBrush(Qt::white);
    g.drawRect(1, 1, 13, 13);
    if (marcada) {
        g.setRenderHint(QPainter::Antialiasing);
        g.setPen(QPen(QColor(0, 110, 0), 2.2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        g.drawPolyline(QPolygonF({QPointF(3.5, 8), QPointF(6.5, 11), QPointF(12.5, 4)}));
    }
    // Painting has to end before the pixmap is handed to the icon.
    g.end();
    return QIcon(p);
}

} // namespace

// Twips to the nearest whole pixel.
int SelCatalogo::px(double twips) { return int(std::lround(twips / kTwipsPorPixel)); }

SelCatalogo::SelCatalogo(VentanasLazos& v, DatosSelector& datos, catalogo::Tipo tipo, int anchoTwips,
                         int altoTwips)
    : v_(v), datos_(datos), tipo_(tipo)
{
    Image1 = casilla(false);
    Image2 = casilla(true);

    MSFlexGrid1 = new QTableWidget(this);
    MSFlexGrid1->setObjectName(QStringLiteral("MSFlexGrid1"));
    // Cells change only through code: a tick is set by cambiaMarca(), not by editing.
    MSFlexGrid1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    MSFlexGrid1->setSelectionBehavior(QAbstractItemView::SelectRows);
    MSFlexGrid1->setSelectionMode(QAbstractItemView::SingleSelection);
    MSFlexGrid1->setWordWrap(false);
    MSFlexGrid1->verticalHeader()->hide();
    MSFlexGrid1->horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
    MSFlexGrid1->horizontalHeader()->setHighlightSections(false);
    MSFlexGrid1->horizontalHeader()->setSectionsClickable(false);
    MSFlexGrid1->setIconSize(QSize(16, 16));
    MSFlexGrid1->installEventFilter(this);
    // A click on any cell of the row toggles it, not just one on the tick column. The signal's
    // arguments are not needed, as cambiaMarca() works on the current row.
    connect(MSFlexGrid1, &QTableWidget::cellClicked, this, [this](int, int) { cambiaMarca(); });

    Command1 = new QPushButton(this);
    Command2 = new QPushButton(this);
    Command3 = new QPushButton(this);
    Command1->setObjectName(QStringLiteral("Command1"));
    Command2->setObjectName(QStringLiteral("Command2"));
    Command3->setObjectName(QStringLiteral("Command3"));
    connect(Command1, &QPushButton::clicked, this, [this] { aceptar(); });
    connect(Command2, &QPushButton::clicked, this, [this] { alCerrar(); });
    connect(Command3, &QPushButton::clicked, this, [this] { importar(); });

    // Last, because a resize leads to disposicion(), which places the grid and the buttons and
    // needs them to exist.
    resize(px(anchoTwips), px(altoTwips));
}

// The constructor leaves the buttons without text, so this has to be called for them to show one,
// and again if the language changes.
void SelCatalogo::ponTitulosBotones()
{
    const EstadoPrincipal& e = v_.ctx.estado;
    Command1->setText(e.texto(QStringLiteral("Aceptar"), QStringLiteral("OK")));
    Command2->setText(e.texto(QStringLiteral("Cancelar"), QStringLiteral("Cancel")));
    Command3->setText(e.texto(QStringLiteral("Importar"), QStringLiteral("Import")));
}

// Only a missing default file leads to the question for another one. If the file is there but not
// valid, Importa tells of it and nothing more is asked. Cancelling the question leaves the grid as
// it was.
void SelCatalogo::cargaCatalogoPorDefecto()
{
    const bool conductores = tipo_ == catalogo::Tipo::Conductores;
    const QString nombre = conductores ? QStringLiteral("conductores.txt") : QStringLiteral("postes.txt");
    if (QFileInfo::exists(catalogo::ruta(nombre, v_.ctx.plataforma.carpetaPrograma))) {
        Importa(nombre);
        return;
    }
    const EstadoPrincipal& e = v_.ctx.estado;
    const QString texto =
        conductores
            ? e.texto(QStringLiteral("No se ha encontrado la base de datos de conductores por defecto.") +
                          QStringLiteral(" Elija a continuacion la que desea utilizar"),
                      QStringLiteral("Default conductor database not found.") + QStringLiteral(" Choose another database."))
            : e.texto(QStringLiteral("No se ha encontrado la base de datos de postes por defecto.") +
                          QStringLiteral(" Elija a continuacion la que desea utilizar"),
                      QStringLiteral("Default tower database not found.") + QStringLiteral(" Choose another database."));
    v_.ctx.plataforma.mensajes.aviso(texto, Icono::Informacion);
    const QString elegido = v_.ctx.plataforma.dialogos.abrir(
        e.texto(QStringLiteral("Abrir"), QStringLiteral("Open")),
        QStringLiteral("Ficheros de texto (*.txt)|*.txt|Todos los ficheros (*.*)|*.*"), QStringLiteral("*.txt"));
    if (!elegido.isEmpty()) Importa(elegido);
}

// Cells are made on first use, centred, and belong to the table from setItem() on.
QTableWidgetItem* SelCatalogo::celda(int filaTabla, int columna)
{
    QTableWidgetItem* it = MSFlexGrid1->item(filaTabla, columna);
    if (!it) {
        it = new QTableWidgetItem;
        it->setTextAlignment(Qt::AlignCenter);
        MSFlexGrid1->setItem(filaTabla, columna, it);
    }
    return it;
}

void SelCatalogo::reinicia(int separadores, int filasTotales)
{
    s_ = separadores;
    filaColocando_ = 0;
    // One width in twips for each column from 0 to separadores + 1; the hidden flag column has
    // none.
    anchos_.assign(std::size_t(separadores + 2), 0);
    total_ = 0;
    // clear() removes the header items too, which is why new ones are made below: Coloca writes
    // into them without testing for null.
    MSFlexGrid1->clear();
    MSFlexGrid1->setRowCount(std::max(0, filasTotales - 1)); // the title row is the grid's header
    // N separators part N + 1 fields, and the tick and flag columns are added to them. With 4
    // separators there are 7 columns: tick in 0, fields in 1 to 5, flag in 6.
    MSFlexGrid1->setColumnCount(separadores + 3);
    for (int c = 0; c < separadores + 3; ++c) {
        auto* h = new QTableWidgetItem;
        h->setTextAlignment(Qt::AlignCenter);
        MSFlexGrid1->setHorizontalHeaderItem(c, h);
    }
}

bool SelCatalogo::Importa(const QString& FicheroEntradaDatos)
{
    Plataforma& p = v_.ctx.plataforma;
    const bool es = v_.ctx.estado.enEspanol();
    const QString ruta = catalogo::ruta(FicheroEntradaDatos, p.carpetaPrograma);
    const catalogo::Lectura lectura = catalogo::lee(ruta, tipo_);
    const QString aviso = catalogo::mensaje(lectura, ruta, tipo_, es);
    // Tested before the grid is touched, so a file that is not valid leaves the previous catalogue
    // and its ticks in place.
    if (!lectura.valida()) {
        p.mensajes.aviso(aviso, Icono::Critico);
        return false;
    }

    const catalogo::Catalogo& cat = lectura.catalogo;
    reinicia(cat.separadores, int(cat.items.size()) + 1);
    // Keeps Coloca from resizing the window after each row; it is done once at the end.
    importando_ = true;
    Coloca(cat.titulos);
    for (const QStringList& item : cat.items) Coloca(item);
    importando_ = false;
    MSFlexGrid1->setColumnWidth(s_ + 2, 0);
    MSFlexGrid1->setColumnHidden(s_ + 2, true);
    // Has to come before ajustaTamano(), which measures the real column widths.
    anchaColumnasATextos();
    ajustaTamano();
    // A valid reading can still carry a message, shown once the grid is filled.
    if (!aviso.isEmpty()) p.mensajes.aviso(aviso, Icono::Exclamacion);
    return true;
}

// Widens a column to the longest text seen so far and never narrows it. The cap keeps the width
// within 16 bits: 242 letters give 32670 twips, while 243 would give 32805 and are held at 32767.
void SelCatalogo::ensancha(int columna, const QString& texto)
{
    const double w = std::min<double>(32767, double(kTwipsPorLetra) * double(texto.size()));
    const auto ancho = std::int16_t(std::lround(w));
    if (anchos_[std::size_t(columna)] < ancho) {
        MSFlexGrid1->setColumnWidth(columna, px(ancho));
        anchos_[std::size_t(columna)] = ancho;
    }
}

// Places the next row: the first after reinicia() becomes the title, the others go to the table
// one row up. Missing fields are shown empty and those beyond the last column are dropped.
void SelCatalogo::Coloca(const QStringList& filaActual)
{
    // Nothing can be placed before reinicia(), nor more rows than it was told of: with 10 items,
    // the title and rows 1 to 10 fit and the next call does nothing.
    if (anchos_.empty() || filaColocando_ > MSFlexGrid1->rowCount()) return;
    const int r = filaColocando_;
    for (int k = 1; k <= s_ + 1; ++k) {
        const QString texto = k <= filaActual.size() ? filaActual[k - 1] : QString();
        if (r == 0) {
            MSFlexGrid1->horizontalHeaderItem(k)->setText(texto);
        } else {
            celda(r - 1, k)->setText(texto);
            if (k == 1) celda(r - 1, 0)->setIcon(Image1);
            celda(r - 1, s_ + 2)->setText(QStringLiteral("0"));
        }
        ensancha(k, texto);
    }
    MSFlexGrid1->setColumnWidth(0, px(kAnchoTick));
    ++filaColocando_;
    if (!importando_) ajustaTamano();
}

// Works out the window from the letter-count widths and a number of rows, raises it to what the
// whole grid needs, and cuts it to the screen. The screen is applied last, so it wins over the
// other two.
void SelCatalogo::ajustaTamano()
{
    double total = 0;
    for (std::int16_t a : anchos_) total += a;
    total_ = topeAncho(total);
    const double anchoRejilla = total_ + kAnchoTick;
    const int altoFila = MSFlexGrid1->verticalHeader()->defaultSectionSize() * kTwipsPorPixel;
    // The title counts as a row here: 13 items make 14 rows, taken as they are, while 14 items
    // make 15 and are given the height of 17.
    const int n = filas() < 15 ? filas() : 17;
    const double altoRejilla = double(altoFila) * n + margenRejilla();
    const QSize minimo = tamanoParaTodo();
    const QSize pantalla = tamanoPantalla();
    const int ancho = std::min(std::max(px(anchoRejilla + margenVentana()), minimo.width()), pantalla.width());
    const int alto = std::min(std::max(px(altoRejilla + 800), minimo.height()), pantalla.height());
    ponTamano(ancho, alto);
    update();
}

// Only widens, and leaves `anchos_` alone; the extra width reaches the window through
// tamanoParaTodo().
void SelCatalogo::anchaColumnasATextos()
{
    // The width rule counts letters; the font's real widths decide whether a text shows whole.
    QHeaderView* cabecera = MSFlexGrid1->horizontalHeader();
    for (int c = 1; c <= s_ + 1 && c < MSFlexGrid1->columnCount(); ++c) {
        // The cast is needed because QTableView makes sizeHintForColumn() protected, while it is
        // public in QAbstractItemView.
        const int necesario = std::max(cabecera->sectionSizeHint(c),
                                       static_cast<const QAbstractItemView*>(MSFlexGrid1)->sizeHintForColumn(c));
        if (MSFlexGrid1->columnWidth(c) < necesario) MSFlexGrid1->setColumnWidth(c, necesario);
    }
}

QSize SelCatalogo::tamanoParaTodo() const
{
    // The window round a grid that shows every column and every row, the title row included.
    const QTableWidget* g = MSFlexGrid1;
    int columnas = 0;
    for (int c = 0; c < g->columnCount(); ++c)
        if (!g->isColumnHidden(c)) columnas += g->columnWidth(c);
    int filasAlto = 0;
    for (int r = 0; r < g->rowCount(); ++r) filasAlto += g->rowHeight(r);
    const int marco = 2 * g->frameWidth();
    const int cabecera = g->horizontalHeader()->sizeHint().height();
    const int anchoRejilla = columnas + marco, altoRejilla = cabecera + filasAlto + marco;
    const QSize pantalla = tamanoPantalla();
    const int ancho = anchoRejilla + px(kMargenAncho), alto = altoRejilla + px(kMargenAlto);
    // Whichever way the screen cuts the grid, that scroll bar takes room from the other way.
    const bool cortaAlto = alto > pantalla.height(), cortaAncho = ancho > pantalla.width();
    const int barra = g->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, g);
    return {ancho + (cortaAlto ? barra : 0), alto + (cortaAncho ? barra : 0)};
}

QSize SelCatalogo::tamanoPantalla() const
{
    const QScreen* s = screen() ? screen() : QGuiApplication::primaryScreen();
    // With no screen to measure there is no limit.
    if (!s) return {QWIDGETSIZE_MAX, QWIDGETSIZE_MAX};
    // The frame round the window, which the window manager adds, is known only once shown.
    QSize marco(kMarcoVentana, kMarcoVentana * 4);
    // Takes the larger of guess and real frame each way: a guess of 8 x 32 and a real frame of 2 x
    // 40 give 8 x 40.
    if (isVisible()) marco = marco.expandedTo(frameGeometry().size() - size());
    return s->availableGeometry().size() - marco;
}

void SelCatalogo::ponTamanoTwips(int ancho, int alto) { ponTamano(px(ancho), px(alto)); }

void SelCatalogo::ponTamano(int ancho, int alto)
{
    if (tamanoFijo()) setFixedSize(ancho, alto);
    else resize(ancho, alto);
    // Called directly because the resize event may come only when the window is shown, or not at
    // all if the size is unchanged.
    disposicion();
}

void SelCatalogo::resizeEvent(QResizeEvent* e)
{
    Dialogo::resizeEvent(e);
    disposicion();
}

// Works in twips. The buttons keep to the right edge and move down in proportion to the height: at
// 6375 they stand at 850, 1700 and 2550, at 12750 at twice that. The grid ends 1545 twips from the
// right edge and the buttons begin 1440 from it, which leaves 105 between them. Very small windows
// are left as they are.
void SelCatalogo::disposicion()
{
    const double ancho = double(width()) * kTwipsPorPixel;
    const double alto = double(height()) * kTwipsPorPixel;
    if (alto > 10 && ancho > 10) {
        const int izquierda = px(ancho - kAnchoBoton - 225);
        Command1->setGeometry(izquierda, px(alto * 850 / 6375), px(kAnchoBoton), px(kAltoBoton));
        Command2->setGeometry(izquierda, px(alto * 1700 / 6375), px(kAnchoBoton), px(kAltoBoton));
        Command3->setGeometry(izquierda, px(alto * 2550 / 6375), px(kAnchoBoton), px(kAltoBoton));
    }
    if (alto > 1000 && ancho > 1000)
        MSFlexGrid1->setGeometry(px(kMargen), px(kMargen), px(ancho - kMargenAncho), px(alto - kMargenAlto));
}

bool SelCatalogo::eventFilter(QObject* o, QEvent* e)
{
    // The space bar ticks like a click, for those who choose from the keyboard.
    if (o == MSFlexGrid1 && e->type() == QEvent::KeyPress &&
        static_cast<QKeyEvent*>(e)->key() == Qt::Key_Space) {
        cambiaMarca();
        // The key stops here, so the table does not act on it as well.
        return true;
    }
    return Dialogo::eventFilter(o, e);
}

// Counts the title row, so loops over the items run from 1 to filas() - 1. It is 0 until a
// catalogue has been placed.
int SelCatalogo::filas() const { return MSFlexGrid1->columnCount() > 0 ? MSFlexGrid1->rowCount() + 1 : 0; }

int SelCatalogo::columnas() const { return MSFlexGrid1->columnCount(); }

QString SelCatalogo::texto(int fila, int columna) const
{
    if (fila == 0) {
        const QTableWidgetItem* h = MSFlexGrid1->horizontalHeaderItem(columna);
        return h ? h->text() : QString();
    }
    const QTableWidgetItem* it = MSFlexGrid1->item(fila - 1, columna);
    return it ? it->text() : QString();
}

// A flag that is missing or not a number counts as not ticked, and the title row never is.
bool SelCatalogo::marcada(int fila) const
{
    return fila >= 1 && num::aFloat(texto(fila, s_ + 2)).value_or(0) != 0;
}

// A cell's icon is a shared copy of Image1 or Image2 and keeps its cache key. This tells what is
// painted; marcada() tells what counts.
bool SelCatalogo::conMarcaPintada(int fila) const
{
    const QTableWidgetItem* it = MSFlexGrid1->item(fila - 1, 0);
    return it && it->icon().cacheKey() == Image2.cacheKey();
}

// The fields alone, without tick and flag, always s_ + 1 of them.
QStringList SelCatalogo::campos(int fila) const
{
    QStringList r;
    for (int k = 1; k <= s_ + 1; ++k) r.append(texto(fila, k));
    return r;
}

int SelCatalogo::anchoColumnaTwips(int columna) const
{
    // A column outside the list, the flag column among them, gives 0.
    return columna >= 0 && columna < int(anchos_.size()) ? anchos_[std::size_t(columna)] : 0;
}

QRect SelCatalogo::rectanguloFila(int fila) const
{
    const QTableWidgetItem* it = MSFlexGrid1->item(fila - 1, 1);
    return it ? MSFlexGrid1->visualItemRect(it) : QRect();
}

// Toggles the current row. Flag and icon are changed together, as one is read by aceptar() and the
// other is what the user sees.
void SelCatalogo::cambiaMarca()
{
    const int r = MSFlexGrid1->currentRow();
    // Leaves when no row is current or the grid has not been laid out by reinicia().
    if (r < 0 || r >= MSFlexGrid1->rowCount() || MSFlexGrid1->columnCount() < s_ + 3) return;
    QTableWidgetItem* bandera = MSFlexGrid1->item(r, s_ + 2);
    if (!bandera) return;
    const bool marcar = num::aFloat(bandera->text()).value_or(0) == 0;
    bandera->setText(marcar ? QStringLiteral("1") : QStringLiteral("0"));
    celda(r, 0)->setIcon(marcar ? Image2 : Image1);
}

// In automatic mode every ticked row goes on as a candidate line, and the list may be empty. In
// manual mode exactly one is wanted: none goes to sinMarca(), and more than one gives a warning
// and changes nothing.
void SelCatalogo::aceptar()
{
    QStringList candidatos;
    int k = 0, ultima = 0;
    for (int r = 1; r < filas(); ++r) {
        if (!marcada(r)) continue;
        ++k;
        // Used only when k ends at 1, when it is the single ticked row.
        ultima = r;
        candidatos.append(catalogo::lineaCandidato(campos(r), tipo_));
    }
    if (!v_.ctx.estado.manual) {
        automatico(candidatos);
        return;
    }
    if (k > 1) {
        v_.ctx.plataforma.mensajes.aviso(v_.ctx.estado.texto(
            QStringLiteral("Solo puede seleccionar un conductor para cálculo manual"),
            QStringLiteral("Only one conductor allowed in manual solve.")));
        return;
    }
    if (k == 0) {
        sinMarca();
        return;
    }
    const QStringList fila = campos(ultima);
    elegido(tipo_ == catalogo::Tipo::Conductores ? catalogo::cadenaConductor(fila) : catalogo::cadenaPoste(fila));
}

QString SelCatalogo::pideFichero()
{
    return v_.ctx.plataforma.dialogos.abrir(
        v_.ctx.estado.texto(QStringLiteral("Importar"), QStringLiteral("Import")),
        QStringLiteral("Archivos de texto (*.txt)|*.txt|Todos los archivos (*.*)|*.*"), QStringLiteral(".txt"));
}

void SelCatalogo::importar()
{
    const QString f = pideFichero();
    // An empty name means that nothing was chosen, and the present catalogue stays.
    if (!f.isEmpty()) Importa(f);
}

} // namespace zk
