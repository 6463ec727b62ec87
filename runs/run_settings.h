#pragma once
#include "model/drive.h"
#include "runs/wall_clock.h"

#include <functional>
#include <optional>

namespace vibrano {

// How runs are paced and watched, and how the panel gets its turn. The
// defaults step as fast as they can with nothing between two steps; the
// window hands in its clock and its event loop, tests hand in theirs.
struct RunSettings {
    // The clock runs keep pace with; none: runs step as fast as they can.
    std::optional<WallClock> clock;
    // Lets the panel handle whatever is pending (a press of STOP or of
    // another RUN, a repaint) and returns; called once before every step.
    // None: nothing is pending between two steps.
    std::function<void()> yield;
    // Called after every iteration of a run with its number, from 1.
    std::function<void(long long iteration)> after_iteration;
    // The force that drives every run; none: the spring alone.
    std::optional<Drive> drive;
};

} // namespace vibrano
