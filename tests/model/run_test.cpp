#include "loaded_state.h"

#include "model/oscillator.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <optional>
#include <vector>

namespace vibrano {
namespace {

using testing::loaded;

// One full iteration without drawing: step, friction, time, peaks.
RunSample iterate(Run& run, OscillatorState& state, int friction = 0) {
    const std::optional<double> position = run.move(state, friction);
    EXPECT_TRUE(position);
    return run.advance(state);
}

struct Motion {
    double x, v;
};

// The predictor-corrector step written out for a spring of quotient `ratio`
// (1/s^2), with the first acceleration handed in.
Motion heun(double ratio, double x, double v, double a1) {
    const double dt = 0.002;
    const double v1 = v + a1 * dt;
    const double x1 = x + ((v + v1) / 2) * dt;
    const double a2 = -ratio * x1;
    const double vn = v + ((a1 + a2) / 2) * dt;
    return {x + ((v + vn) / 2) * dt, vn};
}

TEST(Run, OnlyTheFirstStepRoundsTheProductToSinglePrecision) {
    for (const char* xo : {"0.3", "-1.7", "0.1"}) {
        SCOPED_TRACE(xo);
        OscillatorState state = loaded({"5", "3", xo, "0.2"});
        const float ratio = state.stiffness / state.mass;

        const double a1 = float(-ratio * state.xo);
        const Motion first = heun(ratio, state.xo, state.vo, a1);
        const Motion unrounded = heun(ratio, state.xo, state.vo, -ratio * double(state.xo));
        ASSERT_NE(first.v, unrounded.v); // the case tells the two apart
        const Motion second = heun(ratio, first.x, first.v, -ratio * first.x);

        vibrano::Run run(state);
        const RunSample s1 = iterate(run, state);
        EXPECT_EQ(s1.x, first.x);
        EXPECT_EQ(s1.v, first.v);
        EXPECT_EQ(s1.accel, -ratio * first.x);
        const RunSample s2 = iterate(run, state);
        EXPECT_EQ(s2.x, second.x);
        EXPECT_EQ(s2.v, second.v);
    }
}

TEST(Run, FirstIterationOfTheStartValues) {
    OscillatorState state = loaded({"5", "3", "1", "0"});
    vibrano::Run run(state);
    EXPECT_EQ(run.peak(), 1); // maxi(ampl 1, vmax 0.77, amax 0.6)
    EXPECT_EQ(run.span(), 48);
    const std::optional<double> position = run.move(state, 0);
    ASSERT_TRUE(position);
    EXPECT_NEAR(*position, 372 * 0.9999988000007, 1e-9);
    const RunSample s = run.advance(state);
    EXPECT_EQ(s.t, 0.002);
    EXPECT_NEAR(s.x, 0.9999988000007, 5e-14);
    EXPECT_NEAR(s.v, -0.0011999993277, 5e-14);
    EXPECT_TRUE(s.turning);
    EXPECT_EQ(s.x_ordinate, s.x * 500);
    EXPECT_EQ(run.time(), 0.002);
}

struct Oscillation {
    const char* name;
    std::array<std::string, 4> texts;
};

const Oscillation oscillations[] = {
    {"start values", {"5", "3", "1", "0"}},
    {"second set", {"2", "8", "0.5", "-1"}},
    {"stiffer, moving left", {"0.5", "20", "-0.3", "2"}},
    {"both negative", {"-1", "-4", "0", "1.5"}},
};

TEST(Run, WithoutFrictionFollowsTheExactMotionForManyPeriods) {
    for (const Oscillation& o : oscillations) {
        SCOPED_TRACE(o.name);
        OscillatorState state = loaded(o.texts);
        const double vmax0 = state.vmax, amax0 = state.amax;
        // x = A cos(w t + phi) for the spring the step sees: its k/m is a float.
        const double w = std::sqrt(double(state.stiffness / state.mass));
        const double amplitude = state.ampl;
        const double phi = std::atan2(-state.vo / w, state.xo);

        const int periods = 100;
        const long steps = std::lround(periods * 2 * M_PI / w / vibrano::Run::dt);
        vibrano::Run run(state);
        double largest = 0, deviation = 0;
        for (long n = 0; n < steps; ++n) {
            const RunSample s = iterate(run, state);
            largest = std::max(largest, std::fabs(s.x));
            deviation = std::max(deviation, std::fabs(s.x - amplitude * std::cos(w * s.t + phi)));
        }
        // Sampling at steps of dt can miss the crest by (w dt)^2 / 8 of the
        // amplitude; the step itself keeps the amplitude to within 1e-6.
        const double h = w * vibrano::Run::dt;
        EXPECT_NEAR(largest, amplitude, amplitude * (h * h / 8 + 1e-6));
        // The step lags behind by about 2 pi h^2 / 12 of phase per period.
        EXPECT_LT(deviation, 2 * amplitude * 2 * M_PI * periods * h * h / 12);
        // The peaks may rise a little above their formula values, no more.
        EXPECT_GE(state.vmax, vmax0);
        EXPECT_LT(state.vmax, vmax0 * (1 + 1e-6));
        EXPECT_GE(state.amax, amax0);
        EXPECT_LT(state.amax, amax0 * (1 + 1e-6));
    }
}

TEST(Run, FrictionScalesTheStepsVelocity) {
    OscillatorState state = loaded({"2", "8", "0.5", "-1"});
    vibrano::Run free_run(state);
    const RunSample free = iterate(free_run, state);
    for (int index : {-1, 0, 1, 2, 3, 4}) {
        SCOPED_TRACE(index);
        OscillatorState copy = loaded({"2", "8", "0.5", "-1"});
        vibrano::Run run(copy);
        const RunSample s = iterate(run, copy, index);
        EXPECT_EQ(s.x, free.x); // friction acts after the step, on v only
        EXPECT_EQ(s.v, friction_factor(index).value_or(1) * free.v);
        EXPECT_EQ(s.accel, free.accel);
    }
}

TEST(Run, FrictionSlowsASoftSpringBySteps) {
    // With a spring this soft the speed only feels the friction: after one
    // simulated second (500 steps) it is the factor to the 500th.
    struct Case { int index; double after_one_second; };
    for (const Case& c : {Case{1, 0.951}, Case{2, 0.7788}, Case{3, 0.1347}}) {
        SCOPED_TRACE(c.index);
        OscillatorState state = loaded({"1", "1e-6", "0", "1"});
        vibrano::Run run(state);
        RunSample s{};
        for (int n = 0; n < 500; ++n) s = iterate(run, state, c.index);
        EXPECT_NEAR(s.v, c.after_one_second, 0.002);
    }
}

TEST(Run, HighFrictionShrinksEachSwing) {
    // Damping of v by 0.996 per step is a drag of rate c = -ln(0.996) / dt:
    // the swings shrink by exp(-c T / 2) per period T, i.e. by 0.996^(steps / 2).
    OscillatorState state = loaded({"1", "100", "1", "0"});
    vibrano::Run run(state);
    std::vector<std::pair<long, double>> crests; // iteration, x at a turning point
    for (long n = 1; n <= 2000; ++n) {
        const RunSample s = iterate(run, state, 3);
        if (s.turning) crests.emplace_back(n, s.x);
    }
    ASSERT_GE(crests.size(), 4u);
    for (std::size_t i = 1; i < crests.size(); ++i) {
        const double expected = std::pow(0.996, (crests[i].first - crests[i - 1].first) / 2.0);
        EXPECT_NEAR(crests[i].second / crests[i - 1].second, expected, 0.02 * expected) << i;
    }
}

TEST(Run, EndsWhenAStiffSpringOutgrowsTheNumbers) {
    // w dt = 3.5 for k 3e6 and mass 1: each step multiplies the motion.
    OscillatorState state = loaded({"1", "3e6", "1", "0"});
    vibrano::Run run(state);
    long n = 0;
    for (; n < 100000; ++n) {
        const std::optional<double> position = run.move(state, 0);
        if (!position) break;
        ASSERT_TRUE(std::isfinite(*position));
        const RunSample s = run.advance(state);
        ASSERT_TRUE(std::isfinite(s.x) && std::isfinite(s.v) && std::isfinite(s.accel) &&
                    std::isfinite(s.x_ordinate) && std::isfinite(s.v_ordinate) &&
                    std::isfinite(s.a_ordinate))
            << "iteration " << n;
    }
    EXPECT_LT(n, 100000) << "the motion never outgrew the numbers";
    EXPECT_GT(n, 10);
    EXPECT_TRUE(std::isfinite(state.vmax));
    EXPECT_TRUE(std::isfinite(state.amax));
}

TEST(Run, AMassAtRestStaysAtTheCentre) {
    OscillatorState state = loaded({"5", "3", "0", "0"});
    vibrano::Run run(state);
    EXPECT_EQ(run.peak(), 0);
    for (int n = 0; n < 10; ++n) {
        const std::optional<double> position = run.move(state, 3);
        ASSERT_TRUE(position);
        EXPECT_EQ(*position, 0);
        const RunSample s = run.advance(state);
        EXPECT_EQ(s.x, 0);
        EXPECT_EQ(s.v, 0);
        EXPECT_EQ(s.accel, 0);
        EXPECT_EQ(s.x_ordinate, 0);
        EXPECT_EQ(s.v_ordinate, 0);
        EXPECT_EQ(s.a_ordinate, 0);
    }
    EXPECT_EQ(state.vmax, 0);
    EXPECT_EQ(state.amax, 0);
}

} // namespace
} // namespace vibrano
