#pragma once
#include <QString>

#include <memory>

class QFileDialog;
class QPrintDialog;
class QPrinter;
class QWidget;

namespace zk {

class TraduccionQt;

// The open, save and printer dialogs. Filters come in the "text|pattern|..." form
// the system's windows use; an empty result means the user cancelled.
class DialogosComunes {
public:
    virtual ~DialogosComunes() = default;
    virtual QString abrir(const QString& titulo, const QString& filtro, const QString& extension) = 0;
    virtual QString guardar(const QString& titulo, const QString& filtro, const QString& extension) = 0;
    virtual bool configuraImpresora(QPrinter& impresora) = 0;
};

// The printer choice, "Seleccionar impresora": any installed printer or a PDF file.
std::unique_ptr<QPrintDialog> creaDialogoImpresora(QPrinter& impresora, QWidget* padre);

// "Ficheros (*.zpr)|*.zpr|Todos (*.*)|*.*" -> "Ficheros (*.zpr);;Todos (*.*)"
QString filtroQt(const QString& filtro);

class DialogosComunesQt : public DialogosComunes {
public:
    void setPadre(QWidget* padre) { padre_ = padre; }
    void setCarpeta(const QString& carpeta) { carpeta_ = carpeta; }
    // Qt's texts of the dialogs, brought to the interface language before each one is built.
    void setTraduccion(TraduccionQt* t) { traduccion_ = t; }
    QString abrir(const QString& titulo, const QString& filtro, const QString& extension) override;
    QString guardar(const QString& titulo, const QString& filtro, const QString& extension) override;
    bool configuraImpresora(QPrinter& impresora) override;

private:
    void preparaTextos();
    // An open or save dialog, its texts in the interface language.
    QFileDialog* dialogo(const QString& titulo, const QString& filtro);

    QWidget* padre_ = nullptr;
    QString carpeta_;
    TraduccionQt* traduccion_ = nullptr;
};

} // namespace zk
