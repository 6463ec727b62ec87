#pragma once
#include "screen/wall_clock.h"
#include "options/preset.h"

#include <QString>

#include <functional>
#include <optional>

namespace vibrano {

// How the window's runs are paced and watched. The defaults are the
// program's own; tests hand in theirs.
struct RunSettings {
    // The clock runs keep pace with; none: runs step as fast as they can.
    std::optional<WallClock> clock = WallClock::system();
    // Called after every iteration of a run with its number, from 1.
    std::function<void(long long iteration)> after_iteration;
};

// What the window asks when the user saves to a file of their choosing.
struct SaveQuestion {
    QString caption;   // the dialog's title
    QString suggested; // the path the dialog starts with
    QString filter;    // the kinds of file offered, as "Pictures (*.png *.bmp)"
    QString ending;    // added to a name typed without one, as "png"
};

struct WindowSettings {
    RunSettings runs;
    // What the parameter fields and the friction list show as the window opens.
    Preset preset;
    // How the user is told of something that went wrong or that they should
    // know; none: a message box that shows the text as plain text.
    std::function<void(const QString&)> tell_user;
    // Asks the user where to save: the path chosen, or an empty string when
    // they thought better of it; none: the usual file dialog.
    std::function<QString(const SaveQuestion&)> ask_save_path;
};

} // namespace vibrano
