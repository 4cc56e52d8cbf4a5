#pragma once
#include "mensajes.h"
#include "modales.h"

#include <QPointer>
#include <QWidget>
#include <functional>

namespace zk {

// Message boxes on screen, with button texts in the interface language, each centred on its
// owner (Qt places a box over its parent at every show).
class MensajesQt : public Mensajes {
public:
    explicit MensajesQt(std::function<bool()> enEspanol) : enEspanol_(std::move(enEspanol)) {}
    void setPadre(QWidget* padre) { padre_ = padre; }
    Respuesta muestra(const QString& texto, Botones botones, Icono icono,
                      const QString& titulo) override;

private:
    std::function<bool()> enEspanol_;
    QPointer<QWidget> padre_;
};

} // namespace zk
