#include "presentacion.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QPainter>
#include <QPixmap>
#include <QVBoxLayout>

namespace zk {

namespace {
// The splash picture: a lattice tower and its conductors over the ground, with the field
// lines a loop pushes away; painted, so the program ships no image of anyone else's.
QPixmap dibujoPresentacion()
{
    QPixmap p(260, 180);
    p.fill(QColor(224, 232, 240));
    QPainter g(&p);
    g.setRenderHint(QPainter::Antialiasing);
    g.fillRect(0, 150, 260, 30, QColor(175, 175, 175));
    g.setPen(QPen(QColor(60, 60, 60), 2));
    g.drawLine(110, 150, 125, 25);
    g.drawLine(150, 150, 135, 25);
    for (int y = 40; y < 150; y += 18) g.drawLine(125 - (y - 25) / 9, y, 135 + (y - 25) / 9, y + 18);
    g.drawLine(80, 50, 180, 50);
    g.drawLine(90, 80, 170, 80);
    g.setBrush(Qt::black);
    for (QPoint c : {QPoint(82, 56), QPoint(178, 56), QPoint(92, 86), QPoint(168, 86)}) g.drawEllipse(c, 4, 4);
    g.setBrush(Qt::NoBrush);
    g.setPen(QPen(QColor(0, 150, 0), 2, Qt::DashLine));
    g.drawArc(QRect(40, 95, 180, 90), 0, 180 * 16);
    g.setBrush(QColor(0, 150, 0));
    g.setPen(Qt::NoPen);
    g.drawEllipse(QPoint(48, 132), 5, 5);
    g.drawEllipse(QPoint(212, 132), 5, 5);
    return p;
}
} // namespace

Presentacion::Presentacion(EstadoPrincipal& estado, DatosPresentacion& datos, QWidget* padre)
    : Dialogo(padre, Lugar::CentroPantalla), estado_(estado), datos_(datos)
{
    setObjectName(QStringLiteral("Presentacion"));
    setWindowTitle(QStringLiteral("Brovint"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                   Qt::CustomizeWindowHint | Qt::WindowCloseButtonHint);
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, QColor(192, 192, 192));
    setPalette(pal);

    Label2 = new QLabel(QStringLiteral("Zelkran 2.0"), this);
    QFont grande = Label2->font();
    grande.setPointSize(24);
    grande.setBold(true);
    Label2->setFont(grande);
    Label1 = new QLabel(QStringLiteral("Elija idioma / Choose language"), this);
    espanol = new QRadioButton(QStringLiteral("Español"), this);
    espanol->setChecked(true);
    Ingles = new QRadioButton(QStringLiteral("English"), this);
    Siguiente = new QPushButton(QStringLiteral("Siguiente"), this);
    Siguiente->setDefault(true);
    Salir = new QPushButton(QStringLiteral("Salir a Windows"), this);
    Salir->setToolTip(QStringLiteral("Pulse este botón para volver a Windows."));
    Label3 = new QLabel(QStringLiteral("Optimizado para resolución de 1024x768"), this);
    Image1 = new QLabel(this);
    Image1->setPixmap(dibujoPresentacion());
    Image1->setFrameShape(QFrame::Box);
    Image1->setScaledContents(true);
    Image1->setFixedSize(260, 180);
    Text1 = new QTextEdit(this);
    Text1->setReadOnly(true);
    Text1->setFrameShape(QFrame::NoFrame);
    Text1->setPlainText(QStringLiteral(
        "Diseño de lazos de mitigación del campo magnético de líneas aéreas.\n"
        "Design of mitigation loops for the magnetic field of overhead lines."));
    Text1->setFixedHeight(48);
    Text1->viewport()->setAutoFillBackground(false);

    auto* derecha = new QVBoxLayout;
    derecha->addWidget(Label2);
    derecha->addWidget(Label1);
    derecha->addWidget(espanol);
    derecha->addWidget(Ingles);
    derecha->addStretch();
    auto* botones = new QHBoxLayout;
    botones->addWidget(Siguiente);
    botones->addWidget(Salir);
    derecha->addLayout(botones);
    auto* arriba = new QHBoxLayout;
    arriba->addWidget(Image1);
    arriba->addLayout(derecha);
    auto* todo = new QVBoxLayout(this);
    todo->addLayout(arriba);
    todo->addWidget(Text1);
    todo->addWidget(Label3);
    layout()->setSizeConstraint(QLayout::SetFixedSize);

    connect(espanol, &QRadioButton::clicked, this, &Presentacion::espanolClick);
    connect(Ingles, &QRadioButton::clicked, this, &Presentacion::InglesClick);
    connect(Siguiente, &QPushButton::clicked, this, &Presentacion::SiguienteClick);
    connect(Salir, &QPushButton::clicked, this, &Presentacion::SalirClick);
}

void Presentacion::espanolClick()
{
    Siguiente->setText(QStringLiteral("Comenzar"));
    Salir->setText(QStringLiteral("Salir a Windows"));
    Label3->setText(QStringLiteral("Optimizado para resolución de 1024x768"));
}

void Presentacion::InglesClick()
{
    Siguiente->setText(QStringLiteral("Start"));
    Salir->setText(QStringLiteral("Exit to Windows"));
    Label3->setText(QStringLiteral("Optimized for 1024x768 resolution."));
}

void Presentacion::SiguienteClick()
{
    estado_.idioma = espanol->isChecked() ? QStringLiteral("Español") : QStringLiteral("Inglés");
    hide();
}

void Presentacion::SalirClick()
{
    datos_.salir = true;
    hide();
}

About::About(QWidget* padre) : Dialogo(padre, Lugar::CentroPantalla)
{
    setObjectName(QStringLiteral("About"));
    setWindowTitle(QStringLiteral("Acerca de"));
    auto* marco = new QFrame(this);
    marco->setFrameShape(QFrame::Box);
    Label1 = new QLabel(QStringLiteral("Zelkran v2.0"), marco);
    QFont grande = Label1->font();
    grande.setPointSize(20);
    grande.setBold(true);
    Label1->setFont(grande);
    auto* lm = new QVBoxLayout(marco);
    lm->addWidget(Label1, 0, Qt::AlignCenter);
    auto* creditos = new QLabel(QStringLiteral(
        "Diseño de lazos de mitigación del campo magnético de líneas aéreas.\n"
        "Edición para Linux, C++ y Qt."), this);
    Command1 = new QPushButton(QStringLiteral("Ok"), this);
    Command1->setDefault(true);
    auto* l = new QVBoxLayout(this);
    l->addWidget(marco);
    l->addWidget(creditos);
    l->addWidget(Command1, 0, Qt::AlignRight);
    l->setSizeConstraint(QLayout::SetFixedSize);
    connect(Command1, &QPushButton::clicked, this, &QWidget::hide);
}

} // namespace zk
