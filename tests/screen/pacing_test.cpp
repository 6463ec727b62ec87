// Simulated time follows the wall clock: when a view shows a frame, and a
// whole window run against a clock the test controls.
#include "fake_clock.h"
#include "runs/run_clock.h"
#include "screen/frame_throttle.h"
#include "window_test.h"

#include <algorithm>
#include <cstdint>
#include <vector>

namespace vibrano::test {
namespace {

using fixtures::FakeClock;
using fixtures::ms;
constexpr std::int64_t step_ns = 2 * ms;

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
