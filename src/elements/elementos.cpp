#include "elementos.h"

#include "campos.h"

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
std::int16_t lineaDe(const DialogoElemento& d) { return d.Option1->isChecked() ? 1 : 2; }

template <class D>
FaseDuplex leeDuplex(Elementos::Lector& l, D& d, TipoElemento tipo)
{
    FaseDuplex f;
    f.tipoElemento = tipo;
    leeCampos(l, f, camposDuplex());
    f.linea = lineaDe(d);
    return f;
}

template <class D>
FaseTriplex leeTriplex(Elementos::Lector& l, D& d, bool tipoII)
{
    FaseTriplex f;
    leeCampos(l, f, camposTriplex(tipoII));
    f.linea = lineaDe(d);
    f.tipoII = tipoII;
    return f;
}

// Both elevated kinds; the one resting on the ground has no ground-distance box.
template <class D>
ObstaculoElevado leeElevado(Elementos::Lector& l, D&, bool apoyado)
{
    ObstaculoElevado o;
    leeCampos(l, o, camposObstElevado(apoyado));
    if (apoyado) o.distanciaSuelo = 0;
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
        leeCampos(l, f, camposSimplex());
        f.linea = lineaDe(d);
        return f;
    });
}

void Elementos::insertaDuplexHoriz()
{
    insertaDesde(form2condhoriz, [](Lector& l, Form2condhoriz& d) { return leeDuplex(l, d, TipoElemento::DuplexHoriz); });
}

void Elementos::insertaDuplexVert()
{
    insertaDesde(form2condvert, [](Lector& l, Form2condvert& d) { return leeDuplex(l, d, TipoElemento::DuplexVert); });
}

void Elementos::insertaTriplex(bool tipoII)
{
    if (tipoII)
        insertaDesde(form3cond2, [](Lector& l, Form3cond2& d) { return leeTriplex(l, d, true); });
    else
        insertaDesde(form3cond1, [](Lector& l, Form3cond1& d) { return leeTriplex(l, d, false); });
}

void Elementos::insertaCuadruplex()
{
    insertaDesde(form4cond, [](Lector& l, Form4cond& d) {
        FaseCuadruplex f;
        leeCampos(l, f, camposCuadruplex());
        f.linea = lineaDe(d);
        return f;
    });
}

void Elementos::insertaRestriccion()
{
    insertaDesde(formLineaHorizontal, [](Lector& l, FormLineaHorizontal&) {
        RestriccionHorizontal r;
        leeCampos(l, r, camposRestriccion());
        return r;
    });
}

void Elementos::insertaObstNormal()
{
    insertaDesde(formObstaculoNormal, [](Lector& l, FormObstaculoNormal&) {
        ObstaculoNormal o;
        leeCampos(l, o, camposObstNormal());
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
