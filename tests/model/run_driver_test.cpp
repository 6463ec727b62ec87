// The loop of every run without a window, and the same runs side by side:
// each run's moments, its end and its state come out bit for bit as when it
// is stepped alone.
#include "model/run_driver.h"
#include "model_fixtures.h"

#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <optional>
#include <vector>

namespace vibrano {
namespace {

using fixtures::loaded;
using fixtures::Texts;

// What a run leaves: every moment's bits, its end and its state's peaks.
struct Trace {
    std::vector<Sample> samples;
    RunEnd end;
    double vmax = 0, amax = 0;

    bool operator==(const Trace& other) const {
        if (samples.size() != other.samples.size()) return false;
        for (std::size_t i = 0; i < samples.size(); ++i)
            if (!same_bits(samples[i], other.samples[i])) return false;
        return end.iterations == other.end.iterations && end.lost_at == other.end.lost_at &&
               vmax == other.vmax && amax == other.amax;
    }

    static bool same_bits(const Sample& a, const Sample& b) {
        const auto bits = [](double d) { return std::bit_cast<std::uint64_t>(d); };
        return bits(a.t) == bits(b.t) && bits(a.x) == bits(b.x) && bits(a.v) == bits(b.v) &&
               bits(a.accel) == bits(b.accel) && a.turning == b.turning;
    }
};

struct Lane {
    Texts texts;
    std::optional<std::uint64_t> steps; // none: the graph span
};

// Runs of other lengths and ends: ones that end before the others, one that
// outgrows the numbers, one of no iteration, more than go side by side at once.
const Lane lanes_table[] = {
    {{"5", "3", "1", "0"}, 3000},     {{"2", "8", "0.5", "0.3"}, std::nullopt},
    {{"1", "3e6", "1", "0"}, 1000},   {{"0.1", "10", "0.05", "0"}, 17},
    {{"5", "3", "1", "0"}, 0},        {{"1e-3", "1e3", "1", "0"}, 2500},
    {{"3", "2", "-1", "4"}, 4001},
};

Trace alone(const Lane& lane, Friction friction) {
    OscillatorState state = loaded(lane.texts);
    Trace trace;
    trace.end = drive_run(state, friction, RunLength(lane.steps, graph_span(state)),
                          [&](const Sample& s, const OscillatorState&) {
                              trace.samples.push_back(s);
                          });
    trace.vmax = state.vmax;
    trace.amax = state.amax;
    return trace;
}

TEST(RunDriver, RunsSideBySideAreEachTheRunAlone) {
    for (Friction friction : {Friction::none, Friction::high}) {
        std::vector<RunLane> lanes;
        for (const Lane& lane : lanes_table) {
            const OscillatorState state = loaded(lane.texts);
            lanes.push_back({state, RunLength(lane.steps, graph_span(state))});
        }
        std::vector<Trace> traces(lanes.size());
        drive_side_by_side(lanes, friction,
                           [&](std::size_t i, const Sample& s, const OscillatorState&) {
                               traces[i].samples.push_back(s);
                           });
        for (std::size_t i = 0; i < lanes.size(); ++i) {
            traces[i].end = lanes[i].end;
            traces[i].vmax = lanes[i].state.vmax;
            traces[i].amax = lanes[i].state.amax;
            EXPECT_TRUE(traces[i] == alone(lanes_table[i], friction))
                << "lane " << i << ", friction " << friction_name(friction);
        }
    }
}

TEST(RunDriver, EndsWhereTheMotionOutgrowsTheNumbers) {
    const Trace trace = alone({{"1", "3e6", "1", "0"}, 1000}, Friction::none);
    ASSERT_TRUE(trace.end.lost_at);
    EXPECT_LT(trace.end.iterations, 1000u);
    EXPECT_EQ(trace.samples.size(), trace.end.iterations);
    EXPECT_EQ(*trace.end.lost_at, trace.samples.back().t);
}

} // namespace
} // namespace vibrano
