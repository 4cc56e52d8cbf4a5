/*
 * Builds a loop dialog out of a DefinicionLazo table and runs the behaviour the loop dialogs
 * share. The constructor creates the controls and files them by name in three hashes; the other
 * methods find them there through the names in the table. A derived dialog then calls cargaComun,
 * which writes the default texts and lays the chosen conductor and tower over them. That choice
 * lives in datos_, outside the dialog, and the pickers update it. Aceptar walks the table's chain
 * of checks, then inserts a new loop or hides the dialog, depending on the hidden label Editando.
 */
#include "formlazo.h"

#include "loops/catalogo.h"
#include "loops/ventanas_lazos.h"
#include "platform/numeros.h"

#include <QHBoxLayout>
#include <QPainter>
#include <QPixmap>
#include <QStyle>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

namespace zk {

namespace {

// The longest names of the shipped catalogues, which their boxes show whole.
const QString kConductorMasLargo = QStringLiteral("ACSR LA-455 Condor (54/7)");
const QString kPosteMasLargo = QStringLiteral("Hormigón HV-1000 15 m");

bool empiezaPor(const char* nombre, const char* prefijo)
{
    return QString::fromUtf8(nombre).startsWith(QLatin1String(prefijo));
}

// Two loop conductors above the ground, with the distances from the left edge and the
// heights from the ground that the point boxes hold.
QPixmap pintaEjemplo()
{
    // Pixel y grows downwards while heights are measured up from `suelo`, so c1 at y 40 stands 78
    // pixels above the ground and ci at y 85 stands 33.
    QPixmap p(200, 150);
    p.fill(Qt::white);
    QPainter g(&p);
    g.setRenderHint(QPainter::Antialiasing);
    const int suelo = 118;
    g.fillRect(QRect(0, suelo, p.width(), p.height() - suelo), QColor(175, 175, 175));
    const QColor verdeAzulado(0, 128, 128);
    const QPointF c1(60, 40), ci(150, 85);
    QFont f = g.font();
    f.setPixelSize(10);
    g.setFont(f);
    for (const auto& [c, n] : {std::pair{c1, QStringLiteral("1")}, std::pair{ci, QStringLiteral("i")}}) {
        g.setPen(Qt::NoPen);
        g.setBrush(verdeAzulado);
        g.drawEllipse(c, 9, 9);
        g.setPen(QPen(Qt::white, 1.5));
        g.drawLine(c + QPointF(-3, 0), c + QPointF(3, 0));
        g.drawLine(c + QPointF(0, -3), c + QPointF(0, 3));
        // X from the left edge, just above the disc; Y from the ground up, beside it.
        g.setPen(QPen(Qt::black, 1, Qt::DashLine));
        g.drawLine(QPointF(2, c.y() - 15), QPointF(c.x(), c.y() - 15));
        g.drawLine(QPointF(c.x() + 16, c.y()), QPointF(c.x() + 16, suelo));
        g.setPen(Qt::black);
        g.drawText(QRectF(c.x() - 30, c.y() - 28, 26, 12), Qt::AlignRight, QStringLiteral("X") + n);
        // Centred on the dashed height line: for c1 the middle is (40 + 118) / 2 = 79, and the 12
        // pixel high text starts at 73.
        g.drawText(QRectF(c.x() + 18, (c.y() + suelo) / 2 - 6, 22, 12), Qt::AlignLeft, QStringLiteral("Y") + n);
    }
    g.setPen(QPen(Qt::black, 1));
    g.drawLine(1, 0, 1, suelo);
    return p;
}

} // namespace

// `v`, `def` and `datos` are kept as references, so all three must outlive the dialog. The order
// of the steps matters: controls first, since construyeMarco and boton look them up by name, then
// the frames, the tab order, the connections and finally the widths.
FormLazo::FormLazo(VentanasLazos& v, const DefinicionLazo& def, DatosLazo& datos, std::function<void()> descarga)
    : Dialogo(nullptr, def.lugar), v_(v), datos_(datos), def_(def), descarga_(std::move(descarga))
{
    const bool es = enEspanol();
    setObjectName(QString::fromUtf8(def.nombre));
    setWindowTitle(def.titulo.de(es));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint);

