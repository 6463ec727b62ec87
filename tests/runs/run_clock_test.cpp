// How long a run waits for the wall clock, and a run's clock kept with it
// step by step.
#include "fake_clock.h"
#include "runs/run_clock.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <vector>

namespace vibrano::test {
namespace {

using fixtures::FakeClock;
using fixtures::ms;
constexpr std::int64_t step_ns = 2 * ms;

TEST(PacingWait, AheadWaitsAtLeastAFrameBehindNever) {
    struct Case {
        std::int64_t simulated, elapsed, wait;
    };
    const Case cases[] = {
        {2 * ms, 0, frame_ns},                              // a little ahead: a whole frame
        {40 * ms, 0, 40 * ms},                              // far ahead: until the clock catches up
        {100 * ms, 99 * ms, frame_ns}, {2 * ms, 2 * ms, 0}, // on time
        {2 * ms, 50 * ms, 0},                               // behind
        {1000 * ms, 5000 * ms, 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(pacing_wait_ns(c.simulated, c.elapsed), c.wait)
            << c.simulated << " at " << c.elapsed;
}

TEST(RunClock, KeepsSimulatedTimeWithTheWallClock) {
    FakeClock wall;
    const std::int64_t start = wall.now;
    RunClock clock(wall.clock());
    const std::int64_t cost = ms / 50; // what one iteration takes of the machine
    const int steps = 5000;            // 10 s
    std::int64_t worst_lag = 0;
    for (int n = 1; n <= steps; ++n) {
        clock.keep_pace(n * 0.002);
        const std::int64_t lag = (wall.now - start) - n * step_ns;
        // (-1 ns: seconds turned into whole nanoseconds.)
        ASSERT_GE(lag, -1) << "simulated time ran ahead of the wall clock at step " << n;
        worst_lag = std::max(worst_lag, lag);
        wall.now += cost;
    }
    EXPECT_LE(worst_lag, frame_ns + cost) << "never more than about a frame behind";
    // Waits come a frame at a time: one per display frame, never one per step.
    EXPECT_LE(wall.waits.size(), std::size_t(10'000 * ms / frame_ns + 1));
    EXPECT_GE(wall.waits.size(), std::size_t(10'000 * ms / frame_ns / 2));
    EXPECT_GE(*std::min_element(wall.waits.begin(), wall.waits.end()), frame_ns);
}

TEST(RunClock, ARunBehindNeverWaitsAndNeverFallsFurtherBehind) {
    FakeClock wall;
    const std::int64_t start = wall.now;
    RunClock clock(wall.clock());
    wall.now += 300 * ms; // the machine stalled before the first step
    const std::int64_t cost = ms / 50;
    std::int64_t previous_lag = 300 * ms;
    int caught_up_at = 0;
    for (int n = 1; n <= 1000; ++n) {
        const bool behind = wall.now - start >= n * step_ns;
        const std::size_t waits_before = wall.waits.size();
        clock.keep_pace(n * 0.002);
        const std::int64_t lag = (wall.now - start) - n * step_ns;
        if (behind) {
            ASSERT_EQ(wall.waits.size(), waits_before) << "a run behind waited at step " << n;
            ASSERT_LT(lag, previous_lag) << "and fell further behind at step " << n;
        } else if (!caught_up_at) {
            caught_up_at = n;
        }
        previous_lag = lag;
        wall.now += cost;
    }
    EXPECT_GT(caught_up_at, 150) << "it caught up step by step";
    EXPECT_FALSE(wall.waits.empty()) << "and keeps pace again once it has";

    // A machine too slow for real time: once behind, the run never waits again.
    FakeClock slow;
    RunClock slow_clock(slow.clock());
    for (int n = 1; n <= 1000; ++n) {
        slow_clock.keep_pace(n * 0.002);
        slow.now += 3 * ms;
    }
    EXPECT_EQ(slow.waits, std::vector<std::int64_t>{frame_ns}) << "only before the first step";
}

} // namespace
} // namespace vibrano::test
