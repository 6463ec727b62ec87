#pragma once
#include "runs/run_settings.h"
#include "runs/wall_clock.h"

namespace vibrano {

// The system's steady clock, whose waits run the window's event loop, so
// that clicks and repaints go on while a run waits for its time.
WallClock window_clock();

// The window's own runs: paced by window_clock(), yielding to the window's
// events before every step.
RunSettings window_run_settings();

} // namespace vibrano