    // The prefix of the name alone picks the widget: "Text" a line edit, "Option" a radio button,
    // and any other name a push button.
    for (const ControlLazo& c : def.controles) {
        const QString nombre = QString::fromUtf8(c.nombre);
        QWidget* w = nullptr;
        if (empiezaPor(c.nombre, "Text")) {
            auto* t = new QLineEdit(this);
            // A starting limit that keeps the columns narrow; anchoParaTexto raises it for boxes
            // that must show longer texts.
            t->setMaximumWidth(95);
            // A text put by the program shows from its start, as a name is read; the user's
            // own typing keeps its cursor, and the box opened with the focus keeps its text
            // selected, so that typing replaces it.
            connect(t, &QLineEdit::cursorPositionChanged, t, [t](int, int nueva) {
                // Setting the cursor emits this same signal again, now with position 0, and the
                // test on `nueva` ends the recursion there.
                if (nueva != 0 && !t->hasFocus() && !t->hasSelectedText()) t->setCursorPosition(0);
            });
            cajas_.insert(nombre, t);
            w = t;
        } else if (empiezaPor(c.nombre, "Option")) {
            auto* o = new QRadioButton(c.rotulo.de(es), this);
            opciones_.insert(nombre, o);
            w = o;
        } else {
            auto* b = new QPushButton(c.rotulo.de(es), this);
            // Without this a focused button could take the Enter key over from the default button
            // chosen further down.
            b->setAutoDefault(false);
            botones_.insert(nombre, b);
            w = b;
        }
        w->setObjectName(nombre);
    }

    auto* raiz = new QVBoxLayout(this);
    auto* arriba = new QHBoxLayout;
    auto* imagen = new QGroupBox(Rotulo{"Imagen", "Image"}.de(es));
    auto* picture = new QLabel;
    picture->setObjectName(QStringLiteral("Picture1"));
    picture->setPixmap(pintaEjemplo());
    (new QVBoxLayout(imagen))->addWidget(picture);
    arriba->addWidget(imagen);
    // Gathers the controls in reading order: the location frame, the other frames from top to
    // bottom, then the bottom buttons.
    QWidgetList orden;
    arriba->addWidget(construyeMarco(def.localizacion, es, orden));
    raiz->addLayout(arriba);
    for (const MarcoLazo& m : def.marcos) raiz->addWidget(construyeMarco(m, es, orden));
    auto* pie = new QHBoxLayout;
    pie->addStretch();
    for (const char* b : def.botones) {
        pie->addWidget(boton(QString::fromUtf8(b)));
        orden << boton(QString::fromUtf8(b));
    }
    raiz->addLayout(pie);
    // The layout holds the window at its size hint, so the dialog follows its contents and the
    // user cannot resize it.
    raiz->setSizeConstraint(QLayout::SetFixedSize);
    // Moving the controls into their frames left the buttons first in the tab order: Tab
    // walks them as they are read instead, the first point's X first.
    for (qsizetype i = 0; i + 1 < orden.size(); ++i) setTabOrder(orden[i], orden[i + 1]);
    abreEnPrimeraCaja();

    // Never shown; it carries the mode as text. "NO" means a new loop, and any other text means
    // one being edited. Both aceptar and the overlap check in pasa read it.
    Editando = new QLabel(QStringLiteral("NO"), this);
    Editando->setObjectName(QStringLiteral("Editando"));
    Editando->hide();

    if (QPushButton* a = boton(QString::fromUtf8(def.aceptar))) a->setDefault(true);
    connect(boton(QString::fromUtf8(def.aceptar)), &QPushButton::clicked, this, &FormLazo::aceptar);
    connect(boton(QString::fromUtf8(def.cancelar)), &QPushButton::clicked, this, &FormLazo::cancelar);
    connect(boton(QString::fromUtf8(def.cambiaConductor)), &QPushButton::clicked, this, &FormLazo::cambiaConductor);
    connect(boton(QString::fromUtf8(def.cambiaPoste)), &QPushButton::clicked, this, &FormLazo::cambiaPoste);

    // Index 0 is the name box in both arrays; the remaining boxes hold short numbers and keep the
    // common limit.
    anchoParaTexto(caja(QString::fromUtf8(def.conductor[0])), kConductorMasLargo);
    anchoParaTexto(caja(QString::fromUtf8(def.poste[0])), kPosteMasLargo);
    adjustSize();
}

