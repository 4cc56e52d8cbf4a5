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
// the system's windows use; an empty result means the user cancelled. An open or save dialog
// starts in `carpeta`, or, given none, in the folder every other one starts in; a name typed
// there comes back as a full path inside it.
class DialogosComunes {
public:
    virtual ~DialogosComunes() = default;
    virtual QString abrir(const QString& titulo, const QString& filtro, const QString& extension,
                          const QString& carpeta = {}) = 0;
    virtual QString guardar(const QString& titulo, const QString& filtro, const QString& extension,
                            const QString& carpeta = {}) = 0;
    virtual bool configuraImpresora(QPrinter& impresora) = 0;
};

// The printer choice, "Seleccionar impresora": any installed printer or a PDF file.
std::unique_ptr<QPrintDialog> creaDialogoImpresora(QPrinter& impresora, QWidget* padre);

// "Ficheros (*.zpr)|*.zpr|Todos (*.*)|*.*" -> "Ficheros (*.zpr);;Todos (*.*)"
QString filtroQt(const QString& filtro);

class DialogosComunesQt : public DialogosComunes {
public:
    void setPadre(QWidget* padre) { padre_ = padre; }
    // Where a dialog given no folder of its own starts.
    void setCarpeta(const QString& carpeta) { carpeta_ = carpeta; }
    // Qt's texts of the dialogs, brought to the interface language before each one is built.
    void setTraduccion(TraduccionQt* t) { traduccion_ = t; }
    QString abrir(const QString& titulo, const QString& filtro, const QString& extension,
                  const QString& carpeta = {}) override;
    QString guardar(const QString& titulo, const QString& filtro, const QString& extension,
                    const QString& carpeta = {}) override;
    bool configuraImpresora(QPrinter& impresora) override;

private:
    void preparaTextos();
    // An open or save dialog, its texts in the interface language.
    QFileDialog* dialogo(const QString& titulo, const QString& filtro, const QString& carpeta);

    QWidget* padre_ = nullptr;
    QString carpeta_;
    TraduccionQt* traduccion_ = nullptr;
};

} // namespace zk
