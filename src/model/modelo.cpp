#include "modelo.h"

namespace zk {

bool Modelo::vacio() const
{
    return restricciones.empty() && simplex.empty() && duplex.empty() && triplex.empty() &&
           cuadruplex.empty() && obstNormales.empty() && obstElevados.empty() && lazos.empty();
}

void Modelo::reset()
{
    restricciones.clear();
    simplex.clear();
    duplex.clear();
    triplex.clear();
    cuadruplex.clear();
    obstNormales.clear();
    obstElevados.clear();
    rectangulos.clear();
    lazos.clear();
    ultimoId = 0;
}

bool Modelo::cabe(std::size_t cuenta, bool conRectangulo) const
{
    if (ultimoId >= kLimite || cuenta >= std::size_t(kLimite)) return false;
    return !conRectangulo || rectangulos.size() < std::size_t(kLimite);
}

template <class T>
bool Modelo::anadeConRectangulo(std::vector<T>& array, T registro, Rectangulo rect)
{
    if (!cabe(array.size(), true)) return false;
    ++ultimoId;
    registro.id = ultimoId;
    registro.indice = std::int16_t(array.size() + 1);
    rect.id = registro.id;
    rect.indice = registro.indice;
    rect.solapado = false;
    array.push_back(std::move(registro));
    rectangulos.push_back(std::move(rect));
    return true;
}

bool Modelo::inserta(RestriccionHorizontal r, float xminima, float xmaxima)
{
    const Rectangulo rect = rectanguloDe(r, xminima, xmaxima);
    return anadeConRectangulo(restricciones, std::move(r), rect);
}

bool Modelo::inserta(FaseSimplex f)
{
    const Rectangulo rect = rectanguloDe(f);
    return anadeConRectangulo(simplex, std::move(f), rect);
}

bool Modelo::inserta(FaseDuplex f)
{
    const Rectangulo rect = rectanguloDe(f);
    return anadeConRectangulo(duplex, std::move(f), rect);
}

bool Modelo::inserta(FaseTriplex f)
{
    const Rectangulo rect = rectanguloDe(f);
    return anadeConRectangulo(triplex, std::move(f), rect);
}

bool Modelo::inserta(FaseCuadruplex f)
{
    const Rectangulo rect = rectanguloDe(f);
    return anadeConRectangulo(cuadruplex, std::move(f), rect);
}

bool Modelo::inserta(ObstaculoNormal o)
{
    const Rectangulo rect = rectanguloDe(o);
    return anadeConRectangulo(obstNormales, std::move(o), rect);
}

bool Modelo::inserta(ObstaculoElevado o)
{
    const Rectangulo rect = rectanguloDe(o);
    return anadeConRectangulo(obstElevados, std::move(o), rect);
}

bool Modelo::inserta(Lazo l)
{
    if (!cabe(lazos.size(), false)) return false;
    ++ultimoId;
    l.id = ultimoId;
    l.indice = std::int16_t(lazos.size() + 1);
    lazos.push_back(std::move(l));
    return true;
}

} // namespace zk
