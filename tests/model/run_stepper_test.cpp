#include "model_fixtures.h"

#include "model/oscillator.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <optional>
#include <vector>

namespace vibrano {
namespace {

using fixtures::iterate;
using fixtures::loaded;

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

TEST(RunStepper, OnlyTheFirstStepRoundsTheProductToSinglePrecision) {
    for (const char* xo : {"0.3", "-1.7", "0.1"}) {
        SCOPED_TRACE(xo);
        OscillatorState state = loaded({"5", "3", xo, "0.2"});
        const float ratio = state.stiffness / state.mass;

        const double a1 = float(-ratio * state.xo);
        const Motion first = heun(ratio, state.xo, state.vo, a1);
        const Motion unrounded = heun(ratio, state.xo, state.vo, -ratio * double(state.xo));
        ASSERT_NE(first.v, unrounded.v); // the case tells the two apart
        const Motion second = heun(ratio, first.x, first.v, -ratio * first.x);

        RunStepper stepper(state);
        const Sample s1 = iterate(stepper, state);
        EXPECT_EQ(s1.x, first.x);
        EXPECT_EQ(s1.v, first.v);
        EXPECT_EQ(s1.accel, -ratio * first.x);
        const Sample s2 = iterate(stepper, state);
        EXPECT_EQ(s2.x, second.x);
        EXPECT_EQ(s2.v, second.v);
    }
}

TEST(RunStepper, FirstIterationOfTheStartValues) {
    OscillatorState state = loaded({"5", "3", "1", "0"});
    RunStepper stepper(state);
    const std::optional<Sample> s = stepper.step(state, Friction::none);
    ASSERT_TRUE(s);
    EXPECT_EQ(s->t, 0.002);
    EXPECT_NEAR(s->x, 0.9999988000007, 5e-14);
    EXPECT_NEAR(s->v, -0.0011999993277, 5e-14);
    EXPECT_TRUE(s->turning);
    EXPECT_EQ(stepper.time(), 0) << "the time moves on only when the step counts";
    stepper.finish(state);
    EXPECT_EQ(stepper.time(), 0.002);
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

TEST(RunStepper, WithoutFrictionFollowsTheExactMotionForManyPeriods) {
    for (const Oscillation& o : oscillations) {
        SCOPED_TRACE(o.name);
        OscillatorState state = loaded(o.texts);
        const double vmax0 = state.vmax, amax0 = state.amax;
        // x = A cos(w t + phi) for the spring the step sees: its k/m is a float.
        const double w = std::sqrt(double(state.stiffness / state.mass));
        const double amplitude = state.ampl;
        const double phi = std::atan2(-state.vo / w, state.xo);

        const int periods = 100;
        const long steps = std::lround(periods * 2 * std::numbers::pi / w / RunStepper::dt);
        RunStepper stepper(state);
        double largest = 0, deviation = 0;
        for (long n = 0; n < steps; ++n) {
            const Sample s = iterate(stepper, state);
            largest = std::max(largest, std::fabs(s.x));
            deviation = std::max(deviation, std::fabs(s.x - amplitude * std::cos(w * s.t + phi)));
        }
        // Sampling at steps of dt can miss the crest by (w dt)^2 / 8 of the
        // amplitude; the step itself keeps the amplitude to within 1e-6.
        const double h = w * RunStepper::dt;
        EXPECT_NEAR(largest, amplitude, amplitude * (h * h / 8 + 1e-6));
        // The step lags behind by about 2 pi h^2 / 12 of phase per period.
        EXPECT_LT(deviation, 2 * amplitude * 2 * std::numbers::pi * periods * h * h / 12);
        // The peaks may rise a little above their formula values, no more.
        EXPECT_GE(state.vmax, vmax0);
        EXPECT_LT(state.vmax, vmax0 * (1 + 1e-6));
        EXPECT_GE(state.amax, amax0);
        EXPECT_LT(state.amax, amax0 * (1 + 1e-6));
    }
}

TEST(RunStepper, FrictionScalesTheStepsVelocity) {
    OscillatorState state = loaded({"2", "8", "0.5", "-1"});
    RunStepper free_run(state);
    const Sample free = iterate(free_run, state);
    for (Friction friction : {Friction::none, Friction::low, Friction::moderate, Friction::high}) {
        SCOPED_TRACE(friction_name(friction));
        OscillatorState copy = loaded({"2", "8", "0.5", "-1"});
        RunStepper stepper(copy);
        const Sample s = iterate(stepper, copy, friction);
        EXPECT_EQ(s.x, free.x); // friction acts after the step, on v only
        EXPECT_EQ(s.v, friction_factor(friction).value_or(1) * free.v);
        EXPECT_EQ(s.accel, free.accel);
    }
}

TEST(RunStepper, FrictionSlowsASoftSpringBySteps) {
    // With a spring this soft the speed only feels the friction: after one
    // simulated second (500 steps) it is the factor to the 500th.
    struct Case {
        Friction friction;
        double after_one_second;
    };
    for (const Case& c : {Case{Friction::low, 0.951}, Case{Friction::moderate, 0.7788},
                          Case{Friction::high, 0.1347}}) {
        SCOPED_TRACE(friction_name(c.friction));
        const Sample s = fixtures::sample_after({"1", "1e-6", "0", "1"}, 500, c.friction);
        EXPECT_NEAR(s.v, c.after_one_second, 0.002);
    }
}

TEST(RunStepper, HighFrictionShrinksEachSwing) {
    // Damping of v by 0.996 per step is a drag of rate c = -ln(0.996) / dt:
    // the swings shrink by exp(-c T / 2) per period T, i.e. by 0.996^(steps / 2).
    OscillatorState state = loaded({"1", "100", "1", "0"});
    RunStepper stepper(state);
    std::vector<std::pair<long, double>> crests; // iteration, x at a turning point
    for (long n = 1; n <= 2000; ++n) {
        const Sample s = iterate(stepper, state, Friction::high);
        if (s.turning) crests.emplace_back(n, s.x);
    }
    ASSERT_GE(crests.size(), 4u);
    for (std::size_t i = 1; i < crests.size(); ++i) {
        const double expected = std::pow(0.996, (crests[i].first - crests[i - 1].first) / 2.0);
        EXPECT_NEAR(crests[i].second / crests[i - 1].second, expected, 0.02 * expected) << i;
    }
}

TEST(RunStepper, EndsWhenAStiffSpringOutgrowsTheNumbers) {
    // w dt = 3.5 for k 3e6 and mass 1: each step multiplies the motion.
    OscillatorState state = loaded({"1", "3e6", "1", "0"});
    RunStepper stepper(state);
    long n = 0;
    for (; n < 100000; ++n) {
        const std::optional<Sample> s = stepper.step(state, Friction::none);
        if (!s) break;
        ASSERT_TRUE(std::isfinite(s->x) && std::isfinite(s->v) && std::isfinite(s->accel))
            << "iteration " << n;
        stepper.finish(state);
    }
    EXPECT_LT(n, 100000) << "the motion never outgrew the numbers";
    EXPECT_GT(n, 10);
    EXPECT_TRUE(std::isfinite(state.vmax));
    EXPECT_TRUE(std::isfinite(state.amax));
}

TEST(RunStepper, AMassAtRestStaysAtTheCentre) {
    OscillatorState state = loaded({"5", "3", "0", "0"});
    RunStepper stepper(state);
    for (int n = 0; n < 10; ++n) {
        const Sample s = iterate(stepper, state, Friction::high);
        EXPECT_EQ(s.x, 0);
        EXPECT_EQ(s.v, 0);
        EXPECT_EQ(s.accel, 0);
    }
    EXPECT_EQ(state.vmax, 0);
    EXPECT_EQ(state.amax, 0);
}

} // namespace
} // namespace vibrano
