#pragma once
// A wall clock for the tests of pacing, in the runs and in the window: its
// time moves only by a wait or by the test's own hand.
#include "runs/wall_clock.h"

#include <cstdint>
#include <functional>
#include <vector>

namespace vibrano::fixtures {

constexpr std::int64_t ms = 1'000'000; // ns

struct FakeClock {
    std::int64_t now = 5'000 * ms;
    std::vector<std::int64_t> waits;
    // Called at the end of every wait, as the window handles clicks while a run waits.
    std::function<void()> during_wait;

    WallClock clock() {
        return {[this] { return now; },
                [this](std::int64_t ns) {
                    waits.push_back(ns);
                    now += ns;
                    if (during_wait) during_wait();
                }};
    }
};

} // namespace vibrano::fixtures
