// The save dialog on screen (offscreen here): it must put the default extension on the name
// before it asks whether to overwrite, or an existing project would be replaced unasked.
#include "centros.h"
#include "platform/dialogos_comunes.h"
#include "platform/modales.h"

#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
#include <QMainWindow>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <QWindow>
#include <gtest/gtest.h>

using namespace zk;
using zk::prueba::desvioDeCentros;

namespace {

// Runs `paso` on the first modal window of type T once the event loop shows it.
template <class T>
void cuandoAparezca(std::function<void(T*)> paso)
{
    auto* t = new QTimer;
    QObject::connect(t, &QTimer::timeout, [t, paso] {
        if (auto* w = qobject_cast<T*>(QApplication::activeModalWidget())) {
            t->stop();
            t->deleteLater();
            paso(w);
        }
    });
    t->start(10);
}

} // namespace

// The question stands centred on the file dialog and is owned by it, wherever the user moved
// that dialog: not on the main window, which the window manager would lift over the dialog.
TEST(DialogosComunesQt, SaveAsksBeforeOverwritingTheNameWithItsExtension)
{
    QTemporaryDir dir;
    {
        QFile f(dir.filePath(QStringLiteral("proyecto.zpr")));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    }
    QMainWindow principal;
    principal.setGeometry(0, 0, 300, 200);
    principal.show();
    DialogosComunesQt d;
    d.setPadre(&principal);
    d.setCarpeta(dir.path());
    bool preguntado = false;
    cuandoAparezca<QFileDialog>([&](QFileDialog* dialogo) {
        dialogo->move(160, 380);
        ASSERT_GT(desvioDeCentros(dialogo->frameGeometry(), principal.frameGeometry()), 40);
        // The question comes up inside accept(); answer it No, then leave the dialog.
        cuandoAparezca<QMessageBox>([&, dialogo](QMessageBox* caja) {
            preguntado = true;
            EXPECT_LE(desvioDeCentros(caja->frameGeometry(), dialogo->frameGeometry()), 1);
            EXPECT_EQ(caja->windowHandle()->transientParent(), dialogo->windowHandle());
            caja->button(QMessageBox::No)->click();
            QTimer::singleShot(0, dialogo, &QDialog::reject);
        });
        dialogo->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))->setText(QStringLiteral("proyecto"));
        static_cast<QDialog*>(dialogo)->accept();
    });
    const QString r = d.guardar(QStringLiteral("Elija el fichero a guardar"),
                                QStringLiteral("Ficheros Zelkran (*.zpr)|*.zpr"), QStringLiteral("*.zpr"));
    EXPECT_TRUE(preguntado);
    EXPECT_TRUE(r.isEmpty());
}

TEST(DialogosComunesQt, SaveAddsTheExtensionToANewName)
{
    QTemporaryDir dir;
    DialogosComunesQt d;
    d.setCarpeta(dir.path());
    cuandoAparezca<QFileDialog>([](QFileDialog* dialogo) {
        dialogo->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))->setText(QStringLiteral("nuevo"));
        static_cast<QDialog*>(dialogo)->accept();
    });
    const QString r = d.guardar(QStringLiteral("t"), QStringLiteral("Ficheros Zelkran (*.zpr)|*.zpr"),
                                QStringLiteral("*.zpr"));
    EXPECT_EQ(r, dir.filePath(QStringLiteral("nuevo.zpr")));
}

// A file dialog opened from a modal window (a picker's import) stands on that window, not on
// the main window, which the window manager would otherwise lift over the modal chain.
TEST(DialogosComunesQt, OpenAndSaveStandOnTheInnermostModalWindow)
{
    QTemporaryDir dir;
    QWidget principal;
    principal.show();
    DialogosComunesQt d;
    d.setPadre(&principal);
    d.setCarpeta(dir.path());
    for (const bool abre : {true, false}) {
        SCOPED_TRACE(abre ? "open" : "save");
        QWidget* dueno = nullptr;
        cuandoAparezca<QFileDialog>([&dueno](QFileDialog* dialogo) {
            dueno = dialogo->parentWidget();
            static_cast<QDialog*>(dialogo)->reject();
        });
        EXPECT_TRUE((abre ? d.abrir(QStringLiteral("t"), QStringLiteral("Todos (*.*)|*.*"), {})
                          : d.guardar(QStringLiteral("t"), QStringLiteral("Todos (*.*)|*.*"), {}))
                        .isEmpty());
        EXPECT_EQ(dueno, &principal);

        QDialog selector;
        ModalesQt modales;
        QTimer::singleShot(0, &selector, [&] {
            cuandoAparezca<QFileDialog>([&dueno](QFileDialog* dialogo) {
                dueno = dialogo->parentWidget();
                static_cast<QDialog*>(dialogo)->reject();
            });
            abre ? d.abrir(QStringLiteral("t"), QStringLiteral("Todos (*.*)|*.*"), {})
                 : d.guardar(QStringLiteral("t"), QStringLiteral("Todos (*.*)|*.*"), {});
            selector.hide();
        });
        modales.muestra(selector);
        EXPECT_EQ(dueno, &selector);
    }
}

// A name typed into a dialog lands in the folder it starts in: the one the caller gives, or
// where every other dialog starts.
TEST(DialogosComunesQt, OpenAndSaveStartInTheFolderGivenOrElseInTheirOwn)
{
    QTemporaryDir dir;
    const QString perfiles = dir.filePath(QStringLiteral("perfiles"));
    ASSERT_TRUE(QDir(dir.path()).mkpath(QStringLiteral("perfiles")));
    for (const QString& carpeta : {dir.path(), perfiles}) {
        QFile f(carpeta + QStringLiteral("/obra.usr"));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    }
    DialogosComunesQt d;
    d.setCarpeta(dir.path());
    struct Caso {
        bool abre;
        QString carpeta; // given to the dialog
        QString tecleado;
        QString esperada; // where it starts
        QString devuelto;
    };
    const Caso casos[] = {
        {true, perfiles, QStringLiteral("obra.usr"), perfiles, perfiles + QStringLiteral("/obra.usr")},
        {false, perfiles, QStringLiteral("nueva"), perfiles, perfiles + QStringLiteral("/nueva.usr")},
        {true, {}, QStringLiteral("obra.usr"), dir.path(), dir.filePath(QStringLiteral("obra.usr"))},
        {false, {}, QStringLiteral("nueva"), dir.path(), dir.filePath(QStringLiteral("nueva.usr"))},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE((c.abre ? "open in " : "save in ") +
                     (c.carpeta.isEmpty() ? std::string("its own") : c.carpeta.toStdString()));
        QString inicio;
        cuandoAparezca<QFileDialog>([&](QFileDialog* dialogo) {
            inicio = dialogo->directory().absolutePath();
            dialogo->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))->setText(c.tecleado);
            static_cast<QDialog*>(dialogo)->accept();
        });
        const QString filtro = QStringLiteral("Perfiles de Usuario (*.usr)|*.usr");
        const QString r = c.abre ? d.abrir(QStringLiteral("t"), filtro, QStringLiteral("*.usr"), c.carpeta)
                                 : d.guardar(QStringLiteral("t"), filtro, QStringLiteral(".usr"), c.carpeta);
        EXPECT_EQ(inicio, c.esperada);
        EXPECT_EQ(r, c.devuelto);
    }
}
