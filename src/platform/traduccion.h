#pragma once
#include <QString>
#include <QTranslator>

#include <functional>
#include <optional>

namespace zk {

// Qt's own texts (the file and printer dialogs, their questions, the edit boxes' menus) in the
// interface language, from Qt's translations in `carpeta` ("qt_es", "qt_en"). The language
// is asked for each time Qt's texts are about to be shown, as the system's own texts are.
class TraduccionQt {
public:
    explicit TraduccionQt(std::function<bool()> enEspanol, QString carpeta = carpetaDeQt());
    ~TraduccionQt();
    TraduccionQt(const TraduccionQt&) = delete;
    TraduccionQt& operator=(const TraduccionQt&) = delete;

    // Installs the translations of the language of this moment, unless they are installed
    // already; false when they cannot be loaded, and Qt then speaks its own English.
    bool alDia();
    // The language installed last: true Spanish, false English, nothing before the first.
    std::optional<bool> espanol() const { return espanol_; }

    static QString carpetaDeQt();

private:
    std::function<bool()> enEspanol_;
    QString carpeta_;
    QTranslator traductor_;
    bool instalado_ = false;
    bool cargado_ = false;
    std::optional<bool> espanol_;
};

} // namespace zk
