#pragma once
#include <QString>

#include <cstdint>

namespace zk {

// Element records of the cross-section. Metres; y is height above the ground line.

struct RestriccionHorizontal {
    std::int16_t indice = 0;
    std::int16_t id = 0;
    QString tipoElemento = QStringLiteral("Horizontal");
    float y = 0;
};

struct FaseSimplex {
    std::int16_t id = 0;
    std::int16_t indice = 0;
    QString tipoElemento = QStringLiteral("conductor");
    std::int16_t linea = 1;
    float y = 0;
    float x = 0;
    float diametro = 0;
    float intensidad = 0;
    float fase = 0;
};

struct FaseDuplex {
    std::int16_t indice = 0;
    std::int16_t id = 0;
    QString tipoElemento = QStringLiteral("2condhoriz"); // or "2condvert"
    float x = 0;
    float y = 0;
    float separacion = 0;
    float diametro1 = 0;
    float diametro2 = 0;
    QString linea = QStringLiteral("1");
    float intensidad = 0;
    float fase = 0;

    bool vertical() const { return tipoElemento != QLatin1String("2condhoriz"); }
};

struct FaseTriplex {
    std::int16_t indice = 0;
    std::int16_t id = 0;
    QString tipoElemento = QStringLiteral("3conductores");
    float x = 0;
    float y = 0;
    float altura = 0;
    float separacion = 0;
    float diametro1 = 0;
    float diametro2 = 0;
    float diametro3 = 0;
    QString linea = QStringLiteral("1");
    float intensidad = 0;
    float fase = 0;
    bool tipoII = false;
};

struct FaseCuadruplex {
    std::int16_t indice = 0;
    std::int16_t id = 0;
    QString tipoElemento = QStringLiteral("4conductores");
    float x = 0;
    float y = 0;
    float separacion = 0;
    float altura = 0;
    float diametro1 = 0;
    float diametro2 = 0;
    float diametro3 = 0;
    float diametro4 = 0;
    QString linea = QStringLiteral("1");
    float intensidad = 0;
    float fase = 0;
};

struct ObstaculoNormal {
    std::int16_t id = 0;
    std::int16_t indice = 0;
    QString tipoElemento = QStringLiteral("Normal");
    float altura = 0;
    float anchura = 0;
    float izda = 0;
    float dcha = 0;
    float alturaProhibida = 0;
    float x = 0;
};

struct ObstaculoElevado {
    std::int16_t id = 0;
    std::int16_t indice = 0;
    QString tipoElemento = QStringLiteral("Elevado");
    float x = 0;
    float altura = 0;
    float anchura = 0;
    float distanciaSuelo = 0;
    float inferior = 0;
    float alturaProhibida = 0;
    float izda = 0;
    float dcha = 0;
    bool apoyado = false;
};

// Occupancy rectangle of one element (loops have none).
struct Rectangulo {
    float xMin = 0;
    float yMin = 0;
    float xMax = 0;
    float yMax = 0;
    bool solapado = false;
    QString tipoElemento; // "linea", "conductor", "2condhoriz", "2condvert", "3cond", "4cond", "normal", "Elevado"
    std::int16_t indice = 0;
    std::int16_t id = 0;
};

} // namespace zk
