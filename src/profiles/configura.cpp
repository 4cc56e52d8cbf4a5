/*
 * Shows a profile's settings in text boxes, tests what was typed and writes it to the shared
 * state. The boxes are a working copy: carga fills them, and typed values reach the state only
 * through actualizaValores, which aceptar and guardar call after their own tests pass. The default
 * profile comes in through cargaPerfil, which hands importa the state itself and a callback that
 * refreshes the boxes. guardar then writes the state to a file and updates the index. Both
 * accepting paths end in cierra, so nothing may touch the dialog's data after it.
 */
#include "configura.h"

#include "limites_ajustes.h"
#include "perfiles.h"
#include "platform/numeros.h"
#include "ventanas_perfiles.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QVBoxLayout>

namespace zk {

namespace {
const QString kBlanco = QStringLiteral("No puede dejar casillas en blanco.");
const QString kBlancoEn = QStringLiteral("Please fill in all required fields");
const QString kNumeros = QStringLiteral("Hay valores numéricos no válidos.");
const QString kNumerosEn = QStringLiteral("There are invalid numbers");
const QString kPositivos = QStringLiteral("Los valores en las casillas deben ser positivos.");

// Spaces alone count as blank, so such a box gets the blank message and not the one for invalid
// numbers.
bool blanco(const QLineEdit* t) { return t->text().trimmed().isEmpty(); }
// Text that does not convert counts as 0, which looks like a real value; the tests therefore check
// esNumero on every box before relying on this.
float valor(const QLineEdit* t) { return num::aFloat(t->text()).value_or(0.0f); }
} // namespace

Configura::Configura(VentanasPerfiles& ventanas, QWidget* padre) : Dialogo(padre), v_(ventanas)
{
    setObjectName(QStringLiteral("configura"));
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);
    setWindowTitle(QStringLiteral("Configuración"));

    Frame1 = new QGroupBox(QStringLiteral("Ventana de diseño"), this);
    auto etiqueta = [this](const QString& texto) { return new QLabel(texto, Frame1); };
    // The bounded boxes are named by their labels in the refusals, the profiles' too.
    auto etiquetaDe = [&](perfiles::Clave c) { return etiqueta(perfiles::nombreCaja(c, true) + QStringLiteral(" :")); };
    auto caja = [this] {
        auto* t = new QLineEdit(Frame1);
        t->setFixedWidth(90);
        return t;
    };
    Label1 = etiquetaDe(perfiles::Clave::xmin);
    Label10 = etiquetaDe(perfiles::Clave::xmax);
    Label2 = etiquetaDe(perfiles::Clave::ymin);
    Label11 = etiquetaDe(perfiles::Clave::ymax);
    Label3 = etiquetaDe(perfiles::Clave::alturaminima);
    Label6 = etiqueta(QStringLiteral("Incremento Eje X (m.) :"));
    Label7 = etiqueta(QStringLiteral("Incremento Eje Y (m.) :"));
    Label8 = etiqueta(QStringLiteral("Incremento Grid Vertical :"));
    Label9 = etiqueta(QStringLiteral("Incremento Grid Horizontal :"));
    Label12 = etiqueta(QStringLiteral("Idioma del Interfaz:"));
    Text1 = caja();
    Text2 = caja();
    Text3 = caja();
    Text4 = caja();
    Text5 = caja();
    Text6 = caja();
    Text7 = caja();
    Text8 = caja();
    Text9 = caja();
    Check1 = new QCheckBox(QStringLiteral("Grid Vertical"), Frame1);
    Check2 = new QCheckBox(QStringLiteral("Grid Horizontal"), Frame1);
    // Sharing Frame1 as parent is what makes the two radio buttons exclusive: checking Option2
    // later unchecks Option1 with no further code.
    Option1 = new QRadioButton(QStringLiteral("Español"), Frame1);
    Option2 = new QRadioButton(QStringLiteral("Inglés"), Frame1);
    Option1->setChecked(true);
    Command1 = new QPushButton(QStringLiteral("Aceptar"), this);
    Command2 = new QPushButton(QStringLiteral("Cancelar"), this);
    Command3 = new QPushButton(QStringLiteral("Inicial"), this);
    Command4 = new QPushButton(QStringLiteral("Guardar"), this);
    // Enter in any of the line edits therefore acts as Aceptar.
    Command1->setDefault(true);

