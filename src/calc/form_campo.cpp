/*
 * Collects the data for a field calculation, checks them and passes control to Calculo. The
 * constructor builds the widgets, connects the signals and ends in carga(), which fills titles,
 * defaults and the two loop lists from the shared Calculo state. aceptar() writes to the model
 * only after valida() has passed, then starts the calculation; cancelar() sets a flag and closes.
 * A list item carries its loop's number only inside its text, so textoLazo(), which writes it, and
 * numeroDeItem(), which reads it back for marca(), must agree on the format.
 */
#include "form_campo.h"

#include "calculo.h"

#include "fields/limites.h"
#include "platform/numeros.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QVBoxLayout>

#include <cmath>
#include <tuple>

namespace zk {

namespace {

// The engine refuses more points than this; the dialog says so before anything is written.
constexpr double kMaxPuntos = 1'000'000;

// The box is returned without a parent. The layout it is added to gives it to the group box, which
// then deletes it; a box left out of a layout would have no owner.
QLineEdit* caja(const char* nombre, const QString& valor)
{
    auto* t = new QLineEdit(valor);
    t->setObjectName(QLatin1String(nombre));
    t->setMaximumWidth(90);
    return t;
}

QLabel* etiqueta(const char* nombre, const QString& texto)
{
    auto* l = new QLabel(texto);
    l->setObjectName(QLatin1String(nombre));
    return l;
}

// The value the engine will read from the box: it takes the text with "." for ",", in double.
double comoLoLeeElMotor(const QString& texto)
{
    // A copy, because replace() edits in place and the fallback below still needs the text as
    // typed.
    QString t = texto;
    bool ok = false;
    const double v = t.replace(QLatin1Char(','), QLatin1Char('.')).toDouble(&ok);
    return ok ? v : double(num::aFloat(texto, num::Punto::Acepta).value_or(0));
}

} // namespace

// Keeps a reference to the Calculo, which must therefore outlive the dialog. The widgets are
// created first, then connected, and filled last.
FormCampo::FormCampo(Calculo& calculo) : Dialogo(nullptr), calculo_(calculo)
{
    setObjectName(QStringLiteral("FormCampo"));
    // CustomizeWindowHint drops the default title bar hints, so the title and the close button
    // have to be asked for by name.
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                   Qt::CustomizeWindowHint | Qt::WindowCloseButtonHint);

    Frame1 = new QGroupBox;
    Frame1->setObjectName(QStringLiteral("Frame1"));
    Label5 = etiqueta("Label5", QStringLiteral("Altura:"));
    Text1 = caja("Text1", QStringLiteral("1"));
    Label1 = etiqueta("Label1", QStringLiteral("m"));
    Label6 = etiqueta("Label6", QStringLiteral("d postes"));
    Text5 = caja("Text5", QString());
    Label7 = etiqueta("Label7", QStringLiteral("m"));
    auto* r1 = new QGridLayout(Frame1);
    r1->addWidget(Label5, 0, 0);
    r1->addWidget(Text1, 0, 1);
    r1->addWidget(Label1, 0, 2);
    r1->addWidget(Label6, 1, 0);
    r1->addWidget(Text5, 1, 1);
    r1->addWidget(Label7, 1, 2);

    Frame2 = new QGroupBox;
    Frame2->setObjectName(QStringLiteral("Frame2"));
    Label2 = etiqueta("Label2", QStringLiteral("Xmin (m) :"));
    Text2 = caja("Text2", QString());
    Label3 = etiqueta("Label3", QStringLiteral("Xmax (m) :"));
    Text3 = caja("Text3", QString());
    Label4 = etiqueta("Label4", QString());
    Text4 = caja("Text4", QStringLiteral("0,25"));
    auto* r2 = new QGridLayout(Frame2);
    r2->addWidget(Label2, 0, 0);
    r2->addWidget(Text2, 0, 1);
    r2->addWidget(Label3, 1, 0);
    r2->addWidget(Text3, 1, 1);
    r2->addWidget(Label4, 2, 0);
    r2->addWidget(Text4, 2, 1);

