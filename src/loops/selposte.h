#pragma once
#include "loops/selcatalogo.h"

namespace zk {

// The tower picker, twin of the conductor picker.
class SelPoste : public SelCatalogo {
    Q_OBJECT
public:
    explicit SelPoste(VentanasLazos& v);

protected:
    void alCerrar() override; // Cancelar
    bool tamanoFijo() const override { return false; }
    int margenVentana() const override { return 500; }
    int margenRejilla() const override { return 300; }
    void automatico(const QStringList& candidatos) override;
    void sinMarca() override {}
    void elegido(const QString& cadena) override;
};

} // namespace zk
