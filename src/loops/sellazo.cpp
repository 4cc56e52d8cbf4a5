#include "sellazo.h"

#include "loops/ventanas_lazos.h"

#include <QPainter>
#include <QPixmap>

#include <cmath>
#include <vector>

namespace zk {

namespace {

int px(double twips) { return int(std::lround(twips / 15.0)); }

// A geometry seen from above: the loop conductors run along the line (top to bottom), the
// ends of each mesh are joined, and each mesh carries its current.
QPixmap dibujoGeometria(const std::vector<std::pair<int, int>>& mallas)
{
    const int ancho = px(1335), alto = px(1575);
    QPixmap p(ancho, alto);
    p.fill(Qt::white);
    QPainter g(&p);
    g.setRenderHint(QPainter::Antialiasing);
    const int arriba = 12, abajo = alto - 12;
    int n = 1;
    for (const auto& [x1, x2] : mallas) {
        g.setPen(QPen(QColor(90, 90, 90), 1.5));
        g.drawLine(x1, arriba, x2, arriba);
        g.drawLine(x1, abajo, x2, abajo);
        g.setPen(QPen(QColor(0, 130, 0), 3));
        g.drawLine(x1, arriba, x1, abajo);
        g.drawLine(x2, arriba, x2, abajo);
        // The mesh current, drawn as a turning arrow with its name.
        const QPointF c((x1 + x2) / 2.0, alto / 2.0);
        g.setPen(QPen(QColor(0, 0, 150), 1.2));
        g.drawArc(QRectF(c.x() - 9, c.y() - 9, 18, 18), 30 * 16, 300 * 16);
        g.drawLine(QPointF(c.x() + 7.8, c.y() - 4.5), QPointF(c.x() + 8.5, c.y() - 10));
        g.drawLine(QPointF(c.x() + 7.8, c.y() - 4.5), QPointF(c.x() + 2.8, c.y() - 6.5));
        QFont f = g.font();
        f.setPixelSize(9);
        g.setFont(f);
        g.drawText(QRectF(c.x() - 12, c.y() + 11, 24, 12), Qt::AlignCenter, QStringLiteral("I%1").arg(n++));
    }
    g.end();
    return p;
}

QLabel* imagen(QWidget* padre, const QPixmap& p, int x, int y)
{
    auto* l = new QLabel(padre);
    l->setPixmap(p);
    l->setFrameShape(QFrame::Box);
    l->setGeometry(px(x), px(y), p.width(), p.height());
    return l;
}

QRadioButton* opcion(QWidget* padre, const QString& nombre, const QString& texto, int x, int y, int ancho)
{
    auto* o = new QRadioButton(texto, padre);
    o->setObjectName(nombre);
    o->setGeometry(px(x), px(y), px(ancho), px(300));
    return o;
}

} // namespace

SelLazo::SelLazo(VentanasLazos& v) : Dialogo(nullptr, Lugar::CentroPantalla), v_(v)
{
    setObjectName(QStringLiteral("SelLazo"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint);
    setFixedSize(px(4665), px(4935));

    Frame1 = new QGroupBox(this);
    Frame1->setGeometry(px(120), px(120), px(2100), px(1000));
    Option4 = opcion(Frame1, QStringLiteral("Option4"), QStringLiteral("Activo"), 240, 300, 1700);
    Option5 = opcion(Frame1, QStringLiteral("Option5"), QStringLiteral("Pasivo"), 240, 620, 1700);

    Frame2 = new QGroupBox(this);
    Frame2->setGeometry(px(2445), px(120), px(2100), px(1000));
    Option6 = opcion(Frame2, QStringLiteral("Option6"), QStringLiteral("50 Hz."), 240, 300, 1700);
    Option7 = opcion(Frame2, QStringLiteral("Option7"), QStringLiteral("60 Hz."), 240, 620, 1700);

    Frame3 = new QGroupBox(this);
    Frame3->setGeometry(px(120), px(1200), px(4425), px(2700));
    const int w = px(1335);
    Picture1 = imagen(Frame3, dibujoGeometria({{w / 2 - 20, w / 2 + 20}}), 120, 300);
    Picture2 = imagen(Frame3, dibujoGeometria({{10, w / 2}, {w / 2, w - 10}}), 1545, 300);
    Picture3 = imagen(Frame3, dibujoGeometria({{8, w / 2 - 8}, {w / 2 + 8, w - 8}}), 2970, 300);
    Option1 = opcion(Frame3, QStringLiteral("Option1"), QString(), 120 + 1335 / 2 - 120, 1980, 400);
    Option2 = opcion(Frame3, QStringLiteral("Option2"), QString(), 1545 + 1335 / 2 - 120, 1980, 400);
    Option3 = opcion(Frame3, QStringLiteral("Option3"), QString(), 2970 + 1335 / 2 - 120, 1980, 400);

    Command1 = new QPushButton(QStringLiteral("Aceptar"), this);
    Command1->setObjectName(QStringLiteral("Command1"));
    Command1->setGeometry(px(840), px(4200), px(1335), px(375));
    Command2 = new QPushButton(QStringLiteral("Cancelar"), this);
    Command2->setObjectName(QStringLiteral("Command2"));
    Command2->setGeometry(px(2490), px(4200), px(1335), px(375));
    connect(Command1, &QPushButton::clicked, this, [this] { aceptar(); });
    connect(Command2, &QPushButton::clicked, this, [this] { alCerrar(); });

    Option5->setChecked(true);
    Option1->setChecked(true);
    Option6->setChecked(true);

    // Load step.
    const EstadoPrincipal& e = v.ctx.estado;
    setWindowTitle(e.texto(QStringLiteral("Tipo de lazo"), QStringLiteral("Loop type")));
    Frame1->setTitle(e.texto(QStringLiteral("Tipo"), QStringLiteral("Type")));
    Frame2->setTitle(e.texto(QStringLiteral("Frecuencia de la red."), QStringLiteral("Frequency.")));
    Frame3->setTitle(e.texto(QStringLiteral("Geometría"), QStringLiteral("Geometry")));
    if (!e.manual) {
        seleccionaOpcion(Option5);
        Option4->setEnabled(false);
    }
}

std::int16_t SelLazo::tipo() const
{
    if (Option1->isChecked()) return 2;
    if (Option2->isChecked()) return 3;
    return 4;
}

void SelLazo::alCerrar() { v_.selLazo.descarga(); }

void SelLazo::aceptar()
{
    ContextoLazos& c = v_.ctx;
    if (!c.estado.manual) {
        const auto optimiza = c.ganchos.optimiza;
        if (!optimiza) {
            v_.avisaNoDisponible(true);
            return;
        }
        // The pickers and this dialog are done once the geometry is chosen; hidden now, they no
        // longer stand over the design while the optimiser runs and its answer is drawn. This
        // dialog stays loaded for the optimiser to read the geometry.
        if (SelConductor* w = v_.selConductor.siCargada()) w->hide();
        if (SelPoste* w = v_.selPoste.siCargada()) w->hide();
        hide();
        optimiza(v_);
        return;
    }
    const auto abre = Option4->isChecked() ? c.ganchos.abreLazoActivo : c.ganchos.abreLazoPasivo;
    if (!abre) {
        v_.avisaNoDisponible(false);
        return;
    }
    if (c.modelo.numLazos() > 0 &&
        c.plataforma.mensajes.preguntaPorDefectoNo(c.estado.texto(QStringLiteral("Existen lazos en el proyecto. ¿Desea borrarlos?"),
                                                      QStringLiteral("There are loops already. Do you want to delete them?")))) {
        c.modelo.lazos.clear();
        // Redrawn at once, so the canvas never shows loops that are gone.
        c.dibujo.dibujaTodo();
    }
    // The loop dialog reads this dialog's geometry when it loads, so this one stays loaded
    // behind it until it closes.
    abre(tipo(), v_.datosSelLazo.conductor, v_.datosSelLazo.poste);
    v_.selLazo.descarga();
}

} // namespace zk
