// Qt's own dialogs follow the interface language through Qt's translations.
#include "platform/traduccion.h"

#include <QCoreApplication>
#include <QFileDialog>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// Builds a new dialog on each call, so the label reflects the translators installed at that
// moment. The non-native option matters: a native dialog would take its texts from the platform.
QString nombreDeFichero()
{
    QFileDialog d(nullptr, QStringLiteral("t"));
    d.setOption(QFileDialog::DontUseNativeDialog);
    return d.labelText(QFileDialog::FileName);
}

TEST(TraduccionQt, FileDialogsInTheInterfaceLanguageAsItChanges)
{
    bool espanol = true;
    {
        // The callback captures the outer flag by reference, so each assignment in the loop below
        // is what the next alDia() sees.
        zk::TraduccionQt t([&espanol] { return espanol; });
        const QString ingles = QStringLiteral("File &name:");
        struct Paso {
            bool espanol;
            QString etiqueta;
        };
        // Going back to Spanish at the end shows that the translations load again after English
        // had removed them.
        const Paso pasos[] = {{true, QStringLiteral("&Nombre de fichero:")}, {false, ingles}, {true, QStringLiteral("&Nombre de fichero:")}};
        for (const Paso& p : pasos) {
            espanol = p.espanol;
            EXPECT_TRUE(t.alDia()) << p.espanol;
            EXPECT_EQ(t.espanol(), p.espanol);
            EXPECT_EQ(nombreDeFichero(), p.etiqueta) << p.espanol;
            EXPECT_EQ(QCoreApplication::translate("QPrintDialog", "Print"), p.espanol ? QStringLiteral("Imprimir") : QStringLiteral("Print"));
        }
        EXPECT_TRUE(t.alDia()) << "the same language again keeps what is loaded";
    }
    EXPECT_EQ(nombreDeFichero(), QStringLiteral("File &name:")) << "removed with its owner";
}

TEST(TraduccionQt, WithoutTranslationsQtSpeaksEnglish)
{
    QTemporaryDir vacia;
    // The callback asks for Spanish, but the folder is empty: alDia() returns false and Qt keeps
    // its English source text.
    zk::TraduccionQt t([] { return true; }, vacia.path());
    EXPECT_FALSE(t.alDia());
    EXPECT_EQ(nombreDeFichero(), QStringLiteral("File &name:"));
}

} // namespace
