/*
 * Keeps one translator installed in the application, matching the language reported by a callback,
 * and takes it out again on destruction.
 */
#include "traduccion.h"

#include <QCoreApplication>
#include <QLibraryInfo>

namespace zk {

TraduccionQt::TraduccionQt(std::function<bool()> enEspanol, QString carpeta)
    : enEspanol_(std::move(enEspanol)), carpeta_(std::move(carpeta))
{
}

TraduccionQt::~TraduccionQt()
{
    if (instalado_) QCoreApplication::removeTranslator(&traductor_);
}

QString TraduccionQt::carpetaDeQt() { return QLibraryInfo::path(QLibraryInfo::TranslationsPath); }

bool TraduccionQt::alDia()
{
    const bool es = enEspanol_ ? enEspanol_() : true;
    // A failed load is remembered too: it is not tried again until the language changes. The first
    // call passes, since espanol_ is still empty.
    if (espanol_ == es) return cargado_;
    espanol_ = es;
    if (instalado_) QCoreApplication::removeTranslator(&traductor_);
    instalado_ = false;
    // "qt_xx" brings the catalogues of every Qt module; English has one too, for its plurals.
    cargado_ = traductor_.load(es ? QStringLiteral("qt_es") : QStringLiteral("qt_en"), carpeta_);
    if (cargado_) instalado_ = QCoreApplication::installTranslator(&traductor_);
    return cargado_;
}

} // namespace zk
