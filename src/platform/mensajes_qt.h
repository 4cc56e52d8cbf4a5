#pragma once
#include "mensajes.h"
#include "modales.h"

#include <QPointer>
#include <QWidget>
#include <functional>

namespace zk {

// Message boxes on screen, with button texts in the interface language.
class MensajesQt : public Mensajes {
public:
    explicit MensajesQt(std::function<bool()> enEspanol) : enEspanol_(std::move(enEspanol)) {}
    void setPadre(QWidget* padre) { padre_ = padre; }
    // Where a box goes; without an answer it is centred on its owner.
    Colocador coloca;
    Respuesta muestra(const QString& texto, Botones botones, Icono icono,
                      const QString& titulo) override;

private:
    std::function<bool()> enEspanol_;
    QPointer<QWidget> padre_;
};

} // namespace zk