    auto* g = new QGridLayout(Frame1);
    // The first two rows pair a minimum with its maximum: Text1 with Text8 for x, Text2 with Text9
    // for y. The box numbers do not follow the layout, so check the pairs here before using a box
    // elsewhere.
    g->addWidget(Label1, 0, 0);
    g->addWidget(Text1, 0, 1);
    g->addWidget(Label10, 0, 2);
    g->addWidget(Text8, 0, 3);
    g->addWidget(Label2, 1, 0);
    g->addWidget(Text2, 1, 1);
    g->addWidget(Label11, 1, 2);
    g->addWidget(Text9, 1, 3);
    g->addWidget(Label3, 2, 0);
    g->addWidget(Text3, 2, 1);
    g->addWidget(Label6, 3, 0);
    g->addWidget(Text4, 3, 1);
    g->addWidget(Label7, 3, 2);
    g->addWidget(Text5, 3, 3);
    g->addWidget(Check1, 4, 0);
    g->addWidget(Label8, 4, 2);
    g->addWidget(Text6, 4, 3);
    g->addWidget(Check2, 5, 0);
    g->addWidget(Label9, 5, 2);
    g->addWidget(Text7, 5, 3);
    auto* idioma = new QHBoxLayout;
    idioma->addWidget(Label12);
    idioma->addWidget(Option1);
    idioma->addWidget(Option2);
    idioma->addStretch();
    g->addLayout(idioma, 6, 0, 1, 4);
    auto* botones = new QHBoxLayout;
    botones->addWidget(Command1);
    botones->addWidget(Command2);
    botones->addWidget(Command3);
    botones->addWidget(Command4);
    auto* todo = new QVBoxLayout(this);
    todo->addWidget(Frame1);
    todo->addLayout(botones);
    // The window follows its layout's size hint, so it resizes itself when a change of language
    // makes the captions longer or shorter, and the user cannot resize it.
    todo->setSizeConstraint(QLayout::SetFixedSize);

    abreEnPrimeraCaja();

    // The click stores the language and relabels this dialog at once; the main window's menus wait
    // for actualizaValores. clicked comes from the user's click and not from setChecked, so
    // checking a button in code does not run this.
    connect(Option1, &QRadioButton::clicked, this, [this] {
        v_.contexto.estado.idioma = QStringLiteral("Español");
        rotulaEspanol();
    });
    connect(Option2, &QRadioButton::clicked, this, [this] {
        v_.contexto.estado.idioma = QStringLiteral("Inglés");
        rotulaIngles();
    });
    connect(Command1, &QPushButton::clicked, this, &Configura::aceptar);
    connect(Command2, &QPushButton::clicked, this, &Configura::cierra);
    connect(Command3, &QPushButton::clicked, this, &Configura::inicial);
    connect(Command4, &QPushButton::clicked, this, &Configura::guardar);
    // Must stay after the creation of all controls, because it writes into them.
    carga();
}

void Configura::carga()
{
    const EstadoPrincipal& e = v_.contexto.estado;
    // Option1 is already the form's choice: setting it again runs no handler.
    if (!e.enEspanol()) seleccionaOpcion(Option2);
    // The numbers cross over: Check2 is the horizontal grid and Check1 the vertical one, here and
    // in actualizaValores and cargaPerfil.
    Check2->setChecked(e.GridHorizontal);
    Check1->setChecked(e.GridVertical);
    // The profile window, not the fitted design window: an unchanged Aceptar must give back
    // the window the user chose, whatever the zoom and the canvas shape.
    Text1->setText(num::deFloat(e.xminorig));
    Text2->setText(num::deFloat(e.yminorig));
    Text3->setText(num::deFloat(e.distanciaMinimaAlSuelo));
    Text4->setText(num::deFloat(e.incrementox));
    Text5->setText(num::deFloat(e.incrementoy));
    Text6->setText(num::deFloat(e.incrementoGridV));
    Text7->setText(num::deFloat(e.incrementoGridH));
    Text8->setText(num::deFloat(e.xmaxorig));
    Text9->setText(num::deFloat(e.ymaxorig));
}

