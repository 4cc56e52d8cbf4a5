#include "loops/ventanas_lazos.h"

#include "platform/numeros.h"

#include <algorithm>
#include <optional>

namespace zk {

namespace {

// The numbers of a loop dialog's boxes, remembering the first box that is refused. The
// dialogs' Aceptar lets only good boxes through; the project reader fills them unchecked.
class LectorLazo {
public:
    explicit LectorLazo(const FormLazo& d) : d_(d) {}

    // A number written back in the locale's form: "12,50" is kept as "12,5".
    QString numero(const char* caja)
    {
        const auto v = valor(caja);
        return v ? num::deFloat(*v) : QString();
    }
    float flotante(const char* caja) { return valor(caja).value_or(0.0f); }
    // A compensation the loop does not have reads "N/A" and stays 0.
    float compensacion(const char* caja) { return d_.texto(QString::fromUtf8(caja)) == kNA ? 0.0f : flotante(caja); }
    // The resistance and the radius, kept as typed; the field engine divides by both.
    QString positivo(const char* caja)
    {
        const QString t = d_.texto(QString::fromUtf8(caja));
        const auto v = num::aFloat(t, num::Punto::Acepta);
        if (!(v && *v > 0)) falla(caja, true);
        return t;
    }
    QString texto(const char* caja) const { return d_.texto(QString::fromUtf8(caja)); }

    bool ok() const { return caja_.isEmpty(); }
    QString mensaje(const EstadoPrincipal& e) const
    {
        return (positivo_ ? e.texto(QStringLiteral("El lazo no se ha insertado: la casilla %1 debe contener un número "
                                                   "mayor que 0 (\"%2\")."),
                                    QStringLiteral("The loop was not inserted: box %1 must hold a number above 0 (\"%2\")."))
                          : e.texto(QStringLiteral("El lazo no se ha insertado: la casilla %1 no contiene un número "
                                                   "válido (\"%2\")."),
                                    QStringLiteral("The loop was not inserted: box %1 does not hold a valid number (\"%2\").")))
            .arg(caja_, texto_);
    }

private:
    std::optional<float> valor(const char* caja)
    {
        const auto v = num::aFloat(d_.texto(QString::fromUtf8(caja)));
        if (!v) falla(caja, false);
        return v;
    }
    void falla(const char* caja, bool positivo)
    {
        if (!caja_.isEmpty()) return;
        caja_ = QString::fromUtf8(caja);
        texto_ = d_.texto(caja_);
        positivo_ = positivo;
    }

