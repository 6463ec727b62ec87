#pragma once
#include <QStringList>

#include <string>

namespace vibrano {

// The language the window speaks: Qt's translators of the program's own texts
// (built in, for German, French and Spanish) and of Qt's (the message box's
// buttons, the file dialog: the system's, where it has them), and the
// engine's texts (model/user_text.h) through the same translators. Numbers
// keep their format in every language: only the words change.

// The first of `ui_languages` (as QLocale::system().uiLanguages() gives the
// desktop's: LANGUAGE, else LC_ALL, LC_MESSAGES or LANG) that the window
// speaks, as a code of window_languages; "en" when it speaks none of them.
std::string language_among(const QStringList& ui_languages);

// Speaks `code` (a code of window_languages; empty: the desktop's) from now
// on. Every window is sent a LanguageChange and has set its texts again
// when this returns.
// Needs the QApplication; may be called again at any time.
void use_language(const std::string& code);

// The code of the language the window speaks now.
std::string language_in_use();

} // namespace vibrano
