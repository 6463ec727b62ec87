/*
 * Turns a step's simulated time and the wall time since this clock was built into a wait, then
 * waits.
 */
#include "runs/run_clock.h"

#include <algorithm>
#include <utility>

namespace vibrano {

std::int64_t pacing_wait_ns(std::int64_t simulated_ns, std::int64_t elapsed_ns) {
    const std::int64_t ahead_ns = simulated_ns - elapsed_ns;
    if (ahead_ns <= 0) return 0;
    // Example: 5 ms ahead waits 16 ms, a frame; 30 ms ahead waits 30 ms.
    return std::max(ahead_ns, frame_ns);
}

RunClock::RunClock(WallClock clock) : clock_(std::move(clock)), start_ns_(clock_.now_ns()) {}

void RunClock::keep_pace(double t) {
    const std::int64_t wait_ns = pacing_wait_ns(std::int64_t(t * 1e9), clock_.now_ns() - start_ns_);
    if (wait_ns > 0) clock_.wait(wait_ns);
}

} // namespace vibrano
