#pragma once
#include "model/elementos.h"

#include <QString>

#include <optional>

// What the field tables of the elements and the loops share.
namespace zk::campos {

// The Boolean words of the project files: "Verdadero"/"Falso" written; "True"/"False" also
// read, as files from an English system hold them.
QString booleano(bool valor);
std::optional<bool> leeBooleano(const QString& palabra);

// The element kinds as element lines name them, and back; nullopt for a text of no kind.
QString textoDe(TipoElemento tipo);
std::optional<TipoElemento> tipoDe(const QString& texto);

// A text on a line of ";" fields must hold neither ";" nor a line end: ";" becomes ",",
// a line end a blank.
QString enCampo(QString t);

// Why boxes did not go into a record: the first refused box and its text.
struct Rechazo {
    QString caja, texto;
    bool positivo = false; // it must be a number above 0
};

} // namespace zk::campos
