#pragma once
#include "model/friction.h"
#include "model/run_length.h"
#include "model/run_stepper.h"
#include "model/state.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <type_traits>
#include <utility>

namespace vibrano {

// How a run without a window ended.
struct RunEnd {
    std::uint64_t iterations = 0;  // finished ones
    std::optional<double> lost_at; // s: the motion outgrew the range of numbers after it
};

// Runs `state`, freshly loaded, for `length`: each iteration is RunStepper's
// step with the friction `friction_of(i)` gives for iteration i (1 for the
// first), then its finish, then observe(sample, state) with the state the
// finish left (its peaks raised); an observer that returns false ends the
// run there. A drive, when given, drives the whole run. The state is left as
// the run leaves it, as in the window. The
// one loop of every run that has no window to wait for: the runner's, its
// graph's and its sweep's, and the window's record when it is written out.
template <class FrictionOf, class Observer>
RunEnd drive_run(OscillatorState& state, FrictionOf&& friction_of, const RunLength& length,
                 Observer&& observe, const std::optional<Drive>& drive = std::nullopt) {
    RunStepper stepper(state, drive);
    RunEnd end;
    while (length.goes_on(end.iterations, stepper.time())) {
        const std::optional<Sample> sample = stepper.step(state, friction_of(end.iterations + 1));
        if (!sample) {
            end.lost_at = stepper.time();
            break;
        }
        stepper.finish(state);
        ++end.iterations;
        if constexpr (std::is_same_v<decltype(observe(*sample, state)), bool>) {
            if (!observe(*sample, state)) break;
        } else {
            observe(*sample, state);
        }
    }
    return end;
}

// The same with one friction for the whole run.
template <class Observer>
RunEnd drive_run(OscillatorState& state, Friction friction, const RunLength& length,
                 Observer&& observe, const std::optional<Drive>& drive = std::nullopt) {
    return drive_run(
        state, [friction](std::uint64_t) { return friction; }, length,
        std::forward<Observer>(observe), drive);
}

// How many runs are stepped side by side: more than the processor overlaps
// only cost their bookkeeping.
inline constexpr std::size_t lanes_side_by_side = 4;

// One of several runs driven side by side.
struct RunLane {
    OscillatorState state; // freshly loaded; left as its run leaves it
    RunLength length;
    RunEnd end = {};
};

// Runs each lane as drive_run would, with the same friction, an iteration of
// each in turn: the runs are independent, so their steps, each a chain of
// operations that wait on one another, overlap in the processor instead of
// following one another. The same bits as one run at a time. The observer is
// called as observe(lane index, sample, state).
template <class Observer>
void drive_side_by_side(std::span<RunLane> lanes, Friction friction, Observer&& observe) {
    constexpr std::size_t lanes_at_once = lanes_side_by_side;
    for (std::size_t first = 0; first < lanes.size(); first += lanes_at_once) {
        const std::size_t count = std::min(lanes_at_once, lanes.size() - first);
        std::optional<RunStepper> steppers[lanes_at_once];
        for (std::size_t i = 0; i < count; ++i) steppers[i].emplace(lanes[first + i].state);
        for (std::size_t going = count; going > 0;) {
            for (std::size_t i = 0; i < count; ++i) {
                if (!steppers[i]) continue;
                RunLane& lane = lanes[first + i];
                RunStepper& stepper = *steppers[i];
                std::optional<Sample> sample;
                if (lane.length.goes_on(lane.end.iterations, stepper.time())) {
                    sample = stepper.step(lane.state, friction);
                    if (!sample) lane.end.lost_at = stepper.time();
                }
                if (!sample) {
                    steppers[i].reset();
                    --going;
                    continue;
                }
                stepper.finish(lane.state);
                ++lane.end.iterations;
                observe(first + i, *sample, lane.state);
            }
        }
    }
}

} // namespace vibrano
