// Runs against a clock the test controls: each step waits until the clock
// has reached its time, counted from the press of its own run, and yields
// only then.
#include "fake_clock.h"
#include "scripted_runs.h"

#include <algorithm>
#include <cstdint>

namespace vibrano::test {
namespace {

using fixtures::FakeClock;
using fixtures::ms;
constexpr std::int64_t step_ns = 2 * ms;

RunSettings paced_by(FakeClock& wall) {
    RunSettings settings;
    settings.clock = wall.clock();
    return settings;
}

TEST(PacedRuns, EachRunYieldsForAStepOnlyOnceItsOwnClockHasReachedIt) {
    // The first run presses RUN in its yield 500; the newer run is stopped in
    // its yield 500.
    FakeClock wall;
    ScriptedRuns runs(paced_by(wall));
    std::int64_t run_start = wall.now; // of the run that steps
    int first_yield = 1;
    std::int64_t worst_lead = 0; // of a step's time over the clock's, as it yields
    runs.on_yield = [&] {
        const std::int64_t step = runs.yields - first_yield + 1;
        if (runs.yields <= 1000)
            worst_lead = std::max(worst_lead, step * step_ns - (wall.now - run_start));
        if (runs.yields == 500) {
            run_start = wall.now;
            first_yield = 501;
            runs.press({Press::run});
        }
    };
    runs.play({{Press::run}, {Press::stop, 1000}});
    EXPECT_FALSE(runs.runs.running());
    EXPECT_LE(worst_lead, 1) << "(1 ns: seconds turned into whole nanoseconds)";
    EXPECT_GE(wall.now - run_start, 500 * step_ns - 1) << "the newer run kept to its own clock";
    // A frame at a time: never a wait for every step.
    EXPECT_LE(wall.waits.size(), std::size_t(1000 * step_ns / frame_ns + 2));
    EXPECT_GE(*std::min_element(wall.waits.begin(), wall.waits.end()), frame_ns);
}

TEST(PacedRuns, ARunPressedWhileARunWaitsStepsFirst) {
    FakeClock wall;
    std::vector<long long> iterations; // every finished one, by its run's count
    RunSettings settings = paced_by(wall);
    ScriptedRuns* runs = nullptr;
    bool pressed = false;
    settings.after_iteration = [&](long long n) {
        iterations.push_back(n);
        if (pressed && n == 10) runs->press({Press::stop});
    };
    ScriptedRuns scripted(std::move(settings));
    runs = &scripted;
    wall.during_wait = [&] {
        if (wall.waits.size() != 3) return;
        pressed = true;
        runs->press({Press::run});
    };
    runs->play({{Press::run}});

    // The first run finished its iterations up to the third wait, the newer
    // one from its first on; the first stepped no more in between.
    const auto restart = std::find(iterations.begin() + 1, iterations.end(), 1);
    ASSERT_NE(restart, iterations.end());
    const long long before = restart - iterations.begin();
    EXPECT_GT(before, 1);
    for (long long i = 0; i < std::ssize(iterations); ++i)
        EXPECT_EQ(iterations[std::size_t(i)], i < before ? i + 1 : i - before + 1) << i;
    EXPECT_EQ(iterations.back(), 10);
    EXPECT_EQ(moments_of(runs->runs.record()).size(), 11u);
    EXPECT_FALSE(runs->runs.running());
}

} // namespace
} // namespace vibrano::test