// The wording differs from the constructor's: Command3, for one, goes from "Inicial" to
// "Predeterminado". A click on Option1 can thus change captions even when Spanish was already
// chosen.
void Configura::rotulaEspanol()
{
    Label3->setText(perfiles::nombreCaja(perfiles::Clave::alturaminima, true) + QStringLiteral(" :"));
    Check1->setText(QStringLiteral("Grid Vertical "));
    Check2->setText(QStringLiteral("Grid Horizontal "));
    Label6->setText(QStringLiteral("Incremento eje X (m.) :"));
    Label7->setText(QStringLiteral("Incremento eje Y (m.) :"));
    Label8->setText(QStringLiteral("Incremento Grid Vertical (m.) :"));
    Label9->setText(QStringLiteral("Incremento Grid Horizontal (m.) :"));
    Label12->setText(QStringLiteral("Idioma del Interfaz:"));
    Option1->setText(QStringLiteral("Español"));
    Option2->setText(QStringLiteral("Inglés"));
    Command1->setText(QStringLiteral("Aceptar"));
    Command2->setText(QStringLiteral("Cancelar"));
    Command3->setText(QStringLiteral("Predeterminado"));
    Command4->setText(QStringLiteral("Guardar"));
}

void Configura::rotulaIngles()
{
    Label3->setText(perfiles::nombreCaja(perfiles::Clave::alturaminima, false) + QStringLiteral(" :"));
    Check1->setText(QStringLiteral("Show Vertical Grid"));
    Check2->setText(QStringLiteral("Show Horizontal Grid"));
    Label6->setText(QStringLiteral("X-Axis Step (m.) :"));
    Label7->setText(QStringLiteral("Y-Axis Step (m.) :"));
    Label8->setText(QStringLiteral("Vertical Grid Step (m.) :"));
    Label9->setText(QStringLiteral("Horizontal Grid Step (m.) :"));
    Label12->setText(QStringLiteral("Interfaz Language:"));
    Option1->setText(QStringLiteral("Spanish"));
    Option2->setText(QStringLiteral("English"));
    Command1->setText(QStringLiteral("OK"));
    Command2->setText(QStringLiteral("Cancel"));
    Command3->setText(QStringLiteral("Default"));
    Command4->setText(QStringLiteral("Save as"));
}

// The zk:: is needed: inside the class the plain name finds this member first, which takes no
// arguments and hides the free function.
void Configura::ponEnIngles() { zk::ponEnIngles(v_.contexto.estado, v_.contexto.acciones); }
void Configura::ponEnEspanol() { zk::ponEnEspanol(v_.contexto.estado, v_.contexto.acciones); }

// Tests one kind of error over all boxes before going on to the next kind, so the kind decides
// which message wins, not the box. With letters in Text1 and Text9 empty, the answer is the blank
// message. The number tests must precede the rest, which convert the texts.
std::optional<QString> Configura::pruebaAceptar() const
{
    const EstadoPrincipal& e = v_.contexto.estado;
    const QLineEdit* cajas[] = {Text1, Text2, Text3, Text4, Text5, Text6, Text7, Text8, Text9};
    for (const QLineEdit* t : cajas)
        if (blanco(t)) return e.texto(kBlanco, kBlancoEn);
    for (const QLineEdit* t : cajas)
        if (!num::esNumero(t->text())) return e.texto(kNumeros, kNumerosEn);
    using perfiles::Fallo;
    if (auto f = primerFallo(Fallo::Limite)) return f;
    if (auto f = primerFallo(Fallo::Rango)) return f;
    // primerFallo looks at each box alone; this looks at the pairs. An xmin of 100 with an xmax of
    // 50 may pass box by box and is refused here as an inverted window.
    if (!ventanaLogica()) return perfiles::mensajeFallo(Fallo::Rango, perfiles::Clave::xmax, e.enEspanol());
    if (auto f = primerFallo(Fallo::GridPositivo)) return f;
    return primerFallo(Fallo::GridUtil);
}

