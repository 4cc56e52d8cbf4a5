/*
 * Turns a DefinicionDialogo into a window and runs its validation when OK is pressed. The
 * constructor creates the widgets and records the boxes by name, their order and their labels; the
 * validation methods then work from those records and not from the layout. aceptar walks the
 * chain, asks falla for the first failing box of each step, and ends by inserting a new element
 * or, when editing, by hiding the window.
 */
#include "dialogo_elemento.h"

#include "elementos.h"

#include "platform/numeros.h"

#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QPixmap>
#include <QVBoxLayout>

namespace zk {

namespace {
// The inner block matters: the painter has to be destroyed before the pixmap it draws on is
// returned. A table without a drawing callback gives a plain grey picture.
QPixmap pintaEjemplo(const DefinicionDialogo& def)
{
    QPixmap p(210, 170);
    p.fill(QColor(200, 200, 200));
    if (def.ejemplo) {
        QPainter g(&p);
        g.setRenderHint(QPainter::Antialiasing);
        def.ejemplo(g, p.rect());
    }
    return p;
}
} // namespace

DialogoElemento::DialogoElemento(const DefinicionDialogo& def, Elementos& elementos)
    : Dialogo(nullptr, def.lugar), def_(def), elementos_(elementos)
{
    // Read once, so titles and labels keep the language of the moment of construction, whereas
    // aceptar asks again for its messages.
    const bool es = enEspanol();
    setObjectName(QString::fromUtf8(def.nombre));
    setWindowTitle(def.titulo.de(es));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                   Qt::CustomizeWindowHint | Qt::WindowCloseButtonHint);

    // Created without a parent: it is owned by the outer group box if the table has one, or by the
    // root layout further down.
    auto* filas = new QHBoxLayout;
    QGroupBox* exterior = nullptr;
    if (def.marcoExterior.es) {
        exterior = new QGroupBox(def.marcoExterior.de(es), this);
        exterior->setLayout(filas);
    }
    auto* imagen = new QLabel;
    imagen->setObjectName(QStringLiteral("Picture1"));
    imagen->setPixmap(pintaEjemplo(def));
    if (def.marcoEjemplo.es) {
        auto* marco = new QGroupBox(def.marcoEjemplo.de(es));
        (new QVBoxLayout(marco))->addWidget(imagen);
        filas->addWidget(marco);
    } else {
        filas->addWidget(imagen);
    }
    auto* derecha = new QVBoxLayout;
    filas->addLayout(derecha);
    for (const Marco& m : def.marcos) {
        auto* grupo = new QGroupBox(m.titulo.de(es));
        auto* rejilla = new QGridLayout(grupo);
        // Rounds up, so 7 boxes in 2 columns give 4 rows.
        const int porColumna = int((m.casillas.size() + m.columnas - 1) / std::max(1, m.columnas));
        int i = 0;
        for (const Casilla& c : m.casillas) {
            // Boxes fill downwards, and a column takes two grid columns, label and field. With 4
            // rows, box 5 (counting from 0) goes to row 1, grid column 2.
            const int fila = porColumna ? i % porColumna : i, col = porColumna ? 2 * (i / porColumna) : 0;
            ++i;
            // A separator uses up a grid position but is not added to cajas_ or orden_, so
            // validation does not see it.
            if (!c.nombre) {
                auto* raya = new QFrame;
                raya->setFrameShape(QFrame::HLine);
                raya->setFrameShadow(QFrame::Sunken);
                rejilla->addWidget(raya, fila, col, 1, 2);
                continue;
            }
            auto* e = new QLabel(c.etiqueta.de(es));
            auto* t = new QLineEdit(QString::fromUtf8(c.defecto));
            t->setObjectName(QString::fromUtf8(c.nombre));
            t->setMaximumWidth(90);
            e->setBuddy(t);
            rejilla->addWidget(e, fila, col);
            rejilla->addWidget(t, fila, col + 1);
            // Names are the keys, so they must be unique within a dialog. orden_ keeps the table
            // order for steps that list no boxes, and etiquetas_ supplies the label for the limit
            // message.
            cajas_.insert(t->objectName(), t);
            orden_ << t->objectName();
            etiquetas_.insert(t->objectName(), e->text());
        }
        // The row after the last box is porColumna, as rows count from 0. The two buttons exclude
        // each other because they share the group box as parent. They are created just for frames
        // with conLinea.
        if (m.conLinea) {
            auto* linea = new QHBoxLayout;
            linea->addWidget(new QLabel(m.etiquetaLinea.de(es)));
            Option1 = new QRadioButton(QStringLiteral("1"));
            Option1->setObjectName(QStringLiteral("Option1"));
            Option2 = new QRadioButton(QStringLiteral("2"));
            Option2->setObjectName(QStringLiteral("Option2"));
            Option1->setChecked(true);
            linea->addWidget(Option1);
            linea->addWidget(Option2);
            linea->addStretch();
            rejilla->addLayout(linea, porColumna, 0, 1, 2 * std::max(1, m.columnas));
        }
        derecha->addWidget(grupo);
    }
    Command1 = new QPushButton(es ? QStringLiteral("Aceptar") : QStringLiteral("OK"));
    Command1->setObjectName(QString::fromUtf8(def.nombreAceptar));
    Command1->setDefault(true);
    Command2 = new QPushButton(es ? QStringLiteral("Cancelar") : QStringLiteral("Cancel"));
    Command2->setObjectName(QString::fromUtf8(def.nombreCancelar));
    // A hidden label used as a mode flag: "NO" means a new element, and other text makes aceptar
    // skip the insertion.
    Editando = new QLabel(QStringLiteral("NO"), this);
    Editando->setObjectName(QStringLiteral("Editando"));
    Editando->hide();