void FormLazo::anchoParaTexto(QLineEdit* caja, const QString& muestra)
{
    if (!caja) return;
    // The box's inner margin (2 pixels each side), its text margins, its frame, and room for the
    // cursor and a few pixels to spare.
    const QMargins m = caja->textMargins();
    const int marco = caja->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, caja);
    // With a sample 150 pixels wide, no text margins and a frame of 1, this gives 150 + 4 + 0 + 2
    // + 6 = 162.
    const int ancho = caja->fontMetrics().horizontalAdvance(muestra) + 2 * 2 + m.left() + m.right() + 2 * marco + 6;
    caja->setMinimumWidth(ancho);
    // The maximum can only rise here. A box limited to 95 goes up to 162 in the example, while one
    // already allowed more keeps its limit.
    caja->setMaximumWidth(std::max(ancho, caja->maximumWidth()));
}

// Lays out one titled frame on a grid. A box takes two columns, one for its label and one for
// itself, and a button spans two, so {"Text21", "Command4"} lines up under {"Text16", "Text17"}.
// An option takes a single column. A name found in none of the hashes is passed over.
QGroupBox* FormLazo::construyeMarco(const MarcoLazo& m, bool es, QWidgetList& orden)
{
    auto* grupo = new QGroupBox(m.titulo.de(es));
    auto* rejilla = new QGridLayout(grupo);
    for (int fila = 0; fila < int(m.filas.size()); ++fila) {
        int col = 0;
        for (const char* nombre : m.filas[std::size_t(fila)]) {
            const QString n = QString::fromUtf8(nombre);
            if (QLineEdit* t = caja(n)) {
                auto* e = new QLabel(rotuloDe(nombre).de(es));
                // Drops the four letters of "Text", so the label of "Text16" is named "Label16".
                e->setObjectName(QStringLiteral("Label") + n.mid(4));
                e->setBuddy(t);
                rejilla->addWidget(e, fila, col);
                rejilla->addWidget(t, fila, col + 1);
                orden << t;
                col += 2;
            } else if (QRadioButton* o = opcion(n)) {
                rejilla->addWidget(o, fila, col);
                orden << o;
                col += 1;
            } else if (QPushButton* b = boton(n)) {
                rejilla->addWidget(b, fila, col, 1, 2);
                orden << b;
                col += 2;
            }
        }
    }
    return grupo;
}

Rotulo FormLazo::rotuloDe(const char* nombre) const
{
    // Compares the characters, not the pointers, because equal literals in different places need
    // not share an address. An unknown name yields an empty label.
    const auto c = std::find_if(def_.controles.begin(), def_.controles.end(),
                                [&](const ControlLazo& x) { return qstrcmp(x.nombre, nombre) == 0; });
    return c == def_.controles.end() ? Rotulo{""} : c->rotulo;
}

bool FormLazo::enEspanol() const { return v_.ctx.estado.enEspanol(); }

std::optional<QString> FormLazo::fueraDeLimite(int conductores, const QStringList& cajas) const
{
    // Fields are tried in the order of the table, so with several boxes out of bounds the first
    // listed gives the message. An empty `cajas` restricts nothing, which is how aceptar calls it.
    for (const campos::CampoLazo& c : campos::tablaLazo(def_.pasivo)) {
        if (c.limite == campos::Limite::Ninguno || !c.caja || !c.tiene(conductores)) continue;
        const QString nombre = QString::fromLatin1(c.caja);
        if (!cajas.isEmpty() && !cajas.contains(nombre)) continue;
        if (!campos::dentro(c.limite, texto(nombre)))
            return campos::mensajeLimite(c.limite, rotuloDe(c.caja).de(enEspanol()), enEspanol());
    }
    return std::nullopt;
}

QString FormLazo::texto(const QString& nombre) const
{
    const QLineEdit* t = caja(nombre);
    // A name without a box reads as an empty text, which a blank check then refuses.
    return t ? t->text() : QString();
}