// Looks for one kind of failure only: a box that fails in another way is passed over and has to be
// caught by a call for that kind. The table's order decides the box named, so if xmin and ymax
// both fail, the message is about xmin. The axis steps, Text4 and Text5, are not in the table.
std::optional<QString> Configura::primerFallo(perfiles::Fallo fallo) const
{
    using perfiles::Clave;
    const std::pair<const QLineEdit*, Clave> ajustes[] = {{Text1, Clave::xmin},         {Text8, Clave::xmax},
                                                          {Text2, Clave::ymin},         {Text9, Clave::ymax},
                                                          {Text3, Clave::alturaminima}, {Text6, Clave::incrgridv},
                                                          {Text7, Clave::incrgridh}};
    for (const auto& [caja, c] : ajustes)
        if (perfiles::pruebaValor(c, caja->text()) == fallo)
            return perfiles::mensajeFallo(fallo, c, v_.contexto.estado.enEspanol());
    return std::nullopt;
}

// Meaningful only once all four boxes are known to hold numbers, since valor turns anything else
// into 0.
bool Configura::ventanaLogica() const
{
    return perfiles::rangoLogico(valor(Text1), valor(Text8)) && perfiles::rangoLogico(valor(Text2), valor(Text9));
}

std::optional<QString> Configura::pruebaGuardar() const
{
    const EstadoPrincipal& e = v_.contexto.estado;
    // Every box is converted to be stored, so a blank or a non-number anywhere is refused
    // before the signs (the blank message is Spanish in every language here).
    const QLineEdit* cajas[] = {Text1, Text2, Text3, Text4, Text5, Text6, Text7, Text8, Text9};
    for (const QLineEdit* t : cajas)
        if (blanco(t)) return kBlanco;
    for (const QLineEdit* t : cajas)
        if (!num::esNumero(t->text())) return e.texto(kNumeros, kNumerosEn);
    using perfiles::Fallo;
    if (auto f = primerFallo(Fallo::Limite)) return f;
    // The window bounds are left out because they may be negative: an xmin of -50 passes, a grid
    // step of 0 does not. Written as !(x > 0), the test also refuses NaN. It covers the grid
    // steps' sign, so GridPositivo is not asked for here.
    for (const QLineEdit* t : {Text4, Text5, Text3, Text6, Text7})
        if (!(valor(t) > 0)) return kPositivos;
    if (auto f = primerFallo(Fallo::GridUtil)) return f;
    // Aceptar refuses an empty or inverted window; saving one would make a profile that
    // every later start applies.
    if (!ventanaLogica()) return perfiles::mensajeFallo(Fallo::Rango, perfiles::Clave::xmax, e.enEspanol());
    return std::nullopt;
}

void Configura::aceptar()
{
    if (const auto error = pruebaAceptar()) {
        v_.contexto.plataforma.mensajes.aviso(*error, Icono::Exclamacion);
        return;
    }
    actualizaValores();
    cierra();
}

void Configura::actualizaValores()
{
    EstadoPrincipal& e = v_.contexto.estado;
    const AccionesPrincipal& a = v_.contexto.acciones;
    // A text that does not convert leaves the old value in place, so a call without prior tests
    // cannot store a 0 by accident.
    auto guarda = [](const QLineEdit* t, float& destino) { destino = num::aFloat(t->text()).value_or(destino); };
    // The window boxes set the profile window too: the fit of the redraw starts from it.
    guarda(Text1, e.xminima);
    guarda(Text1, e.xminorig);
    guarda(Text2, e.yminima);
    guarda(Text2, e.yminorig);
    guarda(Text3, e.distanciaMinimaAlSuelo);
    guarda(Text4, e.incrementox);
    guarda(Text5, e.incrementoy);
    guarda(Text6, e.incrementoGridV);
    guarda(Text7, e.incrementoGridH);
    guarda(Text8, e.xmaxima);
    guarda(Text8, e.xmaxorig);
    guarda(Text9, e.ymaxima);
    guarda(Text9, e.ymaxorig);
    // The panel texts are made from the state, so this has to follow the storing of the boxes. An
    // action left empty is skipped.
    if (a.panelesEjes) {
        const auto [p6, p7] = perfiles::textosPanelesEjes(e);
        a.panelesEjes(p6, p7);
    }
    e.GridHorizontal = Check2->isChecked();
    e.GridVertical = Check1->isChecked();
    if (Option1->isChecked()) ponEnEspanol();
    else ponEnIngles();
    // Last, so that the redraw finds the new window, steps, grids and language all in place.
    if (a.redibuja) a.redibuja();
}