    Frame3 = new QGroupBox;
    Frame3->setObjectName(QStringLiteral("Frame3"));
    Option1 = new QRadioButton;
    Option1->setObjectName(QStringLiteral("Option1"));
    Option2 = new QRadioButton;
    Option2->setObjectName(QStringLiteral("Option2"));
    List1 = new QListWidget;
    List1->setObjectName(QStringLiteral("List1"));
    List2 = new QListWidget;
    List2->setObjectName(QStringLiteral("List2"));
    // Single selection limits each list to one chosen loop; marca() relies on that when it reads
    // just the front item.
    for (QListWidget* l : {List1, List2}) {
        l->setSelectionMode(QAbstractItemView::SingleSelection);
        l->setMinimumWidth(260);
        l->setMaximumHeight(110);
    }
    auto* r3 = new QVBoxLayout(Frame3);
    r3->addWidget(Option1);
    r3->addWidget(List1);
    r3->addWidget(Option2);
    r3->addWidget(List2);

    Command1 = new QPushButton(QStringLiteral("Aceptar"));
    Command1->setObjectName(QStringLiteral("Command1"));
    Command1->setDefault(true);
    Command2 = new QPushButton(QStringLiteral("Cancelar"));
    Command2->setObjectName(QStringLiteral("Command2"));

    auto* izquierda = new QVBoxLayout;
    izquierda->addWidget(Frame1);
    izquierda->addWidget(Frame2);
    izquierda->addStretch();
    auto* arriba = new QHBoxLayout;
    arriba->addLayout(izquierda);
    arriba->addWidget(Frame3);
    auto* botones = new QHBoxLayout;
    botones->addStretch();
    botones->addWidget(Command1);
    botones->addWidget(Command2);
    auto* raiz = new QVBoxLayout(this);
    raiz->addLayout(arriba);
    raiz->addLayout(botones);
    // Ties the window to its layout's size hint, so it grows to fit the texts that carga() sets
    // later and cannot be resized by hand.
    raiz->setSizeConstraint(QLayout::SetFixedSize);

    abreEnPrimeraCaja();

    // clicked is not emitted by setChecked(), so when carga() checks Option1 this handler does not
    // run and both lists stay enabled until the user acts.
    connect(Option1, &QRadioButton::clicked, this, [this] {
        List2->setEnabled(false);
        List1->setEnabled(true);
    });
    connect(Option2, &QRadioButton::clicked, this, [this] {
        List1->setEnabled(false);
        List2->setEnabled(true);
    });
    // A choice in a list, by mouse or keyboard, selects its option as a click would.
    connect(List1, &QListWidget::itemSelectionChanged, this, [this] {
        // The signal also fires when a selection is cleared; without this test, clearing a list
        // would switch the option to it.
        if (!List1->selectedItems().isEmpty()) seleccionaOpcion(Option1);
    });
    connect(List2, &QListWidget::itemSelectionChanged, this, [this] {
        if (!List2->selectedItems().isEmpty()) seleccionaOpcion(Option2);
    });
    connect(Command1, &QPushButton::clicked, this, &FormCampo::aceptar);
    connect(Command2, &QPushButton::clicked, this, &FormCampo::cancelar);

    // Has to come after the widgets exist, since it writes to them without testing for null.
    carga();
}

// With the prefix "Lazo ", n = 3 and two conductors at (0, 10) and (2, 10), the result is "Lazo 3
// (0, 10, 2, 10)". The coordinates are the loop's own texts, not reformatted numbers.
QString FormCampo::textoLazo(const QString& prefijo, int n, const Lazo& l)
{
    QStringList puntos{l.x1, l.y1, l.x2, l.y2};
    const int c = l.conductores();
    // Four conductors pass both tests, so the third point goes in before the fourth and the item
    // shows eight values.
    if (c >= 3) puntos << l.x3 << l.y3;
    if (c == 4) puntos << l.x4 << l.y4;
    return prefijo + QString::number(n) + QStringLiteral(" (") + puntos.join(QStringLiteral(", ")) +
           QLatin1Char(')');
}

// For "Lazo 12 (0, 10, 2, 10)" the blank is at 4 and the parenthesis at 8, so the three characters
// from 5 are "12 ", trimmed to 12. This needs a prefix whose single blank is at its end, as in
// "Lazo " and "Loop "; a prefix of two words would give 0 and the loop would never be marked.
int FormCampo::numeroDeItem(const QString& texto)
{
    const qsizetype blanco = texto.indexOf(QLatin1Char(' '));
    const qsizetype parentesis = texto.indexOf(QLatin1Char('('));
    if (blanco < 0 || parentesis <= blanco) return 0;
    bool ok = false;
    const int n = texto.mid(blanco + 1, parentesis - blanco - 1).trimmed().toInt(&ok);
    return ok ? n : 0;
}

