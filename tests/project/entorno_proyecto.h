#pragma once
// The whole system started in Spanish, with helpers to build designs record by record and
// to read and write project files as bytes.
#include "sistema_prueba.h"

#include "platform/numeros.h"
#include "platform/texto.h"

#include <QFile>

namespace zk::prueba {

class EntornoProyecto : public SistemaPrueba {
protected:
    void SetUp() override { ASSERT_TRUE(arranca()); }

    Modelo& modelo() { return sistema->modelo; }
    EstadoPrincipal& estado() { return sistema->estado; }
    Proyecto& proyecto() { return sistema->proyecto; }

    QByteArray bytes(const QString& relativa) const
    {
        QFile f(ruta(relativa));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    void escribe(const QString& relativa, const QByteArray& contenido)
    {
        QFile f(ruta(relativa));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(contenido);
    }
    // Lines joined with CR LF after each, in Windows-1252.
    static QByteArray fichero(const QStringList& lineas)
    {
        QByteArray b;
        for (const QString& l : lineas) b += texto::aCp1252(l) + "\r\n";
        return b;
    }
    bool graba(const QString& relativa) { return proyecto().grabaProyecto(ruta(relativa)); }
    bool abre(const QString& relativa) { return proyecto().abre(ruta(relativa)); }
};

// Every field of every record and the project properties, floats at full precision, so two
// designs compare field by field.
QStringList volcado(const Modelo& m, const EstadoPrincipal& e);

// Records as the dialogs would give them.
Lazo lazoPasivo(int conductores, bool factores);
Lazo lazoActivo(int conductores);

} // namespace zk::prueba