// importa receives the live state along with the callback, so loading a profile is not held back
// until Aceptar as typing is. The callback only brings the controls into line, one key at a time.
perfiles::Resultado Configura::cargaPerfil(const QString& fichero)
{
    return perfiles::importa(fichero, v_.contexto.base(), v_.contexto.estado, v_.contexto.plataforma.mensajes,
                             [this](perfiles::Clave c, const QString& texto) {
                                 using perfiles::Clave;
                                 switch (c) {
                                 case Clave::xmax: Text8->setText(texto); break;
                                 case Clave::xmin: Text1->setText(texto); break;
                                 case Clave::ymax: Text9->setText(texto); break;
                                 case Clave::ymin: Text2->setText(texto); break;
                                 case Clave::alturaminima: Text3->setText(texto); break;
                                 case Clave::incrgridv: Text6->setText(texto); break;
                                 case Clave::incrgridh: Text7->setText(texto); break;
                                 case Clave::incrx: Text4->setText(texto); break;
                                 case Clave::incry: Text5->setText(texto); break;
                                 // The grid cases ignore texto and read the state, which relies on
                                 // importa having stored the flag before it calls back.
                                 case Clave::gridh: Check2->setChecked(v_.contexto.estado.GridHorizontal); break;
                                 case Clave::gridv: Check1->setChecked(v_.contexto.estado.GridVertical); break;
                                 }
                             });
}

void Configura::inicial()
{
    // Any result but Completo gets no message from here; importa has the message service to report
    // with.
    if (cargaPerfil(perfiles::kDefault) == perfiles::Resultado::Completo)
        v_.contexto.plataforma.mensajes.aviso(QStringLiteral("Perfil cargado correctamente"), Icono::Informacion);
}

void Configura::guardar()
{
    ContextoPerfiles& c = v_.contexto;
    // The name is asked for before the boxes are tested, so a refusal can appear whatever was
    // answered in the file dialog.
    const QString nombre = c.plataforma.dialogos.guardar(
        c.estado.texto(QStringLiteral("Guardar perfil"), QStringLiteral("Save profile")),
        QStringLiteral("Perfil de Usuario de Zelkran (*.usr)|*.usr|Todos los archivos (*.*)|*.*"),
        QStringLiteral(".usr"), perfiles::carpetaDialogos(c.base()));
    if (const auto error = pruebaGuardar()) {
        c.plataforma.mensajes.aviso(*error, Icono::Exclamacion);
        return;
    }
    // An empty name ends the save before the state or any file is touched.
    if (nombre.trimmed().isEmpty()) return;
    // lineasGuardar takes its values from the state and not from the boxes, so they must be stored
    // first. They stay applied even if the write below fails.
    actualizaValores();
    if (!perfiles::escribe(perfiles::conExtensionUsr(nombre), perfiles::lineasGuardar(c.estado), c.estado,
                           c.plataforma.mensajes))
        return; // reported; the dialog stays open for another name
    c.plataforma.mensajes.aviso(QStringLiteral("Se ha grabado el perfil correctamente"), Icono::Informacion);
    actualizaIndex(nombre);
    cierra();
}

// A failure here is reported and nothing more: guardar has already written the profile, and it
// goes on to close the dialog.
void Configura::actualizaIndex(QString nombrePerfil)
{
    if (!perfiles::actualizaIndice(v_.contexto.base(), nombrePerfil))
        v_.contexto.plataforma.mensajes.aviso(
            v_.contexto.estado.texto(QStringLiteral("No se ha podido actualizar el fichero "),
                                     QStringLiteral("Could not update the file ")) +
                perfiles::kIndice + QLatin1Char('.'),
            Icono::Critico);
}

// An instance the holder does not own is only hidden, leaving the holder's own window loaded.
// Unloading defers the deletion to the event loop, which lets the button handlers call this and
// still return normally.
void Configura::cierra()
{
    if (v_.configura.siCargada() == this) v_.configura.descarga();
    else hide();
}

} // namespace zk
