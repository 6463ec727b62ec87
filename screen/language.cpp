#include "screen/language.h"

#include "model/user_text.h"
#include "options/window_choices.h"

#include <QCoreApplication>
#include <QEvent>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace vibrano {
namespace {

// The translators in use; none for English, the texts' own language.
struct Translators {
    QTranslator own; // the program's texts, built in by qt_add_translations
    QTranslator qt;  // Qt's own, from the system's Qt translations
    std::string code = "en";
};

Translators& translators() {
    static Translators t;
    return t;
}

std::string engine_text(const char* context, const char* source) {
    return QCoreApplication::translate(context, source).toStdString();
}

} // namespace

std::string language_among(const QStringList& ui_languages) {
    for (const QString& wanted : ui_languages) {
        std::string code;
        if (read_language(wanted.toStdString(), code).empty()) return code;
    }
    return "en";
}

void use_language(const std::string& code) {
    set_translator(&engine_text);
    const std::string chosen =
        code.empty() ? language_among(QLocale::system().uiLanguages()) : code;
    Translators& t = translators();
    QCoreApplication::removeTranslator(&t.own);
    QCoreApplication::removeTranslator(&t.qt);
    t.code = chosen;
    if (chosen != "en") {
        const QString name = QString::fromStdString(chosen);
        if (t.own.load(":/i18n/vibrano_" + name)) QCoreApplication::installTranslator(&t.own);
        if (t.qt.load("qtbase_" + name, QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
            QCoreApplication::installTranslator(&t.qt);
    }
    // QApplication posts the change to its windows: they speak the language
    // as this returns.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
}

std::string language_in_use() { return translators().code; }

} // namespace vibrano
