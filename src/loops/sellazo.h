#pragma once
#include "platform/dialogo.h"

#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

#include <cstdint>

namespace zk {

struct VentanasLazos;

// The loop-type dialog: passive or active, and which of three geometries. Its geometry
// options are also what the loop dialogs read when they load, so it is at times loaded
// hidden only to hold that choice.
class SelLazo : public Dialogo {
    Q_OBJECT
public:
    explicit SelLazo(VentanasLazos& v);

    QGroupBox* Frame1 = nullptr; // Tipo
    QGroupBox* Frame2 = nullptr; // Frecuencia de la red.
    QGroupBox* Frame3 = nullptr; // Geometría
    QRadioButton* Option1 = nullptr; // 2 conductors, one mesh
    QRadioButton* Option2 = nullptr; // 3 conductors, two meshes sharing the middle one
    QRadioButton* Option3 = nullptr; // 4 conductors, two separate meshes
    QRadioButton* Option4 = nullptr; // Activo
    QRadioButton* Option5 = nullptr; // Pasivo
    QRadioButton* Option6 = nullptr; // 50 Hz. (shown only)
    QRadioButton* Option7 = nullptr; // 60 Hz. (shown only)
    QLabel* Picture1 = nullptr;
    QLabel* Picture2 = nullptr;
    QLabel* Picture3 = nullptr;
    QPushButton* Command1 = nullptr; // Aceptar
    QPushButton* Command2 = nullptr; // Cancelar

    // 2, 3 or 4 conductors, as the options say.
    std::int16_t tipo() const;

protected:
    void alCerrar() override; // Cancelar

private:
    void aceptar();

    VentanasLazos& v_;
};

} // namespace zk
