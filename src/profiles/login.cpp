/*
 * Offers the list of profiles and applies the one picked. The constructor builds the controls and
 * then runs carga, which words them, fills the list from the index, writes the default profile's
 * file when it is missing and applies it. The state therefore holds the default values before the
 * user does anything, and closing the window needs no further step. aceptar takes a listed or
 * typed name, importar a file picked in a dialog, and both go through ImportaPerfil and then
 * close.
 */
#include "login.h"

#include "perfiles.h"
#include "platform/texto.h"
#include "ventanas_perfiles.h"

#include <QDir>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QVBoxLayout>

namespace zk {

Login::Login(VentanasPerfiles& ventanas, QWidget* padre) : Dialogo(padre), v_(ventanas)
{
    setObjectName(QStringLiteral("Login"));
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);
    setWindowTitle(QStringLiteral("Elija Perfil de Usuario."));
    Label1 = new QLabel(QStringLiteral("Perfiles disponibles:"), this);
    Combo1 = new QComboBox(this);
    Combo1->setEditable(true);
    // A typed name is taken as text but does not become an entry of the list.
    Combo1->setInsertPolicy(QComboBox::NoInsert);
    Combo1->setMinimumWidth(220);
    Command2 = new QPushButton(QStringLiteral("Aceptar"), this);
    Command1 = new QPushButton(QStringLiteral("Nuevo"), this);
    Command4 = new QPushButton(QStringLiteral("Importar"), this);
    Command2->setDefault(true);

    auto* botones = new QHBoxLayout;
    botones->addWidget(Command2);
    botones->addWidget(Command1);
    botones->addWidget(Command4);
    auto* todo = new QVBoxLayout(this);
    todo->addWidget(Label1);
    todo->addWidget(Combo1);
    todo->addLayout(botones);
    // Ties the window to the layout's size hint, so it follows the captions when carga changes
    // their language.
    todo->setSizeConstraint(QLayout::SetFixedSize);

    connect(Command2, &QPushButton::clicked, this, &Login::aceptar);
    connect(Command1, &QPushButton::clicked, this, &Login::nuevo);
    connect(Command4, &QPushButton::clicked, this, &Login::importar);
    // Comes last because carga writes to the controls made above.
    carga();
}

void Login::carga()
{
    const EstadoPrincipal& e = v_.contexto.estado;
    Mensajes& m = v_.contexto.plataforma.mensajes;
    setWindowTitle(e.texto(QStringLiteral("Elija Perfil de Usuario."), QStringLiteral("Choose User Profile")));
    Label1->setText(e.texto(QStringLiteral("Perfiles disponibles:"), QStringLiteral("Available Profiles")));
    Command2->setText(e.texto(QStringLiteral("Aceptar"), QStringLiteral("OK")));
    Command1->setText(e.texto(QStringLiteral("Nuevo"), QStringLiteral("New")));
    Command4->setText(e.texto(QStringLiteral("Importar"), QStringLiteral("Import")));

    // The index lies beside perfiles/, not in it, so it can be made before that folder is.
    const QString base = v_.contexto.base();
    if (QFileInfo(base + perfiles::kIndice).exists()) LeeIndex();
    else CreaIndex();
    QDir(base).mkpath(perfiles::kCarpeta);
    const QString porDefecto = base + perfiles::kCarpeta + QLatin1Char('/') + perfiles::kDefault;
    // Looked up ignoring letter case, so an existing default.usr is kept and no second file is
    // written beside it.
    if (!QFileInfo::exists(texto::resuelveMayusculas(porDefecto)))
        perfiles::escribe(porDefecto, perfiles::lineasDefault(), e, m);
    // Set after the list is filled, because the first entry added to an empty box becomes its
    // current text.
    Combo1->setEditText(QStringLiteral("Default"));
    // Must precede the import: a setting that Default.usr lacks, or whose line is refused, then
    // already has its default value.
    perfiles::aplicaDefault(v_.contexto.estado);
    ImportaPerfil(QStringLiteral("default.usr"));
}

void Login::CreaIndex()
{
    Combo1->addItem(QStringLiteral("Default"));
    perfiles::escribe(v_.contexto.base() + perfiles::kIndice, {QStringLiteral("Default")}, v_.contexto.estado,
                      v_.contexto.plataforma.mensajes);
}

void Login::LeeIndex() { Combo1->addItems(perfiles::leeIndice(v_.contexto.base())); }

void Login::ImportaPerfil(QString fichero)
{
    // The callback is left empty, as the chooser has no boxes to show the settings in.
    perfiles::importa(fichero, v_.contexto.base(), v_.contexto.estado, v_.contexto.plataforma.mensajes, {},
                      &avisados_);
}

void Login::aceptar()
{
    const QString nombre = Combo1->currentText();
    // Only bare names are offered here; a path could read any file on the machine.
    if (!perfiles::esNombreDePerfil(nombre)) {
        perfiles::informa(perfiles::Resultado::NombreNoValido, nombre, v_.contexto.estado,
                          v_.contexto.plataforma.mensajes);
        return;
    }
    // The window closes whatever the import gives, since importa reports a failure itself.
    ImportaPerfil(nombre);
    cierra();
}

void Login::nuevo() { v_.contexto.plataforma.modales.muestra(*v_.configura); }

void Login::importar()
{
    const EstadoPrincipal& e = v_.contexto.estado;
    const QString fichero = v_.contexto.plataforma.dialogos.abrir(
        e.texto(QStringLiteral("Importar perfil"), QStringLiteral("Import profile")),
        QStringLiteral("Perfiles de Usuario (*.usr)|*.usr"), QStringLiteral("*.usr"),
        perfiles::carpetaDialogos(v_.contexto.base()));
    // With no file picked the chooser stays open and the state is as it was.
    if (fichero.isEmpty()) return;
    ImportaPerfil(fichero);
    cierra();
}

void Login::cierra()
{
    // Only the instance that v_ holds as loaded is unloaded through it; another one is just
    // hidden.
    if (v_.login.siCargada() == this) v_.login.descarga();
    else hide();
}

} // namespace zk