    const FormLazo& d_;
    QString caja_, texto_;
    bool positivo_ = false;
};

Lazo leePasivo(LectorLazo& l, const FormLazoPasivo& d)
{
    Lazo r;
    r.pasivo = true;
    const int n = d.conductores();
    r.numConductores = n;
    r.x1 = l.numero("Text1");
    r.y1 = l.numero("Text2");
    r.x2 = l.numero("Text3");
    r.y2 = l.numero("Text4");
    if (n >= 3) {
        r.x3 = l.numero("Text5");
        r.y3 = l.numero("Text6");
    }
    if (n == 4) {
        r.x4 = l.numero("Text7");
        r.y4 = l.numero("Text8");
    }
    const bool reactancias = d.Option1->isChecked();
    r.compensacionPorFactor = !reactancias;
    r.compensacion1 = l.compensacion(reactancias ? "Text9" : "Text12");
    if (n == 3) r.compensacion2 = l.compensacion(reactancias ? "Text10" : "Text13");
    if (n >= 3) r.compensacion3 = l.compensacion(reactancias ? "Text11" : "Text14");
    r.nombreConductor = l.texto("Text15");
    r.resistencia = l.positivo("Text16");
    r.rgm = l.positivo("Text17");
    r.longitud = l.texto("Text18");
    r.costeConductor = l.texto("Text19");
    r.nombrePoste = l.texto("Text20");
    r.alturaPoste = l.texto("Text21");
    r.costePoste = l.texto("Text22");
    return r;
}

Lazo leeActivo(LectorLazo& l, const FormLazoActivo& d)
{
    Lazo r;
    r.pasivo = false;
    const int n = d.conductores();
    r.numConductores = n;
    r.nombreConductor = l.texto("Text16");
    r.resistencia = l.positivo("Text17");
    r.rgm = l.positivo("Text18");
    r.longitud = l.texto("Text20");
    r.costeConductor = l.texto("Text21");
    r.nombrePoste = l.texto("Text22");
    r.alturaPoste = l.texto("Text23");
    r.costePoste = l.texto("Text24");
    r.intensidad1 = l.numero("Text3");
    r.fase1 = l.numero("Text13");
    r.x1 = l.numero("Text5");
    r.y1 = l.numero("Text6");
    r.x2 = l.numero("Text7");
    r.y2 = l.numero("Text8");
    if (!l.texto("Text1").isEmpty()) r.xPunto = l.flotante("Text1");
    if (!l.texto("Text4").isEmpty()) r.yPunto = l.flotante("Text4");
    const QString s1 = l.texto("Text2"), s2 = l.texto("Text19");
    r.intensidad1Sugerida = s1.isEmpty() ? kNA : s1;
    r.intensidad2Sugerida = s2.isEmpty() ? kNA : s2;
    if (n >= 3) {
        r.x3 = l.numero("Text9");
        r.y3 = l.numero("Text10");
        r.intensidad2 = l.numero("Text14");
        r.fase2 = l.numero("Text15");
    }
    if (n == 4) {
        r.x4 = l.numero("Text11");
        r.y4 = l.numero("Text12");
    }
    return r;
}

template <class F, class Lee>
std::optional<Lazo> lee(const F& d, const EstadoPrincipal& e, QString* motivo, Lee leeLazo)
{
    LectorLazo l(d);
    Lazo r = leeLazo(l, d);
    if (l.ok()) return r;
    if (motivo) *motivo = l.mensaje(e);
    return std::nullopt;
}

} // namespace

bool anadeLazo(ContextoLazos& c, Lazo lazo)
{
    if (c.modelo.inserta(std::move(lazo))) return true;
    c.plataforma.mensajes.aviso(
        c.estado.texto(QStringLiteral("El diseño no admite más lazos: se ha alcanzado el máximo de %1."),
                       QStringLiteral("The design takes no more loops: the limit of %1 has been reached."))
            .arg(Modelo::kLimite),
        Icono::Critico);
    return false;
}

std::optional<Lazo> lazoDeDialogo(const FormLazoPasivo& d, const EstadoPrincipal& e, QString* motivo)
{
    return lee(d, e, motivo, leePasivo);
}

std::optional<Lazo> lazoDeDialogo(const FormLazoActivo& d, const EstadoPrincipal& e, QString* motivo)
{
    return lee(d, e, motivo, leeActivo);
}

namespace {

// Appends the loop unless a box was refused or the model is full; says why otherwise.
bool anade(ContextoLazos& c, const LectorLazo& l, Lazo r)
{
    if (!l.ok()) {
        c.plataforma.mensajes.aviso(l.mensaje(c.estado), Icono::Critico);
        return false;
    }
    return anadeLazo(c, std::move(r));
}

// Whether every conductor of the loop stands, on the canvas as last drawn, on background or
// on an axis or grid line. The ground band, forbidden areas, bodies, other loops and any
// point off the canvas are not free.
bool enZonaLibre(Dibujo& dibujo, const Lazo& l)
{
    // Before any redraw there is no transform, and the canvas cannot tell.
    if (!(dibujo.xCanvas(1) > dibujo.xCanvas(0))) return true;
    const Lienzo& lienzo = dibujo.lienzo();
    const QString* xs[4] = {&l.x1, &l.x2, &l.x3, &l.x4};
    const QString* ys[4] = {&l.y1, &l.y2, &l.y3, &l.y4};
    for (int i = 0; i < l.conductores(); ++i) {
        const auto x = num::aFloat(*xs[i]), y = num::aFloat(*ys[i]);
        if (!x || !y) return false;
        const double xc = num::redondea(dibujo.xCanvas(*x)), yc = num::redondea(dibujo.yCanvas(*y));
        if (!(xc >= 0 && xc < lienzo.anchoTwips() && yc >= 0 && yc < lienzo.altoTwips())) return false;
        // A point just inside the right or bottom edge rounds to the pixel past it; what
        // stands there is the edge pixel.
        const int px = int(std::clamp<long long>(Lienzo::aPixel(xc), 0, lienzo.anchoPx() - 1));
        const int py = int(std::clamp<long long>(Lienzo::aPixel(yc), 0, lienzo.altoPx() - 1));
        const Color c = lienzo.pixel(px, py);
        if (c != colores::kFondo && c != colores::kEjes) return false;
    }
    return true;
}

} // namespace

void VentanasLazos::insertaLazoPasivo()
{
    FormLazoPasivo& d = *formLazoPasivo;
    LectorLazo l(d);
    Lazo r = leePasivo(l, d);
    formLazoPasivo.descarga();
    if (!anade(ctx, l, std::move(r))) return;
    ctx.dibujo.dibujaTodo();
}

void VentanasLazos::insertaLazoActivo()
{
    FormLazoActivo& d = *formLazoActivo;
    LectorLazo l(d);
    Lazo r = leeActivo(l, d);
    formLazoActivo.descarga();
    if (!anade(ctx, l, r)) return;
    // Under a paused redraw the canvas lags behind the model and cannot tell; the redraw
    // that ends the pause warns once for every loop on a forbidden place.
    if (!ctx.dibujo.enPausa() && !enZonaLibre(ctx.dibujo, r))
        ctx.plataforma.mensajes.aviso(
            ctx.estado.texto(QStringLiteral("El lazo que va a añadir está situado en una zona no permitida"),
                             QStringLiteral("The loop you're about to add is placed in a forbidden area")));
    ctx.dibujo.dibujaTodo();
}

} // namespace zk