    auto* raiz = new QVBoxLayout(this);
    if (exterior) raiz->addWidget(exterior);
    else raiz->addLayout(filas);
    if (def.botonesEnColumna) {
        derecha->addWidget(Command1);
        derecha->addWidget(Command2);
        derecha->addStretch();
    } else {
        auto* botones = new QHBoxLayout;
        botones->addStretch();
        botones->addWidget(Command1);
        botones->addWidget(Command2);
        raiz->addLayout(botones);
    }
    // Ties the window to its layout's size hint, so it cannot be resized by hand.
    raiz->setSizeConstraint(QLayout::SetFixedSize);

    abreEnPrimeraCaja();

    connect(Command1, &QPushButton::clicked, this, &DialogoElemento::aceptar);
    connect(Command2, &QPushButton::clicked, this, &DialogoElemento::cancelar);
}

bool DialogoElemento::enEspanol() const { return elementos_.estado.enEspanol(); }

// An unknown name gives an empty text, which EnBlanco reports as a blank box.
QString DialogoElemento::texto(const QString& nombre) const
{
    const QLineEdit* t = caja(nombre);
    return t ? t->text() : QString();
}

QStringList DialogoElemento::cajasDe(const Paso& paso) const
{
    if (paso.cajas.empty()) return orden_;
    QStringList r;
    for (const char* c : paso.cajas) r << QString::fromUtf8(c);
    return r;
}

// Returns the name of the first failing box, in the order of the step's list, or an empty string
// when the step passes.
QString DialogoElemento::falla(const Paso& paso) const
{
    for (const QString& nombre : cajasDe(paso)) {
        const QString t = texto(nombre);
        bool bien = true;
        switch (paso.tipo) {
        case Paso::Tipo::EnBlanco: bien = !t.isEmpty(); break;
        case Paso::Tipo::ConPunto: bien = !t.contains(QLatin1Char('.')); break;
        case Paso::Tipo::NoNumerico:
            bien = num::esNumero(t, paso.aceptaPunto ? num::Punto::Acepta : num::Punto::Rechaza);
            break;
        case Paso::Tipo::MenorQue:
        case Paso::Tipo::MenorQueMinimoPerfil: {
            const float limite = paso.tipo == Paso::Tipo::MenorQue ? paso.limite
                                                                   : elementos_.estado.distanciaMinimaAlSuelo;
            // Text that does not parse passes here and is left to the numeric step. Points are
            // accepted because a chain may run its point test later. The comparison is strict, so
            // a value equal to the limit passes.
            const auto v = num::aFloat(t, num::Punto::Acepta);
            bien = !(v && *v < limite);
            break;
        }
        case Paso::Tipo::FueraDeLimite:
            // Without a limiteDe callback there is no bound and the step passes.
            bien = !limiteDe || campos::dentro(limiteDe(nombre), t);
            break;
        }
        if (!bien) return nombre;
    }
    return {};
}

void DialogoElemento::aceptar()
{
    const bool es = def_.mensajesSoloEspanol || enEspanol();
    for (const Paso& p : def_.cadena) {
        const QString caja = falla(p);
        if (caja.isEmpty()) continue;
        // limiteDe can be called without a check: falla reports this kind of step only when it is
        // set.
        const QString mensaje = p.tipo == Paso::Tipo::FueraDeLimite
                                    ? campos::mensajeLimite(limiteDe(caja), etiquetas_.value(caja), es)
                                    : p.mensaje.de(es);
        elementos_.plataforma.mensajes.aviso(mensaje, es ? p.iconoEs : p.iconoEn);
        // A warning lets the loop go on, so several messages can appear in one press of OK.
        if (!p.aviso) return;
    }
    if (Editando->text() == QLatin1String("NO")) {
        if (def_.inserta) def_.inserta(elementos_);
    } else {
        hide();
    }
}

// The flag is set before descarga runs, so code called from there already finds the edit marked as
// cancelled.
void DialogoElemento::cancelar()
{
    elementos_.modelo.edicionCancelada = true;
    if (descarga) descarga();
    else hide();
}

} // namespace zk
