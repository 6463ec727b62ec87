// The damping numbers and the closed form of the damped oscillator, against
// the model's own runs and against the differential equation itself.
#include "model_fixtures.h"
#include "model/run_driver.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <vector>

namespace vibrano {
namespace {

using fixtures::loaded;
using fixtures::start_texts;
constexpr double dt = RunStepper::dt;

TEST(DampingNumbers, EachLevelsRateAndWhatFollowsForTheStartValues) {
    struct Case {
        Friction friction;
        double rate; // 1/s, from the factor per step: -ln(f) / 0.002 s
        DampingRegime regime;
    };
    const double w0 = std::sqrt(3.0 / 5.0);
    for (const Case& c : {Case{Friction::none, 0, DampingRegime::undamped},
                          Case{Friction::low, 0.0500025001667, DampingRegime::underdamped},
                          Case{Friction::moderate, 0.2500625208, DampingRegime::underdamped},
                          Case{Friction::high, 2.0040106990, DampingRegime::overdamped}}) {
        SCOPED_TRACE(std::string(friction_name(c.friction)));
        const DampingNumbers n = damping_numbers(loaded(start_texts), c.friction);
        EXPECT_NEAR(n.rate, c.rate, 1e-9);
        EXPECT_NEAR(n.natural_omega, w0, 1e-7); // k/m = 0.6 1/s² in single precision
        EXPECT_NEAR(n.natural_period, 8.1115573, 1e-6);
        EXPECT_EQ(n.regime, c.regime);
        EXPECT_NEAR(n.ratio, c.rate / (2 * w0), 1e-7);
        EXPECT_EQ(n.quality.has_value(), c.rate > 0);
        if (n.quality) {
            EXPECT_NEAR(*n.quality * c.rate, w0, 1e-7); // Q = ω0 / (b/m)
        }
        EXPECT_EQ(n.damped_period.has_value(), c.regime != DampingRegime::overdamped);
    }
    // 5 kg on 3 N/m with moderate friction: ω_d² = 0.6 - 0.12503126² 1/s².
    const DampingNumbers moderate = damping_numbers(loaded(start_texts), Friction::moderate);
    EXPECT_NEAR(*moderate.damped_period, 2 * std::numbers::pi / std::sqrt(0.6 - 0.0156328), 1e-5);
}

// δ is ln of one maximum over the next: the run's maxima, seen by the model's
// own turning points, fall by it. A maximum falls on a step of 2 ms, where the
// curve is flat: its height is off by at most (ω dt)²/2 of it, 8e-6 for 2 rad/s.
TEST(DampingNumbers, TheLogarithmicDecrementIsTheRunsRatioOfSuccessivePeaks) {
    for (Friction friction : {Friction::none, Friction::low, Friction::moderate}) {
        SCOPED_TRACE(std::string(friction_name(friction)));
        OscillatorState state = loaded({"2", "8", "0.5", "0"});
        const DampingNumbers n = damping_numbers(state, friction);
        std::vector<double> peaks;
        drive_run(state, friction, RunLength(std::uint64_t(6000), 0),
                  [&](const Sample& s, const OscillatorState&) {
                      if (s.turning) peaks.push_back(s.x);
                  });
        ASSERT_GE(peaks.size(), 3u);
        for (std::size_t i = 1; i + 1 < peaks.size(); ++i)
            EXPECT_NEAR(std::log(peaks[i] / peaks[i + 1]), *n.log_decrement, 2e-5) << i;
    }
}

// The closed form of each regime solves x'' + (b/m) x' + ω0² x = 0 from xo and
// vo: central differences of width h have an error of h² times the third and
// fourth derivatives, 1e-6 here for motions of order 1.
TEST(DampedDisplacement, SolvesTheEquationFromTheStartInEveryRegime) {
    struct Case {
        const char* regime;
        double decay, w0;
    };
    const double xo = 0.7, vo = -1.3, h = 1e-3;
    for (const Case& c : {Case{"undamped", 0, 2}, Case{"underdamped", 0.3, 2},
                          Case{"critically damped", 1.5, 1.5}, Case{"overdamped", 2.5, 1.2}}) {
        SCOPED_TRACE(c.regime);
        const auto x = [&](double t) { return damped_displacement(c.decay, c.w0, xo, vo, t); };
        EXPECT_DOUBLE_EQ(x(0), xo);
        EXPECT_NEAR((x(h) - x(-h)) / (2 * h), vo, 1e-5);
        for (double t : {0.1, 0.9, 2.5, 7.0}) {
            const double v = (x(t + h) - x(t - h)) / (2 * h);
            const double a = (x(t + h) - 2 * x(t) + x(t - h)) / (h * h);
            EXPECT_NEAR(a + 2 * c.decay * v + c.w0 * c.w0 * x(t), 0, 1e-5) << "t = " << t;
        }
    }
}

// At critical damping the three forms meet: a hair either side of it gives
// the critical motion, and a long overdamped run neither overflows nor
// cancels to nothing.
TEST(DampedDisplacement, TheFormsMeetAtCriticalDampingAndStayFiniteForLong) {
    for (double t : {0.5, 3.0, 20.0}) {
        const double critical = damped_displacement(1, 1, 1, 0.5, t);
        EXPECT_NEAR(damped_displacement(1 - 1e-9, 1, 1, 0.5, t), critical, 1e-8);
        EXPECT_NEAR(damped_displacement(1 + 1e-9, 1, 1, 0.5, t), critical, 1e-8);
    }
    // s t = 4000: e^(-γt) cosh(st) taken apart would be 0 times infinity. What
    // is left is the slow root's term, (γ + s)/(2s) e^((s - γ) t) from xo = 1.
    const double s = std::sqrt(1 - 1e-6), slow = damped_displacement(1.0, 0.001, 1, 0, 4000);
    EXPECT_NEAR(slow, (1 + s) / (2 * s) * std::exp(-4000 * (1 - s)), 1e-12);
}

// The run is the model's 2 ms Heun step, then the friction's factor. Its
// error against the exact motion, at t small:
// - Heun turns a period short by (ω0 dt)²/12 of it and takes ω0⁴dt³/16 off
//   the decay rate, a phase error of A ω0 t (ω0 dt)²/12 (2e-6 m here);
// - the factor, applied after the step, starts the motion as from
//   vo (1 + (b/2m) dt): (b/2m) dt |vo| t more (0.002 m/s · t at high friction);
// - the start's 32-bit xo and k/m: a few 1e-8 of the amplitude.
// Twice their sum bounds the difference.
TEST(ExactDisplacement, MatchesTheRunAtSmallTimesWithinTheStepsError) {
    const fixtures::Texts cases[] = {{"5", "3", "1", "0"}, {"2", "8", "0.5", "-1"},
                                     {"1", "40", "-0.2", "3"}};
    for (const auto& texts : cases)
        for (Friction friction :
             {Friction::none, Friction::low, Friction::moderate, Friction::high}) {
            SCOPED_TRACE(texts[0] + " kg, " + texts[1] + " N/m, vo " + texts[3] + ", " +
                         std::string(friction_name(friction)));
            OscillatorState state = loaded(texts);
            const DampingNumbers n = damping_numbers(state, friction);
            const double w0 = n.natural_omega, amplitude = state.ampl;
            double worst_excess = 0;
            drive_run(state, friction, RunLength(std::uint64_t(500), 0),
                      [&](const Sample& s, const OscillatorState&) {
                          const double bound =
                              2 * (amplitude * w0 * s.t * (w0 * dt) * (w0 * dt) / 12 +
                                   n.decay * dt * std::fabs(double(state.vo)) * s.t +
                                   1e-7 * amplitude);
                          const double error = std::fabs(s.x - exact_displacement(state, friction, s.t));
                          worst_excess = std::max(worst_excess, error / bound);
                      });
            EXPECT_LE(worst_excess, 1.0);
        }
}

} // namespace
} // namespace vibrano
