#include "elementos.h"

#include "platform/numeros.h"

namespace zk {

Elementos::Elementos(Plataforma& p, Modelo& m, EstadoPrincipal& e, Dibujo& d)
    : plataforma(p), modelo(m), estado(e), dibujo(d)
{
    registra(formConductor);
    registra(form2condhoriz);
    registra(form2condvert);
    registra(form3cond1);
    registra(form3cond2);
    registra(form4cond);
    registra(formObstaculoNormal);
    registra(formObstaculoElevado);
    registra(formObstaculoElevadoI);
    registra(formLineaHorizontal);
}

namespace {
QString lineaDe(const DialogoElemento& d) { return d.Option1->isChecked() ? QStringLiteral("1") : QStringLiteral("2"); }

template <class D>
FaseDuplex leeDuplex(Elementos::Lector& l, D& d, const char* tipo)
{
    FaseDuplex f;
    f.tipoElemento = QString::fromLatin1(tipo);
    f.x = l("Text1");
    f.y = l("Text2");
    f.separacion = l("Text3");
    f.diametro1 = l("Text4");
    f.diametro2 = l("Text5");
    f.intensidad = l("Text6");
    f.fase = l("Text8");
    f.linea = lineaDe(d);
    return f;
}

template <class D>
FaseTriplex leeTriplex(Elementos::Lector& l, D& d, const char* primerDiametro, bool tipoII)
{
    FaseTriplex f;
    f.x = l("Text1");
    f.y = l("Text2");
    f.separacion = l("Text3");
    f.altura = l("Text4");
    f.diametro1 = l(primerDiametro);
    f.diametro2 = l("Text6");
    f.diametro3 = l("Text7");
    f.intensidad = l("Text8");
    f.fase = l("Text9");
    f.linea = lineaDe(d);
    f.tipoII = tipoII;
    return f;
}

// Both elevated kinds; the one resting on the ground has no ground-distance box.
template <class D>
ObstaculoElevado leeElevado(Elementos::Lector& l, D&, bool apoyado)
{
    ObstaculoElevado o;
    o.x = l("Text1");
    o.altura = l("Text2");
    o.anchura = l("Text3");
    o.distanciaSuelo = apoyado ? 0.0f : l("Text4");
    o.alturaProhibida = l("Text5");
    o.inferior = l("Text6");
    o.izda = l("Text7");
    o.dcha = l("Text8");
    o.apoyado = apoyado;
    return o;
}
} // namespace

float Elementos::Lector::operator()(const char* nombre)
{
    const QString n = QString::fromUtf8(nombre);
    const auto v = num::aFloat(d_.texto(n));
    if (!v) {
        if (fallo_.isEmpty()) fallo_ = n;
        return 0;
    }
    return *v;
}

QString Elementos::Lector::textoFallido() const { return fallo_.isEmpty() ? QString() : d_.texto(fallo_); }

void Elementos::refusaCasilla(const QString& casilla, const QString& texto)
{
    plataforma.mensajes.aviso(
        estado.texto(QStringLiteral("El elemento no se ha insertado: la casilla %1 no contiene un número válido (\"%2\")."),
                     QStringLiteral("The element was not inserted: box %1 does not hold a valid number (\"%2\")."))
            .arg(casilla, texto),
        Icono::Critico);
}

void Elementos::refusaLleno()
{
    plataforma.mensajes.aviso(
        estado.texto(QStringLiteral("El diseño no admite más elementos: se ha alcanzado el máximo de %1."),
                     QStringLiteral("The design takes no more elements: the limit of %1 has been reached."))
            .arg(Modelo::kLimite),
        Icono::Critico);
}

void Elementos::insertaSimplex()
{
    insertaDesde(formConductor, [](Lector& l, FormConductor& d) {
        FaseSimplex f;
        f.x = l("Text1");
        f.y = l("Text2");
        f.diametro = l("Text3");
        f.intensidad = l("Text4");
        f.fase = l("Text5");
        f.linea = d.Option1->isChecked() ? 1 : 2;
        return f;
    });
}

void Elementos::insertaDuplexHoriz()
{
    insertaDesde(form2condhoriz, [](Lector& l, Form2condhoriz& d) { return leeDuplex(l, d, "2condhoriz"); });
}

void Elementos::insertaDuplexVert()
{
    insertaDesde(form2condvert, [](Lector& l, Form2condvert& d) { return leeDuplex(l, d, "2condvert"); });
}

void Elementos::insertaTriplex(bool tipoII)
{
    if (tipoII)
        insertaDesde(form3cond2, [](Lector& l, Form3cond2& d) { return leeTriplex(l, d, "Text5", true); });
    else
        insertaDesde(form3cond1, [](Lector& l, Form3cond1& d) { return leeTriplex(l, d, "text5", false); });
}

void Elementos::insertaCuadruplex()
{
    insertaDesde(form4cond, [](Lector& l, Form4cond& d) {
        FaseCuadruplex f;
        f.x = l("Text1");
        f.y = l("Text2");
        f.separacion = l("Text3");
        f.altura = l("Text4");
        f.diametro1 = l("text5");
        f.diametro2 = l("Text6");
        f.diametro3 = l("Text7");
        f.diametro4 = l("Text8");
        f.intensidad = l("Text9");
        f.fase = l("Text13");
        f.linea = lineaDe(d);
        return f;
    });
}

void Elementos::insertaRestriccion()
{
    insertaDesde(formLineaHorizontal, [](Lector& l, FormLineaHorizontal&) {
        RestriccionHorizontal r;
        r.y = l("Text1");
        return r;
    });
}

void Elementos::insertaObstNormal()
{
    insertaDesde(formObstaculoNormal, [](Lector& l, FormObstaculoNormal&) {
        ObstaculoNormal o;
        o.x = l("Text2");
        o.altura = l("Text3");
        o.anchura = l("Text4");
        o.alturaProhibida = l("Text5");
        o.izda = l("Text6");
        o.dcha = l("Text1");
        return o;
    });
}

void Elementos::insertaObstElevado()
{
    insertaDesde(formObstaculoElevado, [](Lector& l, FormObstaculoElevado& d) { return leeElevado(l, d, false); });
}

void Elementos::insertaObstElevadoApoyado()
{
    insertaDesde(formObstaculoElevadoI, [](Lector& l, FormObstaculoElevadoI& d) { return leeElevado(l, d, true); });
}

} // namespace zk