int FormLazo::conductores() const
{
    // puntos[4] is X3 and puntos[6] is X4. X3 is tested first, so "N/A" there means 2 whatever X4
    // holds; with X3 at "12" and X4 at "N/A" the answer is 3.
    if (texto(QString::fromUtf8(def_.puntos[4])) == kNA) return 2;
    if (texto(QString::fromUtf8(def_.puntos[6])) == kNA) return 3;
    return 4;
}

void FormLazo::pon(QLineEdit* caja, const QString& texto)
{
    if (!caja) return;
    caja->setText(texto);
    caja->setEnabled(texto != kNA);
}

// The defaults go in first and the catalogue texts after them, so that a chosen conductor or tower
// wins over a default for the same box.
void FormLazo::cargaComun()
{
    v_.ctx.estado.manual = true; // the pickers of "Cambiar" run in manual mode
    // Keeps the index n - 2 inside the three texts of each default: geometry 3 takes textos[1],
    // and a value below 2 is treated as 2.
    const int n = std::clamp<int>(v_.geometria(), 2, 4);
    for (const DefectoLazo& d : def_.defectos)
        pon(caja(QString::fromUtf8(d.caja)), QString::fromUtf8(d.textos[std::size_t(n - 2)]));
    if (!datos_.conductor.isEmpty()) ponDatosConductor(datos_.conductor);
    if (!datos_.poste.isEmpty()) ponDatosPoste(datos_.poste);
}

void FormLazo::ponDatosConductor(const QString& cadena)
{
    const catalogo::DatosConductor d = catalogo::parteConductor(cadena);
    // Must keep the order of def_.conductor, since the loop pairs both by index. The boxes are
    // written with setText and not with pon, so their enabled state does not change.
    const QString campos[4] = {d.nombre, d.resistencia, d.rgm, d.coste};
    for (std::size_t i = 0; i < 4; ++i)
        if (QLineEdit* t = caja(QString::fromUtf8(def_.conductor[i]))) t->setText(campos[i]);
}

void FormLazo::ponDatosPoste(const QString& cadena)
{
    const catalogo::DatosPoste d = catalogo::partePoste(cadena);
    const QString campos[3] = {d.nombre, d.altura, d.precio};
    for (std::size_t i = 0; i < 3; ++i)
        if (QLineEdit* t = caja(QString::fromUtf8(def_.poste[i]))) t->setText(campos[i]);
}

void FormLazo::cambiaConductor()
{
    DatosLazo& d = datos_;
    // The callback writes to the kept data and not to the boxes. They are filled after the call
    // from whatever datos_ then holds, so if no new choice was stored the previous conductor is
    // shown again over anything typed there.
    v_.eligeConductor(QString::fromUtf8(def_.quienLlamoConductor), [&d](const QString& c) { d.conductor = c; });
    if (!d.conductor.isEmpty()) ponDatosConductor(d.conductor);
}

void FormLazo::cambiaPoste()
{
    DatosLazo& d = datos_;
    v_.eligePoste(QString::fromUtf8(def_.quienLlamoPoste), [&d](const QString& p) { d.poste = p; });
    if (!d.poste.isEmpty()) ponDatosPoste(d.poste);
}

namespace {

// Two boxes name the same coordinate when the loop keeps one number for both: "12" and "12,0"
// do. A new loop keeps a float's 7 digits, so "10000" and "10000,001" are both 10000 in it.
// An edited one keeps the texts, which the engines read whole: equal floats are one point
// unless the texts themselves lie the engines' millimetre apart (999999 and 999999,001).
bool mismaCoordenada(const QString& a, const QString& b, bool nuevo)
{
    const auto x = num::aFloat(a), y = num::aFloat(b);
    // A text that is not a number can only match by being identical, so two "N/A" count as equal;
    // chains should therefore check for numbers first.
    if (!x || !y) return a == b;
    if (nuevo) return num::deFloat(*x) == num::deFloat(*y);
    // The small reduction lets a difference of one millimetre count as such even when the
    // subtraction of doubles lands just under 0.001.
    constexpr double kMilimetro = 1e-3 * (1 - 1e-6); // as the engines judge it
    const auto dx = num::aDouble(a), dy = num::aDouble(b);
    // Near 999999 neighbouring floats lie 0.0625 apart, so 999999 and 999999,001 give the same
    // float; their doubles differ by about 0.001, and the points stay distinct.
    return *x == *y && !(dx && dy && std::abs(*dx - *dy) >= kMilimetro);
}

} // namespace

