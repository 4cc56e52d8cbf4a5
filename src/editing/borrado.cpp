#include "borrado.h"

namespace zk {

namespace {

// Removes a 1-based position from an array, moving the later records down a place.
template <class R>
bool quita(std::vector<R>& v, int k)
{
    if (k < 1 || std::size_t(k) > v.size()) return false;
    v.erase(v.begin() + (k - 1));
    for (std::size_t i = std::size_t(k - 1); i < v.size(); ++i) v[i].indice = std::int16_t(i + 1);
    return true;
}

template <class R>
void renumera(std::vector<R>& v, std::int16_t id)
{
    for (R& r : v)
        if (r.id > id) --r.id;
}

bool mismaClase(TipoElemento a, TipoElemento b)
{
    const auto duplex = [](TipoElemento t) { return t == TipoElemento::DuplexHoriz || t == TipoElemento::DuplexVert; };
    return a == b || (duplex(a) && duplex(b));
}

} // namespace

// A restriction is drawn across the whole canvas, so its band holds the point wherever the
// line is, not only within the window it had when it was inserted.
bool Borrado::contiene(const Rectangulo& r, float xm, float ym)
{
    const bool enX = r.tipoElemento == TipoElemento::Restriccion || (r.xMin <= xm && xm <= r.xMax);
    return enX && r.yMin <= ym && ym <= r.yMax;
}

bool Borrado::quitaRegistro(TipoElemento tipo, int k)
{
    Modelo& m = c_.modelo;
    switch (tipo) {
    case TipoElemento::Restriccion: return quita(m.restricciones, k);
    case TipoElemento::Simplex: return quita(m.simplex, k);
    case TipoElemento::DuplexHoriz:
    case TipoElemento::DuplexVert: return quita(m.duplex, k);
    case TipoElemento::Triplex: return quita(m.triplex, k);
    case TipoElemento::Cuadruplex: return quita(m.cuadruplex, k);
    case TipoElemento::Normal: return quita(m.obstNormales, k);
    case TipoElemento::Elevado: return quita(m.obstElevados, k);
    }
    return false;
}

void Borrado::quitaRectangulo(TipoElemento tipo, std::size_t posicion, std::int16_t indice)
{
    auto& rs = c_.modelo.rectangulos;
    const Modelo& m = c_.modelo;
    if (m.numRestricciones() + m.numSimplex() + m.numDuplex() + m.numTriplex() + m.numCuadruplex() +
            m.numObstNormales() + m.numObstElevados() ==
        0) {
        rs.clear();
        return;
    }
    if (posicion < rs.size()) rs.erase(rs.begin() + std::ptrdiff_t(posicion));
    for (Rectangulo& r : rs)
        if (mismaClase(r.tipoElemento, tipo) && r.indice > indice) --r.indice;
}

void Borrado::renumeraElementos(std::int16_t id)
{
    Modelo& m = c_.modelo;
    renumera(m.rectangulos, id);
    renumera(m.restricciones, id);
    renumera(m.simplex, id);
    renumera(m.duplex, id);
    renumera(m.triplex, id);
    renumera(m.cuadruplex, id);
    renumera(m.obstNormales, id);
    renumera(m.obstElevados, id);
    renumera(m.lazos, id);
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
        for (std::size_t i = 0; i < seleccion.size(); ++i) {
            const std::size_t pos = seleccion[i];
            if (pos >= m.rectangulos.size() || !contiene(m.rectangulos[pos], xm, ym)) continue;
            const Rectangulo r = m.rectangulos[pos];
            if (!quitaRegistro(r.tipoElemento, r.indice)) continue;
            quitaRectangulo(r.tipoElemento, pos, r.indice);
            renumeraElementos(r.id);
            // The later selections point again at the rectangles they chose.
            for (std::size_t k = i + 1; k < seleccion.size(); ++k) --seleccion[k];
            --m.ultimoId;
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
        renumeraElementos(m.lazos[i].id);
        --m.ultimoId;
        quita(m.lazos, int(i + 1));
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
