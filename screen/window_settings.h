#pragma once
#include "lesson/lesson.h"
#include "options/preset.h"
#include "options/window_choices.h"
#include "runs/run_settings.h"
#include "screen/window_clock.h"

#include <QString>
#include <QStringList>

#include <functional>

namespace vibrano {

// What the window asks when the user saves to a file of their choosing.
struct SaveQuestion {
    QString caption;     // the dialog's title
    QString suggested;   // the path the dialog starts with
    QStringList filters; // the kinds of file offered, as "Pictures (*.png *.bmp)", the first
                         // chosen as the dialog opens
    QString ending;      // added to a name typed without one, as "png"
};

// What the user answered: where to save, and as which of the kinds offered.
struct SaveAnswer {
    QString path;         // empty: they thought better of it
    qsizetype filter = 0; // the index of the kind chosen among SaveQuestion::filters
};

struct WindowSettings {
    // How the window's runs are paced and watched: by the system's clock,
    // yielding to the window's events. Tests change the clock and watch the
    // iterations.
    RunSettings runs = window_run_settings();
    // What the parameter fields and the friction list show as the window opens.
    Preset preset;
    // The language of the window's texts, a code of window_languages; empty:
    // the desktop's (LANGUAGE, LANG), English where it is none of them.
    std::string language;
    // How large the panel is drawn.
    Zoom zoom;
    // Colours that meet the contrast of the accessibility guidelines
    // (--high-contrast, or the desktop's own setting).
    bool high_contrast = false;
    // How the user is told of something that went wrong or that they should
    // know; none: a message box that shows the text as plain text.
    std::function<void(const QString&)> tell_user;
    // Asks the user where to save and as which kind of file; none: the usual
    // file dialog.
    std::function<SaveAnswer(const SaveQuestion&)> ask_save_path;
    // Asks the user which file to open (a lesson); none: the usual file dialog.
    std::function<SaveAnswer(const SaveQuestion&)> ask_open_path;
    // What students may see, and the teacher's notes, as a lesson gives them.
    Shown shown;
    LessonNotes notes;
    // Why the lesson given at start could not be opened: told once the window is.
    QString lesson_refused;
};

} // namespace vibrano
