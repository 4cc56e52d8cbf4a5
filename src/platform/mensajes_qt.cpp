/*
 * Shows a question or notice as a QMessageBox and turns the pressed button into a Respuesta.
 * muestra blocks in exec() until the box closes, and the box is a child of the window duenoDeCaja
 * picks, so it can vanish before exec() returns.
 */
#include "mensajes_qt.h"

#include "lugar.h"

#include <QMessageBox>
#include <QPointer>
#include <QPushButton>

namespace zk {

Respuesta MensajesQt::muestra(const QString& texto, Botones botones, Icono icono,
                              const QString& titulo)
{
    // Its owner may be unloaded while the box is open, taking the box with it.
    QWidget* dueno = duenoDeCaja(padre_);
    // On the heap because a parent deletes its children; guarda turns null if that happens, and
    // deleting it afterwards does nothing.
    QPointer<QMessageBox> guarda = new Colocada<QMessageBox>(Lugar::SobreDueno, dueno, dueno);
    QMessageBox& caja = *guarda;
    caja.setWindowTitle(titulo);
    caja.setText(texto);
    switch (icono) {
    case Icono::Ninguno: caja.setIcon(QMessageBox::NoIcon); break;
    case Icono::Exclamacion: caja.setIcon(QMessageBox::Warning); break;
    case Icono::Informacion: caja.setIcon(QMessageBox::Information); break;
    case Icono::Critico: caja.setIcon(QMessageBox::Critical); break;
    case Icono::Pregunta: caja.setIcon(QMessageBox::Question); break;
    }
    // Without a language callback the buttons are in Spanish.
    const bool es = enEspanol_ ? enEspanol_() : true;
    if (botones == Botones::Aceptar) {
        caja.addButton(es ? QStringLiteral("Aceptar") : QStringLiteral("OK"), QMessageBox::AcceptRole);
        caja.exec();
        delete guarda;
        return Respuesta::Aceptar;
    }
    QPushButton* si = caja.addButton(es ? QStringLiteral("Sí") : QStringLiteral("Yes"), QMessageBox::YesRole);
    QPushButton* no = caja.addButton(QStringLiteral("No"), QMessageBox::NoRole);
    caja.setDefaultButton(botones == Botones::SiNoPorDefectoNo ? no : si);
    // Escape answers No even when Return answers Yes.
    caja.setEscapeButton(no);
    caja.exec();
    // A box destroyed with its owner counts as No; guarda must be tested before the box is read.
    const bool esSi = guarda && guarda->clickedButton() == si;
    delete guarda;
    return esSi ? Respuesta::Si : Respuesta::No;
}

} // namespace zk