// Cuts and does not round: "12,3456" has its comma at 2, so the first five characters stay,
// "12,34". A text with no comma is returned whole.
QString FormCampo::textoLimite(float valor)
{
    const QString t = num::deFloat(valor);
    // The exponent form would lose its exponent to a cut of the text; cut the number instead.
    if (t.contains(QLatin1Char('E'))) return num::deFloat(float(num::corta(valor, 2)));
    const qsizetype coma = t.indexOf(QLatin1Char(','));
    return coma < 0 ? t : t.left(coma + 3);
}

void FormCampo::carga()
{
    const EstadoPrincipal& e = calculo_.estado;
    setWindowTitle(e.texto(QStringLiteral("Datos para cálculos"), QStringLiteral("Field Data")));
    Frame1->setTitle(e.texto(QStringLiteral("Altura de Cálculo"), QStringLiteral("Height value for analysis")));
    Frame2->setTitle(e.texto(QStringLiteral("Rango Coordenada"), QStringLiteral("X Range")));
    Frame3->setTitle(e.texto(QStringLiteral("Lazos a considerar"), QStringLiteral("Loop to use")));
    Label4->setText(e.texto(QStringLiteral("Incremento (m) :"), QStringLiteral("Step (m) :")));
    Option1->setText(e.texto(QStringLiteral("Pasivos"), QStringLiteral("Passive :")));
    Option2->setText(e.texto(QStringLiteral("Activos"), QStringLiteral("Active :")));
    Option1->setChecked(true);

    // Text5 gets no default here, so valida() refuses the dialog until a tower spacing has been
    // entered.
    Text1->setText(QStringLiteral("1"));
    Text2->setText(textoLimite(e.xminima));
    Text3->setText(textoLimite(e.xmaxima));
    Text4->setText(QStringLiteral("0,25"));

    const QString prefijo = e.texto(QStringLiteral("Lazo "), QStringLiteral("Loop "));
    const auto& lazos = calculo_.modelo.lazos;
    // The number shown is the position in the whole vector plus 1, and loops skipped for having no
    // conductors still use theirs up. If the second of three loops is skipped, the lists show 1
    // and 3, and marca() can go from the number straight back to the index.
    for (std::size_t i = 0; i < lazos.size(); ++i) {
        const Lazo& l = lazos[i];
        if (!l.conductores()) continue;
        (l.pasivo ? List1 : List2)->addItem(textoLazo(prefijo, int(i + 1), l));
    }
}

