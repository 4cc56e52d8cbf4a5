#include "borrado.h"

namespace zk {

// A restriction is drawn across the whole canvas, so its band holds the point wherever the
// line is, not only within the window it had when it was inserted.
bool Borrado::contiene(const Rectangulo& r, float xm, float ym)
{
    const bool enX = r.tipoElemento == TipoElemento::Restriccion || (r.xMin <= xm && xm <= r.xMax);
    return enX && r.yMin <= ym && ym <= r.yMax;
}

int Borrado::borraElementos(double x, double y)
{
    Modelo& m = c_.modelo;
    Mensajes& msg = c_.plataforma.mensajes;
    const PuntoLienzo p = c_.punto(x, y);
    const float xm = p.xMetros(), ym = p.yMetros();
    const QString nada = QStringLiteral("No hay nada que borrar");

    std::vector<std::size_t> seleccion;
    const bool negro = c_.dibujo.lienzo().punto(x, y) == colores::kCuerpo;
    for (std::size_t j = 0; negro && j < m.rectangulos.size(); ++j)
        if (contiene(m.rectangulos[j], xm, ym)) seleccion.push_back(j);
    const int n = int(seleccion.size());

    if (n == 0) {
        msg.aviso(nada, Icono::Informacion);
    } else if (msg.pregunta(n == 1 ? c_.estado.texto(QStringLiteral("Atención, se va a borrar el elemento. ¿Desea continuar?"),
                                                     QStringLiteral("An element will be deleted. Continue?"))
                                   : c_.estado.texto(QStringLiteral("Atención, se van a borrar los elementos. ¿Desea continuar?"),
                                                     QStringLiteral("Some elements will be deleted. Continue?")))) {
        // Last first: a removal moves only the rectangles, records and ids after it, so the
        // earlier selections still point at what they chose.
        for (auto j = seleccion.rbegin(); j != seleccion.rend(); ++j) {
            const Rectangulo& r = m.rectangulos[*j];
            m.quita(r.tipoElemento, r.indice);
        }
        // Redrawn before the report, so the report never stands over the elements it says are gone.
        c_.dibujo.dibujaTodo();
        msg.aviso(n == 1 ? QStringLiteral("Se ha borrado el elemento.")
                         : QStringLiteral("Se han borrado %1 elementos.").arg(n),
                  Icono::Informacion);
        return n;
    }
    c_.dibujo.dibujaTodo();
    return n;
}

void Borrado::borraLazo(double x, double y)
{
    Modelo& m = c_.modelo;
    const PuntoLienzo p = c_.punto(x, y);
    const QString pregunta = c_.estado.texto(QStringLiteral("Se borrará el lazo. ¿Continuar?"),
                                             QStringLiteral("Loop will be deleted. Continue? "));
    std::size_t i = 0;
    while (i < m.lazos.size()) {
        if (!aciertos::tocaLazoParaBorrar(p, m.lazos[i]) || !c_.plataforma.mensajes.pregunta(pregunta, Icono::Informacion)) {
            ++i;
            continue;
        }
        m.quitaLazo(int(i + 1));
        c_.dibujo.dibujaTodo();
        // Position i now holds the loop that followed: test it too.
    }
}

void Borrado::borraBajoPunto(double x, double y)
{
    const Color c = c_.dibujo.lienzo().punto(x, y);
    if (c == colores::kLazoPasivo || c == colores::kLazoActivo) borraLazo(x, y);
    else if (c == colores::kCuerpo) borraElementos(x, y);
}

void Borrado::teclaSuprimir(double x, double y)
{
    if (c_.dibujo.lienzo().punto(x, y) == colores::kCuerpo) borraElementos(x, y);
}

} // namespace zk