// True means the step raises no objection, which includes a step whose option is missing or not
// selected.
bool FormLazo::pasa(const PasoLazo& paso, int conductores) const
{
    if (paso.siOpcion) {
        const QRadioButton* o = opcion(QString::fromUtf8(paso.siOpcion));
        if (!o || !o->isChecked()) return true;
    }
    // `cajas` holds one list per loop size: index 0 for 2 conductors, 1 for 3 and 2 for 4.
    const std::vector<const char*>& nombres = paso.cajas[std::size_t(std::clamp(conductores, 2, 4) - 2)];
    const num::Punto punto = paso.aceptaPunto ? num::Punto::Acepta : num::Punto::Rechaza;
    QStringList t;
    for (const char* n : nombres) t << texto(QString::fromUtf8(n));

    if (paso.tipo == PasoLazo::Tipo::Superpuestos) {
        const bool nuevo = Editando->text() == QLatin1String("NO");
        // The texts run X, Y, X, Y, so each point starts at an even index. With three points the
        // pairs compared start at (0, 2), (0, 4) and (2, 4); both coordinates must match for a
        // refusal.
        for (qsizetype i = 0; i + 1 < t.size(); i += 2)
            for (qsizetype j = i + 2; j + 1 < t.size(); j += 2)
                if (mismaCoordenada(t[i], t[j], nuevo) && mismaCoordenada(t[i + 1], t[j + 1], nuevo)) return false;
        return true;
    }
    for (const QString& s : t) {
        switch (paso.tipo) {
        case PasoLazo::Tipo::EnBlanco:
            if (s.isEmpty()) return false;
            break;
        case PasoLazo::Tipo::ConPunto:
            if (s.contains(QLatin1Char('.'))) return false;
            break;
        case PasoLazo::Tipo::NoNumerico:
            if (!num::esNumero(s, punto)) return false;
            break;
        case PasoLazo::Tipo::NoPositivo: {
            const auto v = num::aFloat(s, punto);
            // Written as !(v > 0) so that a NaN is refused along with zero and negatives.
            if (!v || !(*v > 0)) return false;
            break;
        }
        case PasoLazo::Tipo::FueraDeUnidad: {
            const auto v = num::aFloat(s, punto);
            if (!v || *v < 0 || *v > 1) return false;
            break;
        }
        case PasoLazo::Tipo::Largo:
            if (s.size() > kLargoCaja) return false;
            break;
        case PasoLazo::Tipo::Superpuestos:
        // Neither reaches a test here: overlaps have returned above, and aceptar sends the bounds
        // step to fueraDeLimite because its message depends on the box.
        case PasoLazo::Tipo::FueraDeLimite: break;
        }
    }
    return true;
}

void FormLazo::aceptar()
{
    const int n = conductores();
    const bool es = enEspanol();
    for (const PasoLazo& p : def_.cadena) {
        // An empty result lets the chain go on. The bounds step builds its own message, while the
        // other steps use the fixed one from the table.
        const auto mensaje = p.tipo == PasoLazo::Tipo::FueraDeLimite ? fueraDeLimite(n)
                             : pasa(p, n)                             ? std::nullopt
                                                                      : std::optional(p.mensaje.de(es));
        if (!mensaje) continue;
        v_.ctx.plataforma.mensajes.aviso(*mensaje, es ? p.iconoEs : p.iconoEn);
        return;
    }
    // Reached only when every step has passed; a refusal returns earlier and leaves the dialog
    // open with its texts.
    if (Editando->text() == QLatin1String("NO")) v_.insertaDesdeDialogo(def_.pasivo);
    else hide(); // edit mode: the editor reads the boxes back
}

// Also runs when the window is closed, through alCerrar. Emptying the kept conductor, where the
// table asks for it, stops the next load from filling those boxes from it; the tower is kept.
void FormLazo::cancelar()
{
    v_.ctx.dibujo.dibujaTodo();
    v_.ctx.modelo.edicionCancelada = true;
    if (def_.cancelarVaciaConductor) datos_.conductor.clear();
    // Stays last, so that no member is used once the creator's callback has run.
    descarga_();
}

} // namespace zk