// Stops at the first failure, with one message for it, and changes nothing in the model. The order
// matters: emptiness, format and bounds are settled before the texts are converted and compared.
bool FormCampo::valida()
{
    const EstadoPrincipal& e = calculo_.estado;
    // Returns false so that a check can tell the user and leave in a single statement.
    const auto refusa = [&](const char* es, const char* en) {
        calculo_.plataforma.mensajes.aviso(e.texto(QString::fromUtf8(es), QString::fromUtf8(en)));
        return false;
    };
    const QLineEdit* cajas[] = {Text1, Text2, Text3, Text4, Text5};
    for (const QLineEdit* c : cajas)
        if (c->text().isEmpty())
            return refusa("Atención. No puede dejar en blanco ninguna casilla", "Please fill in all required fields");
    // A "." passes here so that it gets its own message next.
    for (const QLineEdit* c : cajas)
        if (!num::esNumero(c->text(), num::Punto::Acepta))
            return refusa("Hay números con formato incorrecto", "There are invalid numbers");
    for (const QLineEdit* c : cajas)
        if (c->text().contains(QLatin1Char('.')))
            return refusa("Utilice ',' como separador decimal.", "Use ',' as decimal separator");
    // The engines take the calculation line within their bound, and the report the spacing.
    using campos::Limite;
    const std::tuple<const QLineEdit*, const QLabel*, Limite> limitadas[] = {
        {Text1, Label5, Limite::Coordenada}, {Text2, Label2, Limite::Coordenada}, {Text3, Label3, Limite::Coordenada},
        {Text4, Label4, Limite::Tamano},     {Text5, Label6, Limite::Tamano}};
    // The message names the box by its label's visible text, so it follows the language carga()
    // chose.
    for (const auto& [caja, etiqueta, limite] : limitadas)
        if (!campos::dentro(limite, caja->text())) {
            calculo_.plataforma.mensajes.aviso(campos::mensajeLimite(limite, etiqueta->text(), e.enEspanol()));
            return false;
        }

    // The dereferences rely on the checks above; moved before them, a text such as "abc" could
    // leave an empty optional here.
    const float xInicial = *num::aFloat(Text2->text()), xFinal = *num::aFloat(Text3->text());
    const float paso = *num::aFloat(Text4->text()), postes = *num::aFloat(Text5->text());
    // Written as a negated condition so that a NaN fails too. Equal ends of the range are refused,
    // while a step or spacing of 0 passes here and gets its own message below.
    if (!(xFinal > xInicial && paso >= 0 && postes >= 0))
        return refusa("Introduzca valores lógicos. ", "Please use logical values. ");
    // A step of 0 never reaches the last X.
    if (paso <= 0) return refusa("El incremento debe ser mayor que 0.", "The step must be greater than 0.");
    // Steps that fit in the range, plus the starting point: 0 to 10 by 0,25 gives 40 + 1 = 41. The
    // 1e-9 makes up for a division that lands just under a whole number: 0.3 / 0.1 is
    // 2.9999999999999996 in double, which floor() alone would turn into 2 instead of 3.
    const double puntos =
        std::floor((comoLoLeeElMotor(Text3->text()) - comoLoLeeElMotor(Text2->text())) /
                       comoLoLeeElMotor(Text4->text()) + 1e-9) + 1;
    // Exactly 1000000 points pass. The negated form also refuses a NaN, which a plain "greater
    // than" would let through.
    if (!(puntos <= kMaxPuntos))
        return refusa("El rango y el incremento dan más de 1000000 puntos de cálculo. Utilice un incremento mayor.",
                      "The range and step give more than 1000000 calculation points. Please use a larger step.");
    // The report divides each loop's length by it to count the towers.
    if (postes <= 0)
        return refusa("La distancia entre postes debe ser mayor que 0.",
                      "The distance between towers must be greater than 0.");
    return true;
}

// Adds a mark and never removes one; aceptar() clears the old marks before calling it.
void FormCampo::marca(const QListWidget* lista)
{
    const auto elegidos = lista->selectedItems();
    if (elegidos.isEmpty()) return;
    auto& lazos = calculo_.modelo.lazos;
    const int n = numeroDeItem(elegidos.front()->text());
    // The lower bound also catches the 0 that numeroDeItem() returns for a text without a number.
    if (n >= 1 && n <= int(lazos.size())) lazos[std::size_t(n - 1)].considerado = true;
}

void FormCampo::aceptar()
{
    if (!valida()) return;
    // Clears the marks of an earlier acceptance, which would otherwise add to the new choice. It
    // comes after valida(), so a refused dialog leaves them as they were.
    for (Lazo& l : calculo_.modelo.lazos) l.considerado = false;
    calculo_.datosCampo.distanciaPostes = *num::aFloat(Text5->text());
    // Both lists count, whichever option is selected and whether or not its list is enabled.
    marca(List1);
    // Up to two loops can end up marked, one from each list. With nothing selected in either, the
    // calculation goes ahead with no loop marked.
    marca(List2);
    // State must be written before calculaCampo(): that call unloads the dialog, so nothing after
    // it may touch a member.
    calculo_.estado.resuelto = true;
    calculo_.calculaCampo(); // unloads this dialog
}

// Also reached through alCerrar(), so that way of closing sets the same flag as the Cancelar
// button.
void FormCampo::cancelar()
{
    calculo_.estado.hasCancelado = true;
    cierra();
}

// Unloads through the holder only when the holder has this very instance; a dialog created apart
// from it is just hidden, as unloading would act on another one. Treat the object as gone after
// descarga().
void FormCampo::cierra()
{
    if (calculo_.formCampo.siCargada() == this) calculo_.formCampo.descarga();
    else hide();
}

} // namespace zk
