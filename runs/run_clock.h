#pragma once
#include "runs/wall_clock.h"

#include <cstdint>

namespace vibrano {

// A display frame, ns: the screen shows one state per frame at most.
inline constexpr std::int64_t frame_ns = 16'000'000;

// How long a run waits before a step that takes its time to `simulated_ns`,
// `elapsed_ns` after it started. A run that is ahead waits until the wall
// clock catches up, and at least a display frame, so that it steps in bursts
// of a frame's worth of iterations instead of waking for every 2 ms step. A
// run that is behind never waits: it steps as fast as it can until it has
// caught up.
std::int64_t pacing_wait_ns(std::int64_t simulated_ns, std::int64_t elapsed_ns);

// Keeps a run's simulated time with the wall clock since the run started:
// simulated time never runs ahead of the wall clock and lags it by at most
// about a frame, unless the machine cannot keep up.
class RunClock {
public:
    explicit RunClock(WallClock clock);

    // Waits, if need be, so that `t` seconds have passed since the start.
    void keep_pace(double t);

private:
    WallClock clock_;
    std::int64_t start_ns_;
};

} // namespace vibrano
