/*
 * Shows the project's author, date and description from the shared state and stores them back on
 * acceptance. The constructor builds the controls and reads the state once. aceptar writes the
 * three texts together, and cancelling goes straight to cierra, which leaves the state as it was.
 */
#include "formpropiedades.h"

#include "ventanas_perfiles.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QVBoxLayout>

#include <limits>

namespace zk {

FormPropiedades::FormPropiedades(VentanasPerfiles& ventanas, QWidget* padre) : Dialogo(padre), v_(ventanas)
{
    setObjectName(QStringLiteral("FormPropiedades"));
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);
    setWindowTitle(QStringLiteral("Propiedades del proyecto"));
    Frame1 = new QGroupBox(QStringLiteral("Datos generales"), this);
    Label1 = new QLabel(QStringLiteral("Autor :"), Frame1);
    Label2 = new QLabel(QStringLiteral("Fecha :"), Frame1);
    Label3 = new QLabel(QStringLiteral("Descripción :"), Frame1);
    Text1 = new QLineEdit(Frame1);
    Text2 = new QLineEdit(Frame1);
    Text3 = new QPlainTextEdit(Frame1);
    // QLineEdit stops at 32767 characters by default; a longer stored text would be cut on display
    // and then saved short by Aceptar.
    Text1->setMaxLength(std::numeric_limits<int>::max());
    Text2->setMaxLength(std::numeric_limits<int>::max());
    Text1->setMinimumWidth(320);
    Text3->setFixedHeight(120);
    Label1->setBuddy(Text1);
    Label2->setBuddy(Text2);
    Label3->setBuddy(Text3);
    Command1 = new QPushButton(QStringLiteral("Aceptar"), this);
    Command2 = new QPushButton(QStringLiteral("Cancelar"), this);
    // Enter in Text1 or Text2 accepts the dialog, while in Text3 it starts a new line.
    Command1->setDefault(true);

    auto* g = new QGridLayout(Frame1);
    g->addWidget(Label1, 0, 0);
    g->addWidget(Text1, 0, 1);
    g->addWidget(Label2, 1, 0);
    g->addWidget(Text2, 1, 1);
    g->addWidget(Label3, 2, 0, Qt::AlignTop);
    g->addWidget(Text3, 2, 1);
    auto* botones = new QHBoxLayout;
    botones->addStretch();
    botones->addWidget(Command1);
    botones->addWidget(Command2);
    auto* todo = new QVBoxLayout(this);
    todo->addWidget(Frame1);
    todo->addLayout(botones);
    todo->setSizeConstraint(QLayout::SetFixedSize);

    abreEnPrimeraCaja();

    connect(Command1, &QPushButton::clicked, this, &FormPropiedades::aceptar);
    connect(Command2, &QPushButton::clicked, this, &FormPropiedades::cierra);

    // Read only here, so changes made to the state while the dialog is loaded do not show in it.
    const EstadoPrincipal& e = v_.contexto.estado;
    if (!e.autor.isEmpty()) Text1->setText(e.autor);
    if (!e.fecha.isEmpty()) Text2->setText(e.fecha);
    if (!e.descripcion.isEmpty()) Text3->setPlainText(e.descripcion);
}

void FormPropiedades::aceptar()
{
    // The three are judged together: clearing the author while a date remains does store an empty
    // author.
    const QString autor = Text1->text(), fecha = Text2->text(), descripcion = Text3->toPlainText();
    // All three emptied stores nothing, as the system has always done.
    if (!autor.isEmpty() || !fecha.isEmpty() || !descripcion.isEmpty()) {
        EstadoPrincipal& e = v_.contexto.estado;
        e.autor = autor;
        e.fecha = fecha;
        e.descripcion = descripcion;
    }
    cierra();
}

// Unloading makes the next use build a new dialog that reads the state afresh. An instance outside
// the holder is just hidden and keeps its texts.
void FormPropiedades::cierra()
{
    if (v_.formPropiedades.siCargada() == this) v_.formPropiedades.descarga();
    else hide();
}

} // namespace zk
