#pragma once
#include "screen/wall_clock.h"
#include "sim/preset.h"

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

struct WindowSettings {
    RunSettings runs;
    // What the parameter fields and the friction list show as the window opens.
    Preset preset;
    // How the user is told of something that went wrong; none: a message box.
    std::function<void(const QString&)> tell_user;
};

} // namespace vibrano
