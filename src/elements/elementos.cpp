#include "elementos.h"

#include "platform/numeros.h"

namespace zk {

Elementos::Elementos(Plataforma& p, Modelo& m, EstadoPrincipal& e, Dibujo& d)
    : plataforma(p), modelo(m), estado(e), dibujo(d)
{
    registra(formConductor);
}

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

} // namespace zk
