#include "dialogos_comunes.h"

#include "lugar.h"
#include "modales.h"
#include "traduccion.h"

#include <QFileDialog>
#include <QPrintDialog>
#include <QPointer>
#include <QPrinter>
#include <QStringList>

namespace zk {

QString filtroQt(const QString& filtro)
{
    const QStringList partes = filtro.split(QLatin1Char('|'));
    QStringList salida;
    for (int i = 0; i + 1 < partes.size(); i += 2) {
        QString texto = partes[i];
        const QString patron = QString(partes[i + 1]).replace(QLatin1Char(';'), QLatin1Char(' '));
        if (!texto.contains(QLatin1Char('('))) texto += QStringLiteral(" (") + patron + QLatin1Char(')');
        salida << texto;
    }
    return salida.join(QStringLiteral(";;"));
}

namespace {
QString conExtension(QString nombre, const QString& extension)
{
    // "*.zpr" -> ".zpr", added only to a name that has no extension of its own.
    QString ext = extension;
    ext.remove(QLatin1Char('*'));
    if (nombre.isEmpty() || ext.isEmpty() || !ext.startsWith(QLatin1Char('.'))) return nombre;
    const QString base = nombre.section(QLatin1Char('/'), -1);
    if (!base.contains(QLatin1Char('.'))) nombre += ext;
    return nombre;
}
} // namespace

void DialogosComunesQt::preparaTextos()
{
    if (traduccion_) traduccion_->alDia();
}

QFileDialog* DialogosComunesQt::dialogo(const QString& titulo, const QString& filtro, const QString& carpeta)
{
    preparaTextos();
    // Owned by the innermost modal window, as a message box is, so the window manager keeps
    // the modal chain over the main window; centred on it once it has taken its size, which
    // Qt's own centring of the dialog is not.
    QWidget* dueno = duenoDeCaja(padre_);
    return new Colocada<QFileDialog>(Lugar::SobreDueno, dueno, dueno, titulo,
                                      carpeta.isEmpty() ? carpeta_ : carpeta, filtroQt(filtro));
}

QString DialogosComunesQt::abrir(const QString& titulo, const QString& filtro, const QString&,
                                 const QString& carpeta)
{
    // Its owner may be unloaded while it is open, taking it along.
    QPointer<QFileDialog> d = dialogo(titulo, filtro, carpeta);
    d->setFileMode(QFileDialog::ExistingFile);
    const bool aceptado = d->exec() == QDialog::Accepted;
    const QStringList elegidos = d ? d->selectedFiles() : QStringList();
    delete d;
    return aceptado && !elegidos.isEmpty() ? elegidos.front() : QString();
}

QString DialogosComunesQt::guardar(const QString& titulo, const QString& filtro,
                                   const QString& extension, const QString& carpeta)
{
    // The dialog adds the extension itself, so that its overwrite question is asked of the
    // file that will be written, not of the name as typed.
    // Its owner, the innermost modal window, may be unloaded while it is open, taking it along.
    QPointer<QFileDialog> d = dialogo(titulo, filtro, carpeta);
    d->setAcceptMode(QFileDialog::AcceptSave);
    d->setFileMode(QFileDialog::AnyFile);
    QString ext = extension;
    ext.remove(QLatin1Char('*'));
    if (ext.startsWith(QLatin1Char('.'))) d->setDefaultSuffix(ext.mid(1));
    const bool aceptado = d->exec() == QDialog::Accepted;
    const QStringList elegidos = d ? d->selectedFiles() : QStringList();
    delete d;
    if (!aceptado || elegidos.isEmpty()) return {};
    return conExtension(elegidos.front(), extension);
}

std::unique_ptr<QPrintDialog> creaDialogoImpresora(QPrinter& impresora, QWidget* padre)
{
    auto d = std::make_unique<QPrintDialog>(&impresora, padre);
    d->setWindowTitle(QStringLiteral("Seleccionar impresora"));
    // One page: the window's image. The printer list includes printing to a PDF file.
    d->setOption(QAbstractPrintDialog::PrintToFile, true);
    d->setOption(QAbstractPrintDialog::PrintPageRange, false);
    d->setOption(QAbstractPrintDialog::PrintSelection, false);
    return d;
}

bool DialogosComunesQt::configuraImpresora(QPrinter& impresora)
{
    preparaTextos();
    return creaDialogoImpresora(impresora, padre_)->exec() == QDialog::Accepted;
}

} // namespace zk
