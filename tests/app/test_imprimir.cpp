/*
 * Prints the main window to a PDF through a scripted printer choice, and checks both the file and
 * the message when printing fails.
 */
#include "sistema_prueba.h"

#include <QFile>
#include <QPrintDialog>
#include <QPrinter>

using namespace zk;
using namespace zk::prueba;

namespace {
class Imprimir : public SistemaPrueba {};
} // namespace

TEST_F(Imprimir, TheUserChoosesThePrinterAPdfFileIncludedAndTheWindowIsPrinted)
{
    ASSERT_TRUE(arranca());
    const QString pdf = ruta("ventana.pdf");
    dialogos.eligeImpresora = [&](QPrinter& p) {
        p.setOutputFormat(QPrinter::PdfFormat);
        p.setOutputFileName(pdf);
    };
    // The old file is removed on each pass so that the size belongs to this one; a missing file
    // has size 0.
    for (bool acepta : {true, false}) { // the window is printed either way
        QFile::remove(pdf);
        dialogos.impresoraAcepta = acepta;
        principal->ejecuta(Orden::Imprimir);
        EXPECT_GT(QFile(pdf).size(), 1000) << acepta;
    }
    // The passes above use the scripted choice, so the real dialog is built here to check its
    // title and its print-to-file option.
    QPrinter impresora;
    const auto d = creaDialogoImpresora(impresora, nullptr);
    EXPECT_EQ(d->windowTitle(), QStringLiteral("Seleccionar impresora"));
    EXPECT_TRUE(d->testOption(QAbstractPrintDialog::PrintToFile));
}

TEST_F(Imprimir, APrinterThatCannotPrintIsReportedOnlyWhenTheUserChoseIt)
{
    ASSERT_TRUE(arranca());
    dialogos.eligeImpresora = [&](QPrinter& p) {
        p.setOutputFormat(QPrinter::PdfFormat);
        // The folder does not exist, so the PDF cannot be created.
        p.setOutputFileName(ruta("no-existe/ventana.pdf"));
    };
    dialogos.impresoraAcepta = false; // a cancel is not a failure: no message
    principal->ejecuta(Orden::Imprimir);
    EXPECT_TRUE(mensajes.vistos().empty());
    dialogos.impresoraAcepta = true;
    mensajes.espera(QStringLiteral("No se ha podido imprimir."));
    principal->ejecuta(Orden::Imprimir);
}
