#include "mensajes_qt.h"

#include <QMessageBox>
#include <QPushButton>

namespace zk {

Respuesta MensajesQt::muestra(const QString& texto, Botones botones, Icono icono,
                              const QString& titulo)
{
    QMessageBox caja(padre_);
    caja.setWindowTitle(titulo);
    caja.setText(texto);
    switch (icono) {
    case Icono::Ninguno: caja.setIcon(QMessageBox::NoIcon); break;
    case Icono::Exclamacion: caja.setIcon(QMessageBox::Warning); break;
    case Icono::Informacion: caja.setIcon(QMessageBox::Information); break;
    case Icono::Critico: caja.setIcon(QMessageBox::Critical); break;
    case Icono::Pregunta: caja.setIcon(QMessageBox::Question); break;
    }
    const bool es = enEspanol_ ? enEspanol_() : true;
    const auto colocaCaja = [this, &caja] {
        caja.ensurePolished();
        if (const auto lugar = coloca ? coloca(caja.sizeHint()) : std::nullopt) caja.move(*lugar);
    };
    if (botones == Botones::Aceptar) {
        caja.addButton(es ? QStringLiteral("Aceptar") : QStringLiteral("OK"), QMessageBox::AcceptRole);
        colocaCaja();
        caja.exec();
        return Respuesta::Aceptar;
    }
    QPushButton* si = caja.addButton(es ? QStringLiteral("Sí") : QStringLiteral("Yes"), QMessageBox::YesRole);
    QPushButton* no = caja.addButton(QStringLiteral("No"), QMessageBox::NoRole);
    caja.setDefaultButton(si);
    caja.setEscapeButton(no);
    colocaCaja();
    caja.exec();
    return caja.clickedButton() == si ? Respuesta::Si : Respuesta::No;
}

} // namespace zk
