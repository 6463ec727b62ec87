// Simulated time follows the wall clock: how long a run waits, when a view
// shows a frame, and a whole window run against a clock the test controls.
#include "screen/frame_throttle.h"
#include "screen/run_clock.h"
#include "window_test.h"

#include <algorithm>
#include <cstdint>
#include <vector>

namespace vibrano::test {
namespace {

constexpr std::int64_t ms = 1'000'000; // ns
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

// A wall clock whose time moves only by a wait or by the test's own hand.
struct FakeClock {
    std::int64_t now = 5'000 * ms;
    std::vector<std::int64_t> waits;
    WallClock clock() {
        return {[this] { return now; },
                [this](std::int64_t ns) {
                    waits.push_back(ns);
                    now += ns;
                }};
    }
};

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

TEST(FrameThrottle, AtMostOneFrameADisplayFrameAndEveryChangeShown) {
    FrameThrottle throttle(0);
    EXPECT_EQ(throttle.changed(4), 12) << "the first frame a display frame after the view was made";
    EXPECT_EQ(throttle.changed(5), std::nullopt) << "one frame on its way covers every change";
    throttle.shown(16);
    EXPECT_EQ(throttle.changed(20), 12);
    throttle.shown(32);
    EXPECT_EQ(throttle.changed(100), 0) << "long after the last frame: at once";

    // A run changes the surface every 2 ms for a second; frames are shown when due.
    FrameThrottle run(0);
    std::int64_t due = -1; // when the frame on its way is shown; -1: none is
    int frames = 0;
    std::int64_t unshown_since = -1, longest_unshown = 0;
    for (std::int64_t now = 0; now <= 1000; ++now) {
        if (due >= 0 && now >= due) {
            run.shown(now);
            ++frames;
            due = -1;
            longest_unshown = std::max(longest_unshown, now - unshown_since);
            unshown_since = -1;
        }
        if (now % 2 == 0) {
            if (const auto delay = run.changed(now)) due = now + *delay;
            if (unshown_since < 0) unshown_since = now;
        }
    }
    EXPECT_LE(frames, 1000 / FrameThrottle::frame_ms + 1);
    EXPECT_GE(frames, 1000 / FrameThrottle::frame_ms - 1);
    EXPECT_LE(longest_unshown, FrameThrottle::frame_ms) << "no change waits longer than a frame";
}

// A whole run of the window against a clock the test controls.
class WindowPacing : public WindowTest {
protected:
    void adjust(WindowSettings& settings) override { settings.runs.clock = wall.clock(); }
    FakeClock wall;
};

TEST_F(WindowPacing, ARunWaitsForTheClockAFrameAtATime) {
    const std::int64_t start = wall.now;
    std::int64_t worst_lead = 0;
    run_for(1000,
            [&](int n) { worst_lead = std::max(worst_lead, n * step_ns - (wall.now - start)); });
    // STOP is seen in iteration 1001, which waits for its step before it ends.
    // (1 ns: seconds turned into whole nanoseconds.)
    EXPECT_GE(wall.now - start, 1001 * step_ns - 1) << "the run kept to the clock";
    EXPECT_LE(worst_lead, 1) << "simulated time never ran ahead";
    EXPECT_LE(wall.waits.size(), std::size_t(1001 * step_ns / frame_ns + 1));
    EXPECT_GT(wall.waits.size(), 0u);
}

} // namespace
} // namespace vibrano::test
