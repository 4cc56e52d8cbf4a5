#pragma once
#include "loops/selcatalogo.h"

#include <QLabel>

namespace zk {

// The conductor picker: one conductor for the manual road or for a loop dialog's "Cambiar",
// several candidates for the automatic one.
class SelConductor : public SelCatalogo {
    Q_OBJECT
public:
    explicit SelConductor(VentanasLazos& v);

    QLabel* Label1 = nullptr; // the power-of-two note, automatic mode only

protected:
    void alCerrar() override; // Cancelar
    void disposicion() override;
    bool tamanoFijo() const override { return true; }
    int margenVentana() const override { return 2000; }
    int margenRejilla() const override { return 500; }
    double topeAncho(double total) const override { return total > 9000 ? 12000 : total; }
    void automatico(const QStringList& candidatos) override;
    void sinMarca() override;
    void elegido(const QString& cadena) override;
    void importar() override;
};

} // namespace zk
