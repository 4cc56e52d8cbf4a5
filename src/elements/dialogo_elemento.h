#pragma once
#include "definicion.h"

#include "fields/limites.h"
#include "platform/dialogo.h"

#include <QHash>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

namespace zk {

class Elementos;

// An element dialog built from its table: boxes by name, line options, the hidden label
// `Editando`, Aceptar (`Command1`) running the validation chain, Cancelar (`Command2`).
class DialogoElemento : public Dialogo {
    Q_OBJECT
public:
    DialogoElemento(const DefinicionDialogo& def, Elementos& elementos);

    QLineEdit* caja(const QString& nombre) const { return cajas_.value(nombre); }
    QString texto(const QString& nombre) const;
    const QStringList& nombresCajas() const { return orden_; }
    const DefinicionDialogo& definicion() const { return def_; }
    bool enEspanol() const;

    QRadioButton* Option1 = nullptr; // line 1
    QRadioButton* Option2 = nullptr; // line 2
    QLabel* Editando = nullptr;
    // Aceptar and Cancelar; their object names come from the table (`Command3`/`Command4` in
    // one dialog), and a typed dialog exposes them under those names.
    QPushButton* Command1 = nullptr; // Aceptar
    QPushButton* Command2 = nullptr; // Cancelar

    void aceptar();
    void cancelar();
    // The holder's unload; set by whoever loads the window.
    std::function<void()> descarga;
    // Each box's bound, from the field table of the dialog's kind; set with `descarga`.
    std::function<campos::Limite(QStringView caja)> limiteDe;

protected:
    void alCerrar() override { cancelar(); }

private:
    // The first box that fails the step; empty when it passes.
    QString falla(const Paso& paso) const;
    QStringList cajasDe(const Paso& paso) const;

    const DefinicionDialogo& def_;
    Elementos& elementos_;
    QHash<QString, QLineEdit*> cajas_;
    QStringList orden_;
    QHash<QString, QString> etiquetas_; // each box's label as shown
};

} // namespace zk
